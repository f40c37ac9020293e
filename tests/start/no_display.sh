#!/usr/bin/env bash
# The programs started with no X display to reach: one line on stderr that
# says so, status 1, no abort. Qt's own command-line options do not change it.
# Usage: no_display.sh PROGRAM...
set -euo pipefail
ulimit -c 0
(($#)) || { echo "usage: $0 PROGRAM..." >&2; exit 2; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/no_display.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# No server listens on this display: its port would lie past 65535.
readonly ABSENT=:987654
readonly HOW="; run it from a graphical desktop session"

failures=0 runs=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect PROGRAM WANTED-LINE ENV-ARGS... -- PROGRAM-ARGS...
expect() {
    local program=$1 want=$2
    shift 2
    local envargs=()
    while [[ $1 != -- ]]; do envargs+=("$1"); shift; done
    shift
    local what
    what="$(basename "$program") $* with env ${envargs[*]}"
    local rc=0
    runs=$((runs + 1))
    # A program that did start is ended by the timeout (status 124).
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${envargs[@]}" \
        timeout -k 5 60 "$program" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$?
    ((rc == 1)) || fail "$what: status $rc, want 1 (134 is an abort, 124 a program that started)"
    [[ $(cat "$tmp/err") == "$want" ]] || fail "$what: stderr is [$(cat "$tmp/err")], want [$want]"
    [[ ! -s $tmp/out ]] || fail "$what: unexpected stdout [$(cat "$tmp/out")]"
}

for program in "$@"; do
    [[ -x $program ]] || { fail "no program at $program"; continue; }
    name=$(basename "$program")
    unset_line="$name: cannot open a display (DISPLAY is not set)$HOW"
    absent_line="$name: cannot open the display \"$ABSENT\" named by DISPLAY$HOW"
    expect "$program" "$unset_line" --
    expect "$program" "$unset_line" DISPLAY= --
    expect "$program" "$unset_line" QT_QPA_PLATFORM=xcb --
    expect "$program" "$unset_line" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 --
    expect "$program" "$absent_line" DISPLAY=$ABSENT --
    expect "$program" "$absent_line" DISPLAY=$ABSENT QT_QPA_PLATFORM=xcb --
    # Qt's options are not the programs' options.
    expect "$program" "$absent_line" DISPLAY=$ABSENT -- -platform offscreen
    expect "$program" "$unset_line" -- -display "$ABSENT"
done
((failures == 0)) || exit 1
echo "no display: $runs runs pass"
