#!/usr/bin/env bash
# Plays a card program SchedoneN from outside, on a private X server with
# openbox: real clicks at the layout's pixel positions, the screen read back.
# usage: play_cards.sh PATH-TO-SchedoneN [SHOTS-DIR]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 PATH-TO-SchedoneN [SHOTS-DIR]" >&2; exit 2; }
program=$(realpath "$1")
[[ $(basename "$program") =~ ^Schedone([0-9]+)$ ]] || { echo "not a card program: $program" >&2; exit 2; }
build=${BASH_REMATCH[1]}
source "$(dirname "$0")/session.sh"

# The build's two cards, row by row ("-" for an empty cell), and where its
# smorfia text and new-game frame stand, from the tests' card table.
card_table=$(dirname "$0")/../card_table.txt
table_rows() { awk -v name="Schedone$1" -v kind="$2" '$1 == name && $2 == kind { $1 = ""; $2 = ""; print }' "$card_table"; }
same=$(table_rows "$build" same)
cards_of=${same:-$build}
cards_of=${cards_of//[^0-9]/}
read -r _ row <<<"$(table_rows "$cards_of" first)"
read -r -a first <<<"${row//|/}"
read -r _ row <<<"$(table_rows "$cards_of" second)"
read -r -a second <<<"${row//|/}"
read -r smorfia_top _ frame5_left <<<"$(table_rows "$build" layout)"
((${#first[@]} == 27 && ${#second[@]} == 27)) && [[ -n $frame5_left ]] ||
    { echo "no card set for build $build in $card_table" >&2; exit 2; }

start_session "${2:-$(mktemp -d "${TMPDIR:-/tmp}/play_cards.XXXXXX")}"

readonly PINK=FFC0FF RED=FF0000 WHITE=FFFFFF

# --- layout, in pixels (every window here is borderless at 0,0) -------------

# The card bodies, then a cell's rectangle and label inside its body.
body_x=(1080 1080) body_y=(2280 7200)
rect_x() { px $((body_x[$1] + 240 + 1560 * ($2 % 9))); }
rect_y() { px $((body_y[$1] + ($1 == 0 ? 240 : 360) + 1320 * ($2 / 9))); }
# The centre of a cell label.
label_cx() { px $((body_x[$1] + ($1 == 0 ? 360 + 975 / 2 : 240 + 1215 / 2) + 1560 * ($2 % 9))); }
label_cy() { px $((body_y[$1] + ($1 == 0 ? 360 + 735 / 2 : 480 + 975 / 2) + 1320 * ($2 / 9))); }
# Two points of a cell rectangle clear of any caption: inside its left rim at
# mid-height, and inside its top rim at mid-width.
cell_points=()
for card in 0 1; do
    for ((i = 0; i < 27; i++)); do
        x=$(rect_x $card $i) y=$(rect_y $card $i)
        cell_points+=($((x + 4)) $((y + 32)) $((x + 40)) $((y + 4)))
    done
done

# lblsmorfia, less 2 pixels all round, and the strip of 8 pixels above it.
TXT_X=$(($(px 15720) + 2)) TXT_Y=$(($(px $smorfia_top) + 2)) TXT_W=$(($(px 3255) - 4)) TXT_H=$(($(px 2775) - 4))
# lblnuova inside Frame5.
NEW_X=$(px $((frame5_left + 360))) NEW_Y=$(px $((9600 + 240))) NEW_W=$(px 2415) NEW_H=$(px 1455)
# The title screen's show and exit buttons.
SHOW_X=$(px $((13440 + 3615 / 2))) SHOW_Y=$(px $((6720 + 3015 / 2)))
EXIT_X=$(px $((5280 + 3015 / 2))) EXIT_Y=$(px $((7440 + 1095 / 2)))

# --- the expected state and the screen -----------------------------------------

# want[0], want[1]: each card's cells as p (pink), r (red), w (white).
want=("" "")
design() {
    local i
    want=("" "")
    for ((i = 0; i < 27; i++)); do
        if [[ ${first[i]} == - ]]; then want[0]+=w; else want[0]+=p; fi
        if [[ ${second[i]} == - ]]; then want[1]+=w; else want[1]+=p; fi
    done
}
set_cell() { want[$1]=${want[$1]:0:$2}$3${want[$1]:$(($2 + 1))}; }

seen=("" "") text_sig="" text_colours=0 above_colours=0
read_cards() {
    local colours card i rim top c
    grab
    mapfile -t colours < <(pixels "${cell_points[@]}")
    ((${#colours[@]} == 108)) || { last_seen="the screen could not be read"; return 1; }
    for card in 0 1; do
        seen[card]=""
        for ((i = 0; i < 27; i++)); do
            rim=${colours[2 * (27 * card + i)]} top=${colours[2 * (27 * card + i) + 1]}
            if [[ $rim != "$top" ]]; then c='?'
            elif [[ $rim == "$PINK" ]]; then c=p
            elif [[ $rim == "$RED" ]]; then c=r
            elif [[ $rim == "$WHITE" ]]; then c=w
            else c='?'; fi
            seen[card]+=$c
        done
    done
    text_colours=$(distinct_colours "$TXT_X" "$TXT_Y" "$TXT_W" "$TXT_H")
    text_sig=$(region_signature "$TXT_X" "$TXT_Y" "$TXT_W" "$TXT_H")
    above_colours=$(distinct_colours "$TXT_X" $((TXT_Y - 10)) "$TXT_W" 8)
    last_seen="first card ${seen[0]}, second card ${seen[1]} (want ${want[0]}, ${want[1]}); text box: $text_colours colours"
}

# The text rule of a step: empty, shown (any text), new (a text other than the
# one before) or same (the text before, unchanged).
previous_sig=""
cards_show() {
    read_cards || return 1
    [[ ${seen[0]} == "${want[0]}" && ${seen[1]} == "${want[1]}" ]] || return 1
    case $1 in
        empty) ((text_colours == 1)) ;;
        shown) ((text_colours > 1)) ;;
        new) ((text_colours > 1)) && [[ $text_sig != "$previous_sig" ]] ;;
        same) [[ $text_sig == "$previous_sig" ]] ;;
    esac
}
# expect_cards TEXT-RULE WHAT: the cards as wanted, the text as the rule says.
expect_cards() {
    wait_until "$2: the cells as wanted, text $1" cards_show "$1"
    ((text_colours == 1 || above_colours == 1)) || fail "$2: the smorfia text reaches above its box"
    previous_sig=$text_sig
}

# mark CARD INDEX TEXT-RULE WHAT: a click on the cell label turns pink to red or red to pink.
mark() {
    local state=${want[$1]:$2:1}
    [[ $state != w ]] || fail "the test marks an empty cell"
    set_cell "$1" "$2" "$([[ $state == p ]] && echo r || echo p)"
    click "$(label_cx "$1" "$2")" "$(label_cy "$1" "$2")"
    expect_cards "$3" "$4"
}

cards_window=""
# expect_fresh_cards WHAT: only the card window is shown, borderless over the
# whole screen, with no taskbar button, every cell as designed, no text.
expect_fresh_cards() {
    expect_shown 'Cartelle' "the card window $1"
    cards_window=$win
    expect_borderless_fullscreen "$cards_window" "the card window $1"
    design
    previous_sig=""
    expect_cards empty "the card window $1"
    expect_keyboard "$cards_window" "the card window $1"
    save_shot "cards"
}

title="" title_states=0
title_name="|$(basename "$program")"
# expect_title WHAT: the title screen alone, the same window every time, with
# the keyboard; its _NET_WM_STATE holds no more entries than at its first
# show. It has no caption, so Qt names it after the program.
expect_title() {
    expect_shown "$title_name" "the title screen $1"
    [[ -z $title || $win == "$title" ]] || fail "the title screen $1 is a new window ($win, was $title)"
    [[ -n $title ]] || title_states=$(wm_state_count "$win")
    title=$win
    [[ $(map_state "$cards_window") != IsViewable ]] || fail "the card window is still shown $1"
    expect_borderless_fullscreen "$title" "the title screen $1"
    wait_until "the title picture $1 (black bands, light-green show button)" title_painted 1010 555 920 620 1110 470
    expect_keyboard "$title" "the title screen $1"
    local n
    n=$(wm_state_count "$title")
    ((n <= title_states)) || fail "the title screen's _NET_WM_STATE grew from $title_states to $n entries $1: $(wm_state "$title")"
}

# --- cells to play with ----------------------------------------------------------

numbered() { # CARD: the indices of the cells with a number
    local i
    if [[ $1 == 0 ]]; then local -n numbers=first; else local -n numbers=second; fi
    for ((i = 0; i < 27; i++)); do [[ ${numbers[i]} == - ]] || echo "$i"; done
}
mapfile -t numbered0 < <(numbered 0)
mapfile -t numbered1 < <(numbered 1)
empty0=-1 empty1=-1
for ((i = 26; i >= 0; i--)); do
    if [[ ${first[i]} == - ]]; then empty0=$i; fi
    if [[ ${second[i]} == - ]]; then empty1=$i; fi
done
a=${numbered0[0]}
b=""
for i in "${numbered1[@]}"; do
    if [[ $i != "$a" && ${second[i]} != "${first[a]}" ]]; then b=$i; break; fi
done
[[ -n $b ]] || fail "build $build has no second-card cell to pair with cell $a"
# A number on both cards, and an index with a number on both cards.
twin0="" twin1="" shared=""
for i in "${numbered0[@]}"; do
    for j in "${numbered1[@]}"; do
        if [[ -z $twin0 && ${first[i]} == "${second[j]}" ]]; then twin0=$i twin1=$j; fi
    done
    if [[ -z $shared && ${second[i]} != - ]]; then shared=$i; fi
done

# --- the game ------------------------------------------------------------------

step "Schedone$build starts on its card window"
start_program "$program"
expect_fresh_cards "at start"

step "the card window: a minimize is undone; restored, it keeps its whole layout"
expect_minimize_undone "$cards_window" "the card window"
expect_restore "$cards_window" "the card window" cards-restored "" "" "$SCREEN_W" "$SCREEN_H"
maximize_again "$cards_window" "the card window"
expect_cards empty "the card window, maximized again"

step "a mark, a second mark, and taking them off"
mark 0 "$a" new "marking ${first[a]} on the first card"
mark 1 "$b" new "marking ${second[b]} on the second card"
mark 0 "$a" same "taking ${first[a]} off, not the last marked"
mark 1 "$b" empty "taking ${second[b]} off, the last marked"

step "clicks outside the cell labels, and on empty cells, change nothing"
c0=${numbered0[1]} c1=${numbered1[1]}
((empty0 < 0)) || click "$(label_cx 0 "$empty0")" "$(label_cy 0 "$empty0")"
((empty1 < 0)) || click "$(label_cx 1 "$empty1")" "$(label_cy 1 "$empty1")"
click $(($(rect_x 0 "$c0") + 3)) $(($(rect_y 0 "$c0") + 32))   # the rim of a first-card rectangle
click $(($(rect_x 1 "$c1") + 40)) $(($(rect_y 1 "$c1") + 3))   # the top of a second-card rectangle
click 600 "$(px $((1680 + 300)))"                                  # a title strip
click "$(px $((16200 + 1200)))" "$(px $((1320 + 2550)))"                # the figure
click $((TXT_X + 100)) $((TXT_Y + 90))                          # the text box
# Just below a second-card rectangle lies its label: that click marks the cell.
set_cell 1 "$c1" r
click $(($(rect_x 1 "$c1") + 40)) $(($(rect_y 1 "$c1") + 65 + 4))
expect_cards new "a click just below ${second[c1]}'s rectangle"
mark 1 "$c1" empty "taking ${second[c1]} off"

if [[ -n $twin0 ]]; then
    step "${first[twin0]} on the first card is marked alone; at cell $twin1 of the second it stays pink"
    mark 0 "$twin0" shown "marking ${first[twin0]} on the first card"
    mark 0 "$twin0" empty "taking ${first[twin0]} off"
fi
if [[ -n $shared ]]; then
    step "one last-marked index serves both cards"
    mark 1 "$shared" new "marking ${second[shared]} at cell $shared of the second card"
    mark 0 "$shared" shown "marking ${first[shared]} at cell $shared of the first card"
    mark 1 "$shared" empty "taking ${second[shared]} off the second card while ${first[shared]} stays marked"
    mark 0 "$shared" empty "taking ${first[shared]} off"
fi
step "the new-game button, with marks on: its picture's rim does nothing, its label shows the title screen"
mark 0 "$a" new "marking ${first[a]}"
click $((NEW_X - 8)) $((NEW_Y + NEW_H / 2))
click $((NEW_X + NEW_W + 8)) $((NEW_Y + NEW_H / 2))
click $((NEW_X + NEW_W / 2)) $((NEW_Y - 4))
click $((NEW_X + NEW_W / 2)) $((NEW_Y + NEW_H + 2))
mark 1 "$b" new "marking ${second[b]} after clicks on the new-game picture's rim"
save_shot marked
click $((NEW_X + NEW_W - 3)) $((NEW_Y + NEW_H / 2))
expect_title "after the new-game button"
save_shot title

step "the title screen: a minimize is undone; restored, it is 4680 x 3090 twips centred"
expect_minimize_undone "$title" "the title screen"
normal_w=$(px 4680) normal_h=$(px 3090)
expect_restore "$title" "the title screen" title-restored \
    $(((SCREEN_W - normal_w) / 2)) $(((SCREEN_H - normal_h) / 2)) "$normal_w" "$normal_h"
maximize_again "$title" "the title screen"
expect_title "maximized again"

step "the exit cloud's rim and bubbles do nothing; the show button brings fresh cards"
click 335 530
click 349 605
click "$SHOW_X" "$SHOW_Y"
expect_fresh_cards "after the show button"

step "a close request on the card window does what the new-game button does"
mark 0 "$a" new "marking ${first[a]}"
close_request "$cards_window" shown_is "$title_name"
expect_title "after a close request"
click "$SHOW_X" "$SHOW_Y"
expect_fresh_cards "after a close request and the show button"

step "the exit button ends the program; clicks around the show button do nothing"
mark 1 "$b" new "marking ${second[b]}"
click $((NEW_X + 2)) $((NEW_Y + NEW_H / 2))
expect_title "before the exit"
click 1144 548   # right of the show button's click area
click 1016 656   # below it
click 888 440    # its top left corner
click "$EXIT_X" "$EXIT_Y"
expect_program_end "the exit button"

step "after a new game, alt+F4 on the title screen ends the program, with no click first"
start_program "$program"
expect_fresh_cards "of a second run"
title=""
click $((NEW_X + NEW_W / 2)) $((NEW_Y + NEW_H / 2))
expect_title "of a second run"
expect_close_ends "$title" "the title screen"

step "with no window manager: every window covers the screen and takes the keyboard; the state does not grow"
stop_wm
start_program "$program"
expect_fresh_cards "with no window manager"
title=""
for game in 1 2 3 4; do
    mark 0 "$a" new "marking ${first[a]} with no window manager, game $game"
    click $((NEW_X + NEW_W / 2)) $((NEW_Y + NEW_H / 2))
    expect_title "with no window manager, game $game"
    click "$SHOW_X" "$SHOW_Y"
    expect_fresh_cards "with no window manager, game $game"
done
click $((NEW_X + NEW_W / 2)) $((NEW_Y + NEW_H / 2))
expect_title "with no window manager, at the end"
click "$EXIT_X" "$EXIT_Y"
expect_program_end "the exit button with no window manager"

echo "PASS"
