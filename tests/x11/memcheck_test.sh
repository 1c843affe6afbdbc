#!/usr/bin/env bash
# One short run of the demo under valgrind's memcheck: start, crawl, swap the text, close.
# Fails on any error memcheck finds outside the suppressions (Qt's and X's, each commented).
# Needs DISPLAY with a window manager and valgrind; exits 77 (skipped) without them.
set -u
program=${1:?usage: memcheck_test.sh PATH_TO_TRELVIN SUPPRESSIONS}
suppressions=${2:?usage: memcheck_test.sh PATH_TO_TRELVIN SUPPRESSIONS}
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
source "$(dirname "$0")/../check.sh"
skip_without valgrind xdotool wmctrl xwininfo xprop import convert
source "$(dirname "$0")/demo_window.sh"
log=$(mktemp)
shot=$(mktemp --suffix=.png)
trap 'rm -f "$log" "$shot"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
# The program runs many times slower under memcheck.
slow_s=$((3 * wait_s))

# Share of yellow text in the top 85% of the crawl area, as the strip test measures it.
cx=0 cy=0 cw=0 ch=0
yellow_top() {
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4}
                                      /Width:/{print "cw="$2} /Height:/{print "ch="$2}')"
  import -window root -crop "${cw}x$((ch - 24))+${cx}+${cy}" +repage "$shot" 2>/dev/null
  convert "$shot" -crop "100%x85%+0+0" +repage -fuzz 25% -fill white -opaque yellow \
    -fill black +opaque white -format '%[fx:mean]' info:
}

valgrind --tool=memcheck --error-exitcode=99 --num-callers=30 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --child-silent-after-fork=yes \
  --suppressions="$suppressions" --log-file="$log" "$program" &
pid=$!
win=$(find_window 'Trelvin v1.0 Demo' "$slow_s")
[ -n "$win" ] || { echo "FAIL: no window under valgrind"; exit 1; }
await "$slow_s" "bar on the window" 'assembled "$win"'
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" 10 $((HEIGHT - 12)) click 1    # Start/Stop
await "$slow_s" "text risen into view" 'awk "BEGIN{exit !($(yellow_top) > 0.002)}"'
xdotool mousemove --window "$win" 200 $((HEIGHT - 12)) click 1   # doText
await "$slow_s" "restart from the bottom after doText" 'awk "BEGIN{exit !($(yellow_top) < 0.0005)}"'
wmctrl -i -c "$win"
wait "$pid"; status=$?; pid=
grep -E "ERROR SUMMARY|definitely lost" "$log"
if [ "$status" != 0 ]; then
  echo "FAIL: memcheck exit code $status"
  cat "$log"
  exit 1
fi
finish "memcheck: no error of the program's own"
