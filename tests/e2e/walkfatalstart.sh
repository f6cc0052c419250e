#!/usr/bin/env bash
# A start that ends with a message while the splash screen is up (the settings
# file lacks its defaults entry): the message box must come up in front of the
# splash at once, with the program's icon, and Return must end the run. The
# program runs without the console seam: the box is a real one.
#
#   walkfatalstart.sh PROGRAM_DIR OUTPUT_DIR
#
# OUTPUT_DIR/facts.txt: "box-on-top=yes splash-shown=yes box-icon=yes ended=yes";
# order.txt: the windows bottom to top with the box up; screenshot fatal.png.
source "$(dirname "$0")/desktoplib.sh" "$@"
export QT_QPA_PLATFORM=xcb
unset TOLLMERE_TEST_CONSOLE TOLLMERE_TEST_ANSWERS
./pluxo >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT

# Within two seconds, well before the splash screen's five run out.
box="" splash=""
for _ in $(seq 1 20); do
    for w in $(program_windows); do
        case $(window_type "$w") in
        dialog) box=$w ;;
        splash) splash=$w ;;
        esac
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message box within two seconds"
sleep 0.5
window_order >"$out/order.txt"
shot fatal
onTop=$(yes_no test "$(tail -1 "$out/order.txt")" = "$box")
splashShown=$(yes_no eval '[ -n "$splash" ] && viewable "$splash"')
icon=$(yes_no has_icon "$box")
xdotool windowfocus --sync "$box" 2>/dev/null
keys Return
ended=no
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
done
echo "box-on-top=$onTop splash-shown=$splashShown box-icon=$icon ended=$ended" >"$out/facts.txt"
exit 0
