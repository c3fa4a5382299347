#!/usr/bin/env bash
# Starts the built game as a player would, in a real window under Xvfb.
# Usage: smoke_test.sh path/to/dumbwaiter
set -euo pipefail

game=$(realpath "$1")
work=$(mktemp -d)
game_pid=
server_pid=
recorder_pid=

clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    [[ -z $recorder_pid ]] || kill "$recorder_pid" 2>/dev/null || true
    [[ -z $server_pid ]] || kill "$server_pid" 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "smoke test: $*" >&2
    cat "$work/stderr" >&2
    exit 1
}

# Runs a command until it succeeds, for up to 30 seconds.
wait_for() {
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return
        [[ -z $game_pid ]] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
        sleep 0.1
    done
    fail "timed out waiting for: $*"
}

# Changes a property of the root window; true once the recording of the display has seen that many changes,
# and with them everything that happened on the display before.
recording_reached() {
    xprop -root -f SMOKE_TEST 32c -set SMOKE_TEST "$1" && (($(grep -c PropertyNotify shown) >= $1))
}

window_size() {
    xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'
}

cd "$work"
touch stderr
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=null
saves=$XDG_DATA_HOME/Corvane/Dumbwaiter

# Without a display. Where there is a graphics card, the game is kept from taking over its console.
[[ ! -e /dev/dri ]] || export SDL_VIDEODRIVER=x11
status=0
timeout 30 "$game" 2>stderr || status=$?
[[ $status == 1 ]] || fail "exit status $status without a display"
[[ $(wc -l <stderr) == 1 ]] && grep -q "No display" stderr || fail "expected one line about the display"

Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset 3>display 2>/dev/null &
server_pid=$!
wait_for test -s display
DISPLAY=:$(<display)
export DISPLAY

# With a garbled asset: the data is checked while the window is still hidden, so the problem is all there is
# to see. Every window that is shown on the display is written down meanwhile; a change of the root window's
# property tells how far the recording has got.
mkdir broken
cp "$game" broken/
cp -rs "$(dirname "$game")/assets" broken/
rm broken/assets/project.yaml
echo "scenes: [" >broken/assets/project.yaml
stdbuf -oL xev -root -event substructure -event property >shown 2>/dev/null &
recorder_pid=$!
wait_for recording_reached 1
status=0
timeout 30 "broken/$(basename "$game")" 2>stderr || status=$?
wait_for recording_reached $(($(grep -c PropertyNotify shown) + 1))
kill "$recorder_pid"
recorder_pid=
[[ $status == 1 ]] || fail "exit status $status with bad data"
grep -q "^assets/project.yaml:[0-9]*: " stderr || fail "expected the file and line of the problem"
grep -q CreateNotify shown || fail "the launch with bad data made no window, so the check below means nothing"
! grep -q MapNotify shown || fail "a window was shown before the data was checked"

# With a scene missing: its path is named as a damaged file's would be.
ln -sf "$(realpath "$(dirname "$game")/assets/project.yaml")" broken/assets/project.yaml
rm broken/assets/scenes/Home.yaml
status=0
timeout 30 "broken/$(basename "$game")" 2>stderr || status=$?
[[ $status == 1 ]] || fail "exit status $status with a scene missing"
grep -q "^assets/scenes/Home.yaml:1: file: cannot be read" stderr || fail "expected the path of the missing scene"

# As shipped.
"$game" 2>stderr &
game_pid=$!
wait_for test -e "$saves/save.db"
wait_for xdotool search --onlyvisible --name '^Dumbwaiter$'
window=$(xdotool search --onlyvisible --name '^Dumbwaiter$')
[[ $(window_size) == 540x960 ]] || fail "the window opened at $(window_size)"

# A second launch on the same save says why it does not play, and leaves the save as the first one keeps it.
sleep 1
kept=$(cat "$saves"/save.db* | md5sum)
status=0
timeout 30 "$game" 2>second || status=$?
[[ $status == 1 ]] || fail "exit status $status for a second launch on the save: $(cat second)"
grep -q "already open in another window" second || fail "the second launch did not say why: $(cat second)"
[[ $(cat "$saves"/save.db* | md5sum) == "$kept" ]] || fail "the second launch changed the save"

sleep 1
xdotool windowsize --sync "$window" 900 700
[[ $(window_size) == 900x700 ]] || fail "the window was resized to $(window_size)"
xdotool mousemove --window "$window" 450 350 click 1
sleep 1

# SDL turns this signal into a request to quit, which only a running frame loop answers.
kill -TERM "$game_pid" 2>/dev/null || fail "the game did not survive a resize and a click"
wait "$game_pid" || fail "exit status $? after a request to quit"
game_pid=

! grep -qE '^(error|warning): ' stderr || fail "the game complained"
grep -q "TargetFrameRate = 60 applied!" "$saves/game.log" || fail "the log lacks the start-up settings"
