#!/usr/bin/env bash
# Transparent output, checked against a compositing made another way: each transparent
# frame laid over black and over white by ImageMagick must match, within rounding, the
# same frame that the renderer draws over a black and a white picture. A colour left
# premultiplied, or a wrong alpha, shows at every edge of the letters.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8
render=$(realpath "${1:?usage: transparency_test.sh PATH_TO_TRELVIN_RENDER}")
source "$(dirname "$0")/../check.sh"
skip_without convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

size=320x180
convert -size $size xc:black black.png
convert -size $size xc:white white.png
opening=(--size $size --intro "Far off" --title "BIG" --heading "Part One" --speed 2 --fps 30)

# differs A B: the largest difference of a channel, 0 to 255, and the mean one.
differs() {
  convert "$1" "$2" -compose difference -composite -format '%[fx:round(maxima*255)] %[fx:mean*255]' info:
}

# Pictures: a few moments of the opening (the intro, the title, the crawl), and the crawl
# alone with the demo's rules. Within 1 of 255 at every pixel.
for case in "intro 45" "title 60" "crawl 120" "rules 80 --size-pt 14"; do
  read -r name frame more <<<"$case"
  # shellcheck disable=SC2086
  args=("${opening[@]}" --frame "$frame" $more)
  "$render" "${args[@]}" --picture none --out "$name.png" 2>err
  check "$name: a transparent picture" '[ "$(identify -format %A "$name.png" 2>/dev/null)" != False ]'
  for bg in black white; do
    "$render" "${args[@]}" --picture $bg.png --out "$name-$bg.png" 2>>err
    convert $bg.png "$name.png" -composite "$name-laid-$bg.png"
    read -r most mean < <(differs "$name-laid-$bg.png" "$name-$bg.png")
    check "$name over $bg: as drawn over $bg, within 1 (at most $most, mean $mean)" '[ "$most" -le 1 ]'
  done
  check "$name: letters to see (some pixels half opaque or more)" \
    '[ "$(convert "$name.png" -alpha extract -format "%[fx:round(maxima*255)]" info:)" -ge 128 ]'
done

# Videos that carry alpha, decoded by ffmpeg: the same frame as the picture, within what
# the codec keeps (ProRes 4444 all but exactly; VP9's alpha on average).
if command -v ffmpeg >/dev/null; then
  convert black.png crawl.png -composite crawl-laid-black.png
  convert white.png crawl.png -composite crawl-laid-white.png
  for row in "mov prores 8 0.05" "webm libvpx-vp9 255 0.5"; do
    read -r container decoder most_allowed mean_allowed <<<"$row"
    "$render" "${opening[@]}" --picture none --quality best --frames 120:121 --out "clip.$container" 2>err
    ffmpeg -nostdin -v error -c:v "$decoder" -i "clip.$container" -frames:v 1 -pix_fmt rgba "decoded-$container.png"
    for bg in black white; do
      convert $bg.png "decoded-$container.png" -composite "decoded-$container-$bg.png"
      read -r most mean < <(differs "decoded-$container-$bg.png" "crawl-laid-$bg.png")
      check "$container over $bg: the picture's frame (at most $most, mean $mean)" \
        '[ "$most" -le "$most_allowed" ] && awk "BEGIN { exit !($mean <= $mean_allowed) }"'
    done
  done
fi

finish "transparent frames composite as drawn"
