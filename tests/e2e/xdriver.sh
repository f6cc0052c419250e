# The helpers the walks of the real program share: they drive the X display the
# program runs on with xdotool and take screenshots with import. The walk sets
# $log (the program's console) and $out (where screenshots go) before it
# sources this file.

fail() {
    echo "walk: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null
    exit 1
}

# Waits up to ten seconds for a line of the console.
wait_for_event() {
    for _ in $(seq 1 100); do
        grep -q -- "$1" "$log" && return 0
        sleep 0.1
    done
    fail "no \"$1\" on the console"
}

# Waits for a window whose title matches and gives it the keyboard.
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

# The last value of key=... on the console lines that match a pattern.
last_field() {
    grep -- "$1" "$log" | tail -1 | sed -n "s/.* $2=\([-0-9]*\).*/\1/p"
}

# Clicks the centre the program last reported for a pattern ("x=.. y=..").
click_reported() {
    local x y
    x=$(last_field "$1" x)
    y=$(last_field "$1" y)
    [ -n "$x" ] && [ -n "$y" ] || fail "no position for \"$1\" on the console"
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.3
}

shot() {
    sleep 0.8
    import -window root "$out/$1.png"
}

# From the start to the introduction profile of a new analysis: the
# introduction, the launcher's return-on-investment button (by the mouse), and
# New in the new-or-open dialog.
open_new_profile() {
    focus_window '^Introduction$'
    keys Return
    wait_for_event "EVENT ready"
    wait_for_event "EVENT launcher-button"
    sleep 0.5
    click_reported "EVENT launcher-button"
    focus_window '^Tollmere$'
    keys Return
    focus_window '^Introduction Profile$'
}
