# The start of the walks that give the frame the whole screen; their steps are
# in xsteps.sh. Sourced with $log (the program's console) and $out (where the
# pictures go) set.

# shellcheck source=xsteps.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsteps.sh"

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
