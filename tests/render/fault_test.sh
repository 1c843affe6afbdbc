#!/usr/bin/env bash
# trelvin-render under faults: a full disk, FIFOs, an output that is an input, drawings and
# sounds that read other files, an encoder that hangs or fails, a hard kill, two runs at
# once and replaced permissions. Every refusal: exit 2, one line, the user's files intact,
# nothing left behind.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8
render=$(realpath "${1:?usage: fault_test.sh PATH_TO_TRELVIN_RENDER}")
work=$(mktemp -d)
source "$(dirname "$0")/../check.sh"
cleanup() {
  mountpoint -q "$work/disk" 2>/dev/null && umount "$work/disk"
  rm -rf "$work"
}
trap cleanup EXIT
small=(--size 96x64 --speed 5)
cd "$work"

# refused NAME STATUS ERRFILE: exit 2 and exactly one line on standard error, beside any
# advice (see said_lines).
refused() {
  check "$1: exit 2 and one line ($(head -c 300 "$3"))" "[ $2 = 2 ] && [ \"\$(said_lines '$3')\" = 1 ]"
}

# Only what the test put in FOLDER is there (no hidden scratch files).
holds_only() {
  local folder=$1
  shift
  [ "$(ls -A "$folder" | sort | tr '\n' ' ')" = "$( (($#)) && printf '%s\n' "$@" | sort | tr '\n' ' ')" ]
}

# --- --force keeps the replaced file's owner and mode (as root, which may give a file to
# another user); a set-user bit never stays on a file that changed owner.
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1 && getent group nogroup >/dev/null; then
  mkdir owned
  for mode in 640 4750 2755; do
    "$render" "${small[@]}" --frame 1 --out owned/f$mode.png >/dev/null 2>&1
    chown nobody:nogroup owned/f$mode.png && chmod $mode owned/f$mode.png
    "$render" "${small[@]}" --frame 2 --out owned/f$mode.png --force >/dev/null 2>err
    check "--force onto nobody's file, mode $mode: its owner and mode kept" \
      '[ "$(stat -c "%U:%G %a" owned/f$mode.png)" = "nobody:nogroup $mode" ]'
  done
fi

# --- A full disk: the old file stays as it was, and nothing is left.
if [ "$(id -u)" = 0 ] && mkdir disk && mount -t tmpfs -o size=5m tmpfs disk 2>/dev/null; then
  "$render" --frame 100 --out disk/keep.png >/dev/null
  "$render" "${small[@]}" --frames 1:3 --out disk/keep.gif
  "$render" --save-scene disk/keep.json
  printf 'old captions\n' >disk/keep.srt
  cp disk/keep.png keep.png.orig; cp disk/keep.gif keep.gif.orig; cp disk/keep.json keep.json.orig
  cp disk/keep.srt keep.srt.orig
  # Fill it to 16 KiB of room.
  free_kib=$(df --output=avail -k disk | tail -1)
  dd if=/dev/zero of=disk/filler bs=1K count=$((free_kib - 16)) status=none 2>/dev/null
  head -c 200000 /dev/urandom | base64 -w 30 >big.txt
  seq 1 400 | sed 's/^/A caption line to fill the little disk, number /' >lines.txt
  run_png() { "$render" --frame 100 --out disk/keep.png --force; }
  run_gif() { "$render" --size 320x180 --speed 5 --out disk/keep.gif --force; }
  run_json() { "$render" --text big.txt --save-scene disk/keep.json --force; }
  run_srt() { "$render" --size 96x64 --speed 20 --fps 5 --text lines.txt --subtitles disk/keep.srt --out new.gif --force; }
  for kind in png gif json srt; do
    run_$kind >/dev/null 2>err; status=$?
    refused "full disk, $kind" $status err
    check "full disk, $kind: the system's reason" 'grep -q "No space left on device" err'
    check "full disk, $kind: the old file intact" "cmp -s disk/keep.$kind keep.$kind.orig"
    check "full disk, $kind: nothing left" 'holds_only disk keep.png keep.gif keep.json keep.srt filler'
  done
  check "full disk: no video without its captions" '[ ! -e new.gif ]'
  if command -v ffmpeg >/dev/null; then
    "$render" --size 640x360 --speed 1 --out disk/full.mp4 >/dev/null 2>err; status=$?
    refused "full disk, mp4" $status err
    check "full disk, mp4: ffmpeg's reason in plain words, without its marks" \
      'grep -q "No space left on device" err && ! grep -qE "\(\): |@ 0x" err'
    check "full disk, mp4: nothing left" 'holds_only disk keep.png keep.gif keep.json keep.srt filler'
    # ffmpeg's WebM writer may end with exit 0 on a full disk, its file cut short.
    "$render" --size 1280x720 --frames 1:90 --quality best --out disk/full.webm >/dev/null 2>err; status=$?
    refused "full disk, webm" $status err
    check "full disk, webm: nothing left" 'holds_only disk keep.png keep.gif keep.json keep.srt filler'
  fi
  umount disk
