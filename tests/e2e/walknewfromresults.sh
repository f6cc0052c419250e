#!/usr/bin/env bash
# File New from the result window, accepted and then cancelled at the profile
# page: each time the Window menu lists the child windows (the console's
# "EVENT window-list" line) and the frame's caption is noted.
#
#   walknewfromresults.sh PROGRAM_DIR OUTPUT_DIR
#
# OUTPUT_DIR/captions.txt: the frame's caption after each New, one a line;
# screenshots window-menu-accepted.png and window-menu-cancelled.png.
source "$(dirname "$0")/desktoplib.sh" "$@"
# The questions of the road (the save prompt of each New from the result
# window, and whether to see the views not yet seen) are answered No.
start_program no,no,no,no,no,no

frame='^Tollmere - \['

# The launcher's return-on-investment button, New, the profile as proposed.
new_from_launcher() {
    local mark
    mark=$(console_lines)
    click_reported "EVENT launcher-button"
    focus_window '^Tollmere$'
    keys Return
    focus_window '^Introduction Profile$'
    keys Return
    wait_for_event_after "EVENT view=1\$" "$mark"
}

# File New from the result window; the profile page answered with key $1.
new_from_results() {
    focus_window "$frame"
    keys alt+f n
    focus_window '^Introduction Profile$'
    keys "$1"
    sleep 0.5
}

# The Window menu opened and shot as $1, then closed; the frame's caption noted.
window_menu() {
    local mark
    mark=$(console_lines)
    focus_window "$frame"
    keys alt+w
    wait_for_event_after "EVENT window-list" "$mark"
    shot "$1"
    keys Escape Escape
    xdotool getwindowname "$(find_window "$frame")" >>"$out/captions.txt"
}

wait_for_event "EVENT ready"
wait_for_event "EVENT launcher-button"
sleep 0.5
new_from_launcher

mark=$(console_lines)
new_from_results Return
wait_for_event_after "EVENT view=1\$" "$mark"
window_menu window-menu-accepted

new_from_results Escape
window_menu window-menu-cancelled
exit 0
