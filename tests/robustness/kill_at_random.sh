#!/usr/bin/env bash
# The real game, killed outright at random moments of a live stream: every restart must load the save, and what was
# on the disk at the kill must be at most a second or so behind what the game had earned.
# Usage: kill_at_random.sh RINGLIGHT PLAYTEST KILLS [SEED] (it starts its own Xvfb)
set -euo pipefail
if [[ ${1-} != --inside-display ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-display "$@"
fi
game=$2 playtest=$3 kills=$4
RANDOM=${5:-1}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data saved=$folder/data/preferences.json

# The stream pays its passive income once a second, and each payment is a change that must reach the disk.
readonly income_seconds=1
# Beyond the payment interval: the frame that ends the second, the write on its own thread, and this script's polling.
readonly slack_ms=500
readonly poll_seconds=0.02

fail() { echo "FAILED: $*" >&2; cat "$folder/game.log" >&2 2>/dev/null || true; exit 1; }
now_ms() { local stamp=$EPOCHREALTIME; echo $((${stamp/./} / 1000)); }

# The money in the saved wallet, or nothing when the file holds no whole save.
saved_money() {
    local text
    text=$(<"$saved") 2>/dev/null || return 0
    [[ $text =~ k\.1\;-?[0-9]+,(-?[0-9]+) && $text == *'}' ]] && echo "${BASH_REMATCH[1]}"
}

# A player past the opening, whose hub offers the stream.
"$playtest" --data-dir "$data" <<<$'click btnAgree\nwait 2' >/dev/null 2>&1 || fail "the first run did not start"
sed -i -e 's/k\.4\.0;0;/k.4.0;1;/' -e 's/k\.4\.21;0;/k.4.21;1;/' "$saved"

start_stream() {
    "$game" --data-dir "$data" >>"$folder/game.log" 2>&1 &
    pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name Ringlight | head -n 1) || fail "no window appeared"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The hub's "GO LIVE" lies at (540, 1660) of 1080 x 1920; the splash takes its time, longer on a busy machine,
    # so it is pressed until the money starts to move.
    local before
    before=$(saved_money)
    for _ in $(seq 90); do
        xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 1660 / 1920)) click 1
        sleep 0.5
        [[ $(saved_money) != "$before" ]] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game stopped on its way to the stream"
    done
    fail "kill $kill: the stream never started to earn"
}

worst_ms=0 total_lost=0
for ((kill = 1; kill <= kills; ++kill)); do
    start_stream
    loaded=$(saved_money)
    [[ -n $loaded ]] || fail "kill $kill: the save did not load"
    ((loaded >= ${last_money:-0})) || fail "kill $kill: the restart went back from $last_money to $loaded"

    # Watches the disk until a random moment 1 to 6 s into the stream, and kills the game there.
    deadline=$(($(now_ms) + 1000 + RANDOM % 5000))
    money=$loaded changed_ms=$(now_ms)
    while (($(now_ms) < deadline)); do
        current=$(saved_money)
        if [[ -n $current && $current != "$money" ]]; then
            ((current > money)) || fail "kill $kill: the saved money fell from $money to $current"
            money=$current changed_ms=$(now_ms)
        fi
        sleep $poll_seconds
    done
    kill -KILL "$pid"
    killed_ms=$(now_ms)
    wait "$pid" 2>/dev/null || true

    last_money=$(saved_money)
    [[ -n $last_money ]] || fail "kill $kill: the killed game left no whole save"
    ((last_money >= money)) || fail "kill $kill: $money had reached the disk, and $last_money is left"
    stale_ms=$((killed_ms - changed_ms))
    ((stale_ms <= income_seconds * 1000 + slack_ms)) ||
        fail "kill $kill: the disk was ${stale_ms} ms behind the stream"
    ((stale_ms > worst_ms)) && worst_ms=$stale_ms
    total_lost=$((total_lost + stale_ms))
done

grep -q "unreadable\|damaged" "$folder/game.log" && fail "a restart found the save damaged"
ls "$data" | grep -q "unreadable\|damaged" && fail "a damaged save was set aside"
echo "$kills kills: every restart loaded; the disk was at most ${worst_ms} ms behind, $((total_lost / kills)) ms on average."