else
  echo "skip: the full-disk cases need root to mount a small tmpfs"
fi

# --- A FIFO where a file is expected: refused at once with its reason.
mkfifo pipe
"$render" --frame 3 --out bg.png
for option in --text --picture --font --audio --title-image --intro-file --scene --heading-font; do
  out=--out=fifo.mp4
  timeout 60 "$render" "${small[@]}" "$option" pipe "$out" 2>err; status=$?
  refused "FIFO as $option" $status err
done
check "FIFO: named as what it is" 'grep -q "is a FIFO, not a plain file" err'

# --- An output that is one of the inputs, by name or by another name for the same file.
cp bg.png keep.png.orig
ln bg.png also-bg.png
"$render" "${small[@]}" --picture bg.png --out bg.png --force 2>err; status=$?
refused "same file: --picture and --out" $status err
"$render" "${small[@]}" --picture also-bg.png --out bg.png --force 2>err; status=$?
refused "same file through a hard link" $status err
check "same file: the picture intact" 'cmp -s bg.png keep.png.orig'
printf 'one line\nanother line\n' >story.srt
cp story.srt story.orig
"$render" "${small[@]}" --text story.srt --subtitles story.srt --out cap.gif --force 2>err; status=$?
refused "same file: --text and --subtitles" $status err
check "same file: the text intact, no GIF" 'cmp -s story.srt story.orig && [ ! -e cap.gif ]'
"$render" "${small[@]}" --frames 1:2 --out seq/ 2>/dev/null
"$render" "${small[@]}" --picture seq/frame-00001.png --out seq/ --force 2>err; status=$?
refused "a picture inside the sequence it would replace" $status err

# --- Drawings and sounds read only the file named.
convert -size 8x8 xc:red secret.png
printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="64" height="64">%s</svg>\n' \
  '<image xlink:href="secret.png" width="64" height="64"/>' >relative.svg
sed "s#secret.png#$work/secret.png#" relative.svg >absolute.svg
printf '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="url(%s)"/></svg>\n' \
  "'file.svg#g'" >paint.svg
printf '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#0a0"/></svg>\n' >plain.svg
for drawing in relative absolute paint; do
  for option in --picture --title-image; do
    "$render" "${small[@]}" "$option" $drawing.svg --out svg.png 2>err; status=$?
    refused "SVG $drawing reference through $option" $status err
  done
done
check "SVG: nothing written" '[ ! -e svg.png ]'
"$render" "${small[@]}" --picture plain.svg --out plain.png >/dev/null 2>err; status=$?
check "SVG: a self-contained drawing is still a picture" '[ $status = 0 ] && [ -s plain.png ]'

