#!/usr/bin/env bash
# Walks the return-on-investment road of the real program on the X display it
# runs on (xvfb-run): the introduction, the launcher's Action menu, New, the
# introduction profile accepted as it opens, then the twelve views through the
# View menu, one screenshot each.
#
#   walkresultviews.sh PROGRAM_DIR OUTPUT_DIR
#
# The program's console (message boxes and milestones) goes to OUTPUT_DIR/console.log.
set -u
prog=$1
out=$2
log=$out/console.log

cd "$prog" || exit 2
export QT_QPA_PLATFORM=xcb TOLLMERE_TEST_CONSOLE=1
./pluxo >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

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

# The introduction comes first on a first run; the frame is ready once it has gone.
focus_window '^Introduction$'
keys Return
wait_for_event "EVENT ready"

frame='^Tollmere - \['
focus_window "$frame"
# The frame fills the screen, so that the views are seen whole.
frameWindow=$(xdotool search --onlyvisible --name "$frame" | tail -1)
xdotool windowmove "$frameWindow" 0 0 windowsize "$frameWindow" 1280 1024
sleep 0.5
keys alt+a a                      # Action, "Return on Investment &Analysis"
sleep 0.5
keys Return                       # the new-or-open dialog: a new profile
focus_window '^Introduction Profile$'
import -window root "$out/introprofile.png"
keys Return                       # the profile as the page proposes it
wait_for_event "EVENT view=1"
sleep 1
import -window root "$out/view01.png"

# View menu: the set submenu, then the view's item, by their mnemonics.
walk=(
    "2 b e" "3 b s" "4 b p" "5 b c" "6 b u"
    "7 a k" "8 a e" "9 a s" "10 a p" "11 a u" "12 a r"
)
for step in "${walk[@]}"; do
    read -r view set item <<<"$step"
    focus_window "$frame"
    keys alt+v "$set" "$item"
    wait_for_event "EVENT view=$view\$"
    sleep 0.8
    import -window root "$(printf '%s/view%02d.png' "$out" "$view")"
done
exit 0
