#!/usr/bin/env bash
# A resize storm on the real window while the crawl runs: 1,000 resizes in a row, down to
# one pixel and up to 4096 x 4096, with minimise and restore among them. The program must
# live through it silently and end up drawing its frames at the last size.
# Needs DISPLAY with a window manager; exits 77 (skipped) without one.
set -u
program=${1:?usage: storm_test.sh PATH_TO_TRELVIN}
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
source "$(dirname "$0")/../check.sh"
skip_without xdotool wmctrl xwininfo xprop import convert compare
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
source "$(dirname "$0")/demo_window.sh"

"$program" 2>"$work/stderr" &
pid=$!
win=$(find_window 'Trelvin v1.0 Demo' "$wait_s")
[ -n "$win" ] || { echo "FAIL: no window"; exit 1; }
await "$wait_s" "bar on the window" 'assembled "$win"'
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" 10 $((HEIGHT - 12)) click 1   # Start/Stop: running

sizes=(1 1 4096 4096 2 700 700 2 37 19 1200 800 3 3 640 480 1 300 2000 64)
for i in $(seq 0 999); do
  w=${sizes[$(( (2 * i) % ${#sizes[@]} ))]}
  h=${sizes[$(( (2 * i + 1) % ${#sizes[@]} ))]}
  w=$(( w + i % 7 )); h=$(( h + i % 5 ))
  xdotool windowsize "$win" "$w" "$h" 2>/dev/null
  if [ $((i % 100)) = 50 ]; then
    xdotool windowminimize "$win" 2>/dev/null; sleep 0.05
    wmctrl -i -a "$win" 2>/dev/null
  fi
done
xdotool windowsize --sync "$win" 520 360 2>/dev/null || xdotool windowsize "$win" 520 360

cx=0 cy=0 cw=0 ch=0 crawl_h=0
geometry() {
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4}
                                     /Width:/{print "cw="$2} /Height:/{print "ch="$2}')"
  crawl_h=$((ch - 24))
}
shot() { import -window root -crop "${cw}x${crawl_h}+${cx}+${cy}" +repage "$work/$1.png" 2>/dev/null; }
moving() { [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" != 0 ]; }
corners() { echo "0,0" "$((cw - 1)),0" "0,$((crawl_h - 1))" "$((cw - 1)),$((crawl_h - 1))"; }
brightness() { convert "$work/b.png" -format "%[fx:int(255*p{$1}.intensity)]" info:; }
# The picture fills the crawl area to its last corner: no light form colour shows there.
filled() {
  local corner
  for corner in $(corners); do [ "$(brightness "$corner")" -lt 120 ] 2>/dev/null || return 1; done
}
# Through the storm once it draws moving frames that fill the crawl area at the last size.
wait_until "$wait_s" 'geometry; [ "$cw" = 520 ] && [ "$ch" = 360 ]'
wait_until "$wait_s" 'shot a; sleep 0.4; shot b; moving && filled'
check "alive after 1,000 resizes" 'kill -0 "$pid" 2>/dev/null'
check "the window has the last size (${cw}x${ch})" '[ "$cw" = 520 ] && [ "$ch" = 360 ]'
check "still crawling" 'moving'
for corner in $(corners); do
  level=$(brightness "$corner")
  check "the frame reaches corner $corner (brightness $level)" '[ "$level" -lt 120 ]'
done
wmctrl -i -c "$win"
wait_until "$wait_s" '! kill -0 "$pid" 2>/dev/null'
wait "$pid"; status=$?; pid=
check "exit code 0 (got $status)" '[ "$status" = 0 ]'
check "nothing on the terminal" '[ ! -s "$work/stderr" ]'
finish "resize storm survived"
