#!/usr/bin/env bash
# The renderer under file-system faults made by a preloaded shim (no root, no real disk
# needed): a failing fsync and a full disk are refused with their reason, leaving the old
# file and nothing else; writes cut short are carried on to the same bytes.
set -u
render=$(realpath "${1:?usage: io_faults_test.sh TRELVIN_RENDER SHIM}")
shim=$(realpath "${2:?usage: io_faults_test.sh TRELVIN_RENDER SHIM}")
source "$(dirname "$0")/../check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir out
"$render" --size 320x180 --frame 40 --out plain.png >/dev/null 2>&1
"$render" --size 96x64 --speed 20 --out plain.gif >/dev/null 2>&1
"$render" --size 320x180 --save-scene plain.json >/dev/null 2>&1
"$render" --size 96x64 --speed 20 --out plain.seq/ >/dev/null 2>&1
kinds="png gif json seq"
if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  "$render" --size 96x64 --speed 20 --out plain.mp4 >/dev/null 2>&1
  kinds="$kinds mp4"
fi

# The bytes of an output, or what another decoder makes of them: a sequence's frames in
# order; a video's frames as ffmpeg decodes them.
content() {
  case $1 in
    *.seq) cat "$1"/frame-*.png | cksum ;;
    *.mp4) ffmpeg -nostdin -v error -i "$1" -f framemd5 - | grep -v '^#' ;;
    *) cksum <"$1" ;;
  esac
}

# faulty FAULT ARGUMENTS...: the renderer with FAULT on the files in out/.
faulty() {
  local fault=$1
  shift
  LD_PRELOAD="$shim" TRELVIN_FAULT=$fault TRELVIN_FAULT_PATH="$work/out/" "$render" "$@"
}

# What stands at the output before a run: a file, or an earlier sequence's one frame.
old_output() {
  if [ "$1" = seq ]; then
    mkdir out/o.seq && printf 'old\n' >out/o.seq/frame-00001.png
  else
    printf 'old\n' >"out/o.$1"
  fi
}
old_kept() {
  if [ "$1" = seq ]; then
    [ "$(cat out/o.seq/frame-00001.png)" = old ] && [ "$(ls -A out/o.seq)" = frame-00001.png ]
  else
    [ "$(cat "out/o.$1")" = old ]
  fi
}

for kind in $kinds; do
  case $kind in
    png) make=(--size 320x180 --frame 40 --out out/o.png) ;;
    gif) make=(--size 96x64 --speed 20 --out out/o.gif) ;;
    json) make=(--size 320x180 --save-scene out/o.json) ;;
    seq) make=(--size 96x64 --speed 20 --out out/o.seq/) ;;
    mp4) make=(--size 96x64 --speed 20 --out out/o.mp4) ;;
  esac
  for fault in fsync full; do
    rm -rf out/* out/.??* 2>/dev/null
    old_output $kind
    faulty $fault "${make[@]}" --force >/dev/null 2>err; status=$?
    reason=$([ $fault = fsync ] && echo "Input/output error" || echo "No space left on device")
    check "$kind, $fault failing: refused with its reason ($(head -c 200 err))" \
      '[ $status = 2 ] && [ "$(said_lines err)" = 1 ] && grep -q "$reason" err'
    check "$kind, $fault failing: the old output kept, nothing else left ($(ls -A out | tr "\n" " "))" \
      'old_kept $kind && [ "$(ls -A out)" = o.$kind ]'
  done
  rm -rf out/*
  faulty short "${make[@]}" >/dev/null 2>err
  check "$kind, writes cut short: the same output as written whole ($(head -c 200 err))" \
    '[ "$(content out/o.$kind)" = "$(content plain.$kind)" ]'
done
finish "file-system faults are refused or carried through"
