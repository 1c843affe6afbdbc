#!/usr/bin/env bash
# The pictures in docs/shapes/ and docs/type/, made again from a build: the same opening
# at 9:16, 1:1 and 21:9 over the drawn sky, the curve beside the plane, a picture of a
# moon over a dark sea filling each shape (drawn here, so that the pictures need no file
# of their own), lines at steep angles and a Chinese line, each before and after.
# Usage: tools/docs-pictures.sh [TRELVIN_RENDER]   (needs ImageMagick)
set -euo pipefail
render=$(realpath "${1:-build/trelvin-render}")
cd "$(dirname "$(realpath "$0")")/.."
out=docs/shapes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
opening=(--text bench/opening.txt --align justify --title "THE RISING COAST" --heading "PART TWO"
         --heading "A CHART IN BLUE INK")
"$render" "${opening[@]}" --size 270x480 --position 40 --out "$out/opening-9x16.png" --force >/dev/null
"$render" "${opening[@]}" --size 480x480 --position 40 --out "$out/opening-1x1.png" --force >/dev/null
"$render" "${opening[@]}" --size 840x360 --position 40 --out "$out/opening-21x9.png" --force >/dev/null
"$render" "${opening[@]}" --size 640x360 --position 140 --out "$out/depth-curve.png" --force >/dev/null
"$render" "${opening[@]}" --size 640x360 --position 140 --perspective plane --out "$out/depth-plane.png" --force >/dev/null
# A moon over a dark sea, 4:3: round, and kept round by fill at every shape.
convert -size 800x600 gradient:'#0b1030'-'#1c2a55' \
  -fill '#0a1424' -draw 'rectangle 0,420 800,600' \
  -fill '#f2ecd0' -draw 'circle 400,250 400,160' \
  -fill '#d8d0b0' -draw 'circle 370,230 370,214' -draw 'circle 430,280 430,268' "$work/moon.png"
for size in 270x480 480x480 840x360; do
  "$render" "${opening[@]}" --picture "$work/moon.png" --size "$size" --position 25 --out "$out/picture-fill-$size.png" \
    --force >/dev/null
done
# Lines at 55° and 70°, the bottom of a 960 × 540 frame, where the crawl is: above, in
# the title-safe measure at every angle (as a scene of format version 1 keeps them), their
# ends leaning into streaks; below, in the measure that keeps that lean within 45°.
printf '{"format": "trelvin-scene", "version": 1}\n' >"$work/version-1.json"
for angle in 55 70; do
  steep=(--text bench/opening.txt --picture none --size 960x540 --angle "$angle" --position 30 --force)
  "$render" --scene "$work/version-1.json" "${steep[@]}" --out "$work/before.png" >/dev/null
  "$render" "${steep[@]}" --out "$work/after.png" >/dev/null
  rows=$([ "$angle" = 55 ] && echo 200 || echo 80)
  convert \( "$work/before.png" -background '#05070d' -flatten -gravity south -crop "960x$rows+0+0" +repage \) \
    \( -size 960x2 xc:'#404040' \) \
    \( "$work/after.png" -background '#05070d' -flatten -gravity south -crop "960x$rows+0+0" +repage \) \
    -append -strip "$out/angle-$angle.png"
done
# A Chinese line as a scene of format version 1 draws it (each character from the first
# face that has it: two faces in one sentence) and in one face for its language.
mkdir -p docs/type
printf '{"format": "trelvin-scene", "version": 1, "text": {"content": "%s"}}\n' \
  '这是我们旅途的开始，天空中的星星闪烁着光芒。' >"$work/chinese-1.json"
sed 's/"version": 1/"version": 2/' "$work/chinese-1.json" >"$work/chinese-2.json"
for version in 1 2; do
  "$render" --scene "$work/chinese-$version.json" --font "DejaVu Sans" --picture none --size 900x170 --angle 8 \
    --position 75 --force --out "$work/chinese-$version.png" >/dev/null
done
convert \( "$work/chinese-1.png" -background '#05070d' -flatten \) \( -size 900x2 xc:'#404040' \) \
  \( "$work/chinese-2.png" -background '#05070d' -flatten \) -append -strip docs/type/chinese-one-face.png
# Text over a light picture (a pale sky of our own), plain and with outlines and a shadow.
mkdir -p docs/looks
convert -size 800x450 gradient:'#f4f1e2'-'#bcd3ee' -fill '#e9e4cf' -draw 'ellipse 600,120 160,50 0,360' "$work/light.png"
light=(--text bench/opening.txt --picture "$work/light.png" --size 800x450 --heading "PART TWO" --position 60 --force)
"$render" "${light[@]}" --out "$work/plain.png" >/dev/null
"$render" "${light[@]}" --outline 8 --heading-outline 8 --shadow 4,4,3 --out "$work/outlined.png" >/dev/null
convert "$work/plain.png" \( -size 800x2 xc:'#404040' \) "$work/outlined.png" -append -strip docs/looks/outline-over-light.png
# A glow over the drawn sky, and a fill from gold to red down the plane's depth.
"$render" --text bench/opening.txt --size 800x450 --position 70 --glow 8 --glow-color '#ffb040' --force \
  --out "$work/glow.png" >/dev/null
"$render" --text bench/opening.txt --size 800x450 --position 70 --color gold --gradient '#d03020' \
  --gradient-along depth --force --out "$work/gradient.png" >/dev/null
convert "$work/glow.png" \( -size 800x2 xc:'#404040' \) "$work/gradient.png" -append -strip docs/looks/glow-and-gradient.png
# The camera at the end, tilting down to the drawn planet: a third, two thirds and all the way.
"$render" --text bench/opening.txt --size 480x270 --fps 10 --end-camera down --end-camera-seconds 3 \
  --force --out "$work/camera/" >/dev/null
last=$(ls "$work/camera" | wc -l)
convert "$work/camera/$(printf 'frame-%05d.png' $((last - 20)))" "$work/camera/$(printf 'frame-%05d.png' $((last - 10)))" \
  "$work/camera/$(printf 'frame-%05d.png' "$last")" -bordercolor '#404040' -border 1 +append -strip docs/looks/end-camera.png
# A vertical short: the text kept out of the part the app's buttons and captions cover
# (shaded here as the studio's guides shade it).
"$render" --preset shorts --size 360x640 --text bench/opening.txt --position 55 --force --out "$work/short.png" >/dev/null
convert "$work/short.png" -fill 'rgba(200,40,40,0.35)' -draw 'rectangle 306,0 359,511' -draw 'rectangle 0,512 359,639' \
  -strip docs/looks/shorts-zones.png
