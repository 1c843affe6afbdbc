#!/usr/bin/env bash
# trelvin-render from the outside: every kind of output, its errors, and interruption.
set -u
render=$(realpath "${1:?usage: cli_test.sh PATH_TO_TRELVIN_RENDER}")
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
# Decoded by ffmpeg, the GIF's frames are the pass's PNGs within the palette's error, and
# its one palette keeps the unchanging corner the same in every frame (a palette per
# frame changes it in almost every frame at this size).
if command -v ffmpeg >/dev/null; then
  mkdir "$work/gif-decoded"
  gif=(--size 320x180 --speed 2)
  "$render" "${gif[@]}" --out "$work/soft.gif" 2>"$work/err"
  "$render" "${gif[@]}" --out "$work/soft-png/" 2>"$work/err"
  ffmpeg -v error -i "$work/soft.gif" -vsync 0 "$work/gif-decoded/frame-%05d.png"
  gif_error=$(compare -metric RMSE "$work/soft-png/frame-00100.png" "$work/gif-decoded/frame-00100.png" null: 2>&1 |
    awk '{print $1 / 257}')
  check "gif: decoded, within $gif_error of 255 of the true frame" 'awk "BEGIN{exit !($gif_error < 4)}"'
  corners=$(for f in "$work"/gif-decoded/*.png; do convert "$f" -crop 64x48+0+0 -format '%#' info:; echo; done | sort -u | wc -l)
check "gif: the background's corner never changes ($corners distinct)" '[ "$corners" = 1 ]'
fi
if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  "$render" "${small[@]}" --out "$work/pass.mp4" 2>"$work/err"; status=$?
  check "mp4: exit 0" '[ $status = 0 ]'
  probe=$(ffprobe -v error -count_frames -show_entries stream=nb_read_frames,r_frame_rate -of csv=p=0 "$work/pass.mp4")
  at30=$("$render" "${small[@]}" --count-frames --fps 30)
  check "mp4: 30 frames a second, $at30 of them ($probe)" '[ "$probe" = "30/1,$at30" ]'
  check "mp4: readable by others, as files usually are" '[ -r "$work/pass.mp4" ] && [ "$(stat -c %a "$work/pass.mp4")" != 600 ]'
  # Odd sides: refused before anything is drawn, with the sizes the format takes, where
  # the video cannot have them; asked for, made even and said, as ffprobe reads it.
  while IFS='|' read -r out size sides says; do
    rm -f "$work/odd-out.$out"
    "$render" --size "$size" --speed 5 --frames 1:3 --out "$work/odd-out.$out" 2>"$work/err"; status=$?
    if [ -n "$sides" ]; then
      made=$(ffprobe -v error -show_entries stream=width,height -of csv=p=0 "$work/odd-out.$out")
      check "$size .$out: made at $made" '[ $status = 0 ] && [ "$made" = "$sides" ] && { [ -z "$says" ] || grep -q -- "$says" "$work/err"; }'
    else
      check "$size .$out: refused ($(head -c 160 "$work/err")), nothing written" \
        '[ $status = 2 ] && grep -q -- "$says" "$work/err" && [ ! -e "$work/odd-out.$out" ]'
    fi
  done <<'ROWS'
mp4|95x63||takes an even width and height, such as 94x62 or 96x64
webm|641x360||such as 640x360 or 642x360 (or --pad-to-even, which draws the last column twice)
mov|95x63||a .mov video takes an even width, such as 94x63 or 96x63
mov|96x63|96,63|
ROWS
  for out in mp4 mov; do
    "$render" --size 95x63 --speed 5 --frames 1:3 --pad-to-even --out "$work/odd.$out" 2>"$work/err"; status=$?
    sides=$(ffprobe -v error -show_entries stream=width,height -of csv=p=0 "$work/odd.$out")
    want=96,64; [ $out = mov ] && want=96,63
    check "--pad-to-even: 95x63 .$out made $sides, and said" \
      '[ $status = 0 ] && [ "$sides" = $want ] && grep -q "the video is ${want/,/x}, not 95x63" "$work/err"'
  done
  # The column added is a copy of the last: the two right-hand columns of a frame agree.
  ffmpeg -v error -i "$work/odd.mov" -frames:v 1 -pix_fmt rgb24 "$work/odd-mov.png"
  convert "$work/odd-mov.png" -crop 1x63+94+0 +repage "$work/column-94.png"
  convert "$work/odd-mov.png" -crop 1x63+95+0 +repage "$work/column-95.png"
  differ=$(compare -metric AE -fuzz 2% "$work/column-94.png" "$work/column-95.png" null: 2>&1)
  check "--pad-to-even .mov: the last column is the one before it again ($differ pixels differ)" '[ "$differ" = 0 ]'
  "$render" --speed 5 --frames 1:3 --out "$work/default.mp4" 2>"$work/err"; status=$?
  sides=$(ffprobe -v error -show_entries stream=width,height -of csv=p=0 "$work/default.mp4")
  check "no --size: the demo's frame made even ($sides), and its size said" \
    '[ $status = 0 ] && [ "$sides" = 384,262 ] && grep -q "without --size a video has the demo.s frame, 384x261" "$work/err"'
  # Rates as video tools write them, in the file as exact fractions.
  while IFS='|' read -r given written; do
    rm -f "$work/rate.mp4"
    "$render" --size 96x64 --speed 5 --frames 1:3 --fps "$given" --out "$work/rate.mp4" 2>/dev/null
    rate=$(ffprobe -v error -show_entries stream=r_frame_rate -of csv=p=0 "$work/rate.mp4")
    check "--fps $given: written $written ($rate)" '[ "$rate" = "$written" ]'
  done <<'ROWS'
29.97|30000/1001
30000/1001|30000/1001
23.976|24000/1001
59.94|60000/1001
25/2|25/2
24|24/1
ROWS
  "$render" "${small[@]}" --audio-offset 0.5 --out "$work/offset.mp4" 2>"$work/err"; status=$?
  check "--audio-offset without a sound: refused, nothing written" \
    '[ $status = 2 ] && grep -q "no sound is given" "$work/err" && [ ! -e "$work/offset.mp4" ]'
  "$render" --size 96x64 --duration 4 --hold 1 --fade-out 0.5 --out "$work/timed.mp4" >"$work/said" 2>"$work/err"; status=$?
  length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/timed.mp4")
  check "duration: 4 s within one frame at 30 fps ($length), the speed said" \
    '[ $status = 0 ] && awk "BEGIN{d=$length-4; if(d<0)d=-d; exit !(d <= 1/30)}" && grep -q -- "--speed" "$work/said"'
  "$render" --size 96x64 --duration 5 --intro "FIRST" --intro-times 0.5,1,0.5 --title "T" --out "$work/opening.mp4" \
    >/dev/null 2>"$work/err"; status=$?
  length=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/opening.mp4")
  check "duration: 5 s with a 2 s intro, within one frame ($length)" \
    '[ $status = 0 ] && awk "BEGIN{d=$length-5; if(d<0)d=-d; exit !(d <= 1/30)}"'
  last=$(ffmpeg -v error -sseof -0.05 -i "$work/timed.mp4" -frames:v 1 -f image2 -c:v png - | convert - -format '%[fx:maxima]' info:)
  check "fade-out: the last frame is black ($last)" 'awk "BEGIN{exit !($last < 0.05)}"'
  # Sound: the track is there, starts at its offset, and --duration audio fits the pass
  # to it; a missing or unreadable sound is refused before anything is written.
  ffmpeg -v error -f lavfi -i sine=frequency=440:duration=3 "$work/tone.wav"
  "$render" --size 96x64 --speed 5 --audio "$work/tone.wav" --audio-offset 0.5 --out "$work/sound.mp4" 2>"$work/err"
  start=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,start_time -of csv=p=0 "$work/sound.mp4")
  check "audio: an AAC track from about 0.5 s ($start)" \
    'awk -F, "BEGIN{}{exit !(\$1==\"aac\" && \$2>0.45 && \$2<0.55)}" <<<"$start"'
  # The sound fades in from where it starts and out with the picture, at its gain:
  # loudness (RMS, dB) over its first, middle and last half seconds, as ffmpeg measures it.
  ffmpeg -v error -f lavfi -i sine=frequency=440:duration=5 "$work/tone-5s.wav"
  "$render" --size 96x64 --duration 4 --fade-out 1 --audio "$work/tone-5s.wav" --audio-fade-in 1 --audio-volume -6 \
    --out "$work/faded.mp4" >/dev/null 2>"$work/err"; status=$?
  level() {
    ffmpeg -v error -i "$1" -af "atrim=$2:$3,astats=metadata=1:reset=0,ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" \
      -f null - 2>/dev/null | tail -n 1 | cut -d= -f2
  }
  plain=$(level "$work/tone-5s.wav" 0 5) first=$(level "$work/faded.mp4" 0 0.5) middle=$(level "$work/faded.mp4" 1.5 2.5)
  last=$(level "$work/faded.mp4" 3.5 4)
  check "audio: faded in and out, 6 dB quieter between (source $plain, then $first, $middle, $last dB)" \
    '[ $status = 0 ] && awk "BEGIN{exit !($middle < $plain - 5 && $middle > $plain - 7 && $first < $middle - 6 && $last < $middle - 6)}"'
  "$render" --size 96x64 --audio "$work/tone.wav" --duration audio --out "$work/fitted.webm" >/dev/null 2>"$work/err"
  fitted=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/fitted.webm")
  check "audio: --duration audio lasts the sound's 3 s within a frame ($fitted), with Opus" \
    'awk "BEGIN{d=$fitted-3; if(d<0)d=-d; exit !(d <= 1/30+0.01)}" &&
     [ "$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$work/fitted.webm")" = opus ]'
  # A scene's sound still fits the pass, and is left out of what cannot carry it.
  "$render" --size 96x64 --fps 30 --audio "$work/tone.wav" --duration audio --save-scene "$work/sound.json" >/dev/null
  counted=$("$render" --scene "$work/sound.json" --count-frames | tail -n 1)
  "$render" --scene "$work/sound.json" --out "$work/scene-sound.gif" >/dev/null 2>"$work/err"; status=$?
  check "audio: a scene's sound sets the length ($counted frames for 3 s) and a GIF is made without it" \
    '[ "$counted" = 90 ] && [ $status = 0 ] && [ -s "$work/scene-sound.gif" ]'
  for bad in "$work/missing.wav" "$work/one.png"; do
    "$render" --size 96x64 --audio "$bad" --out "$work/badsound.mp4" 2>"$work/err"; status=$?
    check "audio: $(basename "$bad") refused, nothing written" '[ $status = 2 ] && [ ! -e "$work/badsound.mp4" ]'
  done
  # Transparent video as clean as the picture: at each text edge, the text's colour
  # (FFFF00) within a few code values; where the picture is clear, no faint pixels.
  "$render" --size 320x180 --picture none --position 30 --out "$work/edge.png" >/dev/null 2>&1
  ffmpeg -v error -i "$work/edge.png" -f rawvideo -pix_fmt rgba "$work/edge.rgba"
  for container in mov webm; do
    "$render" --size 320x180 --picture none --position 30 --out "$work/edge.$container" 2>/dev/null
    decoder=(); [ "$container" = webm ] && decoder=(-c:v libvpx-vp9)
    ffmpeg -v error "${decoder[@]}" -i "$work/edge.$container" -frames:v 1 -f rawvideo -pix_fmt rgba "$work/edge-$container.rgba"
    read -r faint red green blue < <(python3 -c "
import sys
t = open(sys.argv[1], 'rb').read(); d = open(sys.argv[2], 'rb').read()
faint = edges = 0; sums = [0, 0, 0]
for i in range(3, len(t), 4):
    faint += t[i] == 0 and d[i] > 0
    if 20 < t[i] < 235:
        edges += 1
        for c in range(3): sums[c] += d[i - 3 + c]
print(faint, *[round(s / max(edges, 1)) for s in sums])" "$work/edge.rgba" "$work/edge-$container.rgba")
    check "alpha $container: edges in the text's colour ($red,$green,$blue), $faint faint pixels where it is clear" \
      '[ "$faint" -le 20 ] && [ "$red" -ge 250 ] && [ "$green" -ge 250 ] && [ "$blue" -le 5 ]'
  done
  # Transparent video: ProRes 4444 and VP9 keep the alpha, and a frame composited over a
  # chequerboard shows the board around the text, as the transparent PNG does.
  "$render" --size 96x64 --picture none --position 30 --out "$work/alpha.png" >/dev/null 2>&1
  convert -size 96x64 pattern:checkerboard "$work/alpha.png" -composite "$work/board-png.png"
  for container in mov webm; do
    "$render" --size 96x64 --picture none --position 30 --out "$work/alpha.$container" 2>"$work/err"; status=$?
    decoder=(); [ "$container" = webm ] && decoder=(-c:v libvpx-vp9)
    ffmpeg -v error "${decoder[@]}" -i "$work/alpha.$container" -frames:v 1 -pix_fmt rgba "$work/alpha-$container.png"
    convert -size 96x64 pattern:checkerboard "$work/alpha-$container.png" -composite "$work/board-$container.png"
    differ=$(compare -metric AE -fuzz 12% "$work/board-png.png" "$work/board-$container.png" null: 2>&1)
    check "alpha $container: exit 0, the composite matches the PNG's ($differ pixels off)" \
      '[ $status = 0 ] && [ "$differ" -lt 150 ]'
  done
  check "alpha mov: ProRes 4444 with alpha, tagged BT.709" \
    'ffprobe -v error -show_entries stream=codec_name,pix_fmt,color_space,color_primaries,color_transfer -of csv=p=0 "$work/alpha.mov" | grep -q "^prores,yuva444p[0-9a-z]*,bt709,bt709,bt709"'
  check "alpha webm: VP9 with alpha" \
    'ffprobe -v error -show_entries stream_tags=alpha_mode -of csv=p=0 "$work/alpha.webm" | grep -q 1'
  corner=$(convert "$work/board-mov.png" -format "%[pixel:p{0,0}]" info:)
  board=$(convert -size 96x64 pattern:checkerboard -format "%[pixel:p{0,0}]" info:)
  check "alpha: the board shows in the corner ($corner)" '[ "$corner" = "$board" ]'
else
  echo "skip: ffmpeg is not installed"
fi
# Captions: the text's words a caption at a time, a paragraph starting a new one, in
# order; an existing caption file is refused without --force.
printf 'First line of the tale\nSecond line\n\nA third after a gap\n' >"$work/tale.txt"
"$render" --text "$work/tale.txt" --size 160x90 --speed 3 --fps 30 --out "$work/tale.gif" --subtitles "$work/tale.srt" \
  2>"$work/err"; status=$?
starts=$(grep -- '-->' "$work/tale.srt" | cut -c1-12 | tr , .)
check "subtitles: a cue for each paragraph, starts in order" \
  '[ $status = 0 ] && [ "$(echo "$starts" | wc -l)" = 2 ] && [ "$starts" = "$(echo "$starts" | sort)" ]'
check "subtitles: the text's own words" \
  'grep -q "^First line of the tale Second line$" "$work/tale.srt" && grep -q "^A third after a gap$" "$work/tale.srt"'
"$render" --text "$work/tale.txt" --size 160x90 --position 30 --out "$work/tale2.png" --subtitles "$work/tale.srt" \
  2>"$work/err"; status=$?
check "subtitles: an existing file is kept" '[ $status = 2 ] && [ ! -e "$work/tale2.png" ]'
# A whole opening's captions, as a player reads them: never two at once, each at most two
# lines of at most 42 characters and on screen 5/6 s to 7 s, the intro, title and heading
# first.
printf '%s\n' "Long before the harbour lights were built," "the keepers of the northern cape" \
  "wrote every ship that passed into a book" "bound in grey canvas and salt." "" \
  "The book grew heavy with the years," "and when the last keeper left the cape" \
  "she carried it down the cliff path" "in both arms, one careful step at a time." >"$work/story.txt"
"$render" --text "$work/story.txt" --size 96x54 --fps 30 --intro "Some words first" --title "THE GREY BOOK" \
  --heading "Part One" --out "$work/story.gif" --subtitles "$work/story.srt" 2>"$work/err"; status=$?
caption_faults=$(awk -v RS= -F'\n' '
  function seconds(t, p) { split(t, p, /[:,]/); return p[1] * 3600 + p[2] * 60 + p[3] + p[4] / 1000 }
  { split($2, times, " --> "); start = seconds(times[1]); end = seconds(times[2])
    if (start < last_end - 0.0005) print "cue " NR " overlaps the one before"
    if (end - start < 5 / 6 - 0.002 || end - start > 7.0005) print "cue " NR " lasts " end - start " s"
    if (NF > 4) print "cue " NR " has " NF - 2 " lines"
    for (i = 3; i <= NF; ++i) if (length($i) > 42) print "cue " NR " has a line of " length($i)
    last_end = end }' "$work/story.srt")
check "captions: one at a time, two lines of 42 at most, 5/6 s to 7 s each${caption_faults:+ ($caption_faults)}" \
  '[ $status = 0 ] && [ -z "$caption_faults" ]'
check "captions: the intro, the title and the heading first, each alone" \
  '[ "$(awk -v RS= -F"\n" "NR <= 3 { print \$3 }" "$work/story.srt" | tr "\n" "|")" = "Some words first|THE GREY BOOK|Part One|" ]'
# As a player shows them (ffmpeg's subtitles filter, libass), four times a second over
# the whole opening: never more than two lines of words at once.
if command -v ffmpeg >/dev/null && ffmpeg -hide_banner -filters 2>/dev/null | grep -q " subtitles "; then
  length=$(awk -F' --> ' '/-->/ { end = $2 } END { split(end, p, /[:,]/); print p[1] * 3600 + p[2] * 60 + p[3] + 1 }' \
    "$work/story.srt")
  mkdir "$work/shown"
  ffmpeg -v error -f lavfi -i "color=black:s=640x360:d=$length:r=4" -vf "subtitles=$work/story.srt" \
    -fps_mode passthrough "$work/shown/f%04d.png"
  most=0
  for shown in "$work"/shown/f*.png; do
    # Bands of rows with ink, each a line of words.
    lines=$(convert "$shown" -colorspace gray -threshold 50% -resize '1x360!' -depth 16 txt:- |
      awk -F'[(,)]' 'NR > 1 { on = $4 + 0 > 0; if (on && !was) ++bands; was = on } END { print bands + 0 }')
    [ "$lines" -gt "$most" ] && most=$lines
  done
  check "captions as a player shows them: at most two lines at any moment ($most)" '[ "$most" = 2 ]'
fi
at24=$("$render" --count-frames --fps 24); at60=$("$render" --count-frames --fps 60)
check "frame rate: a pass lasts as long at 60 as at 24 fps ($at60 and $at24 frames)" \
  'awk "BEGIN{d=$at60/60-$at24/24; if(d<0)d=-d; exit !(d <= 1/24)}"'
"$render" --size 96x64 --fps 30 --duration 3 --out "$work/thirty.gif" >/dev/null 2>"$work/err"
played=$(identify -format "%T\n" "$work/thirty.gif" | awk '{s += $1} END {print s / 100}')
check "gif at 30 fps: plays its 3 s ($played s), timed at the rate it plays" \
  'awk "BEGIN{d=$played-3; if(d<0)d=-d; exit !(d <= 0.04)}"'
"$render" --size 96x64 --speed 20 --fps 50 --out "$work/fifty.gif" 2>"$work/err"
check "gif at 50 fps: 2 cs a frame" '[ "$(identify -format "%T\n" "$work/fifty.gif" | sort -u)" = 2 ]'
PATH=/nonexistent "$render" --position 40 --out "$work/none.mp4" 2>"$work/err"; status=$?
check "no ffmpeg: exit 2, the missing program named, no file" \
  '[ $status = 2 ] && grep -q ffmpeg "$work/err" && [ ! -e "$work/none.mp4" ]'

# Failures overwrite nothing and leave nothing.
echo keep >"$work/keep.png"
"$render" --picture "$work/missing.jpg" --out "$work/keep.png" --force 2>"$work/err"; status=$?
check "unreadable picture: exit 2, one line with the reason" \
  '[ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "No such file" "$work/err"'
check "unreadable picture: the old file stays" '[ "$(cat "$work/keep.png")" = keep ]'
"$render" --max-frames 50 --out "$work/long.gif" 2>"$work/err"; status=$?
check "too long a pass: exit 2, the limit named, no file" \
  '[ $status = 2 ] && grep -q "more than 50 frames" "$work/err" && [ ! -e "$work/long.gif" ]'
"$render" --position 5 --out "$work/no/such/dir/x.png" 2>"$work/err"; status=$?
check "unwritable output: exit 2 with the reason" '[ $status = 2 ] && grep -q "cannot write into .*: No such file" "$work/err"'

# Every mistake: exit 2, one line on standard error, nothing written.
printf 'ab\xe0\xe1\n' >"$work/cp1251.txt"
: >"$work/blank.txt"
# Texts longer than a crawl takes: refused with their length, before they are laid out.
head -c 1048577 /dev/zero | tr '\0' 'W' >"$work/toobig.txt"
python3 -c "import json; print(json.dumps({'format': 'trelvin-scene', 'version': 1,
  'headings': {'lines': ['Part %d' % i for i in range(1001)]}}))" >"$work/manyheads.json"
mistakes=(
  "--text $work/toobig.txt"  "--scene $work/manyheads.json"  "--title $(head -c 65537 /dev/zero | tr '\0' T)"
  "--intro $(printf 'a\001b')"  "--heading $(printf 'a\177b')"
  "--angle 100"  "--angle 0"  "--speed 200"  "--speed 0"  "--position -5"  "--position 5000"
  "--size-pt 1001"  "--frame 999999"  "--text $work/cp1251.txt"  "--text $work/blank.txt"
  "--text $work/missing.txt"  "--font Nonexistent-Family-Zz"  "--font $work/missing.ttf"
  "--font $work/cp1251.txt"  "--wrap x"  "--wrap -1"  "--align middle"  "--max-frames 10"
  "--perspective flat"  "--size-pt 20 --wrap width"
)
for mistake in "${mistakes[@]}"; do
  # shellcheck disable=SC2086
  "$render" --size 96x64 $mistake --out "$work/mistake.png" >/dev/null 2>"$work/err"; status=$?
  check "refused: ${mistake:0:80}" \
    '[ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && [ ! -e "$work/mistake.png" ]'
done
grep -q "nearest: " <("$render" --font Nonexistent-Family-Zz --out "$work/x.png" 2>&1) ||
  fail "an unknown family names the nearest installed ones"
grep -q "byte offset 2 (for a Windows-1251 text add --encoding cp1251)" \
  <("$render" --text "$work/cp1251.txt" --out "$work/x.png" 2>&1) || fail "bad UTF-8 names its offset"
"$render" --size 96x64 --text "$work/cp1251.txt" --encoding cp1251 --position 30 --out "$work/cp.png" 2>"$work/err"
check "the same bytes as cp1251: a frame" '[ -s "$work/cp.png" ]'

# Line ends, a byte-order mark and standard input give the same frame.
printf 'First line here\nsecond one\n\nthird after a gap\n' >"$work/lf.txt"
printf 'First line here\r\nsecond one\r\n\r\nthird after a gap' >"$work/crlf.txt"
printf 'First line here\rsecond one\r\rthird after a gap\r' >"$work/cr.txt"
printf '\xef\xbb\xbfFirst line here\nsecond one\n\nthird after a gap\n' >"$work/bom.txt"
for form in lf crlf cr bom; do
  "$render" --size 160x100 --text "$work/$form.txt" --frame 200 --out "$work/ends-$form.png" 2>"$work/err"
done
"$render" --size 160x100 --text - --frame 200 --out "$work/ends-stdin.png" <"$work/lf.txt" 2>"$work/err"
for form in crlf cr bom stdin; do
  check "line ends: $form draws as LF does" 'cmp -s "$work/ends-lf.png" "$work/ends-$form.png"'
done
# Standard input is read until its producer closes it, not only what it wrote first.
(echo "Written first"; sleep 0.3; echo "and written later") | "$render" --text - --save-scene "$work/late.json" 2>"$work/err"
check "standard input: the text written later too" 'grep -q "and written later" "$work/late.json"'
(echo "An intro first"; sleep 0.3; echo "and its end") | "$render" --intro-file - --save-scene "$work/late-intro.json" 2>"$work/err"
check "standard input: the intro written later too" 'grep -q "and its end" "$work/late-intro.json"' 

# A folder at a picture's or a video's name is never written into unless the name ends in
# a slash, with --force or without.
for case in "o.png|" "e.png|--force" "v.mp4|"; do
  name=${case%%|*} flag=${case#*|}
  rm -rf "$work/at-$name" && mkdir "$work/at-$name"
  "$render" --size 96x64 --speed 20 --out "$work/at-$name" $flag >/dev/null 2>"$work/err"; status=$?
  check "a folder at $name $flag: refused, saying how to write into it" '[ $status = 2 ] && grep -q "is a folder, not a file" "$work/err"'
  check "a folder at $name $flag: left empty" '[ -z "$(ls -A "$work/at-$name")" ]'
done

# One PNG without a position: the busiest frame, and where it is.
chosen=$("$render" --size 96x64 --out "$work/busy.png" 2>"$work/err")
check "busiest frame: said where ($chosen)" 'grep -q "the busiest frame is frame [0-9]* of [0-9]*, at --position [0-9.]*" <<<"$chosen"'

# The same composition at every size of one shape: the pass length and the ink of its
# busiest frame.
small_pass=$("$render" --count-frames --size 640x360)
large_pass=$("$render" --count-frames --size 1280x720)
check "scale-free: passes of $small_pass and $large_pass frames agree within 3%" \
  'awk "BEGIN{d=$small_pass-$large_pass; if(d<0)d=-d; exit !(d <= 0.03*$small_pass)}"'
"$render" --size 640x360 --picture none --out "$work/small.png" >/dev/null
"$render" --size 1280x720 --picture none --out "$work/large.png" >/dev/null
small_ink=$(convert "$work/small.png" -alpha extract -format '%[fx:mean]' info:)
large_ink=$(convert "$work/large.png" -alpha extract -format '%[fx:mean]' info:)
check "scale-free: ink shares $small_ink and $large_ink agree within 5%" \
  'awk "BEGIN{d=$small_ink-$large_ink; if(d<0)d=-d; exit !(d <= 0.05*$small_ink)}"'

# No picture: transparent around the text, opaque yellow inside it.
check "transparent: a 32-bit PNG with alpha" '[ "$(identify -format %[channels] "$work/large.png")" = srgba ]'
check "transparent: the corner is clear" '[ "$(convert "$work/large.png" -format "%[pixel:p{0,0}]" info:)" = "srgba(0,0,0,0)" ]'
check "transparent: some text is solid yellow" \
  'convert "$work/large.png" -fill black -fuzz 1% +opaque "srgba(255,255,0,1)" -alpha off -format "%[fx:maxima]" info: | grep -q "^1"'

# Nothing lost: an existing file, a folder in use, and --force.
"$render" --size 96x64 --out "$work/keep.png" 2>"$work/err"; status=$?
check "existing file: refused without --force" '[ $status = 2 ] && grep -q -- "--force" "$work/err" && [ "$(cat "$work/keep.png")" = keep ]'
"$render" --size 96x64 --out "$work/keep.png" --force >/dev/null 2>"$work/err"; status=$?
check "existing file: replaced with --force" '[ $status = 0 ] && [ "$(identify -format %m "$work/keep.png")" = PNG ]'
"$render" "${small[@]}" --out "$work/seq/" 2>"$work/err"; status=$?
check "used folder: refused without --force" '[ $status = 2 ] && [ "$(ls "$work/seq" | wc -l)" = "$frames" ]'
"$render" --size 96x64 --speed 20 --out "$work/seq/" --force 2>"$work/err"; status=$?
shorter=$("$render" --size 96x64 --speed 20 --count-frames)
check "used folder: --force replaces the sequence whole ($shorter frames, none of the old $frames)" \
  '[ $status = 0 ] && [ "$(ls "$work/seq" | wc -l)" = "$shorter" ] && [ "$shorter" -lt "$frames" ]'
check "used folder: no scratch folder left beside it" '[ -z "$(ls -A "$work" | grep trelvin-render)" ]'
check "used folder: the sequence is the user's (not private)" '[ "$(stat -c %a "$work/seq")" != 700 ]'
echo notes >"$work/seq/notes.txt"
"$render" --size 96x64 --out "$work/seq/" --force 2>"$work/err"; status=$?
check "folder with other files: refused even with --force, naming one" \
  '[ $status = 2 ] && grep -q "notes.txt" "$work/err" && [ "$(ls "$work/seq" | wc -l)" = "$((shorter + 1))" ]'
mkdir "$work/home" && echo mine >"$work/home/letter.txt"
"$render" --size 96x64 --out "$work/home/" --force 2>"$work/err"; status=$?
check "a home folder with --force: refused, untouched" '[ $status = 2 ] && [ "$(ls "$work/home")" = letter.txt ]'

# Splitting a pass between jobs and joining the parts: the recipe of docs/user/renderer.md.
if command -v parallel >/dev/null && command -v ffmpeg >/dev/null; then
  opts=(--size 96x64 --speed 5)
  n=$("$render" "${opts[@]}" --count-frames)
  "$render" "${opts[@]}" --out "$work/whole/" 2>"$work/err"
  (cd "$work" && for j in 0 1; do echo "$((j * n / 2 + 1)):$(((j + 1) * n / 2))"; done |
    parallel --will-cite -j 2 "$render" "${opts[@]}" --frames {} --out part-{#}/)
  same=0
  for f in "$work"/whole/frame-*.png; do
    part=$(ls "$work"/part-*/"$(basename "$f")" 2>/dev/null | head -n 1)
    [ -n "$part" ] && cmp -s "$f" "$part" && same=$((same + 1))
  done
  check "split: both parts together are the whole pass, byte for byte ($same of $n)" '[ "$same" = "$n" ]'
  (cd "$work" && for f in part-*/frame-*.png; do echo "file '$f'"; done >frames.txt)
  joined=$(cd "$work" && ffmpeg -v error -f concat -safe 0 -i frames.txt -vf "settb=3/100,setpts=N" -r 100/3 -f framemd5 - |
    grep -v '^#' | cut -d, -f6)
  whole=$(ffmpeg -v error -i "$work/whole/frame-%05d.png" -f framemd5 - | grep -v '^#' | cut -d, -f6)
  check "split: the joined video's frames are the whole run's" '[ -n "$whole" ] && [ "$joined" = "$whole" ]'
