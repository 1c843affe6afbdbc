#!/usr/bin/env bash
# The 1080p opening of export_floor.sh in rounds, at each core count given: each round
# exports it with every renderer given, one after the other, then times x264 alone on the
# same frames (raw 4:2:0, read from memory) with the same settings and its own thread
# count, every run pinned to the first N cores (taskset), and prints the times; at the end
# the medians and each renderer's median over the floor's, for each core count. On a
# machine whose speed wanders, runs taken in turn compare better than single runs.
# Usage: bench/floor_rounds.sh [--cores "2 all"] ROUNDS TRELVIN_RENDER [OTHER_TRELVIN_RENDER...]
set -u
cores_wanted="2 all"
if [ "${1:-}" = --cores ]; then
  cores_wanted=${2:?--cores needs a list, such as "2 6 all"}
  shift 2
fi
here=$(dirname "$(realpath "$0")")
rounds=${1:?usage: floor_rounds.sh [--cores LIST] ROUNDS TRELVIN_RENDER [OTHER...]}
shift
renderers=()
for render in "$@"; do renderers+=("$(realpath "$render")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/measure.sh"
mapfile -t core_list < <(core_counts "$cores_wanted")
opening=(--text "$here/opening.txt" --align justify --duration 40 --fps 30 --quality good --size 1920x1080
         --intro "Far along the western shore, in the last year of the long calm"
         --title "THE RISING COAST" --heading "PART TWO" --heading "A CHART IN BLUE INK")
x264=(-c:v libx264 -preset superfast -crf 20 -x264-params sync-lookahead=0 -pix_fmt yuv420p -movflags +faststart -f mp4)
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }'
}
"${renderers[0]}" "${opening[@]}" --out "$work/all/" >/dev/null 2>&1
ffmpeg -v error -framerate 30 -i "$work/all/frame-%05d.png" -f rawvideo -pix_fmt yuv420p "$work/raw.yuv"
rm -rf "$work/all"
names=("${renderers[@]}" "x264 alone")
for cores in "${core_list[@]}"; do
  label=$([ "$cores" = all ] && echo "$(nproc) cores (all)" || echo "$cores cores")
  : >"$work/times"
  for ((round = 1; round <= rounds; round++)); do
    line=()
    for render in "${renderers[@]}"; do
      line+=("$(seconds on_cores "$cores" "$render" "${opening[@]}" --out "$work/opening.mp4" --force)")
    done
    cat "$work/raw.yuv" >/dev/null
    line+=("$(seconds on_cores "$cores" ffmpeg -v error -y -f rawvideo -pixel_format yuv420p -video_size 1920x1080 \
      -framerate 30 -i "$work/raw.yuv" "${x264[@]}" "$work/floor.mp4")")
    echo "$label, round $round: ${line[*]}"
    echo "${line[*]}" >>"$work/times"
  done
  for ((k = 0; k < ${#names[@]}; k++)); do
    medians[k]=$(awk -v c=$((k + 1)) '{ print $c }' "$work/times" | sort -n |
      awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
  done
  floor=${medians[${#names[@]} - 1]}
  for ((k = 0; k < ${#names[@]}; k++)); do
    awk -v c="$label" -v n="${names[k]}" -v m="${medians[k]}" -v f="$floor" \
      'BEGIN { printf "%-16s %-50s median %6.2f s, %.2f x the floor\n", c, n, m, m / f }'
  done
done
