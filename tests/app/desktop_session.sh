#!/usr/bin/env bash
# The program in a real window, on an X server of its own: a bad server address or data folder is refused at the
# command line; a second copy on the data folder of a running one says so and touches nothing; and SIGTERM, SIGINT
# and a window killed by another program each end the game cleanly at once.
# Usage: desktop_session.sh CLIENT
set -u
client=$1
for program in Xvfb xdotool xwininfo; do
    command -v $program >/dev/null || { echo "needs $program (packages.txt)" && exit 77; }
done
place=$(mktemp -d)
data=$place/data
server=
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; [[ -z $server ]] || kill $server; rm -rf "$place"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    [[ ! -s $place/log ]] || sed 's/^/    /' "$place/log"
    failures=$((failures + 1))
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$place/display" 2>/dev/null &
server=$!
for _ in {1..100}; do
    [[ ! -s $place/display ]] || break
    sleep 0.1
done
export DISPLAY=:$(<"$place/display")

# Starts the game; true once its window is there. No server answers it, which these cases never wait for.
launch() {
    "$client" --server http://127.0.0.1:9/ --data-dir "$data" --size "${1:-270x480}" >"$place/log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid $game 2>/dev/null | head -1)
    [[ -n $window ]]
}

# Waits for the game to end, for at most two seconds; true when it ended so, with status 0.
ends_cleanly() {
    (sleep 2 && kill -KILL $game 2>/dev/null) &
    local watchdog=$! status
    wait $game
    status=$?
    kill $watchdog 2>/dev/null
    game=
    ((status == 0))
}

# Nor an address that no connection could be made to: no host, a port past the last or not a number.
for address in notaurl http:// http://127.0.0.1:99999/ http://127.0.0.1:80a/ "http://two words/"; do
    output=$(timeout 20 "$client" --server "$address" 2>&1)
    [[ $? -ne 0 && $output == *"--server: expected an address such as http://"* ]] ||
        fail "--server $address was not refused with the address's form: $output"
done
output=$(timeout 20 "$client" --dry-run --server http://localhost:8080 --data-dir "$place/checked" 2>&1)
[[ $? -eq 0 ]] || fail "--server http://localhost:8080 was refused: $output"

# Nor a data folder that is a file, or lies under one: the message names the file.
touch "$place/file"
for folder in "$place/file" "$place/file/saves"; do
    output=$(timeout 20 "$client" --dry-run --data-dir "$folder" 2>&1)
    [[ $? -ne 0 && $output == *"--data-dir: $place/file is not a folder"* ]] ||
        fail "--data-dir $folder was not refused as no folder: $output"
done

# Nor an empty path, which the game would take as its default folder and ./play as the root.
output=$(timeout 20 "$client" --dry-run --data-dir '' 2>&1)
[[ $? -ne 0 && $output == *"--data-dir: expected a folder's path"* ]] ||
    fail "--data-dir '' was not refused: $output"

# The window on top of all, by its id as xdotool gives it.
topmost() {
    printf '%d' "$(xwininfo -root -children | grep -Pom1 '^\s+\K0x[0-9a-f]+')"
}

if launch; then
    first=$window
    # Another game, on a folder of its own, over the first one's window.
    "$client" --server http://127.0.0.1:9/ --data-dir "$place/other" --size 600x700 >/dev/null 2>&1 &
    cover=$!
    timeout 30 xdotool search --sync --onlyvisible --pid $cover >/dev/null
    sleep 2
    [[ $(topmost) != "$first" ]] || fail "the other game's window did not come over the first"
    snapshot() { find "$data" -printf '%p %s %T@\n' | sort; }
    before=$(snapshot)
    output=$(timeout 20 "$client" --data-dir "$data" --server http://127.0.0.1:9/ 2>&1)
    status=$?
    [[ $status -eq 1 && $output == "drevan: the game is already running with its data in $data" ]] ||
        fail "a second copy did not say that the game runs (status $status): $output"
    [[ $(snapshot) == "$before" ]] || fail "a second copy changed the data folder"
    sleep 1
    kill -0 $game 2>/dev/null || fail "the first copy did not survive the second"
    [[ $(topmost) == "$first" ]] || fail "the second copy did not bring the first one's window to the front"
    kill -TERM $cover
    wait $cover
    kill -TERM $game
    ends_cleanly || fail "the game did not end cleanly on SIGTERM"
else
    fail "the game opened no window"
fi

# A window larger than the screen's work area (all of Xvfb's 1024 x 768, less the title bar's margin) opens as large
# as it can, of the same shape, and the game says so.
if launch 2000x3000; then
    size=$(xdotool getwindowgeometry "$window" | grep -Po 'Geometry: \K\S+')
    [[ $size == 470x706 ]] || fail "a window of 2000x3000 opened at $size on a screen of 1024x768"
    grep -q "^warning: A window of 2000x3000 does not fit the screen's work area of 1024x706: it opens at 470x706$" \
        "$place/log" || fail "the game did not say that the window was made smaller"
    kill -TERM $game
    ends_cleanly || fail "the game did not end cleanly on SIGTERM"
else
    fail "the game opened no window"
fi

# Ctrl+C in ./play's terminal reaches the game, and then ./play's own SIGTERM: the end goes on as the first began it.
for end in INT "INT TERM" windowkill; do
    if ! launch; then
        fail "the game opened no window"
        continue
    fi
    case $end in
    windowkill) xdotool windowkill "$window" ;;
    *) for signal in $end; do kill -$signal $game; done ;;
    esac
    ends_cleanly || fail "the game did not end cleanly on $end"
done

((failures == 0))