else
  echo "skip: GNU parallel or ffmpeg is not installed"
fi

# A scene of format version 1 renders as it did: its odd size made even with a note,
# never refused; saved again, it takes version 2.
if command -v ffmpeg >/dev/null; then
  version1="$(dirname "$0")/scenes/version-1.trelvin.json"
  "$render" --scene "$version1" --frames 1:3 --out "$work/version1.mp4" 2>"$work/err"; status=$?
  check "a version 1 scene at 384x261 exports to .mp4 ($(head -c 120 "$work/err"))" \
    '[ $status = 0 ] && grep -q "the video is 384x262, not 384x261" "$work/err"'
  "$render" --scene "$version1" --save-scene "$work/again.json" 2>/dev/null
  check "saved again, a version 1 scene is version 2" 'grep -q "\"version\": 2" "$work/again.json"'
fi

# Emoji in the opening's parts are drawn in colour; with the demo's rules, which draw the
# chosen face's outlines alone, they are said, not dropped unsaid.
"$render" "${small[@]}" --title "STARS 🌟 AHEAD" --heading "PART ONE" --out "$work/emoji.png" 2>"$work/err"; status=$?
check "emoji in the title: drawn, nothing to say ($(head -c 120 "$work/err"))" \
  '[ $status = 0 ] && ! grep -q "holds emoji" "$work/err"'
