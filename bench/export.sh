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

# measure LABEL SECONDS_OF_VIDEO ARGS...: prints the label, the time, the ratio and the peak.
measure() {
  local label=$1 length=$2
  shift 2
  local start end peak=0 rss pid
  start=$(date +%s.%N)
  "$render" "$@" >/dev/null 2>"$work/err" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(ps -o rss= --pid "$pid" --ppid "$pid" 2>/dev/null | awk '{s += $1} END {print s + 0}')
    [ "$rss" -gt "$peak" ] && peak=$rss
    sleep 0.1
  done
  wait "$pid" || { echo "$label: failed: $(cat "$work/err")"; return; }
  end=$(date +%s.%N)
  awk -v l="$label" -v s="$start" -v e="$end" -v v="$length" -v p="$peak" \
    'BEGIN { printf "%-28s %6.1f s for %5.1f s of video: %5.2f x real time, peak %4.0f MB\n", l, e - s, v, v / (e - s), p / 1024 }'
}

size=(--size 1920x1080)
frames30=$("$render" "${size[@]}" --fps 30 --count-frames)
ticks=$("$render" "${size[@]}" --count-frames)
video=$(awk -v f="$frames30" 'BEGIN { print f / 30 }')
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores; 1080p pass: $frames30 frames at 30 fps"
for quality in draft good best; do
  measure "mp4, $quality" "$video" "${size[@]}" --quality "$quality" --out "$work/$quality.mp4"
done
measure "webm, good" "$video" "${size[@]}" --out "$work/good.webm"
measure "mov (ProRes 422 HQ), good" "$video" "${size[@]}" --out "$work/good.mov"
# PNG and GIF: the first 300 frames (9 s at the demo's 30 ms frames).
measure "png sequence, 300 frames" 9 "${size[@]}" --frames 1:300 --out "$work/frames/"
measure "gif, 300 frames" 9 "${size[@]}" --frames 1:300 --out "$work/pass.gif"
