#!/usr/bin/env bash
# Exports against the encoder's floor. A 40 s opening (an intro, a title, two headings, a
# justified text of 248 words) at 1080p and at 4K, 30 fps, --quality good, as MP4, and at
# 1080p as transparent ProRes 4444, a PNG sequence and a GIF; beside each MP4, x264 alone
# encoding the same frames (decoded once to raw 4:2:0 and read from memory) with the same
# settings: the floor no exporter can go under. Each run prints its wall time, the ratio
# to the video's length (above 1: faster than real time) and the peak memory of the
# renderer and its encoder together (resident sizes summed, sampled every 0.1 s). With a
# second renderer, each export is timed with both, one after the other.
# Usage: bench/export_floor.sh [TRELVIN_RENDER [OTHER_TRELVIN_RENDER]] (run on a quiet machine)
set -u
here=$(dirname "$(realpath "$0")")
renderers=("$(realpath "${1:-build/trelvin-render}")")
[ $# -ge 2 ] && renderers+=("$(realpath "$2")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$(realpath "$0")")/measure.sh"

opening=(--text "$here/opening.txt" --align justify --duration 40 --fps 30 --quality good
         --intro "Far along the western shore, in the last year of the long calm"
         --title "THE RISING COAST" --heading "PART TWO" --heading "A CHART IN BLUE INK")
# The same settings as trelvin-render's --quality good MP4.
x264=(-c:v libx264 -preset superfast -crf 20 -threads 2 -x264-params sync-lookahead=0 -pix_fmt yuv420p
      -movflags +faststart -f mp4)

echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores"
# floor SIZE LABEL SECONDS [OPTIONS...]: x264 alone on the opening's own frames (as PNGs, converted once to
# raw 4:2:0 and read from memory), with the settings of trelvin-render's --quality good.
floor() {
  local size=$1 label=$2 length=$3
  shift 3
  "${renderers[0]}" "${opening[@]}" --size "$size" "$@" --out "$work/all/" >/dev/null 2>&1
  ffmpeg -v error -framerate 30 -i "$work/all/frame-%05d.png" -f rawvideo -pix_fmt yuv420p "$work/raw.yuv"
  rm -rf "$work/all"
  cat "$work/raw.yuv" >/dev/null  # in memory before the clock starts
  measure "x264 alone on the same frames, $label" "$length" \
    ffmpeg -v error -y -f rawvideo -pixel_format yuv420p -video_size "$size" -framerate 30 -i "$work/raw.yuv" \
    "${x264[@]}" "$work/floor.mp4"
  rm -f "$work/raw.yuv"
}

for render in "${renderers[@]}"; do
  measure "mp4 good 1920x1080 ($(dirname "$render"))" 40 \
    "$render" "${opening[@]}" --size 1920x1080 --out "$work/opening.mp4" --force
done
floor 1920x1080 "1920x1080" 40
for render in "${renderers[@]}"; do
  measure "mp4 good 3840x2160 ($(dirname "$render"))" 40 \
    "$render" "${opening[@]}" --size 3840x2160 --out "$work/opening.mp4" --force
  measure "mp4 good 3840x2160, first 300 frames ($(dirname "$render"))" 10 \
    "$render" "${opening[@]}" --size 3840x2160 --frames 1:300 --out "$work/opening.mp4" --force
done
# A whole 4K opening raw is 15 GB: the floor is taken on its first 300 frames.
floor 3840x2160 "3840x2160, first 300 frames" 10 --frames 1:300
for render in "${renderers[@]}"; do
  name=$(dirname "$render")
  measure "mov ProRes 4444 + alpha 1920x1080 ($name)" 40 \
    "$render" "${opening[@]}" --size 1920x1080 --picture none --out "$work/opening.mov" --force
  measure "png sequence, first 300 frames ($name)" 10 \
    "$render" "${opening[@]}" --size 1920x1080 --frames 1:300 --out "$work/frames-$RANDOM/"
  measure "gif 480x270, whole ($name)" 40 \
    "$render" "${opening[@]}" --size 480x270 --out "$work/opening.gif" --force
done
