# The road to the introduction profile of a new analysis, for the walks that
# start there; their steps are in xsteps.sh. The walk sets $log (the program's
# console) and $out (where screenshots go) before it sources this file.

# shellcheck source=xsteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsteps.sh"

# From the start to the introduction profile of a new analysis: the
# introduction, the launcher's return-on-investment button (by the mouse), and
# New in the new-or-open dialog.
open_new_profile() {
    focus_window '^Introduction$'
    keys Return
    wait_for_event "EVENT ready"
    new_profile_from_launcher
}

# From the launcher to the introduction profile of a new analysis.
new_profile_from_launcher() {
    wait_for_event "EVENT launcher-button"
    sleep 0.5
    click_reported "EVENT launcher-button"
    focus_window '^Tollmere$'
    keys Return
    focus_window '^Introduction Profile$'
}
