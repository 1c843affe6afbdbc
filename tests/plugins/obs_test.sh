#!/usr/bin/env bash
# The OBS source in a host on the real libobs (tests/plugins/obs_host.cpp) under a private
# Xvfb, with Mesa's OpenGL in software:
# - the frames OBS receives from the source are trelvin-render's frames of the same scene
#   (an SVG title, with Qt 5's SVG module loaded as OBS has it), byte for byte, in order;
# - its restart hotkey takes the crawl back to its start;
# - shown on the canvas, OBS's renderer draws it (read back from a texture) as one of
#   trelvin-render's transparent frames, byte for byte.
# Exits 77 (skipped) without Xvfb or ffmpeg. With TRELVIN_SHOTS set, ImageMagick writes a
# picture of OBS's drawing there.
set -u
host=$(realpath "${1:?usage: obs_test.sh OBS_HOST PLUGIN PATH_TO_TRELVIN_RENDER}")
plugin=$(realpath "${2:?usage: obs_test.sh OBS_HOST PLUGIN PATH_TO_TRELVIN_RENDER}")
render=$(realpath "${3:?usage: obs_test.sh OBS_HOST PLUGIN PATH_TO_TRELVIN_RENDER}")
source "$(dirname "$0")/../check.sh"
skip_without Xvfb openbox xdpyinfo ffmpeg md5sum split
source "$(dirname "$0")/../xserver.sh"
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work" LIBGL_ALWAYS_SOFTWARE=1
mkdir -p "$HOME" "$work/obs" "$work/frames"
start_x || { echo "FAIL: no X server"; exit 1; }

# A quick transparent pass at the canvas's size and rate, with an SVG title (a drawing that
# the host's Qt 5 must not be asked to read), and every frame of it.
printf '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect x="10" y="10" width="180" height="80" fill="orange"/><circle cx="100" cy="50" r="30" fill="teal"/></svg>\n' \
  >"$work/title.svg"
"$render" --size 640x360 --fps 30 --speed 2 --picture none --title-image "$work/title.svg" --title-seconds 1 \
  --save-scene "$work/crawl.trelvin.json" >/dev/null
"$render" --scene "$work/crawl.trelvin.json" --out "$work/frames/" >/dev/null 2>&1
ffmpeg -nostdin -v error -i "$work/frames/frame-%05d.png" -f rawvideo -pix_fmt rgba "$work/all.rgba"
(cd "$work/frames" && split -b $((640 * 360 * 4)) -d -a 5 ../all.rgba raw- && md5sum raw-* >../rendered.md5)

"$host" "$plugin" "$work/crawl.trelvin.json" "$work/obs" >"$work/host.log" 2>&1
status=$?
check "the host ran OBS with the plugin (status $status)" '[ "$status" = 0 ]' || { tail -20 "$work/host.log"; finish ""; }
# The rendered frame a file equals: its number from 0, or nothing.
frame_of() { grep -m1 "^$(md5sum <"$1" | cut -d' ' -f1) " "$work/rendered.md5" | sed 's/.*raw-0*//; s/^$/0/'; }
previous=-1
for n in 0 1 2 3 4 5; do
  k=$(frame_of "$work/obs/source-$n.rgba")
  check "OBS's frame $n is trelvin-render's frame ${k:-(none)}" '[ -n "$k" ]'
  check "and comes after the one before" '[ -n "$k" ] && [ "$k" -gt "$previous" ]'
  previous=${k:-$previous}
done
k=$(frame_of "$work/obs/restarted.rgba")
# (How near its start depends on how soon the host is given a frame again, which a
# loaded machine can put off by seconds: back is what is checked.)
check "after the restart hotkey, the crawl is back toward its start (frame ${k:-none}, from $previous)" \
  '[ -n "$k" ] && [ "$k" -lt "$previous" ]'

k=$(frame_of "$work/obs/drawn.rgba")
check "shown on the canvas, OBS's renderer draws it as trelvin-render's frame ${k:-(none)}, transparency and all" \
  '[ -n "$k" ]'
if [ -n "${TRELVIN_SHOTS:-}" ] && command -v convert >/dev/null; then
  convert -size 640x360 -depth 8 "rgba:$work/obs/drawn.rgba" -background '#2040a0' -flatten "$TRELVIN_SHOTS/obs-drawn.png"
fi
finish "OBS checks passed"
