#!/usr/bin/env bash
# A browser topic that cannot be shown, on the X display it runs on
# (xvfb-run): the subject "Exploring Further" from the Action menu, whose second
# topic names a file the browser refuses; the arrow key moves there from the
# tree, which has the focus, and the error is reported; the release of the
# Return that closes such a box, and a click on the same topic, report nothing
# more. Console lines of the report: OUTPUT_DIR/report.lines.
#
#   walkbrowsererror.sh PROGRAM_DIR OUTPUT_DIR
set -u
out=$2
log=$out/console.log
source "$(dirname "$0")/walklib.sh"
start_program "$1"

focus_window '^Tollmere - \['
keys alt+a e
focus_window '^Exploring Further$'
shot browser
keys Down                         # the tree has the focus: to the broken topic
sleep 1
grep -c "^MESSAGE " "$log" >"$out/report.lines"
xdotool keyup Return              # the Return that closed the box
sleep 1
shot browsererror
grep -c "^MESSAGE " "$log" >>"$out/report.lines"
keys Escape
exit 0
