#!/usr/bin/env bash
# Long texts: the time to plan a pass (--count-frames) for 1,000, 10,000 and 100,000 lines;
# the time and peak memory of counting 100,000, 500,000 and 1,000,000 lines (a short line
# every 25th, the rest empty, to stay under the text's 1 MiB), whose plan holds no frame
# list; and a 100,000-line text exported at 320 × 180 from start to finish as a PNG sequence.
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
  seq 1 "$lines" | sed 's/^/No. /' >"$work/text$lines"  # 100,000 of them within the 1 MiB a text may hold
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
source "$(dirname "$(realpath "$0")")/measure.sh"
awk 'BEGIN { for (i = 1; i <= 1000000; i++) print (i % 25 == 1 ? "x" : "") }' >"$work/million"
for lines in 100000 500000 1000000; do
  head -n "$lines" "$work/million" >"$work/sparse$lines"
  frames=$("$render" --text "$work/sparse$lines" --count-frames 2>/dev/null)
  measure "count" 0 "$render" --text "$work/sparse$lines" --count-frames >/dev/null
  printf '%-8s sparse lines counted: %9s frames in %6s s, peak %5s MB\n' "$lines" "$frames" "$measured_seconds" \
    "$measured_peak_mb"
done
export_frames=$("$render" --text "$work/text100000" --size 320x180 --speed 100 --max-frames 100000000 --count-frames)
took=$(seconds "$render" --text "$work/text100000" --size 320x180 --speed 100 --max-frames 100000000 --out "$work/seq/")
echo "100000 lines exported at 320x180 (--speed 100), $export_frames PNG frames: $took s," \
  "$(awk -v t="$took" -v f="$export_frames" 'BEGIN { printf "%.2f ms a frame", t * 1000 / f }')"
