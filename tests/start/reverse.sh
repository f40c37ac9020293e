#!/usr/bin/env bash
# Qt's -reverse does not act: a card program started with it shows the very
# screen it shows without it. Played on a private Xvfb with no window manager.
# Usage: reverse.sh PROGRAM SHOTS_DIR
set -euo pipefail
program=$1 shots=$2
readonly WAIT_S=${PLAY_WAIT_S:-90}
for tool in Xvfb xwininfo xwd timeout; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[[ -x $program ]] || { echo "FAIL: no program at $program" >&2; exit 1; }
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/*.log
tmp=$(mktemp -d "${TMPDIR:-/tmp}/reverse.XXXXXX")
mkdir -m 700 "$tmp/config" "$tmp/cache" "$tmp/runtime"
xvfb_pid="" prog_pid=""

stop_pid() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    local rc=$?
    set +e
    stop_pid "$prog_pid"
    stop_pid "$xvfb_pid"
    rm -rf "$tmp"
    exit "$rc"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# poll WHAT COMMAND...: polls COMMAND until it succeeds; false after WAIT_S.
# The program's end fails at once.
poll() {
    local what=$1 deadline=$((SECONDS + WAIT_S))
    shift
    until "$@"; do
        [[ -z $prog_pid ]] || kill -0 "$prog_pid" 2>/dev/null || fail "the program ended while waiting for $what"
        ((SECONDS < deadline)) || { echo "timed out after ${WAIT_S}s waiting for $what" >&2; return 1; }
        sleep 0.1
    done
}
wait_until() { poll "$@" || fail "$1 did not come"; }

# A free display chosen by the server itself.
Xvfb -screen 0 1280x800x24 -dpi 96 -nolisten tcp -noreset -displayfd 3 \
    3>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
x_ready() { [[ -s $tmp/displayfd ]] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(tail -n 3 "$tmp/xvfb.log")"; false; }; }
wait_until "Xvfb to start" x_ready
DISPLAY=:$(head -n 1 "$tmp/displayfd")
export DISPLAY
export XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache XDG_RUNTIME_DIR=$tmp/runtime

grab() { xwd -root -silent -out "$tmp/$1.xwd"; }
grab empty
# Three grabs in a row the same, and not the empty screen.
settled() {
    grab a && sleep 0.1 && grab b && sleep 0.1 && grab c || return 1
    cmp -s "$tmp/a.xwd" "$tmp/b.xwd" && cmp -s "$tmp/b.xwd" "$tmp/c.xwd" && ! cmp -s "$tmp/c.xwd" "$tmp/empty.xwd"
}
same_as_plain() { grab now && cmp -s "$tmp/now.xwd" "$tmp/plain.xwd"; }
save_png() {
    local c
    for c in /usr/bin/convert-im6.q16 /usr/bin/convert; do
        [[ -x $c ]] && { "$c" "$tmp/$1.xwd" "$shots/$1.png" 2>/dev/null || true; return; }
    done
}

start() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        "$program" "$@" >"$shots/program$*.log" 2>&1 &
    prog_pid=$!
}

start
wait_until "the window to be painted" settled
cp "$tmp/c.xwd" "$tmp/plain.xwd"
save_png plain
stop_pid "$prog_pid"
prog_pid=""
screen_empty() { grab now && cmp -s "$tmp/now.xwd" "$tmp/empty.xwd"; }
wait_until "the screen to be empty again" screen_empty

start -reverse
if ! poll "the -reverse screen to match the plain one" same_as_plain; then
    cp "$tmp/now.xwd" "$tmp/reverse.xwd"
    save_png reverse
    fail "with -reverse the screen differs from the plain start (see $shots)"
fi
echo "-reverse: the screen is the plain one"
