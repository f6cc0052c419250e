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

fail() {
    echo "print: $*" >&2
    exit 1
}

wait_for_event() {
    for _ in $(seq 1 100); do
        grep -q -- "$1" "$log" && return 0
        sleep 0.1
    done
    fail "no \"$1\" on the console"
}

focus_window() {
    local w=""
    for _ in $(seq 1 100); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
        [ -n "$w" ] && break
        sleep 0.1
    done
    [ -n "$w" ] || fail "no window \"$1\""
    xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    sleep 0.3
}

keys() {
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.25
    done
}

last_field() {
    grep -- "$1" "$log" | tail -1 | sed -n "s/.* $2=\([-0-9]*\).*/\1/p"
}

frame='^Tollmere - \['
focus_window "$frame"
focus_window '^Introduction$'
keys Return
wait_for_event "EVENT ready"
wait_for_event "EVENT launcher-button"
sleep 0.5
x=$(last_field "EVENT launcher-button" x)
y=$(last_field "EVENT launcher-button" y)
[ -n "$x" ] && [ -n "$y" ] || fail "no position for the launcher's button"
xdotool mousemove --sync "$x" "$y" click 1
sleep 0.3
focus_window '^Tollmere$'
keys Return
focus_window '^Introduction Profile$'
keys Return
wait_for_event "EVENT view=1\$"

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
