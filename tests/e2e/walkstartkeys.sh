#!/usr/bin/env bash
# A start without the introduction: once the splash screen has gone by itself,
# the frame's Alt+W must open its Window menu, no click needed.
#
#   walkstartkeys.sh PROGRAM_DIR OUTPUT_DIR
#
# OUTPUT_DIR/facts.txt: "splash-gone=yes frame-key=yes"; screenshot started.png.
source "$(dirname "$0")/desktoplib.sh" "$@"
start_program
wait_for_event "EVENT ready"

splash_shown() {
    local w
    for w in $(program_windows); do
        [ "$(window_type "$w")" = splash ] && return 0
    done
    return 1
}
gone=no
for _ in $(seq 1 100); do
    splash_shown || { gone=yes; break; }
    sleep 0.1
done
sleep 0.5
shot started
mark=$(console_lines)
keys alt+w
frameKey=no
for _ in $(seq 1 50); do
    tail -n "+$((mark + 1))" "$log" | grep -q "EVENT window-list" && { frameKey=yes; break; }
    sleep 0.1
done
keys Escape
echo "splash-gone=$gone frame-key=$frameKey" >"$out/facts.txt"
exit 0