if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  ffmpeg -v error -f lavfi -i sine=duration=2 -c:a aac -f adts secret.aac
  printf '#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nsecret.aac\n#EXT-X-ENDLIST\n' >song.mp3
  "$render" "${small[@]}" --audio song.mp3 --out song.mp4 2>err; status=$?
  refused "a playlist dressed as a sound" $status err
  check "playlist: nothing written" '[ ! -e song.mp4 ] && holds_only . $(ls -A | grep -v "^song.mp4$")'

  # --- An encoder that hangs: an interruption ends it and the run. The stand-in says
  # which process it is, so that only this run's encoder is looked at.
  mkdir fake
  printf '#!/bin/sh\necho $$ >"%s/encoder.pid"\nexec sleep 600\n' "$work" >fake/ffmpeg
  printf '#!/bin/sh\necho "fake encoder: out of luck" >&2\nexit 1\n' >fake/failing
  chmod +x fake/ffmpeg fake/failing
  ln -s "$(command -v ffprobe)" fake/ffprobe
  mkdir hang
  encoder_alive() { [ -s encoder.pid ] && kill -0 "$(cat encoder.pid)" 2>/dev/null; }
  for signal in INT TERM HUP; do
    rm -f encoder.pid
    PATH="$work/fake:$PATH" "$render" --size 640x360 --out hang/out.mp4 2>err & pid=$!
    await "$wait_s" "the encoder started" 'encoder_alive && [ -n "$(ls -A hang)" ]'
    await "$wait_s" "the pipe full" '[ "$(awk "{print \$3}" /proc/$pid/stat 2>/dev/null)" = S ]'
    kill -$signal $pid
    await "$wait_s" "the run's end after SIG$signal" '! kill -0 $pid 2>/dev/null'
    wait $pid; status=$?
    check "hung encoder, SIG$signal: the run ends, interrupted ($status)" '[ $status = 130 ]'
    check_within "$wait_s" "hung encoder, SIG$signal: its encoder is gone" '! encoder_alive'
    check "hung encoder, SIG$signal: nothing left" 'holds_only hang'
  done
  # SIGKILL: the encoder dies with the run, and the next run removes the scratch file.
  rm -f encoder.pid
  PATH="$work/fake:$PATH" "$render" --size 640x360 --out hang/out.mp4 2>err & pid=$!
  await "$wait_s" "the encoder started" 'encoder_alive'
  kill -KILL $pid
  wait $pid 2>/dev/null
  check_within "$wait_s" "killed run: its encoder dies with it" '! encoder_alive'
  check "killed run: a scratch file is left" '[ -n "$(ls -A hang)" ]'
  "$render" "${small[@]}" --out hang/out.mp4 2>err; status=$?
  check "next run: exit 0, says what it removed ($(head -c 200 err))" \
    '[ $status = 0 ] && grep -q "removed 1 scratch file that a stopped run left" err'
  check "next run: nothing but its video" 'holds_only hang out.mp4'
  # An encoder that fails: its own reason, nothing left.
  mkdir failing
  cp fake/failing fake/ffmpeg
  PATH="$work/fake:$PATH" "$render" "${small[@]}" --out failing/out.mp4 2>err; status=$?
  refused "failing encoder" $status err
  check "failing encoder: its reason passed on" 'grep -q "out of luck" err'
  check "failing encoder: nothing left" 'holds_only failing'
  # An encoder that says it succeeded but left its file empty, or cut it short after
  # writing it: refused, nothing takes the output's name, an old output is kept.
  real_ffmpeg=$(command -v ffmpeg)
  printf '#!/bin/sh\nfor last; do :; done\ncat >/dev/null\n: >"${last#file:}"\n' >fake/empty
  printf '#!/bin/sh\nfor last; do :; done\n"%s" "$@" || exit\ntruncate -s 4000 "${last#file:}"\n' \
    "$real_ffmpeg" >fake/cutting
  chmod +x fake/empty fake/cutting
  mkdir claims && printf 'old video\n' >claims/kept.mp4
  for encoder in empty cutting; do
    cp fake/$encoder fake/ffmpeg
    PATH="$work/fake:$PATH" "$render" "${small[@]}" --out claims/new.mp4 2>err; status=$?
    refused "an encoder that claims success, $encoder" $status err
    check "an encoder that claims success, $encoder: said so" 'grep -qE "left it empty|holds [0-9]+ of the [0-9]+ frames" err'
    PATH="$work/fake:$PATH" "$render" "${small[@]}" --out claims/kept.mp4 --force 2>err
    check "an encoder that claims success, $encoder: the old output kept, nothing else left" \
      '[ "$(cat claims/kept.mp4)" = "old video" ] && holds_only claims kept.mp4'
  done

  # --- An encoder that reads slowly gets every frame as it was made. Frames as large as
  # the pipe go into it without a copy, and their buffers may be filled again only once
  # the encoder has read them; smaller ones are copied. The raw frames a slow reader
  # keeps equal those that a reader that keeps up keeps.
  printf '#!/bin/sh\nfor last; do :; done\nexec cat >"${last#file:}"\n' >fake/ffmpeg
  # (Raw frames are no container: the stand-in for ffprobe counts the 24 frames given.)
  rm -f fake/ffprobe && printf '#!/bin/sh\necho 24\n' >fake/ffprobe && chmod +x fake/ffprobe
  printf '#!/bin/sh\nfor last; do :; done\nwhile dd bs=262144 count=1 iflag=fullblock status=none of="%s/chunk" && [ -s "%s/chunk" ]; do\n  cat "%s/chunk" >>"${last#file:}"; sleep 0.01\ndone\n' \
    "$work" "$work" "$work" >fake/slow
  chmod +x fake/slow
  for size in 1280x720 320x180; do
    PATH="$work/fake:$PATH" "$render" --size $size --frames 300:323 --out fast.mp4 --force 2>err
    cp fake/ffmpeg fake/keeping; cp fake/slow fake/ffmpeg
    PATH="$work/fake:$PATH" "$render" --size $size --frames 300:323 --out slow.mp4 --force 2>>err
    cp fake/keeping fake/ffmpeg
    check "a slow encoder, $size: the frames as made ($(head -c 200 err))" \
      '[ -s fast.mp4 ] && [ "$(stat -c %s fast.mp4)" = $((${size/x/*} * 3 / 2 * 24)) ] && cmp -s fast.mp4 slow.mp4'
  done
  rm -f fast.mp4 slow.mp4
