# shellcheck shell=bash
# The steps every walk of the real program takes on the X display it runs on:
# xdotool drives it, import takes the screenshots. The walk sets $log (the
# program's console) and $out (where screenshots go) before it sources this file.

fail() {
    echo "walk: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null
    exit 1
}

under_window_manager() {
    [ "${TOLLMERE_E2E_WM:-}" = openbox ]
}

# Waits up to ten seconds for a line of the console.
wait_for_event() {
    wait_for_event_after "$1" 0
}

# Waits up to ten seconds for a line of the console after line $2.
wait_for_event_after() {
    for _ in $(seq 1 100); do
        tail -n "+$(($2 + 1))" "$log" | grep -q -- "$1" && return 0
        sleep 0.1
    done
    fail "no \"$1\" on the console after line $2"
}

# The number of lines on the console so far.
console_lines() {
    wc -l <"$log"
}

# Waits for a visible window whose title matches and prints its id.
find_window() {
    local w=""
    for _ in $(seq 1 100); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
        [ -n "$w" ] && break
        sleep 0.1
    done
    [ -n "$w" ] || fail "no window \"$1\""
    echo "$w"
}

# Waits for a window whose title matches and gives it the keyboard.
focus_window() {
    local w
    w=$(find_window "$1") || exit 1
    if under_window_manager; then
        xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowactivate "$w"
    else
        xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    fi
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

# A screenshot of the whole display, $out/$1.png.
shot() {
    sleep 0.8
    import -window root "$out/$1.png"
}

# Types a name into the file dialog whose title matches $1 ($2: a path, or a
# name relative to the folder the dialog shows), and takes it.
choose_file() {
    focus_window "$1"
    keys ctrl+a
    xdotool type --delay 20 "$2"
    sleep 0.3
    keys Return
}

# Once the launcher is up, its return-on-investment button by the mouse; the
# new-or-open dialog then has the keyboard.
start_return_on_investment() {
    wait_for_event "EVENT ready"
    wait_for_event "EVENT launcher-button"
    sleep 0.5
    click_reported "EVENT launcher-button"
    focus_window '^Tollmere$'
}

# A new return-on-investment analysis with the profile as proposed, up to its
# result window.
start_new_analysis() {
    start_return_on_investment
    keys Return
    focus_window '^Introduction Profile$'
    keys Return
    wait_for_event "EVENT view=1\$"
}
