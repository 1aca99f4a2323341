#!/usr/bin/env bash
# The real game in a real X window: it opens in portrait, takes a click and the back key, follows a resize, and saves
# the progress when its window is closed.
# Usage: real_window.sh RINGLIGHT CLOSE_WINDOW (it starts its own Xvfb)
set -euo pipefail
if [[ ${1-} != --inside-display ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-display "$@"
fi
game=$2 close_window=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*" >&2; cat "$folder/game.log" >&2 || true; exit 1; }

drive() {
    "$game" --data-dir "$folder/data" >"$folder/game.log" 2>&1 &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name Ringlight | head -n 1) || fail "no window appeared"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((HEIGHT > WIDTH)) || fail "the window is ${WIDTH}x${HEIGHT}, not portrait"

    # The first launch asks for consent; its Agree button lies at (744, 1340) of 1080 x 1920.
    sleep 4
    xdotool mousemove --window "$window" $((WIDTH * 744 / 1080)) $((HEIGHT * 1340 / 1920)) click 1
    sleep 1
    xdotool key --window "$window" Escape
    xdotool windowsize "$window" 700 900
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH == 700 && HEIGHT == 900)) || fail "the window did not follow the resize: ${WIDTH}x${HEIGHT}"
    kill -0 "$pid" || fail "the game stopped after a resize"

    # Past the splash, into the game, before it is closed.
    sleep 12
    "$close_window" "$window"
    local status=0
    timeout 10 tail --pid="$pid" -f /dev/null || fail "the game did not close with its window"
    wait "$pid" || status=$?
    ((status == 0)) || fail "the game exited with $status"
}

drive

saved=$folder/data/preferences.json
[[ -f $saved ]] || fail "nothing was saved"
grep -q '"IronSource_Consent": 1' "$saved" || fail "the click on Agree was not kept"
grep -q '"g": "k\.' "$saved" || fail "the progress was not saved"
echo "The window opened, took a click, the back key and a resize, and saved on closing."