fi

# Standard input that never ends: Ctrl+C still stops the run waiting for it.
mkfifo silent.fifo
exec 7<>silent.fifo  # held open: the renderer's reads wait and never see an end
"$render" --text - --out silent.png <silent.fifo 2>err & pid=$!
await "$wait_s" "the renderer waiting for its text" '[ "$(awk "{print \$3}" /proc/$pid/stat 2>/dev/null)" = S ]'
kill -INT $pid
wait $pid; status=$?
exec 7>&-
check "a silent standard input, then Ctrl+C: interrupted ($(head -c 200 err))" \
  '[ $status = 130 ] && grep -q "interrupted; nothing was written" err && [ ! -e silent.png ]'

# Interrupted before anything is written (while a long text is laid out): the run ends at
# once, saying so; the picture and the scene it was to replace stay as they were.
mkdir early
python3 -c "import sys; sys.stdout.write(('a line of plain words to lay out\n' * 32768)[:1048576])" >early/long.txt
for signal in INT TERM HUP; do
  printf 'my picture\n' >early/o.png; printf 'my scene\n' >early/o.trelvin.json
  rm -f early.fifo; mkfifo early.fifo
  "$render" --size 3840x2160 --text - --out early/o.png --save-scene early/o.trelvin.json --force \
    <early.fifo >/dev/null 2>err & pid=$!
  cat early/long.txt >early.fifo  # returns once the renderer has read it all
  kill -$signal $pid
  wait $pid; status=$?
  check "SIG$signal while the text is laid out: interrupted ($status, $(head -c 200 err))" \
    '[ $status = 130 ] && [ "$(cat err)" = "trelvin-render: interrupted; nothing was written" ]'
  check "SIG$signal while the text is laid out: the old files kept, nothing left" \
    '[ "$(cat early/o.png)" = "my picture" ] && [ "$(cat early/o.trelvin.json)" = "my scene" ] &&
     holds_only early long.txt o.png o.trelvin.json'
