#!/usr/bin/env bash
# A video as the picture: each frame of an export shows the video's frame of its moment,
# held on the last or looped, in PNG sequences and in a video made from them (read back
# with ffmpeg); a file that is no video is refused before anything is written.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8
render=$(realpath "${1:?usage: video_picture_test.sh PATH_TO_TRELVIN_RENDER}")
source "$(dirname "$0")/../check.sh"
skip_without ffmpeg ffprobe convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Two seconds at 30 frames a second, frame N grey at 7·N (wrapping past 255), lossless:
# a frame's grey says which it is.
ffmpeg -v error -f lavfi -i "color=c=black:s=160x120:r=30:d=2,format=gray,geq=lum='N*7'" -c:v libx264 -qp 0 \
  -pix_fmt yuv444p clip.mp4
printf 'A line to draw over the picture\nand another below it\n' >text.txt
common=(--text text.txt --picture clip.mp4 --size 320x180)

# grey FILE: the grey of the frame's top left corner, away from the text.
grey() { convert "$1" -crop 8x8+4+4 +repage -colorspace gray -format '%[fx:round(255*mean)]' info:; }
# near A B: within two code values (a video's colours are converted twice).
near() { [ $(( $1 > $2 ? $1 - $2 : $2 - $1 )) -le 2 ]; }
# expected_at N RATE LOOP: the clip's grey at the start of the export's Nth frame.
expected_at() {
  local index=$(( ($1 - 1) * 30 / $2 ))
  if [ "$3" = loop ]; then index=$(( index % 60 )); elif [ $index -gt 59 ]; then index=59; fi
  echo $(( index * 7 % 256 ))
}
# frames_match DIR FIRST LAST RATE LOOP: every frame of a sequence shows the clip's frame of its moment.
frames_match() {
  local n wrong=""
  for n in $(seq "$2" "$3"); do
    near "$(grey "$(printf '%s/frame-%05d.png' "$1" "$n")")" "$(expected_at "$n" "$4" "$5")" || wrong+=" $n"
  done
  [ -z "$wrong" ] || { echo "frames showing another moment:$wrong"; return 1; }
}

# --- Held on its last frame: 15 frames a second, past the clip's two seconds.
"$render" "${common[@]}" --fps 15 --frames 1:40 --out held/ 2>err
check "a sequence at 15 fps shows every second frame of the clip, then holds its last ($(head -c 200 err))" \
  'frames_match held 1 40 15 hold'
# --- Looped, from a part of the pass: the clip again from its start after two seconds.
"$render" "${common[@]}" --picture-loop --fps 15 --frames 25:45 --out looped/ 2>err
check "--picture-loop from frame 25: the clip again after its end ($(head -c 200 err))" 'frames_match looped 25 45 15 loop'

# --- A video made over it: its frames, decoded by ffmpeg, move with the clip.
"$render" "${common[@]}" --fps 30 --frames 1:80 --out over.mp4 2>err
wrong=""
for n in 1 2 30 59 60 80; do
  ffmpeg -v error -y -i over.mp4 -vf "select=eq(n\\,$((n - 1)))" -frames:v 1 frame.png
  near "$(grey frame.png)" "$(expected_at "$n" 30 hold)" || wrong+=" $n:$(grey frame.png)"
done
check "an MP4 over the clip shows its frames at their moments (wrong:$wrong)" '[ -z "$wrong" ]'

# --- A video shorter than its file says (a sound track that runs on): held on its last
# frame, from a part of the pass that starts beyond it too.
ffmpeg -v error -f lavfi -i "color=c=black:s=160x120:r=30:d=1,format=gray,geq=lum='N*7'" \
  -f lavfi -i "sine=frequency=440:duration=3" -map 0:v -map 1:a -c:v libx264 -qp 0 -pix_fmt yuv444p -c:a aac runs-on.mp4
last=$(( 29 * 7 % 256 ))
"$render" --text text.txt --picture runs-on.mp4 --size 320x180 --fps 10 --frames 20:26 --out beyond/ 2>err
wrong=""
for n in $(seq 20 26); do near "$(grey "$(printf 'beyond/frame-%05d.png' "$n")")" "$last" || wrong+=" $n"; done
check "past the end of a video its file outlasts: its last frame held (wrong:$wrong; $(head -c 160 err))" \
  '[ -z "$wrong" ] && [ -e beyond/frame-00026.png ]'

# --- Refused at once, nothing written: a .mp4 that is no video, and a list that would
# read other files.
echo "not a video" >fake.mp4
printf 'ffconcat version 1.0\nfile clip.mp4\n' >list.mov
for bad in fake.mp4 list.mov missing.mkv; do
  "$render" --text text.txt --picture "$bad" --out "out-$bad.gif" 2>err; status=$?
  check "--picture $bad: refused in one line ($(cat err))" \
    '[ $status = 2 ] && [ "$(said_lines err)" = 1 ] && grep -q "$bad" err && [ ! -e "out-$bad.gif" ]'
done

finish "a video as the picture plays with the export"
