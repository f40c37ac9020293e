# Sourced by the play_*.sh scripts: a private Xvfb with openbox, the program
# under test, clicks, and the screen read back.
# shellcheck disable=SC2034 # some variables are read by the scripts that source this
set -euo pipefail

readonly SCREEN_W=1280 SCREEN_H=800
# Longest wait for any one thing to show; sanitizer builds are slow.
readonly WAIT_S=${PLAY_WAIT_S:-90}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== [${SECONDS}s] $*"; }

for tool in Xvfb openbox xdotool wmctrl xprop xwininfo xwd xev timeout; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
IM_CONVERT=""
for c in /usr/bin/convert-im6.q16 /usr/bin/convert-im6; do
    if [[ -x $c ]]; then IM_CONVERT=$c; break; fi
done
[[ -n $IM_CONVERT ]] || fail "ImageMagick 6 (/usr/bin/convert-im6.q16) is not installed"

session_dir=""    # scratch files, removed at exit
shots_dir=""      # screenshots and program logs, kept
xvfb_pid="" wm_pid="" prog_pid="" prog_log=""
prog_runs=0 shot_no=0
last_seen=""      # what the last failed poll saw, for the failure message

stop_pid() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        for ((i = 0; i < 50; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local rc=$?
    set +e
    trap - EXIT
    if ((rc != 0)) && [[ -n $xvfb_pid && -n $shots_dir ]]; then
        if grab 2>/dev/null; then save_shot failure 2>/dev/null; fi
        [[ -n $prog_log && -s $prog_log ]] && { echo "--- program output:"; tail -n 40 "$prog_log"; } >&2
        echo "screenshots: $shots_dir" >&2
    fi
    stop_pid "$prog_pid"
    stop_pid "$wm_pid"
    stop_pid "$xvfb_pid"
    [[ -n $session_dir ]] && rm -rf "$session_dir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_until WHAT COMMAND...: polls COMMAND until it succeeds; fails after WAIT_S.
# While a program runs, its unexpected end fails at once.
prog_may_end=0
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + WAIT_S))
    last_seen=""
    while :; do
        if "$@"; then return 0; fi
        if [[ -n $prog_pid ]] && ((!prog_may_end)) && ! kill -0 "$prog_pid" 2>/dev/null; then
            local rc=0
            wait "$prog_pid" || rc=$?
            prog_pid=""
            fail "the program ended (status $rc) while waiting for $what"
        fi
        ((SECONDS < deadline)) || fail "timed out after ${WAIT_S}s waiting for $what${last_seen:+; last seen: $last_seen}"
        sleep 0.1
    done
}

x_ready() { [[ -s $session_dir/displayfd ]]; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# openbox gone: the window it named on the root no longer exists.
wm_gone() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
    [[ -z $id ]] || ! xwininfo -id "$id" >/dev/null 2>&1
}

# start_session SHOTS_DIR [nowm]: an X server of 1280 x 800 on a display it picks
# itself (lock files under /tmp are not seen across containers), with openbox
# unless nowm is given.
start_session() {
    shots_dir=$1
    mkdir -p "$shots_dir"
    rm -f "$shots_dir"/[0-9][0-9]-*.png "$shots_dir"/program-*.log
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/play.XXXXXX")
    mkdir -m 700 "$session_dir/config" "$session_dir/cache" "$session_dir/runtime"
    : >"$session_dir/displayfd"
    Xvfb -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -dpi 96 -nolisten tcp -noreset \
        -displayfd 3 3>"$session_dir/displayfd" >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local deadline=$((SECONDS + WAIT_S))
    until x_ready; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(tail -n 3 "$session_dir/xvfb.log")"
        ((SECONDS < deadline)) || fail "Xvfb named no display within ${WAIT_S}s"
        sleep 0.05
    done
    local number
    number=$(tr -dc 0-9 <"$session_dir/displayfd")
    export DISPLAY=:$number XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache \
        XDG_RUNTIME_DIR=$session_dir/runtime
    echo "X server on $DISPLAY; screenshots in $shots_dir"
    [[ ${2:-} == nowm ]] || start_wm
}

start_wm() {
    openbox --sm-disable >>"$session_dir/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until "openbox to manage the screen" wm_ready
}
# stop_wm: the rest of the session runs with no window manager.
stop_wm() {
    stop_pid "$wm_pid"
    wm_pid=""
    wait_until "openbox to leave the screen" wm_gone
}

