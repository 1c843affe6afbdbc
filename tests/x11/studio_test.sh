#!/usr/bin/env bash
# Trelvin Studio in a real window: it opens a scene, takes typed text into the preview
# and the scene, pauses and scrubs, exports a GIF through its dialog to the end, and
# asks before closing with unsaved changes. Needs DISPLAY with a window manager.
set -u
# The window's title holds "—", which xdotool matches only in a UTF-8 locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
studio=$(realpath "${1:?usage: studio_test.sh PATH_TO_TRELVIN_STUDIO PATH_TO_TRELVIN_RENDER}")
render=$(realpath "${2:?usage: studio_test.sh PATH_TO_TRELVIN_STUDIO PATH_TO_TRELVIN_RENDER}")
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
source "$(dirname "$0")/../check.sh"
skip_without xdotool import identify compare
work=$(mktemp -d)
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
pid=
# The export renders and encodes the whole pass.
export_s=$((2 * wait_s))
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# A short, small scene, so that the export is quick.
printf 'A SHORT TEXT\nTO CRAWL\n' >"$work/text.txt"
"$render" --text "$work/text.txt" --size 192x108 --speed 4 --fps 30 --save-scene "$HOME/quick.trelvin.json" >/dev/null

"$studio" "$HOME/quick.trelvin.json" >"$work/log" 2>&1 &
pid=$!
window=$(find_window "quick.trelvin.json — Trelvin Studio" "$wait_s")
check "the window opens with the scene's name" '[ -n "$window" ]'
[ -n "$window" ] || finish "studio checks"
activate "$window" "the window"

# The text, typed into the editor, reaches the scene (saved with Ctrl+S in place).
xdotool mousemove --window "$window" 100 200 click 1
xdotool key ctrl+a
xdotool type --delay 20 "TYPED LINE"
check_within "$wait_s" "typing marks the scene changed" 'xdotool getwindowname "$window" | grep -q "json\* —"'
xdotool key ctrl+s
check_within "$wait_s" "Ctrl+S saves the typed text in place" 'grep -q "\"content\": \"TYPED LINE\"" "$HOME/quick.trelvin.json"'
check_within "$wait_s" "saved: the title has no mark" 'xdotool getwindowname "$window" | grep -q "json — "'

# Paused, the preview stands still; a click on the timeline moves it.
eval "$(xdotool getwindowgeometry --shell "$window")"
preview() { import -window root -crop 500x260+$((X + 380))+$((Y + 200)) "$work/$1.png"; }
same() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>/dev/null; }
# How long the playing preview takes to show a new frame, under the load of the moment: a
# paused one must hold over four such spans (and 0.6 s at least) to stand still.
started=$(date +%s%N)
preview playing-1
await "$wait_s" "a playing preview" 'preview playing-2; ! same playing-1 playing-2'
hold=$(awk -v ms=$((($(date +%s%N) - started) / 1000000)) 'BEGIN { print (ms * 4 > 600 ? ms * 4 : 600) / 1000 }')
xdotool key alt+p Return
# Paused once two shots that far apart are the same; the check then looks over a fresh interval.
await "$wait_s" "pause" 'preview pausing-1; sleep "$hold"; preview pausing-2; same pausing-1 pausing-2'
preview still-1
sleep "$hold"
preview still-2
check "paused: the preview stands still over $hold s" 'same still-1 still-2'
xdotool mousemove --window "$window" 560 723 click 1
check_within "$wait_s" "a click on the timeline moves the preview" 'preview scrubbed; ! same still-2 scrubbed'

# Export…: GIF, through the dialog, to the end.
xdotool key ctrl+e
dialog=$(find_window Export "$wait_s")
check "Ctrl+E opens the export dialog" '[ -n "$dialog" ]'
activate "$dialog" "the export dialog"
xdotool key Down Down Down Return  # the format: GIF; then Export
# The renderer writes beside the target and renames the whole file into place.
wait_until "$export_s" '[ -s "$HOME/quick.gif" ]'
check "the export writes the GIF" '[ "$(identify -format "%m\n" "$HOME/quick.gif" 2>/dev/null | head -n 1)" = GIF ]'
check "the GIF has the whole pass" '[ "$(identify "$HOME/quick.gif" | wc -l)" -gt 10 ]'
import -window "$dialog" "$work/dialog.png"
# Escape closes the dialog only once it has heard that the renderer ended (before, it
# cancels): wait for the renderer to go, and press it again while the dialog stays.
await "$wait_s" "end of the renderer" '! grep -qs "^PPid:[[:space:]]*$pid\$" /proc/[0-9]*/status'
await "$wait_s" "close of the export dialog" \
  'xdotool key Escape; sleep 1; [ -z "$(xdotool search --onlyvisible --name "^Export\$" 2>/dev/null)" ]'

# Closing with unsaved changes asks; Cancel keeps the window, Discard closes it.
activate "$window" "the window"
xdotool mousemove --window "$window" 100 200 click 1
xdotool type "X"
xdotool key ctrl+q
question=$(find_window "Trelvin Studio" "$wait_s")
check "closing with changes asks first" '[ -n "$question" ]'
activate "$question" "the question"
xdotool key Escape
await "$wait_s" "close of the question" '[ -z "$(find_window "Trelvin Studio" 0)" ]'
# The window still answers after Cancel: Ctrl+S, sent after it, saves the change (a wrong
# answer would have ended the program first).
activate "$window" "the window"
xdotool key ctrl+s
check_within "$wait_s" "Cancel keeps the window, with its change" \
  'kill -0 "$pid" 2>/dev/null && grep -q "\"content\": \"[^\"]*X" "$HOME/quick.trelvin.json"'
saved=$(cat "$HOME/quick.trelvin.json")
xdotool mousemove --window "$window" 100 200 click 1
xdotool type "Y"
check_within "$wait_s" "typing marks the scene changed again" 'xdotool getwindowname "$window" | grep -q "json\* —"'
activate "$window" "the window"
xdotool key ctrl+q
question=$(find_window "Trelvin Studio" "$wait_s")
activate "$question" "the question"
xdotool key Tab space  # from Save to Discard
check_within "$wait_s" "Discard closes it" '! kill -0 "$pid" 2>/dev/null'
wait "$pid" 2>/dev/null; studio_status=$?
check "it ended cleanly (exit $studio_status, no sanitizer report)" \
  '[ "$studio_status" = 0 ] && ! grep -q "Sanitizer" "$work/log"'
check "the saved scene is kept as saved, the discarded letter left out" '[ "$(cat "$HOME/quick.trelvin.json")" = "$saved" ]'
pid=
finish "studio checks passed"
