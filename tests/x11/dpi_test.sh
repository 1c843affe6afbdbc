#!/usr/bin/env bash
# The demo on scaled desktops. At 96, 120, 144 and 192 dpi (Xft.dpi on the root window,
# which is what a desktop's scaling setting sets) the window opens with its frame at the
# screen's corner, 400 x 300 logical pixels outside, grows by the bar, keeps the crawl's
# height, and the bar's controls are where they belong and answer clicks.
# Every program that starts on a display reads Xft.dpi, so this test runs its own X
# server and window manager. Exits 77 (skipped) without them.
set -u
program=${1:?usage: dpi_test.sh PATH_TO_TRELVIN}
source "$(dirname "$0")/../check.sh"
skip_without Xvfb openbox xdotool xprop xwininfo xrdb import convert compare
source "$(dirname "$0")/../xserver.sh"
work=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT
# A server of its own, apart from the suite's.
start_x || { echo "FAIL: no X server with a window manager"; exit 1; }

bar_px=24  # the bar's logical height
# A whole pass (about 49 s at full speed) also brings the text back to the bottom, so the
# wait for doText's restart stays well below it.
restart_s=20

# px LOGICAL: the logical length in screen pixels at the current scale, rounded.
px() { awk -v v="$1" -v d="$dpi" 'BEGIN { printf "%d", v * d / 96 + 0.5 }'; }

# Client geometry (cx cy cw ch) and frame extents (fl fr ft fb), in screen pixels.
geometry() {
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4}
                                      /Width:/{print "cw="$2} /Height:/{print "ch="$2}')"
  read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}

# The crawl area of the window as a PNG, and its share of yellow text in the top 85%.
shoot() { import -window root -crop "${cw}x$((ch - bar))+${cx}+${cy}" +repage "$work/$1.png" 2>/dev/null; }
yellow_top() {
  convert "$work/$1.png" -crop "100%x85%+0+0" +repage -fuzz 25% -fill white -opaque yellow \
    -fill black +opaque white -format '%[fx:mean]' info:
}
click_at() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; }

near() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }

for dpi in 96 120 144 192; do
  # -nocpp: xrdb otherwise runs the C preprocessor, which a bare system lacks, and then
  # leaves the resources as they were.
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || { fail "$dpi dpi: xrdb could not set Xft.dpi"; continue; }
  check "$dpi dpi: the server holds it" '[ "$(xrdb -query | awk "/^Xft.dpi:/{print \$2}")" = "$dpi" ]'
  "$program" 2>"$work/stderr" &
  pid=$!
  win=$(find_window 'Trelvin v1.0 Demo' "$wait_s")
  [ -n "$win" ] || { fail "$dpi dpi: no window"; kill "$pid"; wait "$pid"; pid=; continue; }
  bar=$(px $bar_px)
  outer_w=$(px 400) outer_h=$(px 300)
  # The window manager may still be applying the size the assembly asked for.
  wait_until "$wait_s" 'geometry; near $((ch + ft + fb)) $((outer_h + bar)) && [ $((cx - fl)) = 0 ]'
  echo "$dpi dpi: client ${cw}x${ch}+${cx}+${cy}, frame extents $fl $fr $ft $fb, bar $bar"
  check "$dpi dpi: outer corner at the screen's top-left" '[ $((cx - fl)) = 0 ] && [ $((cy - ft)) = 0 ]'
  check "$dpi dpi: outer width $outer_w" '[ $((cw + fl + fr)) = "$outer_w" ]'
  # Qt keeps a scaled window whole in logical pixels, so where the frame is an odd number
  # of screen pixels the height may round by one.
  check "$dpi dpi: outer height $outer_h plus the bar" 'near $((ch + ft + fb)) $((outer_h + bar))'
  check "$dpi dpi: the crawl keeps the height the frame left it" 'near $((ch - bar)) $((outer_h - ft - fb))'

  shoot before
  click_at "$(px 10)" $((ch - bar / 2))            # Start/Stop at x = 2 .. 77
  # A click the server let fall under load leaves the window as it was: the crawl never
  # moves. Only then is it given again (a second click on a crawl that did start would
  # stop it).
  if ! wait_until 15 'shoot running; ! [ "$(compare -metric AE "$work/before.png" "$work/running.png" null: 2>&1)" = 0 ]'; then
    echo "$dpi dpi: the window did not take the click; clicking again"
    click_at "$(px 10)" $((ch - bar / 2))
  fi
  wait_until "$wait_s" 'shoot running; text=$(yellow_top running); awk "BEGIN{exit !($text > 0.002)}"'
  check "$dpi dpi: Start/Stop starts the crawl" '! [ "$(compare -metric AE "$work/before.png" "$work/running.png" null: 2>&1)" = 0 ]'
  click_at "$(px 200)" $((ch - bar / 2))           # doText at x = 181 .. 236
  wait_until "$restart_s" 'shoot restarted; after=$(yellow_top restarted); awk "BEGIN{exit !($after < 0.0005)}"'
  check "$dpi dpi: text on screen before doText ($text)" 'awk "BEGIN{exit !($text > 0.002)}"'
  check "$dpi dpi: doText restarts from the bottom ($after)" 'awk "BEGIN{exit !($after < 0.0005)}"'
  [ -n "${TRELVIN_SHOTS:-}" ] && import -window root -crop "$((cw + 40))x$((ch + 60))+0+0" "$TRELVIN_SHOTS/dpi-$dpi.png"

  kill "$pid"; wait "$pid" 2>/dev/null; pid=
  check "$dpi dpi: nothing on the terminal" '[ ! -s "$work/stderr" ]'
done

finish "all scaled-desktop checks passed"