"$render" "${small[@]}" --size-pt 20 --title "STARS 🌟 AHEAD" --heading "PART ONE" --out "$work/emoji.png" --force \
  2>"$work/err"; status=$?
check "emoji in the title with the demo's rules: said ($(head -c 120 "$work/err"))" \
  '[ $status = 0 ] && grep -q "the title holds emoji, which the demo" "$work/err" && ! grep -q "a heading holds" "$work/err"'

# One picture has no time to caption: refused before it is drawn.
"$render" "${small[@]}" --out "$work/one-picture.png" --subtitles "$work/one-picture.srt" 2>"$work/err"; status=$?
check "--subtitles with one picture: refused ($(head -c 120 "$work/err")), nothing written" \
  '[ $status = 2 ] && grep -q "not one picture" "$work/err" && [ ! -e "$work/one-picture.png" ] && [ ! -e "$work/one-picture.srt" ]'

# A pass lasts as long at every size of one shape, from 192 pixels high up (within 0.5%).
for shape in "342x192 640x360 1920x1080 3840x2160" "192x130 768x522 1536x1044" "108x192 1080x1920"; do
  counts=$(for size in $shape; do "$render" --size "$size" --count-frames --fps 30 | tail -n 1; done | tr '\n' ' ')
  check "one shape, one length: $shape: $counts frames" \
    'awk -v c="$counts" "BEGIN{n=split(c,v,\" \"); lo=hi=v[1]; for(i=2;i<=n;i++){if(v[i]<lo)lo=v[i]; if(v[i]>hi)hi=v[i]}; exit !(hi <= lo * 1.005)}"'
