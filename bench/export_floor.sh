#!/usr/bin/env bash
# Exports against the encoder's floor, at the core counts given. A 40 s opening (an intro,
# a title, two headings, a justified text of 248 words), 30 fps, --quality good: as MP4 at
# 1080p (whole) and at 4K (its first 300 frames), and with a transparent background as
# ProRes 4444 and as VP9 at 1080p (first 300 frames each). Beside each, the floor no
# exporter can go under: ffmpeg's encoder alone, with the same settings and its own thread
# count, on the same frames made once beforehand (raw, in the pixel format the renderer
# pipes, read from memory). Also a PNG sequence and a GIF, which have no floor. Every run
# is pinned to the first N cores (taskset); each prints its wall time, the ratio to the
# video's length and the peak memory of the renderer and its encoder together (resident
# sizes summed, sampled every 0.1 s). At the end, a table of each export over its floor
# at each core count. With a second renderer, each export is timed with both in turn.
# Usage: bench/export_floor.sh [--cores "2 all"] [TRELVIN_RENDER [OTHER_TRELVIN_RENDER]]
# (run on a quiet machine; needs about 6 GB free in $TMPDIR and as much memory for the cache)
set -u
cores_wanted="2 all"
if [ "${1:-}" = --cores ]; then
  cores_wanted=${2:?--cores needs a list, such as "2 6 all"}
  shift 2
fi
here=$(dirname "$(realpath "$0")")
renderers=("$(realpath "${1:-build/trelvin-render}")")
[ $# -ge 2 ] && renderers+=("$(realpath "$2")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$here/measure.sh"
mapfile -t core_list < <(core_counts "$cores_wanted")

opening=(--text "$here/opening.txt" --align justify --duration 40 --fps 30 --quality good
         --intro "Far along the western shore, in the last year of the long calm"
         --title "THE RISING COAST" --heading "PART TWO" --heading "A CHART IN BLUE INK")
# The encoders' settings of trelvin-render's --quality good, without a thread count.
x264=(-c:v libx264 -preset superfast -crf 20 -x264-params sync-lookahead=0 -pix_fmt yuv420p -movflags +faststart -f mp4)
prores=(-c:v prores_aw -profile:v 4 -pix_fmt yuva444p10le
        -bsf:v prores_metadata=color_primaries=bt709:color_trc=bt709:colorspace=bt709 -f mov)
vp9=(-c:v libvpx-vp9 -b:v 0 -row-mt 1 -pix_fmt yuva420p -auto-alt-ref 0 -lossless 1 -deadline realtime -cpu-used 6 -f webm)

named() { [ "$1" = all ] && echo "$(nproc) cores (all)" || echo "$1 cores"; }
# A renderer by the checkout it was built in.
who() { basename "$(dirname "$(dirname "$1")")"; }
echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores; core counts: ${core_list[*]}"
: >"$work/table"

# frames SIZE PIXELS OPTIONS...: the opening's frames as PNGs, made once into raw PIXELS.
frames() {
  local size=$1 pixels=$2
  shift 2
  "${renderers[0]}" "${opening[@]}" --size "$size" "$@" --out "$work/all/" >/dev/null 2>&1
  local first
  first=$(ls "$work/all" | head -1 | tr -dc 0-9)
  # BGRA as the renderer pipes it: a clear pixel in the text's colour (FFFF00).
  local clear=()
  [ "$pixels" = bgra ] && clear=(-vf "format=rgba,geq=r='if(alpha(X,Y),r(X,Y),255)':g='if(alpha(X,Y),g(X,Y),255)':b='if(alpha(X,Y),b(X,Y),0)':a='alpha(X,Y)'")
  ffmpeg -v error -start_number "$((10#$first))" -framerate 30 -i "$work/all/frame-%05d.png" \
    "${clear[@]}" -f rawvideo -pix_fmt "$pixels" "$work/raw"
  rm -rf "$work/all"
}

# against LABEL SIZE PIXELS SECONDS OUT ENCODER_ARRAY OPTIONS...: at each core count, the
# export with each renderer, then the encoder alone on the raw frames.
against() {
  local label=$1 size=$2 pixels=$3 length=$4 out=$5 encoder=$6
  shift 6
  local -n settings=$encoder
  frames "$size" "$pixels" "$@"
  local cores render floor k
  for cores in "${core_list[@]}"; do
    local times=() peaks=()
    for render in "${renderers[@]}"; do
      measure "$label, $(named "$cores") ($(who "$render"))" "$length" \
        on_cores "$cores" "$render" "${opening[@]}" --size "$size" "$@" --out "$work/opening.$out" --force
      times+=("$measured_seconds") peaks+=("$measured_peak_mb")
    done
    cat "$work/raw" >/dev/null  # in memory before the clock starts
    measure "  its encoder alone, $(named "$cores")" "$length" \
      on_cores "$cores" ffmpeg -v error -y -f rawvideo -pixel_format "$pixels" -video_size "$size" -framerate 30 \
      -i "$work/raw" "${settings[@]}" "$work/floor.$out"
    floor=$measured_seconds
    for k in "${!times[@]}"; do
      echo "$label|$(named "$cores")|$(who "${renderers[k]}")|${times[k]}|$floor|${peaks[k]}" >>"$work/table"
    done
  done
  rm -f "$work/raw"
}

against "mp4 good 1920x1080, whole" 1920x1080 yuv420p 40 mp4 x264
against "mp4 good 3840x2160, first 300 frames" 3840x2160 yuv420p 10 mp4 x264 --frames 1:300
against "mov ProRes 4444 + alpha 1920x1080, first 300" 1920x1080 yuva444p10le 10 mov prores --picture none --frames 1:300
against "webm VP9 + alpha 1920x1080, first 300" 1920x1080 bgra 10 webm vp9 --picture none --frames 1:300
for cores in "${core_list[@]}"; do
  for render in "${renderers[@]}"; do
    name=$(who "$render")
    measure "png sequence 1920x1080, first 300, $(named "$cores") ($name)" 10 \
      on_cores "$cores" "$render" "${opening[@]}" --size 1920x1080 --frames 1:300 --out "$work/frames-$RANDOM/"
    measure "gif 480x270, whole, $(named "$cores") ($name)" 40 \
      on_cores "$cores" "$render" "${opening[@]}" --size 480x270 --out "$work/opening.gif" --force
  done
done

echo
echo "| export | cores | renderer | seconds | encoder alone | ratio | peak MB |"
echo "|---|---|---|---|---|---|---|"
awk -F'|' '{ printf "| %s | %s | %s | %.2f | %.2f | %.2f | %d |\n", $1, $2, $3, $4, $5, ($5 > 0 ? $4 / $5 : 0), $6 }' "$work/table"
