#!/usr/bin/env bash
# Qt's -reverse does not act: a card program started with it shows the very
# screen it shows without it. Played on a private Xvfb with no window manager.
# Usage: reverse.sh PROGRAM SHOTS_DIR
program=$1
# shellcheck source=../x11/session.sh
source "$(dirname "$0")/../x11/session.sh"
start_session "$2" nowm

keep() { cp "$session_dir/screen.xwd" "$session_dir/$1.xwd"; }
same_as() { cmp -s "$session_dir/screen.xwd" "$session_dir/$1.xwd"; }
grab
keep empty
# Three grabs in a row the same, and not the empty screen.
settled() {
    grab && keep a && sleep 0.1 && grab && keep b && sleep 0.1 && grab || return 1
    same_as a && same_as b && ! same_as empty
}
screen_is() { grab && same_as "$1"; }

start_program "$program"
wait_until "the window to be painted" settled
keep plain
save_shot plain
prog_may_end=1
stop_pid "$prog_pid"
prog_pid=""
wait_until "the screen to be empty again" screen_is empty

start_program "$program" -reverse
wait_until "the -reverse screen to match the plain one" screen_is plain
save_shot reverse
echo "-reverse: the screen is the plain one"
