#!/usr/bin/env bash
# A newcomer's first day in the real program, by keyboard: the example analysis
# kept in HOME/customers opened by a name relative to the home folder, saved as
# a version "Corvane Freight 2027.v1" typed without folder or extension, and its
# full report written to the PDF file the print dialog proposes.
#
#   walkfirstday.sh PROGRAM_DIR OUTPUT_DIR
#
# HOME is PROGRAM_DIR/home; the test checks the files in it.
source "$(dirname "$0")/desktoplib.sh" "$@"
export HOME=$prog/home
start_program ""
frame='^Tollmere - \['
customers=$HOME/customers

wait_for_file() {
    for _ in $(seq 1 150); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 was not written"
}

start_return_on_investment
keys Down # "Open an existing/example analysis"
keys Return
# Found only when the dialog starts in the home folder.
choose_file '^Open' "customers/BRINDLE.QJL"
wait_for_event "EVENT view=1\$"

# Saved beside the analysis shown, with the extension added.
focus_window "$frame"
keys alt+f a
choose_file '^Save' "Corvane Freight 2027.v1"
wait_for_file "$customers/Corvane Freight 2027.v1.QJL"
sleep 0.5
shot saved

# The full report to the PDF file proposed for the version.
focus_window "$frame"
keys alt+f p
focus_window '^Print$'
keys alt+r alt+d
focus_window 'Save'
sleep 0.3
keys Return
wait_for_file "$customers/Corvane Freight 2027.v1.pdf"
exit 0
