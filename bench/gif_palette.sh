#!/usr/bin/env bash
# The GIF's palette: one for the whole animation (the default) against a median cut of
# each frame. For each: the time to write the whole pass, the file's size, how far its
# frames are from the true frames (RMSE in 8-bit levels, every 10th frame, against the PNG
# sequence of the same pass), and flicker: the mean change of the top-left corner, where
# only the unchanging background shows, between consecutive decoded frames.
# Usage: bench/gif_palette.sh [PATH_TO_TRELVIN_RENDER] [WIDTHxHEIGHT]
set -u
render=$(realpath "${1:-build/trelvin-render}")
size=${2:-640x360}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$render" --size "$size" --out "$work/truth/" >/dev/null
frames=$(ls "$work/truth" | wc -l)
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores; $size, $frames frames"
for palette in whole frame; do
  start=$(date +%s.%N)
  "$render" --size "$size" --gif-palette "$palette" --out "$work/$palette.gif" >/dev/null
  end=$(date +%s.%N)
  mkdir "$work/$palette"
  ffmpeg -v error -i "$work/$palette.gif" -vsync 0 "$work/$palette/frame-%05d.png"
  errors=$(for n in $(seq 1 10 "$frames"); do
    f=$(printf 'frame-%05d.png' "$n")
    compare -metric RMSE "$work/truth/$f" "$work/$palette/$f" null: 2>&1 | awk '{print $1 / 257}'
  done | awk '{s += $1; if ($1 > m) m = $1} END {printf "%.2f mean, %.2f worst", s / NR, m}')
  flicker=$(for n in $(seq 2 "$frames"); do
    a=$(printf '%s/frame-%05d.png' "$work/$palette" "$((n - 1))")
    b=$(printf '%s/frame-%05d.png' "$work/$palette" "$n")
    compare -metric MAE -crop 64x48+0+0 "$a" "$b" null: 2>&1 | awk '{print $1 / 257}'
  done | awk '{s += $1} END {printf "%.3f", s / NR}')
  truth_flicker=$(compare -metric MAE -crop 64x48+0+0 "$work/truth/frame-00001.png" \
    "$work/truth/frame-$(printf %05d "$frames").png" null: 2>&1 | awk '{print $1 / 257}')
  awk -v p="$palette" -v s="$start" -v e="$end" -v b="$(stat -c %s "$work/$palette.gif")" -v r="$errors" \
      -v f="$flicker" -v t="$truth_flicker" \
    'BEGIN { printf "%-6s %5.2f s  %6.1f MB  RMSE %s  corner flicker %s levels (source %s)\n", p, e - s, b / 1e6, r, f, t }'
done
