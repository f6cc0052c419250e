# The steps the end-to-end walks share. A walk runs on a virtual X display
# (desktop.h starts it through ondesktop.sh, under openbox when
# TOLLMERE_E2E_WM=openbox) as "bash WALK PROGRAM_DIR OUTPUT_DIR", and sources
# this file first with its own arguments, which sets
#   prog  the program directory (the walk goes on inside it)
#   out   the folder for its screenshots, its console and the facts it reports
#   log   the program's console (message boxes and milestones), $out/console.log
set -u
prog=$1
out=$2
log=$out/console.log
cd "$prog" || exit 2

# Starts ./pluxo of the current folder with its console going to $log; the
# message boxes are answered, in turn, by the words of $1.
start_program() {
    export QT_QPA_PLATFORM=xcb TOLLMERE_TEST_CONSOLE=1 TOLLMERE_TEST_ANSWERS=${1:-}
    shift
    ./pluxo "$@" >"$log" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null' EXIT
}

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
    for _ in $(seq 1 100); do
        grep -q -- "$1" "$log" && return 0
        sleep 0.1
    done
    fail "no \"$1\" on the console"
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

# The top-level windows the window manager stacks, bottom to top, one a line
# as "type|title" (type: normal, dialog, splash, ...). Without a window
# manager there is no stacking to read and nothing is printed.
stacking() {
    local ids w type
    ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ',')
    for w in $ids; do
        # The first type a window names is its own; the others are fallbacks.
        type=$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null |
            sed -n 's/^[^=]*= _NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p' | tr 'A-Z' 'a-z')
        echo "${type:-normal}|$(xdotool getwindowname "$w" 2>/dev/null)"
    done
}
