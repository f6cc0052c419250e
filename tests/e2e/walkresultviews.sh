#!/usr/bin/env bash
# Walks the return-on-investment road of the real program on the X display it
# runs on (xvfb-run), with keyboard and mouse: the introduction, the launcher's
# return-on-investment button, New, the introduction profile accepted as it
# opens, the twelve views (View menu, a tab clicked, an arrow key), one
# screenshot each; then File New with 40 servers, accepted again.
#
#   walkresultviews.sh PROGRAM_DIR OUTPUT_DIR
#
# The program's console (message boxes and milestones) goes to OUTPUT_DIR/console.log;
# OUTPUT_DIR/second-profile.line holds its line count before the second New.
source "$(dirname "$0")/desktoplib.sh" "$@"
# The only question on the road, the save prompt of the second New, is answered No.
start_program no

# The frame fills the screen, so that the views are seen whole; the
# introduction comes first on a first run, and the frame is ready once it has gone.
frame='^Tollmere - \['
focus_window "$frame"
read -r width height < <(xdotool getdisplaygeometry)
frameWindow=$(xdotool search --onlyvisible --name "$frame" | tail -1)
xdotool windowmove "$frameWindow" 0 0 windowsize "$frameWindow" "$width" "$height"
sleep 0.5
focus_window '^Introduction$'
keys Return
# The launcher's return-on-investment button, by the mouse.
start_return_on_investment
keys Return                       # a new profile
focus_window '^Introduction Profile$'
shot introprofile
keys Return                       # the profile as the page proposes it
wait_for_event "EVENT view=1\$"
shot view01

# Set B by the View menu, its second tab by the mouse, the next view by the
# arrow key on the index tab, the rest by the View menu's set submenus.
focus_window "$frame"
keys alt+v b e
wait_for_event "EVENT view=2\$"
shot view02
click_reported "EVENT tab view=2 tab=2 "
wait_for_event "EVENT view=3\$"
shot view03
keys Right
wait_for_event "EVENT view=4\$"
shot view04
walk=(
    "5 b c" "6 b u"
    "7 a k" "8 a e" "9 a s" "10 a p" "11 a u" "12 a r"
)
for step in "${walk[@]}"; do
    read -r view set item <<<"$step"
    focus_window "$frame"
    keys alt+v "$set" "$item"
    wait_for_event "EVENT view=$view\$"
    shot "$(printf 'view%02d' "$view")"
done

# File New again: the introduction profile with 40 servers, accepted; the
# model runs again and the result window shows the new executive summary.
second=$(wc -l <"$log")
echo "$second" >"$out/second-profile.line"
focus_window "$frame"
keys alt+f n
focus_window '^Introduction Profile$'
xdotool type --delay 150 40
sleep 0.3
keys Return
wait_for_event_after "EVENT view=1\$" "$second"
shot view01-second
exit 0
