#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the project is not laid out as .clang-format says.
# Compares clang-format's output with each file: its --dry-run mode flags every closing comment of an inline
# namespace, although -i leaves them as they are.
# Usage: check_format.sh PROJECT_ROOT
set -uo pipefail
cd "$1" || exit 1
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --style=file "$file" | cmp -s - "$file" || unformatted+=("$file")
done < <(find src tests tools bench cmake \( -name '*.cpp' -o -name '*.h' \) -print0)
if ((${#unformatted[@]})); then
    printf 'Not formatted (run clang-format -i on them):\n' >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
