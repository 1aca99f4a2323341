#!/bin/sh
# Remakes the README's screenshots from the real game. A bot plays a new player to level 20 by the pointer; each shot
# is then taken at 540 x 960 from a copy of that save, and scaled to half size with ImageMagick (`convert`).
# Run from anywhere after scripts/build: docs/shots/make_shots.sh [BUILD_DIR]
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shots=$root/docs/shots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v convert >/dev/null || { echo "make_shots: needs ImageMagick's convert (apt-get install imagemagick)" >&2; exit 1; }

# The same seed and clock every time, so that the same content gives the same pictures.
# Its chatter goes to a log, shown only when a line of the script fails.
play() {
    if ! "$build/playtest" --data-dir "$1" --size 540x960 --seed 3 --now "$2" >"$work/log" 2>&1; then
        cat "$work/log" >&2
        exit 1
    fi
}

printf 'click btnAgree\nbot 20\n' | play "$work/save" 2027-01-05T10:00

# shoot NAME SCRIPT: plays SCRIPT on a copy of the save, after the welcome back, and keeps its last shot as NAME.png.
shoot() {
    cp -r "$work/save" "$work/$1"
    # On return the milestones popup is open; the back key closes it.
    printf 'wait 8\nback\nwait 1\n%s\nshot %s\n' "$2" "$work/$1.png" | play "$work/$1" 2027-01-05T12:00
    convert "$work/$1.png" -resize 50% -strip -colors 255 "PNG8:$shots/$1.png"
}

taps=$(for _ in $(seq 40); do printf 'tap 300 1250\nwait 0.08\n'; done)
purchases=$(for _ in $(seq 10); do printf 'tap 960 1655\nwait 0.8\n'; done)

shoot hub 'wait 0.5'
shoot live "click btnStartLiveStream
wait 3
$taps"
shoot merge "click btnMergeMakeup
wait 3
$purchases
wait 1.5"
shoot wardrobe 'click btnWadrobe
wait 4'
shoot mukbang 'play Mukbang
wait 5'