done

# Files that appear at a name while the run renders are never replaced, --force or not:
# the output's and the captions' (--force replaces only what was there when it began).
mkdir appear
for forced in "" "--force"; do
  rm -f appear/*
  "$render" --size 640x360 --speed 0.5 --out appear/o.gif --subtitles appear/o.srt $forced >/dev/null 2>appear.err & pid=$!
  await "$wait_s" "the run's scratch file" '[ -n "$(ls -A appear/.o.gif.trelvin-* 2>/dev/null)" ]'
  printf 'captions of my own\n' >appear/o.srt
  wait $pid; status=$?
  check "captions that appear during the run ${forced:-without --force}: refused, kept" \
    '[ $status = 2 ] && grep -q "appeared while rendering" appear.err && [ "$(cat appear/o.srt)" = "captions of my own" ]'
  check "captions that appear during the run ${forced:-without --force}: no GIF without them" '[ ! -e appear/o.gif ]'
done

# A folder swapped during the run (moved away, a link to another put in its place) never
# sends the output into the other folder: it lands in the folder where the run began.
for row in "o.gif|" "seq/|" "o.mp4|--subtitles"; do
  IFS='|' read -r out captions <<<"$row"
  case $out in *.mp4) command -v ffmpeg >/dev/null || continue ;; esac
  rm -rf sub sub.moved elsewhere; mkdir sub elsewhere
  extra=()
  [ -n "$captions" ] && extra=(--subtitles sub/o.srt)
  "$render" --size 640x360 --speed 0.5 --out "sub/$out" "${extra[@]}" >/dev/null 2>swap.err & pid=$!
  await "$wait_s" "the run's scratch in sub/" '[ -n "$(ls -A sub 2>/dev/null)" ]'
  mv sub sub.moved && ln -s elsewhere sub
  wait $pid; status=$?
  check "folder swapped during a run to sub/$out ${captions:+with captions}: written where it began ($status, $(head -c 160 swap.err))" \
    '[ $status = 0 ] && [ -e "sub.moved/${out%/}" ] && { [ -z "$captions" ] || [ -s sub.moved/o.srt ]; }'
  check "folder swapped during a run to sub/$out: nothing in the other folder" '[ -z "$(ls -A elsewhere)" ]'
  check "folder swapped during a run to sub/$out: no scratch left" '[ -z "$(ls -A sub.moved | grep trelvin)" ]'
done
rm -rf sub sub.moved elsewhere

# A sequence killed half-way: the next run to it removes the scratch folder; one that is
# still running is left alone.
mkdir killed
"$render" --size 1280x720 --out killed/seq/ 2>/dev/null & pid=$!
await "$wait_s" "a scratch folder with frames" '[ -n "$(ls -A killed/.seq.trelvin-* 2>/dev/null)" ]'
"$render" "${small[@]}" --frames 1:2 --out killed/other/ 2>/dev/null
check "a live run's scratch folder is left alone" '[ -n "$(ls -d killed/.seq.trelvin-* 2>/dev/null)" ]'
kill -KILL $pid
wait $pid 2>/dev/null
"$render" "${small[@]}" --frames 1:2 --out killed/seq/ 2>err; status=$?
check "killed sequence: the next run removes its scratch folder and says so" \
  '[ $status = 0 ] && grep -q "removed 1 scratch file" err && holds_only killed seq other'

# Leftovers are recognised by their exact form: a sequence that a dead run had moved aside
# goes back when nothing took its place, and only its frames go when something did; a
# file that merely looks alike stays.
mkdir aside
dead=999999999
mkdir aside/.back.trelvin-$dead-abcdef.old aside/.kept.trelvin-$dead-abcdef.old aside/kept
cp bg.png aside/.back.trelvin-$dead-abcdef.old/frame-00001.png
cp bg.png aside/.kept.trelvin-$dead-abcdef.old/frame-00001.png
printf 'mine\n' >aside/.kept.trelvin-$dead-abcdef.old/notes.txt
printf 'mine\n' >aside/.back.trelvin-$dead-notmine.txt
"$render" "${small[@]}" --frames 1:2 --out aside/back/ 2>err; status=$?
check "a sequence moved aside by a dead run is put back, and the new run is refused there" \
  '[ $status = 2 ] && [ -f aside/back/frame-00001.png ] && grep -q "is not empty" err'
"$render" "${small[@]}" --frames 1:2 --out aside/kept/ --force 2>/dev/null
check "what a dead run moved aside loses only its frames" \
  '[ -f aside/.kept.trelvin-$dead-abcdef.old/notes.txt ] && [ ! -e aside/.kept.trelvin-$dead-abcdef.old/frame-00001.png ]'
check "a file that only looks like a scratch file stays" '[ -f aside/.back.trelvin-$dead-notmine.txt ]'
rm -rf aside

# --- Two runs to one new file: one wins, the other says so; never both.
for try in 1 2 3 4 5; do
  "$render" --frame 40 --out race.png 2>err1 & one=$!
  "$render" --frame 80 --out race.png 2>err2 & two=$!
  wait $one; s1=$?
  wait $two; s2=$?
  check "two runs to one PNG, try $try: exactly one wrote it ($s1, $s2)" \
    '[ $((s1 == 0)) -ne $((s2 == 0)) ] && [ $((s1 + s2)) = 2 ]'
  rm -f race.png
done

# --- --force keeps what the user set: a private file stays private, and so does a folder.
"$render" --frame 3 --out private.png
chmod 600 private.png
"$render" --frame 4 --out private.png --force
check "--force keeps a file's mode ($(stat -c %a private.png))" '[ "$(stat -c %a private.png)" = 600 ]'
chmod 700 seq
"$render" "${small[@]}" --frames 1:2 --out seq/ --force 2>/dev/null
check "--force keeps a folder's mode ($(stat -c %a seq))" '[ "$(stat -c %a seq)" = 700 ]'
# --- Pictures that cannot be drawn: each refused in one line that says what is wrong with
# it (and never with the decoder's own complaint beside it), nothing written. One row each:
# FILE WORDS.
if command -v convert >/dev/null; then
  mkdir pictures
  convert -size 200x100 gradient:red-blue pictures/whole.png
  for ext in jpg bmp ppm xpm gif; do convert pictures/whole.png "pictures/whole.$ext"; done
  for ext in png jpg bmp ppm; do head -c 300 "pictures/whole.$ext" >"pictures/cut.$ext"; done
  head -c 400 pictures/whole.xpm >pictures/cut.xpm
  cp pictures/whole.png pictures/damaged.png
  printf '\001' | dd of=pictures/damaged.png bs=1 seek=60 conv=notrunc status=none
  printf 'P6\n60000 60000\n255\n' >pictures/huge.ppm
  python3 -c "
import struct, zlib
def chunk(kind, data): return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
open('pictures/huge.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 50000, 50000, 8, 2, 0, 0, 0))
  + chunk(b'IDAT', zlib.compress(bytes(150001 * 64))) + chunk(b'IEND', b''))"
  printf 'a letter, not a picture\n' >pictures/words.png
  while IFS='|' read -r file words; do
    "$render" --size 96x64 --picture "pictures/$file" --position 40 --out drawn.png 2>err; status=$?
    refused "picture $file" $status err
    check "picture $file: says it is $words ($(head -c 160 err))" 'grep -q "$words" err && [ ! -e drawn.png ]'
  done <<'ROWS'
cut.png|cut short
cut.jpg|cut short
cut.bmp|cut short
cut.ppm|cut short
cut.xpm|cannot be decoded
damaged.png|damaged
huge.png|of 50000x50000 pixels
huge.ppm|of 60000x60000 pixels
words.png|in no picture format
ROWS
  for ext in png jpg bmp ppm xpm gif; do
    "$render" --size 96x64 --picture "pictures/whole.$ext" --position 40 --out drawn.png 2>err; status=$?
    check "picture whole.$ext: drawn" '[ $status = 0 ] && [ -s drawn.png ] && [ ! -s err ]'
    rm -f drawn.png
  done
  rm -rf pictures
fi

# --- The shell's limits: a file size, open files and an address space too small for the
# run are each refused with the limit named, the old file kept and nothing left; a run that
# fits in a small address space (a 4K picture, its background scaled on many threads)
# finishes instead of hanging. One row each: LIMIT OUTPUT SIZE EXPECTED-EXIT WORDS.
mkdir limits
# AddressSanitizer reserves terabytes of addresses for its shadow: no address-space limit
# can be tried under it.
sanitized=0
ldd "$render" 2>/dev/null | grep -q libasan && sanitized=1
while IFS='|' read -r limit out size expected words; do
  [ "$sanitized" = 1 ] && [ "${limit#-v}" != "$limit" ] && continue
  printf 'mine\n' >"limits/$out"
  # shellcheck disable=SC2086
  (ulimit $limit && exec timeout -s KILL 300 "$render" --size "$size" --position 40 \
     --out "limits/$out" --force) >/dev/null 2>err; status=$?
  if [ "$expected" = 2 ]; then
    refused "ulimit $limit, $out at $size" $status err
    check "ulimit $limit, $out: says why ($(head -c 200 err))" 'grep -q -- "$words" err'
    check "ulimit $limit, $out: the old file kept, nothing left ($(ls -A limits | tr "\n" " "))" \
      '[ "$(cat "limits/$out")" = mine ] && holds_only limits "$out"'
  else
    check "ulimit $limit, $out at $size: written ($status, $(head -c 200 err))" \
      '[ $status = 0 ] && [ "$(head -c 4 "limits/$out" | od -An -tx1 | tr -d " ")" = 89504e47 ] && holds_only limits "$out"'
  fi
  rm -f "limits/$out"
done <<'ROWS'
-f 100|f.png|1920x1080|2|File too large
-n 8|n.png|96x64|2|ulimit -n
-v 400000|v.png|3840x2160|0|
ROWS
if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  while IFS='|' read -r limit out size words; do
    [ "$sanitized" = 1 ] && [ "${limit#-v}" != "$limit" ] && continue
    printf 'mine\n' >"limits/$out"
    # shellcheck disable=SC2086
    (ulimit $limit && exec timeout -s KILL 300 "$render" --size "$size" --frames 1:30 --out "limits/$out" --force) \
      >/dev/null 2>err; status=$?
    refused "ulimit $limit, $out at $size" $status err
    check "ulimit $limit, $out: says why ($(head -c 200 err))" 'grep -q -- "$words" err'
    check "ulimit $limit, $out: the old file kept, nothing left ($(ls -A limits | tr "\n" " "))" \
      '[ "$(cat "limits/$out")" = mine ] && holds_only limits "$out"'
    rm -f "limits/$out"
  done <<'ROWS'
-f 20|f.mp4|1280x720|f.mp4
-v 400000|v.mp4|1920x1080|ffmpeg could not write
ROWS
fi
rm -rf limits

check "nothing hidden left in the test folder" '[ -z "$(ls -A | grep "^\.")" ]'

finish "fault cases passed"
