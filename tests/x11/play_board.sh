#!/usr/bin/env bash
# Plays the board program Sorteggione from outside, on a private X server with
# openbox: real clicks at the layout's pixel positions, the screen read back.
# usage: play_board.sh PATH-TO-Sorteggione [SHOTS-DIR]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 PATH-TO-Sorteggione [SHOTS-DIR]" >&2; exit 2; }
program=$(realpath "$1")
source "$(dirname "$0")/session.sh"
start_session "${2:-$(mktemp -d "${TMPDIR:-/tmp}/play_board.XXXXXX")}"

readonly RED=FF0000 OVAL=C0C0FF YELLOW=FFFF00 BLUE=0000FF

# --- layout, in pixels of the client area ------------------------------------

# Title screen (borderless at 0,0).
SHOW_X=$(px $((13320 + 3735 / 2))) SHOW_Y=$(px $((6720 + 3135 / 2)))
EXIT_X=$(px $((5280 + 2415 / 2))) EXIT_Y=$(px $((7920 + 855 / 2)))

# Board window: Frame8 holds the draw and new-game buttons, Frame7 the display.
readonly F8X=15960 F8Y=7440 F7X=15960 F7Y=1320
DRAW_X=$(px $((F8X + 360 + 2175 / 2))) DRAW_Y=$(px $((F8Y + 240 + 1455 / 2)))
NEW_X=$(px $((F8X + 240 + 2415 / 2))) NEW_Y=$(px $((F8Y + 1800 + 1575 / 2)))
# Inside Frame8, between its border (2 pixels) and the draw picture: the rows
# where the bottom of Frame7's white box lies behind it.
F8_IN_X=$(($(px $F8X) + 2)) F8_IN_Y=$(($(px $F8Y) + 2)) F8_IN_W=$(($(px 3015) - 4)) F8_IN_H=$(($(px 120) - 2))
# A point of the bare window, between Frame1 and Frame2.
BARE_X=532 BARE_Y=200
# lblnumero, and lblsmorfia less 2 pixels all round.
NUM_X=$(px $((F7X + 600))) NUM_Y=$(px $((F7Y + 840))) NUM_W=$(px 1695) NUM_H=$(px 1455)
TXT_X=$(($(px $F7X) + 2)) TXT_Y=$(($(px $((F7Y + 3360))) + 2)) TXT_W=$(($(px 2925) - 4)) TXT_H=$(($(px 1875) - 4))

# Two points inside the oval of every number, clear of its label: 5 pixels in
# from the oval's left edge at mid-height, and below the label at mid-width.
oval_points=()
frame_x=(0 120 8040 120 8040 120 8040)
frame_y=(0 1320 1320 4560 4560 7800 7800)
for ((n = 1; n <= 90; n++)); do
    i=$((n - 1)) row=$((i / 10)) col=$((i % 10))
    f=$((1 + 2 * (row / 3) + col / 5)) b=$((row % 3)) c=$((col % 5))
    ox=$((frame_x[f] + 1560 * c)) oy=$((frame_y[f] + 120 + 960 * b))
    oval_points+=("$(px $((ox + 75))) $(px $((oy + 427)))" "$(px $((ox + 787))) $(px $((oy + 780)))")
done

# --- reading the board ---------------------------------------------------------

board=""       # the board window
bx=0 by=0      # its client area's origin on the screen

board_click() { click $((bx + $1)) $((by + $2)); }

