#!/usr/bin/env bash
# The monkey test for hours rather than seconds: each of its cases (every stage and ad behaviour) once a seed, each
# case a process of its own, JOBS at a time (2 by default). Prints each case that fails, with its log, and the totals.
# Usage: long_monkey.sh TESTS [SEEDS] [SECONDS], TESTS being a build's ringlight_tests (a sanitized one reports any
# fault of memory or arithmetic). Twenty seeds of 150 s over the twelve cases play ten hours of game time.
set -euo pipefail
tests=$(realpath "$1") seeds=${2:-20} seconds=${3:-150}
readonly filter='EveryStageAndAdBehaviour/Monkey.*'
logs=$(mktemp -d)
cd "$(dirname "$tests")"

# "Suite." lines, each followed by its "  Test  # GetParam() = ..." lines.
mapfile -t cases < <("$tests" --gtest_list_tests --gtest_filter="$filter" |
    awk '/^[^ ]/ { suite = $1; next } { print suite $1 }')
[[ ${#cases[@]} -gt 0 ]] || { echo "no case matches $filter" >&2; exit 1; }

run_case() {
    local seed=$1 name=$2 log
    log=$logs/seed$1-${2//\//_}.log
    if RINGLIGHT_MONKEY_SEED=$seed RINGLIGHT_MONKEY_SECONDS=$seconds "$tests" --gtest_filter="$name" >"$log" 2>&1; then
        rm "$log"
    else
        echo "FAILED seed $seed $name: $log"
    fi
}
export -f run_case
export tests seconds logs

started=$SECONDS
for seed in $(seq 1 "$seeds"); do
    for name in "${cases[@]}"; do printf '%s %s\n' "$seed" "$name"; done
done | xargs -P "${JOBS:-2}" -L 1 bash -c 'run_case "$0" "$1"'

runs=$((seeds * ${#cases[@]}))
failed=$(find "$logs" -name '*.log' | wc -l)
hours=$(awk "BEGIN { printf \"%.1f\", $runs * $seconds / 3600 }")
echo "$runs runs ($seeds seeds x ${#cases[@]} cases x $seconds s): $hours hours of game time" \
    "in $(((SECONDS - started) / 60)) min of real time; $failed failed"
if [[ $failed -gt 0 ]]; then
    echo "their logs are in $logs"
    exit 1
fi
rmdir "$logs"
