#!/usr/bin/env bash
# The real game, killed outright at random moments: during a new player's first launches, before and while the first
# save is written; while a subscriber gift is opened; on the merge board; then KILLS times during a live stream. Every
# restart must load the save, and what was on the disk at a kill must be at most a second or so behind what the game
# had earned.
# Usage: kill_at_random.sh RINGLIGHT PLAYTEST KILLS [SEED] (it starts its own Xvfb)
# KILLS_VERBOSE=1 prints a line a kill. A failing run keeps its folder and says where it is.
set -euo pipefail
if [[ ${1-} != --inside-display ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-display "$@"
fi
game=$2 playtest=$3 kills=$4
((kills > 0)) || { echo "Usage: kill_at_random.sh RINGLIGHT PLAYTEST KILLS [SEED], with one kill or more" >&2; exit 2; }
RANDOM=${5:-1}
folder=$(mktemp -d -t ringlight-kills.XXXXXX)
trap '[[ ${kept-} ]] || rm -rf "$folder"' EXIT
data=$folder/data saved=$folder/data/preferences.json

# The stream pays its passive income once a second, and each payment is a change that must reach the disk.
readonly income_seconds=1
# Beyond the payment interval: the frame that ends the second, the write on its own thread, and this script's polling.
readonly slack_ms=500
# How long the game's writer waits for newer changes before it writes.
readonly gather_ms=500
readonly poll_seconds=0.02
# From the launch to the first payment, on a machine that may be busy building.
readonly start_seconds=120
readonly first_launch_kills=4 gift_kills=3 merge_kills=3

fail() {
    echo "FAILED: $*" >&2
    import -window root "$folder/shot.png" 2>/dev/null || true
    if [[ ${pid-} ]]; then kill -KILL "$pid" 2>/dev/null || true; fi
    tail -n 40 "$folder/game.log" >&2 2>/dev/null || true
    kept=1
    echo "The run's folder is kept: $folder (data/ holds the save, game.log the game's output, shot.png the screen)" >&2
    exit 1
}
now_ms() { local stamp=$EPOCHREALTIME; echo $((${stamp/./} / 1000)); }

# The parts of the save that PATTERN captures, read from one state of the file; nothing when it holds no whole save.
saved_parts() {
    local text
    text=$(<"$saved") 2>/dev/null || return 0
    [[ $text =~ $1 && $text == *'}' ]] && echo "${BASH_REMATCH[@]:1}"
}
# The saved wallet lists subscribers, then money.
saved_money() { saved_parts 'k\.1;-?[0-9]+,(-?[0-9]+)'; }
# "TIER MONEY": the subscriber milestones claimed, and the money.
saved_gift() { saved_parts 'k\.0\.17;(-?[0-9]+);.*k\.1;-?[0-9]+,(-?[0-9]+)'; }

launch() {
    echo "--- $1, at $(date -u +%T)" >>"$folder/game.log"
    "$game" --data-dir "$data" >>"$folder/game.log" 2>&1 &
    pid=$!
}

# Launches the game and waits for its window; `press X Y` then presses a point of 1080 x 1920.
launch_window() {
    launch "$1"
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Ringlight | head -n 1) ||
        fail "$1: no window appeared"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
press() { xdotool mousemove --window "$window" $((WIDTH * $1 / 1080)) $((HEIGHT * $2 / 1920)) click 1; }

kill_game() {
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

# A new player's first launches, killed during the splash, the first writes and the consent form. The driver then
# plays the same folder, and it must come up as for a new player: in the opening story. The consent form is offered
# once, and counts as offered as soon as it is shown, so it is answered only if no killed launch got so far.
for ((launch_kill = 1; launch_kill <= first_launch_kills; ++launch_kill)); do
    launch "first launch $launch_kill"
    sleep "$((RANDOM % 6)).$((RANDOM % 10))"
    kill -0 "$pid" 2>/dev/null || fail "first launch $launch_kill: the game stopped by itself"
    kill_game
done
first_play=$'until IntroOpeningGame 90\nmode'
grep -q '"showGDPR": 1' "$saved" 2>/dev/null || first_play=$'click btnAgree\n'$first_play
opening=$("$playtest" --data-dir "$data" <<<"$first_play" 2>>"$folder/game.log") || opening=
[[ $opening == *mode=Intro* ]] ||
    fail "after $first_launch_kills kills during the first launch, the game did not start as for a new player"

# A player past the opening, whose hub offers the stream, and who has just reached her second subscriber milestone.
milestones=$(<"$(dirname "$0")/../../content/tables/sub_rw.json")
[[ $milestones =~ \"RwCash\":\ *([0-9]+)[^{]*\{[^}]*\"SubCount\":\ *([0-9]+) ]] ||
    fail "the subscriber milestones are not as expected"
gift_cash=${BASH_REMATCH[1]} subscribers=${BASH_REMATCH[2]}
# Both copies are edited alike and drop their check, as a save from before the check has none: an edited copy with
# no check beside one that has a check is damage.
sed -i -e 's/k\.4\.0;0;/k.4.0;1;/' -e 's/k\.4\.21;0;/k.4.21;1;/' -e "s/k\.1;0,/k.1;$subscribers,/" \
    -e '/^  "checksum": {$/,/^  },$/d' "$saved" "$data/preferences.last-good.json"

# Her hub opens the first milestone's gift on showing. The game is killed at random moments of its reveal, and the
# last launch is killed just after the claim reaches the disk. A claim is one change of the save: each restart must
# find the gift unclaimed and unpaid, or claimed and paid. The second gift is left for the hub to offer again at each
# restart of the stream.
read -r _ unpaid <<<"$(saved_gift)"
claimed_gifts=0
for ((gift_kill = 1; gift_kill <= gift_kills; ++gift_kill)); do
    launch_window "gift $gift_kill"
    # The box's "OPEN", then the reward's "Claim", pressed in turn until the claim is saved.
    deadline=$(($(now_ms) + (gift_kill < gift_kills ? 2000 + RANDOM % 12000 : start_seconds * 1000)))
    presses=0
    while (($(now_ms) < deadline)); do
        read -r tier _ <<<"$(saved_gift)"
        if [[ $tier == 1 ]]; then
            ((gift_kill < gift_kills)) || break
        elif ((++presses % 2)); then press 540 1560; else press 300 1480; fi
        sleep 0.25
    done
    ((gift_kill < gift_kills)) || [[ $tier == 1 ]] || fail "gift $gift_kill: the gift could not be claimed"
    kill_game
    read -r tier money <<<"$(saved_gift)"
    case $tier in
        0) ((money == unpaid)) || fail "gift $gift_kill: the gift is unclaimed, and the money went from $unpaid to $money" ;;
        1) ((money >= unpaid + gift_cash)) || fail "gift $gift_kill: the gift is claimed, and $money of $unpaid + $gift_cash was paid" ;;
        *) fail "gift $gift_kill: the killed game left no whole save, or a claimed tier of $tier" ;;
    esac
    claimed_gifts=$((claimed_gifts + tier))
    if [[ ${KILLS_VERBOSE-} ]]; then echo "gift $gift_kill at $(date -u +%T): tier $tier, money $money" >&2; fi
done

# Her merge board, killed at random moments of buying items and dragging them onto each other, with items in the air
# among them. The back key first closes the gift, then the hub's "DRESS UP" opens the board. Buying only spends: each
# restart must find a whole save, with no more money than before.
drag() {
    xdotool mousemove --window "$window" $((WIDTH * $1 / 1080)) $((HEIGHT * $2 / 1920)) mousedown 1
    xdotool mousemove --window "$window" $((WIDTH * ($1 + $3) / 2160)) $((HEIGHT * ($2 + $4) / 3840))
    xdotool mousemove --window "$window" $((WIDTH * $3 / 1080)) $((HEIGHT * $4 / 1920)) mouseup 1
}
readonly columns=(120 330 540 750 960) rows=(1235 1445)
for ((merge_kill = 1; merge_kill <= merge_kills; ++merge_kill)); do
    before=$(saved_money)
    launch_window "merge $merge_kill"
    deadline=$(($(now_ms) + 6000 + RANDOM % 10000)) presses=0
    while (($(now_ms) < deadline)); do
        if ((presses++ < 16)); then
            if ((presses % 2)); then xdotool key --window "$window" Escape; else press 167 1670; fi
        elif ((RANDOM % 2)); then
            press 960 1655
        else
            column=$((RANDOM % 4)) row=${rows[RANDOM % 2]}
            drag "${columns[column]}" "$row" "${columns[column + 1]}" "$row"
        fi
        sleep 0.25
    done
    kill_game
    money=$(saved_money)
    [[ -n $money ]] || fail "merge $merge_kill: the killed game left no whole save"
    ((money <= before)) || fail "merge $merge_kill: the money rose from $before to $money on the merge board"
    if [[ ${KILLS_VERBOSE-} ]]; then echo "merge $merge_kill at $(date -u +%T): money $before, then $money" >&2; fi
done

# Presses the hub's "GO LIVE", at (540, 1660) of 1080 x 1920, until the money starts to move. The splash takes its
# time, longer on a busy machine. The hub may open a popup on showing (a subscriber milestone reached is one): it
# covers the button and waits for the player, so every few presses the back key closes it. Where nothing is open the
# back key does nothing.
start_stream() {
    launch_window "kill $kill"
    local before give_up=$(($(now_ms) + start_seconds * 1000))
    presses=0
    before=$(saved_money)
    while (($(now_ms) < give_up)); do
        press 540 1660
        sleep 0.5
        [[ $(saved_money) != "$before" ]] && return 0
        kill -0 "$pid" 2>/dev/null || fail "kill $kill: the game stopped on its way to the stream"
        if ((++presses % 4 == 0)); then xdotool key --window "$window" Escape; fi
    done
    fail "kill $kill: the stream never started to earn"
}

worst_ms=0 total_lost=0 worst_money=0 loads=0
for ((kill = 1; kill <= kills; ++kill)); do
    start_stream
    loaded=$(saved_money)
    [[ -n $loaded ]] || fail "kill $kill: the save did not load"
    ((loaded >= ${last_money:-0})) || fail "kill $kill: the restart went back from $last_money to $loaded"
    ((++loads))

    # Watches the disk until a random moment 1 to 6 s into the stream, and kills the game there.
    deadline=$(($(now_ms) + 1000 + RANDOM % 5000))
    money=$loaded changed_ms=$(now_ms) payment=0
    while (($(now_ms) < deadline)); do
        current=$(saved_money)
        if [[ -n $current && $current != "$money" ]]; then
            ((current > money)) || fail "kill $kill: the saved money fell from $money to $current"
            payment=$((current - money)) money=$current changed_ms=$(now_ms)
        fi
        sleep $poll_seconds
    done
    killed_ms=$(now_ms)
    kill_game

    last_money=$(saved_money)
    [[ -n $last_money ]] || fail "kill $kill: the killed game left no whole save"
    ((last_money >= money)) || fail "kill $kill: $money had reached the disk, and $last_money is left"
    stale_ms=$((killed_ms - changed_ms))
    ((stale_ms <= income_seconds * 1000 + slack_ms)) ||
        fail "kill $kill: the disk was ${stale_ms} ms behind the stream"
    # The payments the game made after the last one that reached the disk, which was written a while after it was made.
    payments=$(((stale_ms + gather_ms) / (income_seconds * 1000)))
    lost_money=$((payments * payment))
    ((stale_ms > worst_ms)) && worst_ms=$stale_ms
    ((lost_money > worst_money)) && worst_money=$lost_money
    total_lost=$((total_lost + stale_ms))
    if [[ ${KILLS_VERBOSE-} ]]; then
        echo "kill $kill at $(date -u +%T): $presses presses to go live, loaded $loaded, left $last_money," \
            "${stale_ms} ms behind" >&2
    fi
done

grep -q "unreadable\|damaged" "$folder/game.log" && fail "a restart found the save damaged"
compgen -G "$data/*unreadable*" >/dev/null || compgen -G "$data/*damaged*" >/dev/null &&
    fail "a damaged save was set aside"
echo "Killed $first_launch_kills times in the first launch, $gift_kills times opening a gift" \
    "($((gift_kills - claimed_gifts)) before the claim), $merge_kills times on the merge board and $kills times in a" \
    "stream, in $SECONDS s." \
    "$loads of $kills restarts of the stream loaded; the disk was at most ${worst_ms} ms behind" \
    "($((total_lost / kills)) ms on average), and at most $worst_money money was lost at a kill."
