#!/usr/bin/env bash
# The complete demo in a real X window, driven from outside as a user would: outer
# geometry, caption, icons, the three controls, Tab order, hard use, and closing.
# Needs DISPLAY with a window manager; exits 77 (skipped) without one.
set -u
program=${1:?usage: strip_test.sh PATH_TO_TRELVIN}
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
source "$(dirname "$0")/../check.sh"
skip_without xdotool wmctrl xprop xwininfo import convert

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

bar_height=24
crawl_w=0 crawl_h=0
# A whole pass (about 49 s at full speed) also brings the text back to the bottom, so the
# wait for doText's restart stays well below it.
restart_s=20

start() {
  "$program" 2>"$work/stderr" &
  pid=$!
  win=$(find_window 'Trelvin v1.0 Demo' "$wait_s")
}

# Client geometry: sets cx cy cw ch; frame extents: fl fr ft fb.
geometry() {
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4}
                                      /Width:/{print "cw="$2} /Height:/{print "ch="$2}')"
  read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}

# Crawl area (above the bar) of the window, as a PNG.
shoot() {
  import -window root -crop "${cw}x$((ch - bar_height))+${cx}+${cy}" +repage "$work/$1.png" 2>/dev/null
}

same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = "0" ]; }

# The crawl's picture is on screen: before the first paint the area is one flat colour.
painted() { [ "$(convert "$work/$1.png" -format '%k' info: 2>/dev/null)" -gt 1 ] 2>/dev/null; }

# Waits until two shots 0.3 s apart show the same painted picture: the window has drawn
# itself, or a stop has taken effect. The checks then look again over an interval of their own.
await_still() {
  await "$wait_s" "$1" 'shoot settling1 && painted settling1 && sleep 0.3 && shoot settling2 && same settling1 settling2'
}

# A picture stands still when it holds over four of the spans the running crawl took to
# show a new frame (measure_motion, under the same load), and 0.3 s at least: long enough
# that a crawl still running would have moved.
motion_ms=300
measure_motion() {
  local started
  started=$(date +%s%N)
  shoot motion1
  wait_until "$wait_s" 'shoot motion2; ! same motion1 motion2'
  motion_ms=$((($(date +%s%N) - started) / 1000000))
}
stands_still() {
  local hold_ms=$((motion_ms * 4 > 300 ? motion_ms * 4 : 300))
  shoot "$1"
  sleep "$(awk -v ms="$hold_ms" 'BEGIN { print ms / 1000 }')"
  shoot "$2"
  same "$1" "$2"
}

# Share of yellow text pixels in a crawl shot, its bottom strip left out.
yellow_top() {
  convert "$work/$1.png" -crop "100%x85%+0+0" +repage -fuzz 25% -fill white -opaque yellow \
    -fill black +opaque white -format '%[fx:mean]' info:
}

# Click a point of the client area.
click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; }

# Keys go to the focused window, as typed.
keys() { xdotool windowactivate --sync "$win" >/dev/null 2>&1; xdotool key "$@"; }

bar_y() { echo $((ch - bar_height / 2)); }

wait_exit() {
  if wait_until "$wait_s" '! kill -0 "$pid" 2>/dev/null'; then
    wait "$pid"; status=$?; pid=
    return
  fi
  kill -9 "$pid"; wait "$pid" 2>/dev/null; status=124; pid=
}

close_and_check() {
  wmctrl -i -c "$win"
  wait_exit
  check "$1: exit code 0 (got $status)" '[ "$status" = 0 ]'
  check "$1: nothing on the terminal" '[ ! -s "$work/stderr" ]'
}

# --- the window as shown -------------------------------------------------------------
start
[ -n "$win" ] || { echo "FAIL: no window"; exit 1; }
# The window manager may still be applying the size the assembly asked for.
wait_until "$wait_s" 'geometry; [ $((cw + fl + fr)) = 400 ] && [ $((ch + ft + fb)) = $((300 + bar_height)) ]'
echo "client ${cw}x${ch}+${cx}+${cy}, frame extents $fl $fr $ft $fb"
check "outer corner at the screen's top-left" '[ $((cx - fl)) = 0 ] && [ $((cy - ft)) = 0 ]'
check "outer width 400" '[ $((cw + fl + fr)) = 400 ]'
check "outer height 300 plus the bar" '[ $((ch + ft + fb)) = $((300 + bar_height)) ]'
check "caption" 'xprop -id "$win" _NET_WM_NAME | grep -q "= \"Trelvin v1.0 Demo\"$"'
check "icon name" 'xprop -id "$win" _NET_WM_ICON_NAME | grep -q "= \"Trelvin v1.0 Demo\"$"'
icons=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
check "icons 16, 32 and 48 on the window" '[[ $icons == *"(16 x 16)"* && $icons == *"(32 x 32)"* && $icons == *"(48 x 48)"* ]]'

