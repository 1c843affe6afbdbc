#!/usr/bin/env bash
# The frei0r source in the real hosts, from the build folder (FREI0R_PATH):
# - ffmpeg's frei0r_src draws 30 frames that equal trelvin-render's, byte for byte, with a
#   background and without one (ffmpeg decodes both);
# - melt (MLT, the engine of Shotcut and Kdenlive) keeps a transparent crawl over a colour
#   clip as a project and renders it into an MP4 of 2 s: ffprobe sees the video, and a
#   frame shows the colour above and the yellow text below.
# Exits 77 (skipped) without ffmpeg, ffprobe, melt or ImageMagick.
set -u
plugins=$(realpath "${1:?usage: frei0r_test.sh FREI0R_FOLDER PATH_TO_TRELVIN_RENDER}")
render=$(realpath "${2:?usage: frei0r_test.sh FREI0R_FOLDER PATH_TO_TRELVIN_RENDER}")
source "$(dirname "$0")/../check.sh"
skip_without ffmpeg ffprobe melt convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FREI0R_PATH="$plugins" XDG_RUNTIME_DIR="$work"

# A quick pass, so that 30 frames move; the same scene with no background.
"$render" --size 320x180 --fps 30 --speed 2 --save-scene "$work/quick.trelvin.json" >/dev/null
"$render" --size 320x180 --fps 30 --speed 2 --picture none --save-scene "$work/clear.trelvin.json" >/dev/null
for name in quick clear; do
  ffmpeg -nostdin -v error -f lavfi \
    -i "frei0r_src=size=320x180:framerate=30:filter_name=trelvin:filter_params=$work/$name.trelvin.json" \
    -frames:v 30 -f rawvideo -pix_fmt rgba "$work/$name.plugin.rgba" 2>"$work/$name.log"
  "$render" --scene "$work/$name.trelvin.json" --frames 1:30 --out "$work/$name/" >/dev/null 2>&1
  ffmpeg -nostdin -v error -i "$work/$name/frame-%05d.png" -f rawvideo -pix_fmt rgba "$work/$name.render.rgba"
  check "ffmpeg's frei0r_src draws 30 frames ($name)" \
    '[ "$(stat -c %s "$work/$name.plugin.rgba" 2>/dev/null)" = $((320 * 180 * 4 * 30)) ]'
  check "each equals trelvin-render's frame at that time ($name)" \
    'cmp -s "$work/$name.plugin.rgba" "$work/$name.render.rgba"'
  check "the frames move ($name)" \
    '! cmp -s <(head -c 230400 "$work/$name.plugin.rgba") <(tail -c 230400 "$work/$name.plugin.rgba")'
done

# A bad scene: clear frames and the reason, once.
ffmpeg -nostdin -v error -f lavfi \
  -i "frei0r_src=size=320x180:framerate=30:filter_name=trelvin:filter_params=$work/none.trelvin.json" \
  -frames:v 5 -f rawvideo -pix_fmt rgba "$work/bad.rgba" 2>"$work/bad.log"
check "a scene that cannot be read gives clear frames" \
  '[ "$(tr -d "\0" <"$work/bad.rgba" | wc -c)" = 0 ] && [ "$(stat -c %s "$work/bad.rgba")" = $((320 * 180 * 4 * 5)) ]'
check "and says why, once" '[ "$(grep -c "none.trelvin.json" "$work/bad.log")" = 1 ]'
# An angle in degrees where frei0r's 0 to 1 is wanted: said, not bent to the nearest.
ffmpeg -nostdin -v error -f lavfi \
  -i "frei0r_src=size=320x180:framerate=30:filter_name=trelvin:filter_params=$work/quick.trelvin.json|||yellow|35" \
  -frames:v 2 -f null - 2>"$work/degrees.log"
check "an angle of 35 is refused with the range it takes" 'grep -q "divided by 90" "$work/degrees.log"'

# In MLT: a transparent crawl over a blue clip, kept as an MLT project (as Shotcut and
# Kdenlive keep theirs) with the scene's text in it, then rendered from another folder.
"$render" --size 1280x720 --fps 30 --picture none --save-scene "$work/over.trelvin.json" >/dev/null
melt -silent -profile atsc_720p_30 color:0x2040a0ff out=59 \
  -track frei0r.trelvin scene="$(cat "$work/over.trelvin.json")" out=59 \
  -transition affine a_track=0 b_track=1 -consumer xml:"$work/project.mlt" >"$work/melt.log" 2>&1
(cd / && melt -silent "$work/project.mlt" -consumer avformat:"$work/melt.mp4" vcodec=libx264 an=1 >>"$work/melt.log" 2>&1)
check "melt writes an MP4 of 60 frames at 1280 x 720" \
  '[ "$(ffprobe -v error -select_streams v -show_entries stream=codec_name,width,height,nb_frames -of csv=p=0 "$work/melt.mp4")" = "h264,1280,720,60" ]'
ffmpeg -nostdin -v error -ss 1.9 -i "$work/melt.mp4" -frames:v 1 -update 1 "$work/melt.png"
pixel() { convert "$work/melt.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:; }
near() { local r g b; read -r r g b <<<"$1"; [ $((r - $2)) -le 12 ] && [ $(($2 - r)) -le 12 ] &&
  [ $((g - $3)) -le 12 ] && [ $(($3 - g)) -le 12 ] && [ $((b - $4)) -le 12 ] && [ $(($4 - b)) -le 12 ]; }
check "above the text, the colour clip shows through ($(pixel 640 200))" 'near "$(pixel 640 200)" 32 64 160'
yellow=$(convert "$work/melt.png" -crop 1280x140+0+580 -fx '(r > 0.8 && g > 0.8 && b < 0.3) ? 1 : 0' \
  -format "%[fx:int(mean*w*h)]" info:)
check "below, the crawl's yellow text ($yellow pixels)" '[ "$yellow" -gt 2000 ]'
[ -n "${TRELVIN_SHOTS:-}" ] && cp "$work/melt.png" "$TRELVIN_SHOTS/melt-frame.png"
finish "frei0r checks passed"
