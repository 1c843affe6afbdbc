#!/usr/bin/env bash
# Trelvin Studio in a real window: it opens a scene, takes typed text into the preview
# and the scene, pauses and scrubs, exports a GIF through its dialog to the end, and
# asks before closing with unsaved changes. Needs DISPLAY with a window manager.
set -u
studio=$(realpath "${1:?usage: studio_test.sh PATH_TO_TRELVIN_STUDIO PATH_TO_TRELVIN_RENDER}")
render=$(realpath "${2:?usage: studio_test.sh PATH_TO_TRELVIN_STUDIO PATH_TO_TRELVIN_RENDER}")
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
for tool in xdotool import identify compare; do
  command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
work=$(mktemp -d)
source "$(dirname "$0")/../check.sh"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# A short, small scene, so that the export is quick.
printf 'A SHORT TEXT\nTO CRAWL\n' >"$work/text.txt"
"$render" --text "$work/text.txt" --size 192x108 --speed 4 --fps 30 --save-scene "$HOME/quick.trelvin.json" >/dev/null

"$studio" "$HOME/quick.trelvin.json" >"$work/log" 2>&1 &
pid=$!
window=$(find_window "quick.trelvin.json — Trelvin Studio" 10)
check "the window opens with the scene's name" '[ -n "$window" ]'
[ -n "$window" ] || finish "studio checks"
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 1

# The text, typed into the editor, reaches the scene (saved with Ctrl+S in place).
xdotool mousemove --window "$window" 100 200 click 1
xdotool key ctrl+a
xdotool type --delay 20 "TYPED LINE"
sleep 0.5
check "typing marks the scene changed" 'xdotool getwindowname "$window" | grep -q "json\* —"'
xdotool key ctrl+s
sleep 0.5
check "Ctrl+S saves the typed text in place" 'grep -q "\"content\": \"TYPED LINE\"" "$HOME/quick.trelvin.json"'
check "saved: the title has no mark" 'xdotool getwindowname "$window" | grep -q "json — "'

# Paused, the preview stands still; a click on the timeline moves it.
eval "$(xdotool getwindowgeometry --shell "$window")"
preview() { import -window root -crop 500x260+$((X + 380))+$((Y + 200)) "$work/$1.png"; }
xdotool key alt+p Return
sleep 0.5
preview still-1
sleep 0.6
preview still-2
check "paused: the preview stands still" 'compare -metric AE "$work/still-1.png" "$work/still-2.png" null: 2>/dev/null'
xdotool mousemove --window "$window" 560 723 click 1
sleep 0.5
preview scrubbed
check "a click on the timeline moves the preview" '! compare -metric AE "$work/still-2.png" "$work/scrubbed.png" null: 2>/dev/null'

# Export…: GIF, through the dialog, to the end.
xdotool key ctrl+e
dialog=$(find_window Export 5)
check "Ctrl+E opens the export dialog" '[ -n "$dialog" ]'
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key Down Down Down Return  # the format: GIF; then Export
for _ in $(seq 1 300); do
  [ -s "$HOME/quick.gif" ] && break
  sleep 0.1
done
sleep 0.5
check "the export writes the GIF" '[ "$(identify -format "%m\n" "$HOME/quick.gif" 2>/dev/null | head -n 1)" = GIF ]'
check "the GIF has the whole pass" '[ "$(identify "$HOME/quick.gif" | wc -l)" -gt 10 ]'
import -window "$dialog" "$work/dialog.png"
xdotool key Escape
sleep 0.3

# Closing with unsaved changes asks; Cancel keeps the window, Discard closes it.
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool mousemove --window "$window" 100 200 click 1
xdotool type "X"
xdotool key ctrl+q
sleep 0.5
check "closing with changes asks first" '[ -n "$(find_window "Trelvin Studio" 5)" ]'
xdotool key Escape
sleep 0.5
check "Cancel keeps the window" 'kill -0 "$pid" 2>/dev/null'
xdotool key ctrl+q
sleep 0.5
xdotool key Tab space  # from Save to Discard
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
check "Discard closes it" '! kill -0 "$pid" 2>/dev/null'
wait "$pid" 2>/dev/null; studio_status=$?
check "it ended cleanly (exit $studio_status, no sanitizer report)" \
  '[ "$studio_status" = 0 ] && ! grep -q "Sanitizer" "$work/log"'
check "the saved scene is kept as saved" 'grep -q "\"content\": \"TYPED LINE\"" "$HOME/quick.trelvin.json"'
pid=
finish "studio checks passed"
