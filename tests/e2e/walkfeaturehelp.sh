#!/usr/bin/env bash
# F1 on a row of the feature window, on the X display it runs on (xvfb-run):
# the Action menu's feature benefit analysis, New, the compared product as
# proposed, a click on the row of a feature of the shipped list, F1; the help
# window must show that feature's topic.
#
#   walkfeaturehelp.sh PROGRAM_DIR OUTPUT_DIR
#
# The program's console goes to OUTPUT_DIR/console.log.
set -u
out=$2
log=$out/console.log
source "$(dirname "$0")/walklib.sh"
start_program "$1"

focus_window '^Tollmere - \['
keys alt+a f
focus_window '^Tollmere$'         # the new-or-open dialog
keys Return                       # a new analysis
focus_window '^Feature Benefit Analysis$'
keys Return                       # the compared product as the dialog proposes it
wait_for_event "EVENT feature-view view=1\$"

# Another view and back: the rows are reported where the maximised window has them.
focus_window '^Tollmere - \['
from=$(console_lines)
keys alt+v r
wait_for_event_after "EVENT feature-view view=4\$" "$from"
from=$(console_lines)
keys alt+v i
wait_for_event_after "EVENT feature-row view=1 row=3 " "$from"
shot features

click_reported "EVENT feature-row view=1 row=3 "
keys F1
focus_window '^Software inventory and licence metering$'
shot featurehelp
exit 0