done

# The built-in sky is drawn for the frame: round stars (their median box as wide as it is
# high) and as many to the frame's height squared at every shape of one height; the same
# every time. Stretched as the demo stretches its picture, a wide frame's stars are ovals.
printf '.\n' >"$work/dot.txt"
star_boxes() {  # FILE: the stars above 35 %, and the median width over height of those of 6 pixels or more
  convert "$1" -colorspace gray -threshold 35% -define connected-components:verbose=true -connected-components 8 \
    null: 2>/dev/null | awk '/gray\(255\)/ { split($2, g, /[x+]/); n++; if ($4 >= 6) print g[1] / g[2] } END { print "all", n }' |
    sort -n | awk '$1 == "all" { n = $2; next } { r[++k] = $1 } END { print n, (k ? r[int(k / 2) + 1] : 0) }'
}
square=
while IFS='|' read -r size fit; do
  w=${size%x*} h=${size#*x}
  "$render" --text "$work/dot.txt" --size "$size" --fit "$fit" --position 0 --out "$work/sky.png" --force >/dev/null 2>&1
  read -r stars ratio < <(star_boxes "$work/sky.png")
  per=$(awk "BEGIN{print $stars * $h / $w}")
  [ "$size" = 540x540 ] && square=$per
  if [ "$fit" = stretch ]; then
    check "the demo's picture stretched to $size: its stars are ovals (median ${ratio}:1)" 'awk "BEGIN{exit !($ratio >= 1.4)}"'
  elif [ "$h" = 540 ]; then
    check "sky at $size: round (median ${ratio}:1), $per stars to the height squared (540x540: $square)" \
      'awk "BEGIN{exit !($ratio >= 0.9 && $ratio <= 1.1 && $per > 0.85 * $square && $per < 1.15 * $square)}"'
  else
    check "sky at $size: round (median ${ratio}:1)" 'awk "BEGIN{exit !($ratio >= 0.9 && $ratio <= 1.1)}"'
  fi
done <<'ROWS'
540x540|fill
304x540|fill
960x540|fill
1260x540|fill
1080x1920|fill
1260x540|stretch
ROWS
"$render" --text "$work/dot.txt" --size 600x600 --position 0 --out "$work/sky-again.png" --force >/dev/null 2>&1
"$render" --text "$work/dot.txt" --size 600x600 --position 0 --out "$work/sky.png" --force >/dev/null 2>&1
check "the sky is the same every time" 'cmp -s "$work/sky.png" "$work/sky-again.png"'
# --star-drift: the drawn sky moves up, what leaves at the top coming in at the bottom:
# after one second at 10% a second, 20 rows of a 200-row frame, the same stars.
"$render" --text "$work/dot.txt" --size 300x200 --fps 10 --frames 1:11 --star-drift 10 --out "$work/drift/" \
  >/dev/null 2>&1
rows_alike() {  # FILE GEOMETRY FILE GEOMETRY: the pixels that differ between the two crops
  convert "$1" -crop "$2" +repage "$work/crop-a.png"
  convert "$3" -crop "$4" +repage "$work/crop-b.png"
  compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | cut -d' ' -f1
}
moved=$(rows_alike "$work/drift/frame-00001.png" 300x180+0+20 "$work/drift/frame-00011.png" 300x180+0+0)
wrapped=$(rows_alike "$work/drift/frame-00001.png" 300x20+0+0 "$work/drift/frame-00011.png" 300x20+0+180)
still=$(rows_alike "$work/drift/frame-00001.png" 300x200+0+0 "$work/drift/frame-00011.png" 300x200+0+0)
check "--star-drift 10: the sky 20 rows up after a second (pixels apart: $moved), its top now at the bottom ($wrapped), not where it was ($still)" \
  '[ "$moved" -le 20 ] && [ "$wrapped" -le 20 ] && [ "$still" -gt 1000 ]'
convert -size 40x30 xc:navy "$work/navy.png"
"$render" --text "$work/dot.txt" --star-drift 5 --picture "$work/navy.png" --out "$work/drift.png" 2>"$work/err"; status=$?
check "--star-drift with a picture: drawn, the picture still, and said ($(cat "$work/err"))" \
  '[ $status = 0 ] && grep -q "star-drift moves the sky.*stays still" "$work/err" && [ -e "$work/drift.png" ]'

# text_rows PNG: each row of a transparent frame's text, as "TOP BOTTOM LEFT RIGHT" (its
# coverage above half, rows split where none is).
text_rows() {
  convert "$1" -alpha extract -compress none pgm:- | python3 -c "
import sys
data = sys.stdin.read().split()
w, h, top = int(data[1]), int(data[2]), int(data[3])
px = list(map(int, data[4:]))
row = None
for y in range(h + 1):
    xs = [x for x in range(w) if y < h and px[y * w + x] * 2 > top]
    if xs:
        row = [y, y, min(xs), max(xs)] if row is None else [row[0], y, min(row[2], min(xs)), max(row[3], max(xs))]
    elif row is not None:
        print(*row)
        row = None"
}

# Justified lines broken at a number of characters reach both edges, all but a
# paragraph's last: a flat crawl (1°) seen from the text's coverage, row by row.
printf '%s\n' "The harbour town woke before the sun, as it always had, with nets to mend and boats to ready for the grey water beyond the breakwater." >"$work/paragraph.txt"
"$render" --text "$work/paragraph.txt" --wrap 40 --align justify --angle 1 --size 960x540 --picture none --position 45 \
  --out "$work/justified.png" >/dev/null 2>&1
edges=$(text_rows "$work/justified.png" | awk '{ printf "%s%d-%d", (NR > 1 ? " " : ""), $3, $4 }')
check "--wrap 40 --align justify: every line but the last reaches both edges ($edges)" \
  'awk -v rows="$edges" "BEGIN{n=split(rows,r,\" \"); if(n<3) exit 1; split(r[1],a,\"-\"); for(i=2;i<n;i++){split(r[i],b,\"-\"); if(b[1]-a[1]>3||a[1]-b[1]>3||b[2]-a[2]>3||a[2]-b[2]>3) exit 1}; split(r[n],c,\"-\"); exit !(c[2] < a[2]-20)}"'

# Letter spacing widens a line by the same for each step; line spacing sets the lines'
# pitch: the flat crawl's rows again.
printf 'A SHORT LINE\nAND ONE MORE\n' >"$work/short.txt"
spaced() {  # OPTIONS...: the first row's width, and the pitch from the first row to the second
  "$render" --text "$work/short.txt" --angle 1 --size 960x540 --picture none --position 45 "$@" --out "$work/spaced.png" \
    --force >/dev/null 2>&1
  text_rows "$work/spaced.png" | awk 'NR == 1 { width = $4 - $3; top = $1 } NR == 2 { print width, $1 - top }'
}
read -r w0 pitch0 < <(spaced)
read -r w10 _ < <(spaced --letter-spacing 10)
read -r w20 _ < <(spaced --letter-spacing 20)
read -r _ pitch15 < <(spaced --line-spacing 1.5)
check "--letter-spacing 10 and 20 widen the line alike ($w0, $w10, $w20 px)" \
  'awk "BEGIN{a=$w10-$w0; b=$w20-$w10; exit !(a > 10 && b > 0.9 * a && b < 1.1 * a)}"'
check "--line-spacing 1.5: the lines' pitch is half as much again ($pitch0 px, then $pitch15)" \
  'awk "BEGIN{r=$pitch15/$pitch0; exit !(r > 1.45 && r < 1.55)}"'
"$render" "${small[@]}" --size-pt 20 --line-spacing 1.2 --out "$work/nospacing.png" 2>"$work/err"; status=$?
check "spacing with the demo's rules: refused ($(head -c 120 "$work/err"))" '[ $status = 2 ] && grep -q "demo.s rules" "$work/err"'

# A picture keeps its shape at every frame shape under fill and fit: a circle, a tenth of
# the picture's width across, stays round (within 2%) and as large as the scale says;
# stretched, it takes the frame's shape, as the demo draws it.
convert -size 400x400 xc:skyblue -fill white -draw "circle 200,200 200,150" "$work/circle.png"
while IFS='|' read -r fit size; do
  w=${size%x*} h=${size#*x}
  "$render" --picture "$work/circle.png" --fit "$fit" --size "$size" --position 0 --out "$work/fit.png" --force >/dev/null 2>&1
  read -r across down < <(convert "$work/fit.png" -fuzz 20% -fill black +opaque white -trim -format "%w %h" info:)
  case $fit in
    fill) scale=$(awk "BEGIN{print ($w > $h ? $w : $h) / 400}") ;;
    fit) scale=$(awk "BEGIN{print ($w < $h ? $w : $h) / 400}") ;;
  esac
  if [ "$fit" = stretch ]; then
    check "stretch at $size: the circle takes the frame's shape (${across}x$down)" \
      'awk "BEGIN{r=($across/$down)/($w/$h); exit !(r > 0.98 && r < 1.02)}"'
  else
    check "$fit at $size: the circle stays round, ${across}x$down for $(awk "BEGIN{print 100*$scale}") across" \
      'awk "BEGIN{r=$across/$down; d=$across/(100*$scale); exit !(r > 0.98 && r < 1.02 && d > 0.98 && d < 1.02)}"'
  fi
