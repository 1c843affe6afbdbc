#!/usr/bin/env bash
# One short run of the demo under valgrind's memcheck: start, crawl, swap the text, close.
# Fails on any error memcheck finds outside the suppressions (Qt's and X's, each commented).
# Needs DISPLAY with a window manager and valgrind; exits 77 (skipped) without them.
set -u
program=${1:?usage: memcheck_test.sh PATH_TO_TRELVIN SUPPRESSIONS}
suppressions=${2:?usage: memcheck_test.sh PATH_TO_TRELVIN SUPPRESSIONS}
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
for tool in valgrind xdotool wmctrl; do
  command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
source "$(dirname "$0")/../check.sh"
log=$(mktemp)
trap 'rm -f "$log"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

valgrind --tool=memcheck --error-exitcode=99 --num-callers=30 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --child-silent-after-fork=yes \
  --suppressions="$suppressions" --log-file="$log" "$program" &
pid=$!
win=$(find_window 'Trelvin v1.0 Demo' 120)
[ -n "$win" ] || { echo "FAIL: no window under valgrind"; exit 1; }
sleep 3
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" 10 $((HEIGHT - 12)) click 1    # Start/Stop
sleep 3
xdotool mousemove --window "$win" 200 $((HEIGHT - 12)) click 1   # doText
sleep 2
wmctrl -i -c "$win"
wait "$pid"; status=$?; pid=
grep -E "ERROR SUMMARY|definitely lost" "$log"
if [ "$status" != 0 ]; then
  echo "FAIL: memcheck exit code $status"
  cat "$log"
  exit 1
fi
echo "memcheck: no error of the program's own"
