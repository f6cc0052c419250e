#!/usr/bin/env bash
# Enters figures into the introduction profile of the real program on the X
# display it runs on (xvfb-run), as a user would: a paste of "12abc0" into the
# servers field (refused), a paste of "40" (taken), then 999 minutes as the
# call length (its range ends at 480) and Enter: the range message, the page
# stays open with the bound; Enter again accepts the page. One screenshot at
# each step.
#
#   fieldentry.sh PROGRAM_DIR OUTPUT_DIR
#
# The program's console (message boxes and milestones) goes to OUTPUT_DIR/console.log;
# OUTPUT_DIR/first-enter.line holds its line count just before the second Enter.
set -u
prog=$1
out=$2
log=$out/console.log

cd "$prog" || exit 2
export QT_QPA_PLATFORM=xcb TOLLMERE_TEST_CONSOLE=1
./pluxo >"$log" 2>&1 &
pid=$!
clipboard=""
trap 'kill $pid $clipboard 2>/dev/null' EXIT

# shellcheck source=xdriver.sh
. "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

# Puts text on the clipboard, as another program's copy would; the owner stays
# until the next copy.
copy_text() {
    [ -n "$clipboard" ] && kill "$clipboard" 2>/dev/null
    printf '%s' "$1" | xclip -selection clipboard -loops 1 &
    clipboard=$!
    sleep 0.3
}

open_new_profile

# The servers field has the focus with its whole text selected.
copy_text 12abc0
keys ctrl+v
shot paste-refused
copy_text 40
keys Home shift+End ctrl+v
shot paste-taken

# Servers, clients, support calls, call length.
keys Tab Tab Tab
xdotool type --delay 150 999
sleep 0.3
keys Return
sleep 1.5
shot enter-out-of-range
grep -q -- "EVENT view=" "$log" && fail "Enter accepted the page with a value out of range"
wc -l <"$log" >"$out/first-enter.line"

# The bound is in the field now: Enter accepts the page.
focus_window '^Introduction Profile$'
keys Return
wait_for_event "EVENT view=1\$"
shot view01
exit 0
