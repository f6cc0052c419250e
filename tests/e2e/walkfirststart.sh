#!/usr/bin/env bash
# The first start of the real program as a user sees it: the splash screen,
# then the introduction, readable on top of every window, closed with Return.
#
#   walkfirststart.sh PROGRAM_DIR OUTPUT_DIR
#
# Screenshots splash.png and introduction.png; OUTPUT_DIR/stacking-splash.txt
# and OUTPUT_DIR/stacking-introduction.txt hold the windows the window manager
# stacks (bottom to top, "type|title") while each is up; console.log the console.
source "$(dirname "$0")/desktoplib.sh" "$@"
start_program ""

if under_window_manager; then
    for _ in $(seq 1 50); do
        stacking | grep -q '^splash|' && break
        sleep 0.1
    done
fi
stacking >"$out/stacking-splash.txt"
shot splash

find_window '^Introduction$' >/dev/null
sleep 1 # whatever would cover it has had its time to come up
stacking >"$out/stacking-introduction.txt"
shot introduction
focus_window '^Introduction$'
keys Return
wait_for_event "EVENT ready"
exit 0
