#!/usr/bin/env bash
# trelvin-render from the outside: every kind of output, its errors, and interruption.
set -u
render=${1:?usage: cli_test.sh PATH_TO_TRELVIN_RENDER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../check.sh"
small=(--size 96x64 --speed 5)

# One frame.
"$render" --position 60 --out "$work/one.png" 2>"$work/err"; status=$?
check "one frame: exit 0, nothing on stderr" '[ $status = 0 ] && [ ! -s "$work/err" ]'
check "one frame: a 384x261 PNG" '[ "$(identify -format %wx%h "$work/one.png")" = 384x261 ]'

# A whole pass as a sequence, as a GIF and, where ffmpeg is installed, as a video.
"$render" "${small[@]}" --out "$work/seq/" 2>"$work/err"; status=$?
frames=$(ls "$work/seq" | grep -c '^frame-[0-9]\{5\}\.png$')
check "sequence: exit 0 and $frames numbered frames" '[ $status = 0 ] && [ "$frames" -gt 10 ]'
check "sequence: no scratch folder left" '[ -z "$(ls -A "$work/seq" | grep -v "^frame-")" ]'
"$render" "${small[@]}" --out "$work/pass.gif" 2>"$work/err"; status=$?
check "gif: exit 0" '[ $status = 0 ]'
check "gif: one frame per tick of the pass" '[ "$(identify "$work/pass.gif" | wc -l)" = "$frames" ]'
check "gif: 30 ms a frame" '[ "$(identify -format "%T\n" "$work/pass.gif" | sort -u)" = 3 ]'
check "gif: loops" 'grep -q NETSCAPE2.0 "$work/pass.gif"'
if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  "$render" "${small[@]}" --out "$work/pass.mp4" 2>"$work/err"; status=$?
  check "mp4: exit 0" '[ $status = 0 ]'
  probe=$(ffprobe -v error -count_frames -show_entries stream=nb_read_frames,r_frame_rate -of csv=p=0 "$work/pass.mp4")
  check "mp4: $frames frames at 100/3 per second ($probe)" '[ "$probe" = "100/3,$frames" ]'
  check "mp4: readable by others, as files usually are" '[ -r "$work/pass.mp4" ] && [ "$(stat -c %a "$work/pass.mp4")" != 600 ]'
else
  echo "skip: ffmpeg is not installed"
fi
PATH=/nonexistent "$render" --position 40 --out "$work/none.mp4" 2>"$work/err"; status=$?
check "no ffmpeg: exit 2, the missing program named, no file" \
  '[ $status = 2 ] && grep -q ffmpeg "$work/err" && [ ! -e "$work/none.mp4" ]'

# Failures overwrite nothing and leave nothing.
echo keep >"$work/keep.png"
"$render" --picture "$work/missing.jpg" --out "$work/keep.png" 2>"$work/err"; status=$?
check "unreadable picture: exit 2, one line" '[ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ]'
check "unreadable picture: the old file stays" '[ "$(cat "$work/keep.png")" = keep ]'
"$render" --angle 0 --max-frames 50 --out "$work/endless.gif" 2>"$work/err"; status=$?
check "endless pass refused: exit 2, no file" '[ $status = 2 ] && grep -q "does not end" "$work/err" && [ ! -e "$work/endless.gif" ]'
"$render" --position 5 --out "$work/no/such/dir/x.png" 2>"$work/err"; status=$?
check "unwritable output: exit 2" '[ $status = 2 ] && grep -q "cannot write" "$work/err"'

# Interrupted in mid-pass: exit 130, no output, no scratch file.
"$render" --size 1280x720 --out "$work/long.gif" 2>"$work/err" &
pid=$!
sleep 2
kill -INT "$pid"; wait "$pid"; status=$?
check "interrupted: exit 130" '[ $status = 130 ]'
check "interrupted: nothing left behind" '[ -z "$(ls -A "$work" | grep -E "long|trelvin")" ]'

# Hostile texts end in a frame, in bounded time: 1 MiB on one line, 100,000 empty lines,
# only CR, only LF, and every byte value.
head -c 1048576 /dev/zero | tr '\0' 'W' >"$work/wide.txt"
for i in $(seq 1 100000); do printf '\r\n'; done >"$work/empty.txt"
head -c 4096 /dev/zero | tr '\0' '\r' >"$work/cr.txt"
head -c 4096 /dev/zero | tr '\0' '\n' >"$work/lf.txt"
for b in $(seq 0 255); do printf "\\$(printf %03o "$b")"; done >"$work/bytes.txt"
for text in wide empty cr lf bytes; do
  for encoding in utf-8 cp1251; do
    timeout 120 "$render" --size 96x64 --text "$work/$text.txt" --encoding "$encoding" --position 30 \
      --out "$work/$text.png" 2>"$work/err"; status=$?
    check "hostile text $text ($encoding): a frame, exit 0" '[ $status = 0 ] && [ -s "$work/$text.png" ]'
  done
done

# The geometry as JSON, for the worked example.
json=$("$render" --geometry --size 384x241 --position 50 --block 300x84 --lines 3)
check "geometry: the first line of the worked example" \
  'grep -qF "{\"corners\": [[66.0443268, 150.099335], [317.955688, 150.099335], [54.739624, 165.658676], [329.260376, 165.658676]], \"height\": 15.5593414, \"filled\": true}" <<<"$json"'
check "geometry: the result" 'grep -q "^{\"result\": true, \"lines\": \[" <<<"$json"'
"$render" --help >"$work/help"; status=$?
check "help: exit 0" '[ $status = 0 ] && grep -q -- "--speed PERCENT" "$work/help"'

finish "all renderer checks passed"