done <<'ROWS'
fill|540x960
fill|600x600
fill|1260x540
fit|540x960
fit|600x600
fit|1260x540
stretch|1260x540
ROWS

# Interrupted in mid-pass: exit 130, no output, no scratch file.
# (Signalled once its first frame is written: before the renderer listens for it, a
# background job's interruption is ignored.)
rm -f "$work/err"
"$render" --size 1280x720 --progress --out "$work/long.gif" 2>"$work/err" &
pid=$!
await 60 "a first frame of the long GIF" 'grep -q "^progress 1 " "$work/err"'
kill -INT "$pid"; wait "$pid"; status=$?
check "interrupted: exit 130" '[ $status = 130 ]'
check "interrupted: nothing left behind" '[ -z "$(ls -A "$work" | grep -E "long|trelvin")" ]'

# Hostile texts end in a frame or a refusal, in bounded time: 1 MiB on one line, 100,000
# empty lines, only CR, only LF, and every byte value but NUL.
head -c 1048576 /dev/zero | tr '\0' 'W' >"$work/wide.txt"
for i in $(seq 1 100000); do printf '\r\n'; done >"$work/empty.txt"
head -c 4096 /dev/zero | tr '\0' '\r' >"$work/onlycr.txt"
head -c 4096 /dev/zero | tr '\0' '\n' >"$work/onlylf.txt"
for b in $(seq 1 255); do printf "\\$(printf %03o "$b")"; done >"$work/bytes.txt"
for case in "wide utf-8 0" "wide cp1251 0" "empty utf-8 2" "empty cp1251 2" "onlycr utf-8 2" "onlylf cp1251 2" \
            "bytes utf-8 2" "bytes cp1251 0"; do
  read -r text encoding expected <<<"$case"
  timeout 120 "$render" --size 96x64 --text "$work/$text.txt" --encoding "$encoding" --position 30 \
    --out "$work/hostile-$text-$encoding.png" 2>"$work/err"; status=$?
  check "hostile text $text ($encoding): exit $expected" '[ $status = "$expected" ]'
