#!/usr/bin/env bash
# The result table scrolled by its scroll bars' arrows on the X display it runs
# on (xvfb-run): the introduction profile accepted as it opens, the second view
# (a table longer and wider than its place), then the arrows clicked round its
# edges: down to the end, right to the end, up to the top, left to the start.
# After each click the table is taken from the screen, drawn afresh (the frame
# made a pixel narrower and given back its width: an expose alone only shows the
# same pixels again) and taken again; the two must be the same.
#
#   walkgridscroll.sh PROGRAM_DIR OUTPUT_DIR
#
# OUTPUT_DIR/steps.lines: one line per click, "ARROW ROW,COLUMN DIFFERING_PIXELS"
# (where the scroll bars stand); the pictures of the first steps that differ are
# kept beside it.
set -u
out=$2
log=$out/console.log
source "$(dirname "$0")/walklib.sh"
source "$(dirname "$0")/xdriver.sh"
start_program "$1"
read -r width height < <(xdotool getdisplaygeometry)
frame='^Tollmere - \['
frameWindow=$(find_window "$frame")
new_profile_from_launcher
keys Return                       # the profile as the page proposes it
wait_for_event "EVENT view=1\$"
focus_window "$frame"
keys alt+v b e
wait_for_event "EVENT view=2\$"
sleep 1
shot view02

# A field of the last report of the table's scroll bars ("name=value").
grid_field() {
    grep -- "EVENT result-grid " "$log" | tail -1 | sed -n "s/.* $1=\([-0-9,]*\).*/\1/p"
}
area=$(grid_field area)
[ -n "$area" ] || fail "no report of the table's scroll bars"
IFS=, read -r gx gy gw gh <<<"$area"
crop="${gw}x${gh}+${gx}+${gy}"
rows=$(grid_field rows)
columns=$(grid_field columns)
[ "$rows" -gt 0 ] && [ "$columns" -gt 0 ] || fail "the table does not scroll both ways (rows=$rows columns=$columns)"
echo "rows=$rows columns=$columns area=$area" >"$out/grid.line"
: >"$out/steps.lines"
kept=0

# The arrow's centre, clicked; then the table as shown, drawn afresh, compared.
step() {
    local arrow=$1 at before after
    IFS=, read -r ax ay <<<"$(grid_field "$arrow")"
    xdotool mousemove "$ax" "$ay" click 1
    sleep 0.3
    at=$(grid_field at)
    import -window root -crop "$crop" +repage "$out/shown.png"
    xdotool windowsize "$frameWindow" $((width - 1)) "$height"
    sleep 0.3
    xdotool windowsize "$frameWindow" "$width" "$height"
    sleep 0.4
    [ "$(grid_field at)" = "$at" ] || fail "the redrawing moved the table from $at to $(grid_field at)"
    import -window root -crop "$crop" +repage "$out/redrawn.png"
    local differing
    differing=$(compare -metric AE "$out/shown.png" "$out/redrawn.png" null: 2>&1)
    echo "$arrow $at $differing" >>"$out/steps.lines"
    if [ "$differing" != 0 ] && [ $kept -lt 3 ]; then
        kept=$((kept + 1))
        cp "$out/shown.png" "$out/stale$kept-shown.png"
        cp "$out/redrawn.png" "$out/stale$kept-redrawn.png"
    fi
}

# Down the left side, sideways along the bottom, up the right side, back along the top.
for _ in $(seq 1 "$rows"); do step down; done
shot bottom
for _ in $(seq 1 "$columns"); do step right; done
for _ in $(seq 1 "$rows"); do step up; done
shot top-right
for _ in $(seq 1 "$columns"); do step left; done
rm -f "$out/shown.png" "$out/redrawn.png"
exit 0
