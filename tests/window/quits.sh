#!/usr/bin/env bash
# The real game in a real X window, ended in the ways a player's machine may end it: its terminal closes (SIGHUP),
# which saves and quits as SIGTERM does, as it does with nobody reading its standard error; it is closed while files
# beside the save cannot be written, which quits without a failure and names them; it is closed on a full disk, which
# quits with a failure and says what was not saved; it is started on a folder that it cannot use, which it says in its
# window until that is closed.
# Usage: quits.sh RINGLIGHT CLOSE_WINDOW (it starts its own Xvfb)
set -euo pipefail
if [[ ${1-} != --inside-display ]]; then
    # With no access control, so that a user other than this one may open a window too.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -ac" "$0" --inside-display "$@"
fi
game=$2 close_window=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*" >&2; cat "$folder"/*.log >&2 || true; exit 1; }

# Starts the game on a data folder, its output into LOG, with no file larger than BLOCKS. A hang-up ends it unless it
# answers, whatever this script was started with.
launch() {
    local data=$1 log=$2 blocks=${3-unlimited}
    (
        trap '' XFSZ
        ulimit -f "$blocks"
        exec env --default-signal=HUP "$game" --data-dir "$data"
    ) > >(cat >"$log") 2>&1 &
    pid=$!
    await_window
}

await_window() {
    window=$(timeout 30 xdotool search --sync --onlyvisible --name Ringlight | head -n 1) || fail "no window appeared"
}

# Waits for the game to end by itself, and sets `status` to its exit status.
await_end() {
    timeout 15 tail --pid="$pid" -f /dev/null || fail "the game did not quit"
    status=0
    wait "$pid" || status=$?
}

# A hang-up, some way into the game.
launch "$folder/hang_up" "$folder/hang_up.log"
sleep 8
kill -HUP "$pid"
await_end
((status == 0)) || fail "after a hang-up the game exited with $status"
grep -q '"g": "k\.' "$folder/hang_up/preferences.json" || fail "the progress was not saved on a hang-up"

# Files beside the save that cannot be written, as folders in their place: the progress is saved all the same, so the
# quit is no failure, and it names them and no more.
cp -r "$folder/hang_up" "$folder/beside"
rm -rf "$folder/beside/preferences.last-good.json" "$folder/beside/notifications.json"
mkdir "$folder/beside/preferences.last-good.json" "$folder/beside/notifications.json"
launch "$folder/beside" "$folder/beside.log"
sleep 8
"$close_window" "$window"
await_end
((status == 0)) || fail "with files beside the save that cannot be written the game exited with $status"
sleep 0.5
for name in preferences.last-good.json notifications.json; do
    grep -q "$name could not be written" "$folder/beside.log" || fail "the quit did not name $name"
done
! grep -q "could not be saved" "$folder/beside.log" || fail "the quit said that progress was not saved"

# Standard error a pipe that nobody reads any more, as after `ringlight 2>&1 | head -n 1`: the log lines are lost, and
# the game plays, saves and quits as ever.
exec {unread}> >(:)
wait $! || true
(exec env --default-signal=PIPE "$game" --data-dir "$folder/unread") 2>&"$unread" >/dev/null &
pid=$!
exec {unread}>&-
await_window
sleep 5
"$close_window" "$window"
await_end
((status == 0)) || fail "with nobody reading its standard error the game exited with $status"
grep -q '"g": "k\.' "$folder/unread/preferences.json" || fail "with nobody reading its standard error nothing was saved"

# A disk on which no file can grow. Standard error is a pipe, so that what the game says still reaches the log.
launch "$folder/full" "$folder/full.log" 0
sleep 8
"$close_window" "$window"
await_end
((status != 0)) || fail "on a full disk the game exited with 0"
sleep 0.5
grep -q "progress.* could.* be saved in $folder/full" "$folder/full.log" || fail "the game did not say what was not saved"

# A file where the folder should be.
echo "in the way" >"$folder/taken"
launch "$folder/taken" "$folder/taken.log"
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the game did not wait in its window on a folder that it cannot use"
"$close_window" "$window"
await_end
((status != 0)) || fail "on a folder that it cannot use the game exited with 0"
[[ $(<"$folder/taken") == "in the way" ]] || fail "the file in the folder's place was changed"
# A user with no home, neither in the environment nor in the password database (only root can become one, and only
# where the build may be read by others).
homeless=(setpriv --reuid 54321 --regid 54321 --clear-groups)
if ((EUID == 0)) && "${homeless[@]}" test -r "$(dirname "$game")/assets/builtin.zip"; then
    "${homeless[@]}" env -u HOME -u XDG_DATA_HOME -u XAUTHORITY "$game" \
        >"$folder/homeless.log" 2>&1 &
    pid=$!
    await_window
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "the game did not wait in its window for a user with no home"
    grep -q -- "--data-dir" "$folder/homeless.log" || fail "a user with no home was not told to name a folder"
    "$close_window" "$window"
    await_end
    ((status != 0)) || fail "for a user with no home the game exited with 0"
fi
echo "A hang-up and a standard error that nobody reads saved and quit, files beside the save that could not be written were named, a full disk quit with a failure and said so, and an unusable folder and a missing home were named in the window."
