#!/usr/bin/env bash
# The threads an export works on: one a core this run may use (its CPU affinity), read from
# the encoder's arguments through a stand-in ffmpeg under taskset; a count given by hand;
# fewer threads, with a note, where an address-space limit leaves too little memory for
# them; and outputs that do not depend on the count.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8
render=$(realpath "${1:?usage: threads_test.sh PATH_TO_TRELVIN_RENDER}")
work=$(mktemp -d)
source "$(dirname "$0")/../check.sh"
trap 'rm -rf "$work"' EXIT
cd "$work"
skip_without taskset
small=(--size 96x64 --speed 5 --frames 1:3)

# A stand-in encoder: keeps its arguments, swallows the frames, leaves a file; its prober
# counts the three frames given.
mkdir fake
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/args"\nfor last; do :; done\necho made >"${last#file:}"\nexec cat >/dev/null\n' \
  "$work" >fake/ffmpeg
printf '#!/bin/sh\necho 3\n' >fake/ffprobe
chmod +x fake/ffmpeg fake/ffprobe
# encoder_threads: the -threads the last run gave its encoder.
encoder_threads() { grep -A1 -x -- -threads args | tail -1; }
# stand_in COMMAND...: the renderer's run with the stand-in encoder.
stand_in() { PATH="$work/fake:$PATH" "$@"; }

# --- One a core: x264 a frame and a half a core as it would choose itself, ProRes and VP9
# one a core; on the machine's cores only where it has them. Rows: CORES CONTAINER EXPECTED.
while read -r cores container expected; do
  if [ "$cores" -gt "$(nproc)" ]; then
    echo "skipped: $cores cores, this machine has $(nproc)"
    continue
  fi
  rm -f args
  stand_in taskset -c "0-$((cores - 1))" "$render" "${small[@]}" --picture none --out "o.$container" 2>err
  check "$cores cores, .$container: the encoder is given $expected threads ($(encoder_threads); $(head -c 200 err))" \
    '[ "$(encoder_threads)" = "$expected" ] && [ -s "o.$container" ]'
  rm -f "o.$container"
done <<'ROWS'
1 mp4 1
2 mp4 3
6 mp4 9
1 mov 1
2 mov 2
6 mov 6
2 webm 2
ROWS

# --- By hand: the count as given, on whatever cores; outside 1 to 256 refused with the range.
stand_in taskset -c 0 "$render" "${small[@]}" --threads 5 --out o.mp4 2>err
check "--threads 5 on one core: the encoder is given 5 ($(encoder_threads))" '[ "$(encoder_threads)" = 5 ]'
rm -f o.mp4
# Each encoder at most what it takes: ffmpeg's frame threads refuse ProRes above 64.
stand_in "$render" "${small[@]}" --threads 200 --out o.mov 2>err
check "--threads 200, .mov: ProRes is given 64 ($(encoder_threads))" '[ "$(encoder_threads)" = 64 ]'
rm -f o.mov
for bad in 0 257 -3 two 1.5; do
  "$render" "${small[@]}" --threads "$bad" --out bad.png 2>err; status=$?
  check "--threads $bad: refused ($(cat err))" '[ $status = 2 ] && [ "$(wc -l <err)" = 1 ] && [ ! -e bad.png ]'
  case $bad in 0 | 257 | -3) check "--threads $bad: the range named" 'grep -q "from 1 to 256" err' ;; esac
done

# --- Under an address-space limit: fewer threads and a note that names the count, the
# export still made. AddressSanitizer reserves terabytes of addresses: not tried under it.
sanitized=0
ldd "$render" 2>/dev/null | grep -q libasan && sanitized=1
if [ "$sanitized" = 0 ]; then
  rm -f args
  (ulimit -v 1200000 && stand_in "$render" --size 3840x2160 --frames 1:3 --threads 64 --out big.mp4) 2>err; status=$?
  check "--threads 64 at 4K in 1.2 GB of addresses: fewer threads, and a note ($(head -c 300 err))" \
    '[ $status = 0 ] && [ "$(encoder_threads)" -lt 64 ] && [ "$(encoder_threads)" -ge 1 ] &&
     grep -q "^trelvin-render: note: working on $(encoder_threads) threads\? instead of 64 (--threads)" err'
  rm -f big.mp4
fi