done

# Long texts on the demo's own ticks: with the demo's rules, a million lines are refused at
# once (before any frame is counted) with the reason and the lines the sums carry; the
# default layout counts any length at the speed's own step, so twice the lines take twice
# the frames.
awk 'BEGIN { for (i = 1; i <= 1000000; i++) print (i % 25 == 1 ? "x" : "") }' >"$work/million.txt"
head -n 500000 "$work/million.txt" >"$work/half-million.txt"
timeout 120 "$render" --text "$work/million.txt" --size-pt 12 --count-frames >"$work/count" 2>"$work/err"; status=$?
check "a million lines with the demo's rules: refused with the reason ($(head -c 300 "$work/err"))" \
  '[ $status = 2 ] && [ ! -s "$work/count" ] && grep -q "single precision" "$work/err" &&
   grep -q "of the text.s 1000000 lines" "$work/err"'
million=$(timeout 300 "$render" --text "$work/million.txt" --count-frames 2>"$work/err")
half=$(timeout 300 "$render" --text "$work/half-million.txt" --count-frames 2>>"$work/err")
check "a million lines in the default layout: counted, twice the frames of half as many ($million, $half)" \
  '[ -n "$million" ] && [ -n "$half" ] && awk -v a="$million" -v b="$half" "BEGIN { exit !(a / b > 1.98 && a / b < 2.02) }"'

