#!/usr/bin/env bash
# Opens the windows of the main roads one after another on the X display it
# runs on (xvfb-run, meant for a small screen such as 800x600): the
# introduction, the launcher's dialogs, the feature window and its dialogs,
# both browser subjects, the introduction profile, the result window with the
# page of every view, the customer and analysis-period dialogs, the
# presentation text and the print dialog. Each window's frame (with the
# borders and title bar a window manager gives it) is written down and
# screenshot while it is up.
#
#   walkscreenfit.sh PROGRAM_DIR OUTPUT_DIR
#
# OUTPUT_DIR/frames.txt: one line a window, "NAME X Y WIDTH HEIGHT", the
# display's own size first as "screen 0 0 WIDTH HEIGHT"; NAME.png its screenshot.
source "$(dirname "$0")/desktoplib.sh" "$@"
# The questions of the road are answered No (the customer information prompt,
# the save prompts). With the trace on, its settings are on the File menu.
start_program no,no,no,no,no,no,no,no /t

read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
echo "screen 0 0 $screenWidth $screenHeight" >"$out/frames.txt"

# The frame of the window whose title matches $2, written down as $1 and shot.
frame() {
    local w x y width height extents left=0 right=0 top=0 bottom=0
    w=$(find_window "$2") || exit 1
    sleep 0.8 # placed and sized by then
    x=$(xwininfo -id "$w" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$w" | sed -n 's/^ *Absolute upper-left Y: *//p')
    width=$(xwininfo -id "$w" | sed -n 's/^ *Width: *//p')
    height=$(xwininfo -id "$w" | sed -n 's/^ *Height: *//p')
    extents=$(xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
    echo "$1 $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))" >>"$out/frames.txt"
    import -window root "$out/$1.png"
}

# Opens a window by keys on the window matching $1, writes its frame down as
# $2 (its title matching $3) and closes it with the keys of $4 (Escape).
visit() {
    focus_window "$1"
    keys $5
    frame "$2" "$3"
    focus_window "$3"
    keys ${4:-Escape}
    sleep 0.3
}

launcher='^Tollmere - \['
frame introduction '^Introduction$'
focus_window '^Introduction$'
keys Return
wait_for_event "EVENT ready"
frame launcher "$launcher"

visit "$launcher" preferences '^Preferences$' Escape "alt+o p"
visit "$launcher" international '^International Settings$' Escape "alt+o i"
visit "$launcher" trace '^Trace$' Escape "alt+f t"
visit "$launcher" about '^About$' Escape "alt+h a"

# Both browser subjects.
visit "$launcher" browser-ownership '^Reducing LAN' Escape "alt+a r"
visit "$launcher" browser-explore '^Exploring Further' Escape "alt+a e"

# The feature window, its dialogs, then closed.
visit "$launcher" new-or-open-features '^Tollmere$' Return "alt+a f"
frame product-name '^Feature Benefit Analysis$'
focus_window '^Feature Benefit Analysis$'
keys Return
wait_for_event "EVENT feature-view view=1\$"
frame feature-window '^Tollmere - \['
visit "$launcher" add-feature '^Feature Benefit Analysis$' Escape "alt+e a"
visit "$launcher" delete-features '^Delete Feature' Escape "alt+e d"
visit "$launcher" change-product '^Feature Benefit Analysis$' Escape "alt+o c"
visit "$launcher" customer-features '^Customer Information' Escape "alt+e i"
focus_window "$launcher"
keys alt+f c
sleep 1

# The return-on-investment road: New, the profile as proposed, the result window.
visit "$launcher" new-or-open '^Tollmere$' Return "alt+a a"
frame introprofile '^Introduction Profile$'
focus_window '^Introduction Profile$'
keys Return
wait_for_event "EVENT view=1\$"
frame result-window "$launcher"

# The page of every view but the executive summary (it has none): the view by
# the View menu, its page by Edit, Customer Profile.
views=("2 b e" "3 b s" "4 b p" "5 b c" "6 b u" "7 a k" "8 a e" "9 a s" "10 a p" "11 a u" "12 a r")
for step in "${views[@]}"; do
    read -r view set item <<<"$step"
    focus_window "$launcher"
    mark=$(console_lines)
    keys alt+v "$set" "$item"
    wait_for_event_after "EVENT view=$view\$" "$mark"
    visit "$launcher" "$(printf 'page%02d' "$view")" ' Profile$' Escape "alt+e p"
done

visit "$launcher" customer '^Customer Information' Escape "alt+e i"
visit "$launcher" analysis-period 'Analysis Period$' Escape "alt+o a"
visit "$launcher" presentation-text '^Presentation Text$' Escape "alt+v x"
visit "$launcher" print '^Print' Escape "alt+f p"
exit 0
