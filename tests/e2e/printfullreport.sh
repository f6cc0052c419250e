#!/usr/bin/env bash
# Prints the full report of a new analysis to a PDF file through the print
# dialog of the real program, on the X display it runs on (xvfb-run), by
# keyboard and mouse: the introduction, the launcher's return-on-investment
# button, New with the profile as proposed, File > Print, Full Report,
# PDF File..., No to the customer question, the file name typed.
#
#   printfullreport.sh PROGRAM_DIR OUTPUT_PDF LOG
set -u
prog=$1
pdf=$2
log=$3

cd "$prog" || exit 2
# The customer question is answered No: the customer is named "Unspecified User".
export QT_QPA_PLATFORM=xcb TOLLMERE_TEST_CONSOLE=1 TOLLMERE_TEST_ANSWERS=no
./pluxo >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

out=$(dirname "$log") # where a failure's screenshot goes
# shellcheck source=xsteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsteps.sh"

frame='^Tollmere - \['
focus_window "$frame"
focus_window '^Introduction$'
keys Return
start_new_analysis

focus_window "$frame"
keys alt+f p
focus_window '^Print$'
keys alt+r alt+d
focus_window 'Save'
xdotool key ctrl+a
xdotool type --delay 20 "$pdf"
sleep 0.3
keys Return

# The print dialog closes when the report has been printed.
for _ in $(seq 1 300); do
    [ -s "$pdf" ] && ! xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && exit 0
    sleep 0.1
done
fail "the report was not printed to $pdf"