# The geometry as JSON, for the worked example.
json=$("$render" --geometry --size 384x241 --position 50 --block 300x84 --lines 3)
check "geometry: the first line of the worked example" \
  'grep -qF "{\"corners\": [[66.0443268, 150.099335], [317.955688, 150.099335], [54.739624, 165.658676], [329.260376, 165.658676]], \"height\": 15.5593414, \"filled\": true}" <<<"$json"'
check "geometry: the result" 'grep -q "^{\"result\": true, \"lines\": \[" <<<"$json"'
"$render" --help >"$work/help"; status=$?
check "help: exit 0" '[ $status = 0 ] && grep -q -- "--speed PERCENT" "$work/help"'
check "version" '"$render" --version | grep -q "^trelvin-render [0-9]"'
check "fonts that draw the text: at least one" '[ -n "$("$render" --list-fonts)" ]'

# The opening: the intro alone on the background, then the title filling the frame as
# the crawl starts, drawn where they belong at their times.
opening=(--size 192x108 --fps 10 --picture none --intro "HELLO THERE" --intro-size 20 --intro-times 0.5,1,0.5
         --title "BIG" --title-color FF0000 --heading "PART ONE")
plain_count=$("$render" --size 192x108 --fps 10 --heading "PART ONE" --count-frames)
opening_count=$("$render" "${opening[@]}" --count-frames)
check "opening: the intro adds its 2 s ($plain_count + 20 = $opening_count frames)" \
  '[ "$opening_count" = "$((plain_count + 20))" ]'
