# Shared steps of the keyboard-and-mouse walks: sourced with $log (the program's
# console) and $out (where the pictures go) set.

fail() {
    echo "walk: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null
    exit 1
}

# Waits up to ten seconds for a line of the console.
wait_for_event() {
    wait_for_event_after 0 "$1"
}

# Waits up to ten seconds for a line of the console after line $1.
wait_for_event_after() {
    for _ in $(seq 1 100); do
        tail -n "+$(($1 + 1))" "$log" | grep -q -- "$2" && return 0
        sleep 0.1
    done
    fail "no \"$2\" on the console"
}

console_lines() {
    wc -l <"$log"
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
    xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w" 2>/dev/null ||
        xdotool windowfocus "$w"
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

# Starts the program in $1 with the console seam; the frame fills the screen and
# the introduction of a first run is closed.
start_program() {
    cd "$1" || exit 2
    export QT_QPA_PLATFORM=xcb TOLLMERE_TEST_CONSOLE=1 TOLLMERE_TEST_ANSWERS=${TOLLMERE_TEST_ANSWERS:-no}
    ./pluxo >"$log" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null' EXIT
    local frame='^Tollmere - \['
    focus_window "$frame"
    local width height frameWindow
    read -r width height < <(xdotool getdisplaygeometry)
    frameWindow=$(xdotool search --onlyvisible --name "$frame" | tail -1)
    xdotool windowmove "$frameWindow" 0 0 windowsize "$frameWindow" "$width" "$height"
    sleep 0.5
    focus_window '^Introduction$'
    keys Return
    wait_for_event "EVENT ready"
    sleep 0.5
}