# --- Start/Stop ----------------------------------------------------------------------
await_still "still picture after the window showed"
check "stopped at start: the crawl does not move" 'stands_still still1 still2'
click_at 10 "$(bar_y)"          # the check box at x = 2 .. 77
check_within "$wait_s" "Start/Stop starts the crawl" 'shoot run1; sleep 0.3; shoot run2; ! same run1 run2'
measure_motion
echo "the running crawl shows a new frame within $motion_ms ms"
click_at 10 "$(bar_y)"
await_still "stop after the second click"
check "a second click freezes it" 'stands_still stop1 stop2'

# --- doText restarts from the bottom ---------------------------------------------------
click_at 10 "$(bar_y)"          # running again
wait_until "$wait_s" 'shoot before_text; before=$(yellow_top before_text); awk "BEGIN{exit !($before > 0.002)}"'
click_at 200 "$(bar_y)"         # the button at x = 181 .. 236
wait_until "$restart_s" 'shoot after_text; after=$(yellow_top after_text); awk "BEGIN{exit !($after < 0.0005)}"'
check "text on screen before doText ($before)" 'awk "BEGIN{exit !($before > 0.002)}"'
check "doText restarts from the bottom ($after)" 'awk "BEGIN{exit !($after < 0.0005)}"'

# --- Tab order: check box -> button -> track bar, and back ------------------------------
click_at 10 "$(bar_y)"          # focus on the check box; stopped
await_still "stop after a click on the check box"
shoot tab0
keys Tab space                  # the button: the second text from the bottom, still stopped
check "Tab, then space on the button, starts nothing" 'stands_still tab1 tab1b && same tab0 tab1'
keys shift+Tab space            # the check box again: runs
# The first shot that differs from the stopped one is the first frame after the start.
wait_until "$wait_s" 'shoot tab2; ! same tab1 tab2'
check "the button had the focus: the text starts from the bottom" 'awk "BEGIN{exit !($(yellow_top tab2) < 0.0005)}"'
check_within "$wait_s" "Shift+Tab leads back to the check box: the crawl runs" 'sleep 0.3; shoot tab3; ! same tab2 tab3'
keys Right Right Down Up Page_Down Page_Up
keys space                      # arrow keys left the focus on the check box: stops
await_still "stop after space on the check box"
check "arrow and page keys keep the focus on the check box" 'stands_still tab4 tab5'

# --- hard use ---------------------------------------------------------------------------
click_at 10 "$(bar_y)"          # running
xdotool mousemove --window "$win" 10 "$(bar_y)" click --repeat 24 --delay 15 1  # even: still running
xdotool mousemove --window "$win" 129 "$(bar_y)" mousedown 1 mousemove --window "$win" 300 "$(bar_y)" \
  mousemove --window "$win" 0 "$(bar_y)" mousemove --window "$win" 129 "$(bar_y)" mouseup 1
for size in "3 3" "1900 1000" "120 40" "640 480"; do
  xdotool windowsize "$win" $size; sleep 0.3
done
wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz; sleep 0.5
wmctrl -i -r "$win" -b remove,maximized_vert,maximized_horz; sleep 0.3
xdotool windowminimize "$win"; sleep 0.5
wmctrl -i -a "$win"; sleep 0.5
check "alive after hard use" 'kill -0 "$pid" 2>/dev/null'
check_within "$wait_s" "still crawling at the last size" 'geometry; shoot last1; sleep 0.3; shoot last2; ! same last1 last2'
close_and_check "closing after hard use"

# --- closing right away, before the assembly ---------------------------------------------
"$program" 2>"$work/stderr" &
pid=$!
win=$(find_window 'Trelvin v1.0 Demo' "$wait_s")
close_and_check "closing as soon as the window shows"

finish "all strip checks passed"