# read_board: grabs the screen and sets red (the red numbers, blank-separated),
# odd (numbers whose oval shows neither red nor the oval blue) and lit (exact
# yellow or blue pixels of the number display) and text (colours of the text box).
red="" odd="" lit=0 text=0
read_board() {
    local args=() p n=1 colours
    window_rect "$board" || return 1
    bx=$wx by=$wy
    for p in "${oval_points[@]}"; do args+=($((bx + ${p% *})) $((by + ${p#* }))); done
    grab
    mapfile -t colours < <(pixels "${args[@]}")
    ((${#colours[@]} == 180)) || { last_seen="the screen could not be read"; return 1; }
    red="" odd=""
    for ((n = 1; n <= 90; n++)); do
        local a=${colours[2 * n - 2]} z=${colours[2 * n - 1]}
        if [[ $a == "$RED" && $z == "$RED" ]]; then red+=" $n"
        elif [[ $a != "$OVAL" || $z != "$OVAL" ]]; then odd+=" $n:$a/$z"; fi
    done
    red=${red# } odd=${odd# }
    lit=$(count_colours $((bx + NUM_X)) $((by + NUM_Y)) "$NUM_W" "$NUM_H" "$YELLOW" "$BLUE")
    text=$(distinct_colours $((bx + TXT_X)) $((by + TXT_Y)) "$TXT_W" "$TXT_H")
    last_seen="red: [$red] other colours: [$odd] display pixels: $lit"
}
count_words() { wc -w <<<"$1"; }
# The board is painted and shows at least K red ovals.
board_shows() {
    read_board || return 1
    [[ -z $odd ]] && (($(count_words "$red") >= $1))
}

# expect_board K WHAT: the board shows exactly K red ovals, and every oval is
# either red or the oval blue; sets red.
expect_board() {
    wait_until "$2" board_shows "$1"
    local k
    k=$(count_words "$red")
    ((k == $1)) || fail "$2: $k ovals are red, not $1: $red"
}

# Frame8 is opaque: where it lies over Frame7's white box, its own background
# shows, the window's background.
frame8_opaque() {
    local bg n
    window_rect "$board" || return 1
    bx=$wx by=$wy
    grab
    bg=$(pixels $((bx + BARE_X)) $((by + BARE_Y)))
    n=$(count_colours $((bx + F8_IN_X)) $((by + F8_IN_Y)) "$F8_IN_W" "$F8_IN_H" "$bg")
    last_seen="$n of $((F8_IN_W * F8_IN_H)) pixels above the draw picture show the window's background $bg"
    [[ $bg != FFFFFF ]] && ((n == F8_IN_W * F8_IN_H))
}

# After the title screen's show button: only the board window is shown, with a
# title bar, maximized, a taskbar button; the title screen hidden, not gone; a
# fresh board, an empty display; the keyboard is the board's.
expect_fresh_board() {
    expect_shown 'Cartellone' "the board window $1"
    board=$win
    [[ $(map_state "$title") == IsUnMapped ]] || fail "the title screen is $(map_state "$title") $1"
    local top state hints flags functions
    top=$(frame_top "$board")
    ((${top:-0} > 0)) || fail "the board window has no title bar $1"
    state=$(wm_state "$board")
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
        fail "the board window is not maximized $1: $state"
    [[ $state != *SKIP_TASKBAR* ]] || fail "the board window has no taskbar button $1"
    # Motif hints: the close function, and neither minimize nor maximize.
    hints=$(xprop -id "$board" _MOTIF_WM_HINTS 2>/dev/null | grep -o '0x[0-9a-f]*' | tr '\n' ' ' || true)
    read -r flags functions _ <<<"$hints"
    ((flags & 1 && functions & 32 && !(functions & 25))) || fail "the board window asks for the functions $functions $1"
    window_rect "$board" || fail "the board window has gone $1"
    ((ww >= 1265 && wh >= 729)) || fail "the board's client area is ${ww}x$wh, smaller than its layout $1"
    expect_board 0 "a fresh board $1"
    ((lit == 0 && text == 1)) || fail "the number display of a fresh board is not empty $1 ($lit lit pixels, $text colours of text box)"
    wait_until "Frame8 to hide the white box behind it $1" frame8_opaque
    expect_keyboard "$board" "the board window $1"
    save_shot "fresh-board"
}

# draw K: one click of the draw button, after which exactly K ovals are red,
# those red before still among them, and the display shows a number and a text.
draw() {
    local before=$red
    board_click "$DRAW_X" "$DRAW_Y"
    expect_board "$1" "draw number $1"
    local n
    for n in $before; do [[ " $red " == *" $n "* ]] || fail "oval $n turned back from red at draw $1"; done
    ((lit >= 100)) || fail "the number display shows no number after draw $1 ($lit yellow or blue pixels)"
    ((text > 1)) || fail "the text box shows no smorfia text after draw $1"
}

title="" title_states=0
# show_board WHAT: the show button of the title screen brings a fresh board.
show_board() {
    click "$SHOW_X" "$SHOW_Y"
    expect_fresh_board "$1"
}
# expect_title WHAT: the title screen, the same window as at start, alone,
# with the keyboard; its _NET_WM_STATE holds no more entries than at start.
expect_title() {
    expect_shown 'Novantella' "the title screen $1"
    [[ $win == "$title" ]] || fail "the title screen $1 is a new window ($win, was $title)"
    expect_borderless_fullscreen "$win" "the title screen $1"
    expect_keyboard "$title" "the title screen $1"
    local n
    n=$(wm_state_count "$title")
    ((n <= title_states)) || fail "the title screen's _NET_WM_STATE grew from $title_states to $n entries $1: $(wm_state "$title")"
}

# --- the game ----------------------------------------------------------------

step "start: the title screen alone, with the keyboard"
start_program "$program"
expect_shown 'Novantella' "the title screen at start"
title=$win
expect_borderless_fullscreen "$title" "the title screen"
[[ -z $(xdotool search --name '^Cartellone$' 2>/dev/null || true) ]] || fail "a board window exists at start"
# points on the painted show button
show_button=(1010 470 1010 555 920 620)
wait_until "the title picture (black bands, light-green show button)" title_painted "${show_button[@]}"
save_shot title
expect_keyboard "$title" "the title screen at start"
title_states=$(wm_state_count "$title")

step "the title screen: a minimize is undone; restored, it is 4680 x 3090 twips where openbox puts it"
expect_minimize_undone "$title" "the title screen"
expect_restore "$title" "the title screen" title-restored "" "" "$(px 4680)" "$(px 3090)"
maximize_again "$title" "the title screen"
wait_until "the title picture, maximized again" title_painted "${show_button[@]}"

step "clicks on the title picture outside its buttons do nothing"
# The exit cloud's picture left of and below its click area; the heading.
click 347 550
click 360 600
click 640 120
show_board "after the first show"

step "clicks on the board outside the two buttons draw nothing"
board_click "$(px $((120 + 6360 + 600)))" "$(px $((4560 + 1080 + 360)))" # the number 45
board_click 532 200                                                    # between two frames
board_click 640 40                                                     # the banner
board_click $(($(px $F8X) + 12)) $(($(px $F8Y) + 60))                    # the draw picture, left of its label
board_click $(($(px $F8X) + 97)) $(($(px $F8Y) + 227))                   # the new-game picture, below its label
for k in 1 2 3 4 5; do draw "$k"; done
save_shot "five-draws"

step "the number display blinks yellow and blue"
seen_yellow=0 seen_blue=0
blinked() {
    read_board || return 1
    local y b
    y=$(count_colours $((bx + NUM_X)) $((by + NUM_Y)) "$NUM_W" "$NUM_H" "$YELLOW")
    b=$(count_colours $((bx + NUM_X)) $((by + NUM_Y)) "$NUM_W" "$NUM_H" "$BLUE")
    if ((y >= 100 && b == 0 && !seen_yellow)); then seen_yellow=1; save_shot lit; fi
    if ((b >= 100 && y == 0 && !seen_blue)); then seen_blue=1; save_shot unlit; fi
    last_seen="$y yellow and $b blue pixels"
    ((seen_yellow && seen_blue))
}
wait_until "the number to show both yellow and blue" blinked
[[ $(count_words "$red") -eq 5 ]] || fail "the blinking changed the board: $red"

# Each way back to the title screen throws the game away.
for way in new-game-button close-request close-box; do
    step "after a draw, $way: the title screen, then a fresh board"
    draw $(($(count_words "$red") + 1))
    case $way in
        new-game-button) board_click "$NEW_X" "$NEW_Y" ;;
        close-request) close_request "$board" shown_is 'Novantella' ;;
        close-box) click $((bx + ww - 10)) $((by / 2)) ;;   # openbox's close button, top right
    esac
    expect_title "after $way"
    show_board "after $way"
done

step "the board window: a minimize is undone; restored, it is 4680 x 3090 twips centred and cannot be resized"
expect_minimize_undone "$board" "the board window"
normal_w=$(px 4680) normal_h=$(px 3090)
expect_restore "$board" "the board window" board-restored \
    $(((SCREEN_W - normal_w) / 2)) $(((SCREEN_H - normal_h) / 2)) "$normal_w" "$normal_h"
functions=$(motif_functions "$board")
if [[ -z $functions ]] || ! ((functions & 32 && !(functions & 27))); then
    fail "the restored board window asks for the functions ${functions:-(none)}, not close and move alone"
fi
xprop -id "$board" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE &&
    fail "openbox lets the restored board window be resized: $(xprop -id "$board" _NET_WM_ALLOWED_ACTIONS)"
expect_no_drag_resize "$board" "the restored board window"
step "a close request on the restored board window: the title screen, maximized as before"
close_request "$board" shown_is 'Novantella'
expect_title "after the restored board window"
show_board "after the restored board window"

step "a whole game: 90 quick clicks draw every number, the 91st draws nothing"
window_rect "$board" || fail "the board window has gone"
bx=$wx by=$wy
clicks $((bx + DRAW_X)) $((by + DRAW_Y)) 90 40
expect_board 90 "90 draws"
save_shot "ninety-draws"
clicks $((bx + DRAW_X)) $((by + DRAW_Y)) 2 100
board_click "$NEW_X" "$NEW_Y"
expect_title "after the whole game"
show_board "after the whole game"
draw 1

step "the exit cloud ends the program; clicks around the show button do nothing"
board_click "$NEW_X" "$NEW_Y"
expect_title "before the exit"
click 1146 552   # right of the show button's click area
click 1012 662   # below it
click 880 440    # its top left corner
click "$EXIT_X" "$EXIT_Y"
expect_program_end "the exit cloud"

step "after a new game, alt+F4 on the title screen ends the program, with no click first"
start_program "$program"
expect_shown 'Novantella' "the title screen of a second run"
title=$win title_states=$(wm_state_count "$win")
wait_until "the title picture" title_painted "${show_button[@]}"
show_board "in a second run"
draw 1
board_click "$NEW_X" "$NEW_Y"
expect_title "after a new game in a second run"
expect_close_ends "$title" "the title screen"

step "with no window manager: every window covers the screen and takes the keyboard; the state does not grow"
stop_wm
start_program "$program"
expect_shown 'Novantella' "the title screen with no window manager"
title=$win
wait_until "the title picture with no window manager" title_painted "${show_button[@]}"
expect_borderless_fullscreen "$title" "the title screen with no window manager"
expect_keyboard "$title" "the title screen with no window manager"
title_states=$(wm_state_count "$title")
for game in 1 2 3 4; do
    click "$SHOW_X" "$SHOW_Y"
    expect_shown 'Cartellone' "the board window with no window manager, game $game"
    board=$win
    window_rect "$board" || fail "the board window has gone"
    [[ "$wx,$wy ${ww}x$wh" == "0,0 ${SCREEN_W}x$SCREEN_H" ]] ||
        fail "with no window manager the board window covers $wx,$wy ${ww}x$wh, not the screen"
    expect_board 0 "a fresh board with no window manager, game $game"
    expect_keyboard "$board" "the board window with no window manager, game $game"
    draw 1
    ((game == 1)) && save_shot "board-no-wm"
    board_click "$NEW_X" "$NEW_Y"
    expect_title "with no window manager, game $game"
done
click "$EXIT_X" "$EXIT_Y"
expect_program_end "the exit cloud with no window manager"

echo "PASS"
