# The set-up of the end-to-end walks (their steps are in xsteps.sh). A walk
# runs on a virtual X display (desktop.h starts it through ondesktop.sh, under
# openbox when TOLLMERE_E2E_WM=openbox) as "bash WALK PROGRAM_DIR OUTPUT_DIR",
# and sources this file first with its own arguments, which sets
#   prog  the program directory (the walk goes on inside it)
#   out   the folder for its screenshots, its console and the facts it reports
#   log   the program's console (message boxes and milestones), $out/console.log
set -u
prog=$1
out=$2
log=$out/console.log
# shellcheck source=xsteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsteps.sh"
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

# The visible windows of the program, one id (decimal) a line.
program_windows() {
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort
}

# The window ids (decimal) bottom to top: the window manager's stacking, or
# without one the X server's order of the root's children.
window_order() {
    local w
    if under_window_manager; then
        for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','); do
            echo $((w))
        done
    else
        for w in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | tac); do
            echo $((w))
        done
    fi
}

# The window's own type in lower case (dialog, normal, splash, ...).
window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null |
        sed -n 's/^[^=]*= _NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p' | tr 'A-Z' 'a-z'
}

# True when the window carries an icon of its own for the window manager.
has_icon() {
    xprop -id "$1" _NET_WM_ICON 2>/dev/null | head -c 200 | grep -q '_NET_WM_ICON(CARDINAL)'
}

viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

yes_no() {
    if "$@"; then echo yes; else echo no; fi
}