# --- In a cgroup of its own (as root, where a cgroup file system of either version takes
# one): two cores of quota give x264 three threads whatever the machine has, and a memory
# limit gives fewer threads, with a note. Skipped where no cgroup can be made.
# in_cgroup KIND SETTING VALUE COMMAND...: COMMAND run in a new cgroup of the KIND
# controller (cpu or memory) with SETTING set to VALUE (each version's own file); 77 when
# none can be made.
in_cgroup() {
  local kind=$1 setting=$2 value=$3 root dir
  shift 3
  for root in "/sys/fs/cgroup/$kind" "/sys/fs/cgroup/cpu,cpuacct" /sys/fs/cgroup; do
    [ -d "$root" ] || continue
    [ "$root" = "/sys/fs/cgroup/cpu,cpuacct" ] && [ "$kind" != cpu ] && continue
    dir="$root/trelvin-threads-test-$$"
    mkdir "$dir" 2>/dev/null || continue
    if [ "$root" = /sys/fs/cgroup ]; then  # version 2: its own file names
      setting=${setting/cpu.cfs_quota_us/cpu.max}
      setting=${setting/memory.limit_in_bytes/memory.max}
      [ "$setting" = cpu.max ] && value="$value 100000"
    fi
    if echo "$value" >"$dir/$setting" 2>/dev/null; then
      sh -c 'echo $$ >"$1/cgroup.procs" && shift && exec "$@"' sh "$dir" "$@"
      local status=$?
      rmdir "$dir" 2>/dev/null
      return $status
    fi
    rmdir "$dir" 2>/dev/null
  done
  return 77
}
if [ "$(id -u)" = 0 ]; then
  rm -f args
  in_cgroup cpu cpu.cfs_quota_us 200000 env PATH="$work/fake:$PATH" "$render" "${small[@]}" --out q.mp4 2>err
  if [ $? = 77 ]; then
    echo "skipped: no cgroup with a CPU quota can be made here"
  else
    check "a quota of two cores: x264 is given 3 threads ($(encoder_threads); $(head -c 200 err))" \
      '[ "$(encoder_threads)" = 3 ]'
  fi
  rm -f args q.mp4
  # (AddressSanitizer's shadow alone may outgrow the limit: not tried under it.)
  [ "$sanitized" = 1 ] && in_cgroup() { return 77; }
  in_cgroup memory memory.limit_in_bytes 1300000000 env PATH="$work/fake:$PATH" \
    "$render" --size 3840x2160 --frames 1:3 --threads 64 --out m.mp4 2>err
  if [ $? = 77 ]; then
    echo "skipped: no cgroup with a memory limit can be made here"
  else
    check "a memory limit of 1.3 GB at 4K: fewer threads, and a note ($(head -c 300 err))" \
      '[ -n "$(encoder_threads)" ] && [ "$(encoder_threads)" -lt 64 ] &&
       grep -q "^trelvin-render: note: working on $(encoder_threads) threads\? instead of 64 (--threads)" err'
  fi
  rm -f m.mp4
fi

# --- Interrupted on one thread and on seven: exit 130 and nothing left, a video's
# encoder included.
outs=(seq/)
command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null && outs+=(run.mp4)
for threads in 1 7; do
  for out in "${outs[@]}"; do
    mkdir -p "int$threads"
    # The last run's words gone first: the wait below must see this run's first frame,
    # or the signal could come before it is listened for.
    rm -f err
    "$render" --size 640x360 --speed 0.05 --threads $threads --progress --out "int$threads/$out" 2>err &
    pid=$!
    if await 60 "a first frame written on $threads threads" 'grep -q "^progress 1 " err'; then
      kill -INT $pid
      wait $pid; status=$?
      check "interrupted on $threads threads, $out: exit 130, nothing left ($(ls -A "int$threads" | tr "\n" " "))" \
        '[ $status = 130 ] && [ -z "$(ls -A "int$threads")" ]'
    else
      kill -KILL $pid 2>/dev/null
      wait $pid 2>/dev/null
    fi
  done
done

# --- What the count does not change: PNG frames, a GIF and ProRes, byte for byte.
"$render" --size 320x180 --speed 3 --frames 1:12 --threads 1 --out one/ 2>/dev/null
"$render" --size 320x180 --speed 3 --frames 1:12 --threads 7 --out seven/ 2>/dev/null
check "a PNG sequence on 1 and on 7 threads: the same frames" \
  '[ "$(ls one | wc -l)" = 12 ] && diff -r one seven >/dev/null'
"$render" --size 200x120 --speed 3 --frames 1:12 --threads 1 --out one.gif 2>/dev/null
"$render" --size 200x120 --speed 3 --frames 1:12 --threads 7 --out seven.gif 2>/dev/null
check "a GIF on 1 and on 7 threads: the same bytes" '[ -s one.gif ] && cmp -s one.gif seven.gif'
if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  for threads in 1 7; do
    "$render" --size 320x180 --speed 3 --frames 1:12 --picture none --threads $threads --out "p$threads.mov" 2>/dev/null
  done
  check "ProRes 4444 on 1 and on 7 threads: the same bytes" '[ -s p1.mov ] && cmp -s p1.mov p7.mov'
fi

finish "thread checks passed"
