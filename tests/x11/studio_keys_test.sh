#!/usr/bin/env bash
# Trelvin Studio on a laptop's 1366 x 768 screen, by the keyboard: the first window fits
# the screen, frame and status bar included; Ctrl+Z takes back what was typed (the title
# loses its mark of changes again); Tab leaves the text, so that what is typed next does
# not go into it; with the preview paused, Right steps it a frame and Left back; a heading
# typed key by key into its box is saved as typed. Runs its
# own X server and window manager at that size. Exits 77 (skipped) without them.
set -u
studio=$(realpath "${1:?usage: studio_keys_test.sh PATH_TO_TRELVIN_STUDIO PATH_TO_TRELVIN_RENDER}")
render=$(realpath "${2:?usage: studio_keys_test.sh PATH_TO_TRELVIN_STUDIO PATH_TO_TRELVIN_RENDER}")
source "$(dirname "$0")/../check.sh"
skip_without Xvfb openbox xdotool xprop xwininfo import compare
source "$(dirname "$0")/../xserver.sh"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
start_x 1366x768x24 || { echo "FAIL: no X server with a window manager"; exit 1; }

# A short, small scene, saved, so that the window's title shows whether it has changed.
printf 'A SHORT TEXT\nTO CRAWL\n' >"$work/text.txt"
"$render" --text "$work/text.txt" --size 192x108 --speed 1 --fps 30 --save-scene "$HOME/keys.trelvin.json" >/dev/null
"$studio" "$HOME/keys.trelvin.json" >"$work/log" 2>&1 &
pid=$!
window=$(find_window "keys.trelvin.json — Trelvin Studio" "$wait_s")
check "the window opens" '[ -n "$window" ]'
[ -n "$window" ] || finish "studio key checks"
activate "$window" "the window"

# Inside the screen, frame and all (the window manager's frame read from the window).
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4}
                                     /Width:/{print "cw="$2} /Height:/{print "ch="$2}')"
read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
check "the first window fits a 1366 x 768 screen ($((cw + fl + fr)) x $((ch + ft + fb)) at $((cx - fl)),$((cy - ft)))" \
  '[ $((cx - fl)) -ge 0 ] && [ $((cy - ft)) -ge 0 ] && [ $((cx + cw + fr)) -le 1366 ] && [ $((cy + ch + fb)) -le 768 ]'

# Typed, then undone: the scene is as saved again.
xdotool mousemove --window "$window" 100 200 click 1
xdotool key ctrl+End
xdotool type --delay 60 "MORE WORDS"
check_within "$wait_s" "typing marks the scene changed" 'xdotool getwindowname "$window" | grep -q "json\* —"'
xdotool key ctrl+z
check_within "$wait_s" "Ctrl+Z takes the typing back: the scene is as saved" \
  'xdotool getwindowname "$window" | grep -q "json — "'
xdotool key ctrl+shift+z
check_within "$wait_s" "Ctrl+Shift+Z brings it back" 'xdotool getwindowname "$window" | grep -q "json\* —"'
xdotool key ctrl+z
await "$wait_s" "the undo again" 'xdotool getwindowname "$window" | grep -q "json — "'

# Tab leaves the text: a letter typed after it changes nothing.
xdotool mousemove --window "$window" 100 200 click 1
xdotool key Tab
xdotool type --delay 60 "q"

# Paused, Right steps the preview a frame and Left steps it back.
eval "$(xdotool getwindowgeometry --shell "$window")"
preview() { import -window root -crop 500x300+$((X + 310))+$((Y + 200)) "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
xdotool key alt+p Return
await "$wait_s" "pause" 'preview pausing-1; sleep 0.6; preview pausing-2; same pausing-1 pausing-2'
# Keys are taken in order: once the pause, sent after the letter, has taken effect, so has
# the letter.
check "Tab leaves the text: the letter after it is not typed into it" \
  'xdotool getwindowname "$window" | grep -q "json — "'
preview before
xdotool mousemove --window "$window" 700 300 click 1  # the preview: the text loses the focus
xdotool key Right Right Right Right Right Right
check_within "$wait_s" "Right steps the paused preview" 'preview stepped; ! same before stepped'
xdotool key Left Left Left Left Left Left
check_within "$wait_s" "Left steps it back to the same frame" 'preview back; same before back'
# Typed at an ordinary pace into the Headings box (at the foot of the settings, scrolled
# to by the wheel over their scroll bar), a line with spaces arrives as typed.
xdotool mousemove --window "$window" 1272 400
xdotool click --repeat 250 --delay 2 5  # well past the foot, however long the settings grow
xdotool mousemove --window "$window" 1074 388 click 1  # the Lines box, above the Sound group
xdotool type --delay 150 "Chapter LXXX"
xdotool key Return
xdotool type --delay 150 "A second one"
xdotool key ctrl+s
headings() { sed -n '/"lines": \[/,/\]/p' "$HOME/keys.trelvin.json" | sed 's/^ *//' | tr -d '\n' | sed 's/,$//'; }
check_within "$wait_s" "headings typed key by key are saved as typed" \
  '[ "$(headings)" = '"'"'"lines": ["Chapter LXXX","A second one"]'"'"' ]'
import -window root "$work/screen.png"
[ -n "${TRELVIN_SHOTS:-}" ] && cp "$work/screen.png" "$TRELVIN_SHOTS/studio-1366x768.png"

# Tab leaves the Headings box without typing into it (the scene stays as saved), onto the
# headings' size, a number field; Ctrl+E there opens the export dialog all the same (the
# field would take it for the end of its line).
xdotool key Tab
xdotool key ctrl+e
exporting=$(find_window Export "$wait_s")
check "Ctrl+E in a number field, reached by Tab from the headings, opens the export dialog" '[ -n "$exporting" ]'
check "and the Tab typed nothing into the headings: the scene is as saved" \
  'xdotool getwindowname "$window" | grep -q "json — "'
[ -n "$exporting" ] && xdotool key --window "$exporting" Escape
[ -n "$exporting" ] && await "$wait_s" "the export dialog closed" '! xwininfo -id "$exporting" 2>/dev/null | grep -q IsViewable'

# The whole window by Tab and back by Shift+Tab, from the text: every control passed over
# and none edited, so the scene stays as saved and the focus comes back to the text (the
# letter typed then goes into it).
activate "$window" "the window"
xdotool mousemove --window "$window" 100 200 click 1
before=$(cksum <"$HOME/keys.trelvin.json")
xdotool key --delay 12 $(printf 'Tab %.0s' $(seq 200))
xdotool key --delay 12 $(printf 'shift+Tab %.0s' $(seq 200))
check "Tab through the whole window and back changes nothing" 'xdotool getwindowname "$window" | grep -q "json — "'
xdotool type --delay 60 "z"
check_within "$wait_s" "and Shift+Tab brings the focus back to the text" 'xdotool getwindowname "$window" | grep -q "json\* — "'
check "the scene file is as it was" '[ "$(cksum <"$HOME/keys.trelvin.json")" = "$before" ]'

kill "$pid"
wait "$pid" 2>/dev/null
pid=
finish "studio key checks passed"
