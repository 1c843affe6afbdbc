# Sourced by the export benchmarks.
# measure LABEL SECONDS_OF_VIDEO COMMAND...: runs the command and prints its wall time, the
# ratio to the video's length (above 1: faster than real time) and the peak memory of the
# command and its children together (resident sizes summed, sampled every 0.1 s). Needs
# $work, a scratch folder.
measure() {
  local label=$1 length=$2
  shift 2
  local start end peak=0 rss pid
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(ps -o rss= --pid "$pid" --ppid "$pid" 2>/dev/null | awk '{s += $1} END {print s + 0}')
    [ "$rss" -gt "$peak" ] && peak=$rss
    sleep 0.1
  done
  wait "$pid" || { echo "$label: failed: $(cat "$work/err")"; return; }
  end=$(date +%s.%N)
  awk -v l="$label" -v s="$start" -v e="$end" -v v="$length" -v p="$peak" \
    'BEGIN { printf "%-44s %6.1f s for %5.1f s of video: %5.2f x real time, peak %4.0f MB\n", l, e - s, v, v / (e - s), p / 1024 }'
}