"$render" "${opening[@]}" --frame 11 --out "$work/intro.png" 2>"$work/err"
"$render" "${opening[@]}" --frame 21 --out "$work/title.png" 2>>"$work/err"
band() { convert "$1" -crop "$2" -alpha extract -format '%[fx:mean]' info:; }
check "opening: the intro is in the middle band and nowhere else" \
  'awk "BEGIN{exit !($(band "$work/intro.png" 192x30+0+39) > 0.05 && $(band "$work/intro.png" 192x35+0+0) == 0 && $(band "$work/intro.png" 192x35+0+73) == 0)}"'
check "opening: the intro in its own pale blue" \
  '[ "$(convert "$work/intro.png" -crop 192x30+0+39 -background black -alpha remove -format "%[fx:maxima.b > 0.9 && maxima.r < 0.35]" info:)" = 1 ]'
red_width=$(convert "$work/title.png" -alpha off -fill black -fuzz 10% +opaque red -trim -format '%w' info:)
check "opening: the title spans most of the frame as the crawl starts ($red_width of 192 px)" \
  '[ "$red_width" -gt 115 ]'

# A name as long as the file system allows (255 bytes) is written: its scratch name is cut.
long_name=$(printf 'n%.0s' $(seq 1 251))
for case in "png --position 30" "gif --frames 1:2"; do
  read -r ext which <<<"$case"
  # shellcheck disable=SC2086
  "$render" --size 96x64 --speed 5 $which --out "$work/$long_name.$ext" 2>"$work/err"
  check "a name of 255 bytes, .$ext: written ($(head -c 120 "$work/err"))" '[ -s "$work/$long_name.$ext" ]'
  rm -f "$work/$long_name.$ext"
done
# A scene saved through a link goes where the link leads; the link stays.
printf 'an old scene\n' >"$work/real.json"
ln -s real.json "$work/link.json"
"$render" --size 96x64 --save-scene "$work/link.json" --force 2>"$work/err"; status=$?
check "a scene saved through a link: the file it leads to holds the scene" \
  '[ $status = 0 ] && [ -L "$work/link.json" ] && grep -q "trelvin-scene" "$work/real.json"'
rm -f "$work/link.json" "$work/real.json"
"$render" --geometry --position 50 --lines 0 >/dev/null 2>"$work/err"; status=$?
check "--lines 0: refused" '[ $status = 2 ] && grep -q -- "--lines" "$work/err"'
# A pass longer than one export may be is counted, and split between jobs, each part
# held to --max-frames.
"$render" --size 96x64 --speed 5 --max-frames 10 --count-frames >"$work/count" 2>"$work/err"; status=$?
count=$(cat "$work/count")
"$render" --size 96x64 --speed 5 --max-frames 10 --frames $((count - 2)):$count --out "$work/tail/" 2>"$work/err"
check "a pass over --max-frames: counted ($count) and its last part written" \
  '[ $status = 0 ] && [ "$count" -gt 10 ] && [ -s "$work/tail/frame-$(printf %05d "$count").png" ]'
"$render" --size 96x64 --speed 5 --max-frames 10 --frames 1:11 --out "$work/toomany/" 2>"$work/err"; status=$?
check "a part over --max-frames: refused" '[ $status = 2 ] && grep -q "more than --max-frames 10" "$work/err"'

# Scene files: a run's scene renders the same frame; bad ones are refused before
# anything is written.
"$render" "${opening[@]}" --align justify --wrap 20 --frame 60 --out "$work/direct.png" --save-scene "$work/opening.json" 2>"$work/err"
"$render" --scene "$work/opening.json" --frame 60 --out "$work/again.png" 2>>"$work/err"; status=$?
check "scene: read back, the same frame byte for byte" '[ $status = 0 ] && cmp -s "$work/direct.png" "$work/again.png"'
"$render" --size 192x108 --wrap lines --perspective plane --frame 40 --out "$work/plane.png" \
  --save-scene "$work/plane.json" 2>"$work/err"
"$render" --scene "$work/plane.json" --frame 40 --out "$work/plane-again.png" 2>>"$work/err"; status=$?
check "scene: kept lines and the plane are read back, the same frame" \
  '[ $status = 0 ] && cmp -s "$work/plane.png" "$work/plane-again.png" && grep -q "\"wrap\": \"lines\"" "$work/plane.json" && grep -q "\"perspective\": \"plane\"" "$work/plane.json"'
"$render" --size 192x108 --wrap lines --frame 40 --out "$work/curve.png" 2>"$work/err"
printf 'One long line of words that runs on well past the width of any frame it is set in\n' >"$work/longline.txt"
"$render" --size 192x108 --text "$work/longline.txt" --wrap lines --position 20 --out "$work/kept.png" 2>"$work/err"
check "kept lines wider than the frame: the text is set smaller, and a hint says so" \
  'grep -q "hint: the longest line is wider than the frame.s title-safe width" "$work/err" && [ -s "$work/kept.png" ]'
"$render" --size 192x108 --text "$work/longline.txt" --position 20 --out "$work/wrapped.png" 2>"$work/err"
check "lines broken to the width: no hint" '! grep -q "hint:" "$work/err"'

check "the plane draws another frame than the curve" '! cmp -s "$work/plane.png" "$work/curve.png"'
"$render" "${opening[@]}" --save-scene "$work/opening.json" 2>"$work/err"; status=$?
check "scene: an existing scene is kept without --force" '[ $status = 2 ] && grep -q -- "--force" "$work/err"'
head -c 200 "$work/opening.json" >"$work/cut.json"
echo "this is not a picture" >"$work/title.png.txt"
for case in "cut.json --scene $work/cut.json" "noimage --title-image $work/title.png.txt" \
            "nosound --audio $work/none.ogg"; do
  read -r name option value <<<"$case"
  "$render" --size 96x64 "$option" "$value" --out "$work/refused-$name.mp4" 2>"$work/err"; status=$?
  check "refused before writing: $name (exit 2, one line, no file)" \
    '[ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && [ -z "$(ls "$work" | grep refused)" ]'
done

# A character that no installed font has: the frame is drawn with a box in its place and
# one line names it; --strict refuses the text and writes nothing.
printf 'A \364\217\277\275 B\n' >"$work/nofont.txt"
"$render" --text "$work/nofont.txt" --position 40 --out "$work/nofont.png" 2>"$work/err"; status=$?
check "no font has it: exit 0, the frame, one warning naming U+10FFFD" \
  '[ $status = 0 ] && [ -s "$work/nofont.png" ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "U+10FFFD" "$work/err"'
"$render" --text "$work/nofont.txt" --position 40 --strict --out "$work/strict.png" 2>"$work/err"; status=$?
check "no font has it, --strict: exit 2, one line, nothing written" \
  '[ $status = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "U+10FFFD" "$work/err" && [ ! -e "$work/strict.png" ]'

finish "all renderer checks passed"
