#!/usr/bin/env bash
# Runs a command on the X display that xvfb-run set up, under the openbox
# window manager when TOLLMERE_E2E_WM=openbox, and writes the command's own
# exit code to $TOLLMERE_EXIT_FILE when it is set (xvfb-run answers with codes
# of its own when its clean-up stumbles).
#
#   xvfb-run -a bash ondesktop.sh COMMAND [ARGUMENTS...]
set -u

finish() {
    [ -n "${TOLLMERE_EXIT_FILE:-}" ] && echo "$1" >"$TOLLMERE_EXIT_FILE"
    exit "$1"
}

wm=""
if [ "${TOLLMERE_E2E_WM:-}" = openbox ]; then
    command -v openbox >/dev/null || { echo "ondesktop: openbox is not installed" >&2; finish 125; }
    openbox --sm-disable >"${TOLLMERE_EXIT_FILE:-/tmp/ondesktop}.openbox.log" 2>&1 &
    wm=$!
    # openbox is ready once it names itself on the root window.
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
        { echo "ondesktop: openbox did not start" >&2; kill "$wm" 2>/dev/null; finish 125; }
fi

"$@"
code=$?
if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
fi
finish "$code"
