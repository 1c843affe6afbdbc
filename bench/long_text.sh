#!/usr/bin/env bash
# Long texts: the time to plan a pass (--count-frames) for 1,000, 10,000 and 100,000 lines,
# and a 100,000-line text exported at 320 × 180 from start to finish as a PNG sequence.
# Given a second renderer (an earlier build), it is timed on the same texts beside the
# first, up to the length it can plan in a few minutes, and the ratio is printed.
# Usage: bench/long_text.sh [PATH_TO_TRELVIN_RENDER] [PATH_TO_EARLIER_TRELVIN_RENDER]
set -u
render=$(realpath "${1:-build/trelvin-render}")
earlier=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seconds COMMAND...: wall time of one run, or "failed".
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/out" 2>"$work/err" || { echo failed; return; }
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}

echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores"
printf '%-8s %10s %12s %10s' lines frames "count (s)" "per line"
[ -n "$earlier" ] && printf ' %14s %8s' "earlier (s)" ratio
echo
for lines in 1000 2000 10000 100000; do
  seq 1 "$lines" | sed 's/^/A line of the long story, number /' >"$work/text$lines"
  count=(--text "$work/text$lines" --max-frames 100000000 --count-frames)
  took=$(seconds "$render" "${count[@]}")
  frames=$(cat "$work/out")
  printf '%-8s %10s %12s %9.2fus' "$lines" "$frames" "$took" "$(awk -v t="$took" -v n="$lines" 'BEGIN { print t * 1e6 / n }')"
  if [ -n "$earlier" ] && [ "$lines" -le 2000 ]; then
    before=$(seconds "$earlier" "${count[@]}")
    printf ' %14s %7.0fx' "$before" "$(awk -v a="$before" -v b="$took" 'BEGIN { print a / b }')"
  fi
  echo
done
export_frames=$("$render" --text "$work/text100000" --size 320x180 --speed 100 --max-frames 100000000 --count-frames)
took=$(seconds "$render" --text "$work/text100000" --size 320x180 --speed 100 --max-frames 100000000 --out "$work/seq/")
echo "100000 lines exported at 320x180 (--speed 100), $export_frames PNG frames: $took s," \
  "$(awk -v t="$took" -v f="$export_frames" 'BEGIN { printf "%.2f ms a frame", t * 1000 / f }')"
