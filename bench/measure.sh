# Sourced by the export benchmarks.
# measure LABEL SECONDS_OF_VIDEO COMMAND...: runs the command and prints its wall time, the
# ratio to the video's length (above 1: faster than real time) and the peak memory of the
# command and everything it starts together (resident sizes summed, sampled every 0.1 s). Leaves
# the figures in $measured_seconds and $measured_peak_mb (empty when the command failed).
# Needs $work, a scratch folder.
# tree_rss PID: the resident kilobytes of PID and every process below it.
tree_rss() {
  ps -e -o pid=,ppid=,rss= 2>/dev/null | awk -v root="$1" '
    { parent[$1] = $2; rss[$1] = $3 }
    END {
      for (p in parent) {
        for (q = p; q != "" && q != 0 && q != 1; q = parent[q]) if (q == root) { s += rss[p]; break }
      }
      print s + 0
    }'
}

measure() {
  local label=$1 length=$2
  shift 2
  local start end peak=0 rss pid
  measured_seconds='' measured_peak_mb=''
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(tree_rss "$pid")
    [ "$rss" -gt "$peak" ] && peak=$rss
    sleep 0.1
  done
  wait "$pid" || { echo "$label: failed: $(cat "$work/err")"; return; }
  end=$(date +%s.%N)
  measured_seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f", e - s }')
  measured_peak_mb=$(awk -v p="$peak" 'BEGIN { printf "%.0f", p / 1024 }')
  awk -v l="$label" -v t="$measured_seconds" -v v="$length" -v p="$measured_peak_mb" \
    'BEGIN { printf "%-52s %6.1f s for %5.1f s of video: %5.2f x real time, peak %4d MB\n", l, t, v, v / t, p }'
}

# on_cores N COMMAND...: the command on the machine's first N cores ("all": every core
# this shell may use).
on_cores() {
  local cores=$1
  shift
  if [ "$cores" = all ]; then
    "$@"
  else
    taskset -c "0-$((cores - 1))" "$@"
  fi
}

# core_counts WORDS: the counts asked for that this machine has, "all" last.
core_counts() {
  local count
  for count in $1; do
    if [ "$count" = all ] || [ "$count" -lt "$(nproc)" ]; then echo "$count"; fi
  done
}
