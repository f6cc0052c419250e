#!/usr/bin/env bash
# Help from every kind of modal window, by the keyboard and the mouse: the
# introduction, Preferences, International, the Exploring Further browser, a
# parameter page and a feature dialog. In each, the dialog's Help must bring the
# help window up in front of the dialog; a click on its Contents button must
# change its page; Escape must close it and leave the dialog open with the
# keyboard. Both windows carry the program's icon. Once the dialog is closed by its own key, the frame's Alt+W must
# open its Window menu: the keyboard came back to the frame, no click needed.
#
#   walkmodalhelp.sh PROGRAM_DIR OUTPUT_DIR
#
# OUTPUT_DIR/facts.txt: one line per dialog, "NAME on-top=yes icons=yes clicked=yes
# closed=yes kept=yes frame-key=yes" (no for a step that failed);
# stacking-NAME.txt: the windows bottom to top while the help is up;
# screenshots NAME-help.png.
source "$(dirname "$0")/desktoplib.sh" "$@"
start_program no,no,no,no,no,no,no,no

# Waits up to five seconds for a console line after line $2; no failure.
saw_event_after() {
    for _ in $(seq 1 50); do
        tail -n "+$(($2 + 1))" "$log" | grep -q -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# help_in NAME TITLE CLOSE_KEY: the dialog titled TITLE is open; its Help (Alt+H)
# is pressed and checked, then the dialog is closed with CLOSE_KEY and the
# frame's key checked.
help_in() {
    local name=$1 dialog before help="" onTop icons clicked closed kept frameKey title mark
    dialog=$(find_window "$2") || exit 1
    sleep 0.5
    before=$(program_windows)
    keys alt+h
    for _ in $(seq 1 50); do
        help=$(comm -13 <(echo "$before") <(program_windows) | tail -1)
        [ -n "$help" ] && break
        sleep 0.1
    done
    [ -n "$help" ] || fail "no help window from $name"
    sleep 0.8
    window_order >"$out/order-$name.txt"
    stacking >"$out/stacking-$name.txt"
    onTop=$(yes_no test "$(tail -1 "$out/order-$name.txt")" = "$help")
    icons=$(yes_no eval 'has_icon "$dialog" && has_icon "$help"')
    shot "$name-help"
    # The Contents button, at the help window's top left, changes its page.
    title=$(xdotool getwindowname "$help")
    xdotool mousemove --window "$help" 40 22 click 1
    sleep 0.5
    clicked=no
    for _ in $(seq 1 20); do
        [ "$(xdotool getwindowname "$help")" != "$title" ] && { clicked=yes; break; }
        sleep 0.1
    done
    keys Escape
    sleep 0.5
    closed=$(yes_no eval '! viewable "$help"')
    kept=$(yes_no eval 'viewable "$dialog" && [ "$(xdotool getwindowfocus)" = "$dialog" ]')
    keys "$3"
    sleep 1
    mark=$(console_lines)
    keys alt+w
    frameKey=$(yes_no saw_event_after "EVENT window-list" "$mark")
    keys Escape
    echo "$name on-top=$onTop icons=$icons clicked=$clicked closed=$closed kept=$kept frame-key=$frameKey" >>"$out/facts.txt"
}

: >"$out/facts.txt"
help_in introduction '^Introduction$' Return
wait_for_event "EVENT ready"

keys alt+o p
help_in preferences '^Preferences$' Escape

keys alt+o i
help_in international '^International Settings$' Escape

keys alt+a e
help_in browser '^Exploring Further$' Escape

# A new analysis: the new-or-open dialog, then the introduction profile page.
keys alt+a a
find_window '^Tollmere$' >/dev/null
keys Return
help_in parameters '^Introduction Profile$' Escape

# The feature analysis: the new-or-open dialog, then the compared product.
keys alt+a f
find_window '^Tollmere$' >/dev/null
keys Return
help_in feature '^Feature Benefit Analysis$' Escape
exit 0
