#!/usr/bin/env bash
# File Save As in the real program, by keyboard: the example analysis opened
# from PROGRAM_DIR/work through the new-or-open dialog and the open dialog,
# then saved as work/OTHER.QJL beside an older analysis OTHER.JOB whose data
# file is OTHER.QVR.
#
#   walksaveas.sh PROGRAM_DIR OUTPUT_DIR
#
# Screenshots opened.png and saved.png; the files of work are checked by the test.
source "$(dirname "$0")/desktoplib.sh" "$@"
start_program ""
work=$prog/work
frame='^Tollmere - \['

start_return_on_investment
keys Down # "Open an existing/example analysis"
keys Return
choose_file '^Open' "$work/BRINDLE.QJL"
wait_for_event "EVENT view=1\$"
shot opened

focus_window "$frame"
keys alt+f a
choose_file '^Save' "$work/OTHER.QJL"
for _ in $(seq 1 100); do
    grep -q "File=OTHER_2.QVR" "$work/OTHER.QJL" 2>/dev/null && break
    sleep 0.1
done
grep -q "File=OTHER_2.QVR" "$work/OTHER.QJL" 2>/dev/null || fail "OTHER.QJL does not name OTHER_2.QVR"
sleep 0.5
shot saved
exit 0
