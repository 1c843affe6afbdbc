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

# faulty FAULT ARGUMENTS...: the renderer with FAULT on the files in out/.
faulty() {
  local fault=$1
  shift
  LD_PRELOAD="$shim" TRELVIN_FAULT=$fault TRELVIN_FAULT_PATH="$work/out/" "$render" "$@"
}

for kind in png gif json; do
  case $kind in
    png) make=(--size 320x180 --frame 40 --out out/o.png) ;;
    gif) make=(--size 96x64 --speed 20 --out out/o.gif) ;;
    json) make=(--size 320x180 --save-scene out/o.json) ;;
  esac
  for fault in fsync full; do
    rm -f out/* out/.??* 2>/dev/null
    printf 'old\n' >out/o.$kind
    faulty $fault "${make[@]}" --force >/dev/null 2>err; status=$?
    reason=$([ $fault = fsync ] && echo "Input/output error" || echo "No space left on device")
    check "$kind, $fault failing: refused with its reason ($(head -c 200 err))" \
      '[ $status = 2 ] && [ "$(wc -l <err)" = 1 ] && grep -q "$reason" err'
    check "$kind, $fault failing: the old file kept, nothing else left" \
      '[ "$(cat out/o.$kind)" = old ] && [ "$(ls -A out)" = o.$kind ]'
  done
  rm -f out/*
  faulty short "${make[@]}" >/dev/null 2>err
  check "$kind, writes cut short: the same bytes as written whole" 'cmp -s out/o.$kind plain.$kind'
done
finish "file-system faults are refused or carried through"
