#!/usr/bin/env bash
# Export speed of trelvin-render: whole 1080p passes to MP4 at each quality, to WebM and
# ProRes, to a PNG sequence and to a GIF, each as a ratio to the length of the video it
# makes (above 1: faster than real time), with the peak memory of the renderer and its
# encoder together (resident sizes summed, sampled every 0.1 s).
# Usage: bench/export.sh [PATH_TO_TRELVIN_RENDER]
set -u
render=$(realpath "${1:-build/trelvin-render}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$(realpath "$0")")/measure.sh"

size=(--size 1920x1080)
frames30=$("$render" "${size[@]}" --fps 30 --count-frames)
ticks=$("$render" "${size[@]}" --count-frames)
video=$(awk -v f="$frames30" 'BEGIN { print f / 30 }')
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores; 1080p pass: $frames30 frames at 30 fps"
for quality in draft good best; do
  measure "mp4, $quality" "$video" "$render" "${size[@]}" --quality "$quality" --out "$work/$quality.mp4"
done
measure "webm, good" "$video" "$render" "${size[@]}" --out "$work/good.webm"
measure "mov (ProRes 422 HQ), good" "$video" "$render" "${size[@]}" --out "$work/good.mov"
# PNG and GIF: the first 300 frames (9 s at the demo's 30 ms frames).
measure "png sequence, 300 frames" 9 "$render" "${size[@]}" --frames 1:300 --out "$work/frames/"
measure "gif, 300 frames" 9 "$render" "${size[@]}" --frames 1:300 --out "$work/pass.gif"