# start_program PATH [ARG...]: runs the program on the X server, as a person would start it.
start_program() {
    [[ -x $1 ]] || fail "no program at $1"
    prog_runs=$((prog_runs + 1))
    prog_log=$shots_dir/program-$prog_runs.log
    prog_may_end=0
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_SCALE_FACTOR_ROUNDING_POLICY -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb "$@" >"$prog_log" 2>&1 &
    prog_pid=$!
}

prog_gone() { ! kill -0 "$prog_pid" 2>/dev/null; }

# expect_program_end WHAT: the program ends, with status 0.
expect_program_end() {
    prog_may_end=1
    wait_until "the program to end after $1" prog_gone
    local rc=0
    wait "$prog_pid" || rc=$?
    prog_pid=""
    ((rc == 0)) || fail "the program ended with status $rc after $1"
    if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$prog_log"; then
        fail "the program reported a sanitizer error after $1 (see $prog_log)"
    fi
}

# --- windows -----------------------------------------------------------------

# Mapped clients of the window manager, "id name" a line; a window that goes
# away meanwhile is left out.
visible_windows() {
    local id name ids
    if [[ -n $wm_pid ]]; then
        ids=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
    else
        ids=$(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' || true)
    fi
    for id in $ids; do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        printf '%d %s\n' "$id" "$name"
    done
}

# shown_is NAME-REGEX: exactly one window is shown and its name matches; sets win.
win=""
shown_is() {
    local list
    list=$(visible_windows)
    last_seen="windows [${list//$'\n'/; }]"
    [[ $(grep -c . <<<"$list") -eq 1 ]] || return 1
    [[ ${list#* } =~ ^($1)$ ]] || return 1
    win=${list%% *}
}
expect_shown() { wait_until "\"$2\" to be the only window shown" shown_is "$1"; }

map_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: //p'; }
wm_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
frame_top() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F'[=,]' 'NF >= 5 { print $4 + 0; exit }'; }

# window_rect ID: sets wx wy ww wh to the client area on the screen.
window_rect() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || { last_seen="window $1 is gone"; return 1; }
    wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    ww=$(sed -n 's/.*Width: *//p' <<<"$info")
    wh=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# The window of a title screen or of the card window: maximized over the whole
# screen, no decorations, no taskbar button.
expect_borderless_fullscreen() {
    local id=$1 what=$2 top
    window_rect "$id" || fail "$what has gone"
    [[ "$wx,$wy ${ww}x$wh" == "0,0 ${SCREEN_W}x$SCREEN_H" ]] ||
        fail "$what covers $wx,$wy ${ww}x$wh, not the whole screen 0,0 ${SCREEN_W}x$SCREEN_H"
    wm_state "$id" | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$what has a taskbar button: $(wm_state "$id")"
    top=$(frame_top "$id")
    ((${top:-0} == 0)) || fail "$what has a title bar ($top pixels)"
}

# How many atoms the window's _NET_WM_STATE holds.
wm_state_count() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -o '_NET_WM_STATE_[A-Z_]*' | grep -c . || true; }

# The functions of the window's Motif hints, as a number; empty where the
# hints name none.
motif_functions() {
    local hints flags functions
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | grep -o '0x[0-9a-f]*' | tr '\n' ' ' || true)
    read -r flags functions _ <<<"$hints"
    if [[ -n ${functions:-} ]] && ((flags & 1)); then echo $((functions)); fi
}

# rect_is ID X Y W H: the client area lies there ("" for X and Y: anywhere).
rect_is() {
    window_rect "$1" || return 1
    last_seen="window $1 at $wx,$wy ${ww}x$wh"
    [[ -z $2 || ($wx == "$2" && $wy == "$3") ]] && ((ww == $4 && wh == $5))
}
is_maximized() { [[ $(wm_state "$1") == *MAXIMIZED_VERT*MAXIMIZED_HORZ* || $(wm_state "$1") == *MAXIMIZED_HORZ*MAXIMIZED_VERT* ]]; }
not_maximized() {
    last_seen="$(wm_state "$1")"
    ! is_maximized "$1" && [[ $(map_state "$1") == IsViewable ]]
}

# expect_restore ID WHAT SHOT X Y W H: the window manager restores the
# maximized window (as a pager or openbox's maximize button does); it takes
# its normal size (X and Y "" for anywhere), and a minimize leaves it so.
expect_restore() {
    local id=$1 what=$2 shot=$3 x=$4 y=$5 w=$6 h=$7
    is_maximized "$id" || fail "$what is not maximized: $(wm_state "$id")"
    wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
    wait_until "$what to leave the maximized state" not_maximized "$id"
    wait_until "$what to take its normal size ${w}x$h${x:+ at $x,$y}" rect_is "$id" "$x" "$y" "$w" "$h"
    grab
    save_shot "$shot"
    expect_minimize_undone "$id" "$what, restored"
    not_maximized "$id" || fail "$what is maximized again after a minimize: $last_seen"
}

# maximize_again ID WHAT: maximized by the window manager, it covers the screen
# as at start.
maximize_again() {
    wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz
    wait_until "$2 to be maximized again" is_maximized "$1"
    wait_until "$2 to cover the screen again" rect_is "$1" 0 0 "$SCREEN_W" "$SCREEN_H"
}

# expect_minimize_undone ID WHAT: a minimize (openbox's minimize button does
# the same) is undone: the window goes away (openbox unmaps it), comes back
# where it was, and takes the keyboard again. The window's events are logged,
# since a quick return leaves no state to see.
expect_minimize_undone() {
    local id=$1 what=$2 before log xev_pid
    window_rect "$id" || fail "$what has gone"
    before="$wx $wy $ww $wh"
    log=$session_dir/events-$id.log
    : >"$log"
    xev -id "$id" -event structure -event property >"$log" 2>&1 &
    xev_pid=$!
    # a property of our own shows when the log is running
    wait_until "the event log of $what" probe_logged "$id" "$log"
    xdotool windowminimize "$id"
    wait_until "$what to be minimized and come back" unmapped_and_back "$id" "$log"
    stop_pid "$xev_pid"
    # shellcheck disable=SC2086 # before holds four numbers
    wait_until "$what to be where it was ($before)" rect_is "$id" $before
    expect_keyboard "$id" "$what, back from a minimize"
}
probe_logged() {
    xprop -id "$1" -f _PLAY_PROBE 8s -set _PLAY_PROBE ready 2>/dev/null
    grep -q 'atom 0x[0-9a-f]* (_PLAY_PROBE)' "$2"
}
unmapped_and_back() {
    local events state
    events=$(grep -oE '^(UnmapNotify|MapNotify)' "$2" | tr '\n' ' ')
    state=$(xprop -id "$1" WM_STATE 2>/dev/null | grep -o 'window state: [A-Za-z]*' || true)
    last_seen="events [${events}], ${state:-no WM_STATE}, $(map_state "$1")"
    [[ $events == *UnmapNotify*MapNotify* && $state == *Normal && $(map_state "$1") == IsViewable ]]
}

# expect_no_drag_resize ID WHAT: openbox's resize drag (alt and the right
# button, from near the bottom right corner) leaves the window's size alone.
# The minimize after it is handled after the drag, so its outcome shows what
# the drag did.
try_drag_resize() {
    window_rect "$1" || return 1
    xdotool mousemove $((wx + ww - 6)) $((wy + wh - 6)) keydown alt mousedown 3 \
        mousemove_relative -- 40 30 mousemove_relative -- 40 30 mouseup 3 keyup alt
}
expect_no_drag_resize() {
    local id=$1 what=$2 before
    window_rect "$id" || fail "$what has gone"
    before="$wx $wy $ww $wh"
    try_drag_resize "$id" || fail "$what has gone"
    expect_minimize_undone "$id" "$what, after a resize drag"
    # shellcheck disable=SC2086 # before holds four numbers
    rect_is "$id" $before || fail "$what was resized by a drag: $last_seen, was $before"
}

# --- input -------------------------------------------------------------------

click() { xdotool mousemove "$1" "$2" click 1; }
clicks() { xdotool mousemove "$1" "$2" click --repeat "$3" --delay "$4" 1; }

# The window that holds the keyboard focus, and the one openbox calls active.
focused_is() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
active_is() { [[ $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*') == "$(printf '0x%x' "$1")" ]]; }
has_keyboard() {
    last_seen="focus on $(xdotool getwindowfocus 2>/dev/null || echo none), active $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)"
    focused_is "$1" && { [[ -z $wm_pid ]] || active_is "$1"; }
}
# expect_keyboard ID WHAT: the window takes the keyboard by itself.
expect_keyboard() { wait_until "$2 to take the keyboard focus" has_keyboard "$1"; }

# key_to ID KEYS WHAT DONE...: KEYS typed to window ID, which holds the
# keyboard focus, then a wait for DONE. The keys are typed again only where
# the focus was verifiably elsewhere as they went out and came back to ID
# with DONE not reached.
key_to() {
    local id=$1 keys=$2 what=$3 tries=0 after
    shift 3
    while :; do
        wait_until "window $id to hold the keyboard focus" focus_or "$id" "$@"
        "$@" && return 0
        xdotool key "$keys"
        after=$(xdotool getwindowfocus 2>/dev/null || true)
        [[ $after == "$id" ]] && break
        "$@" && return 0
        tries=$((tries + 1))
        ((tries < 5)) || fail "$keys never reached window $id (the focus was on $after)"
        echo "   the focus was on $after, not window $id, as $keys went out; waiting for it to come back"
    done
    wait_until "$what" "$@"
}
focus_or() {
    local id=$1
    shift
    "$@" || has_keyboard "$id"
}

# expect_close_ends ID WHAT: alt+F4 on the window ends the program, with status 0.
expect_close_ends() {
    prog_may_end=1
    key_to "$1" alt+F4 "the program to end after alt+F4 on $2" prog_gone
    expect_program_end "alt+F4 on $2"
}

# close_request ID DONE...: the window manager's close (alt+F4 in openbox),
# typed to the window ID after making it the active one, then a wait for DONE.
close_request() {
    local id=$1
    shift
    if ! has_keyboard "$id"; then
        timeout 20 xdotool windowactivate --sync "$id" || fail "window $id could not be activated"
    fi
    key_to "$id" alt+F4 "the close request to window $id to be answered" "$@"
}

# --- the screen --------------------------------------------------------------

grab() { xwd -root -silent -out "$session_dir/screen.xwd"; }
save_shot() {
    shot_no=$((shot_no + 1))
    "$IM_CONVERT" "$session_dir/screen.xwd" "$shots_dir/$(printf %02d "$shot_no")-$1.png"
}

# pixels X Y [X Y ...]: the colours of the grabbed screen at the points, as
# RRGGBB, one a line.
pixels() {
    local fmt=""
    while (($#)); do
        fmt+="%[hex:p{$1,$2}]\n"
        shift 2
    done
    "$IM_CONVERT" "$session_dir/screen.xwd" -depth 8 -format "$fmt" info:
}

# count_colours X Y W H RRGGBB...: how many pixels of the rectangle have one of
# the colours exactly.
count_colours() {
    local x=$1 y=$2 w=$3 h=$4
    shift 4
    "$IM_CONVERT" "$session_dir/screen.xwd" -crop "${w}x${h}+$x+$y" +repage -depth 8 \
        -format %c histogram:info:- |
        awk -v want=" $* " '{ for (i = 1; i <= NF; i++) if ($i ~ /^#/ && index(want, " " substr($i, 2) " ")) n += $1 + 0 }
                            END { print n + 0 }'
}

# distinct_colours X Y W H: how many colours the rectangle holds.
distinct_colours() {
    "$IM_CONVERT" "$session_dir/screen.xwd" -crop "${3}x${4}+$1+$2" +repage -depth 8 -format %k info:
}

# region_signature X Y W H: a digest of the rectangle's pixels.
region_signature() {
    "$IM_CONVERT" "$session_dir/screen.xwd" -crop "${3}x${4}+$1+$2" +repage -depth 8 -format '%#' info:
}

# is_light_green RRGGBB / is_near_black RRGGBB: for the pictures (JPEG, so not exact).
is_light_green() {
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((g >= 180 && g >= r + 15 && g >= b + 25))
}
is_near_black() {
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((r <= 24 && g <= 24 && b <= 24))
}

# title_painted X1 Y1 X2 Y2 X3 Y3: the title picture shows, its black side
# bands and its light-green show button at the three points given.
title_painted() {
    local p
    grab
    mapfile -t p < <(pixels 50 400 1230 400 "$@")
    ((${#p[@]} == 5)) || return 1
    last_seen="bands ${p[0]} ${p[1]}, show button ${p[2]} ${p[3]} ${p[4]}"
    is_near_black "${p[0]}" && is_near_black "${p[1]}" &&
        is_light_green "${p[2]}" && is_light_green "${p[3]}" && is_light_green "${p[4]}"
}

# Twips to pixels.
px() { echo $(($1 / 15)); }
