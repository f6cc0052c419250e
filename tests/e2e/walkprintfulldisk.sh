#!/usr/bin/env bash
# Prints the current view of a new analysis to a PDF file on a full disk
# through the print dialog of the real program, by keyboard: on the way the
# print dialog's Printer... button opens Print Setup, which is left by Escape.
# The file goes to PROGRAM_DIR/full/view.pdf, where the test has mounted a full
# file system.
#
#   walkprintfulldisk.sh PROGRAM_DIR OUTPUT_DIR
#
# Screenshots printdialog.png, printsetup.png and printed.png; the console's message is read by the test.
source "$(dirname "$0")/desktoplib.sh" "$@"
start_program ""
pdf=$prog/full/view.pdf
frame='^Tollmere - \['

start_new_analysis

focus_window "$frame"
keys alt+f p
focus_window '^Print$'
shot printdialog
keys alt+t
focus_window '^Print Setup$'
shot printsetup
keys Escape
focus_window '^Print$'
keys alt+d
focus_window 'Save'
keys ctrl+a
xdotool type --delay 20 "$pdf"
sleep 0.3
keys Return

wait_for_event "^MESSAGE .*could not be written"
# The print dialog closes after the message.
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && fail "the print dialog stayed open"
shot printed
exit 0
