#!/usr/bin/env bash
# Each preset's export read back with ffprobe: its size, its rate and its length; an
# opening longer than its preset takes refused with that length, or cut there when asked.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8
render=$(realpath "${1:?usage: presets_test.sh PATH_TO_TRELVIN_RENDER}")
source "$(dirname "$0")/../check.sh"
skip_without ffprobe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# probe FILE: width,height,rate,frames of its video stream.
probe() {
  ffprobe -v error -select_streams v:0 -count_frames \
    -show_entries stream=width,height,r_frame_rate,nb_read_frames -of csv=p=0 "$1"
}

# name, size, rate, longest seconds (0: none): as a user reads them on the platform's pages.
while IFS='|' read -r name size rate longest; do
  "$render" --preset "$name" --duration 1 --quality draft --out "$name.mp4" 2>"$name.err"
  check "$name exports" "[ -s $name.mp4 ]"
  frames=${rate%/*}
  [ "$rate" = 24/1 ] && frames=24
  check "$name is ${size} at ${rate}, one second long" \
    "[ \"$(probe "$name.mp4")\" = \"${size/x/,},$rate,$frames\" ]"
  if [ "$longest" != 0 ] && [ "$longest" -lt 36000 ]; then  # a duration goes up to ten hours
    "$render" --preset "$name" --duration $((longest + 5)) --out "$name-long.mp4" 2>"$name-long.err"
    check "$name refuses an opening past $longest s, saying so" \
      "[ ! -e $name-long.mp4 ] && grep -q 'takes $longest at most' $name-long.err && grep -q -- '--duration $longest fits' $name-long.err"
  fi
done <<'PRESETS'
youtube-1080p|1920x1080|30/1|43200
youtube-4k|3840x2160|30/1|43200
shorts|1080x1920|30/1|180
tiktok|1080x1920|30/1|600
reels|1080x1920|30/1|180
instagram-square|1080x1080|30/1|60
instagram-portrait|1080x1350|30/1|60
dci-4k|4096x2160|24/1|0
PRESETS

# Cut at its longest when asked, with a note; a size given keeps the preset's other values.
"$render" --preset instagram-square --size 240x240 --duration 65 --quality draft --cut-to-preset --out cut.mp4 >cut.err 2>&1
check "a cut opening is the preset's longest" "[ \"$(probe cut.mp4)\" = '240,240,30/1,1800' ]"
check "and says where it was cut" "grep -q 'cut at 60 seconds, the longest --preset instagram-square takes (it lasts 65)' cut.err"
"$render" --preset nowhere --out x.mp4 2>bad.err
check "an unknown preset is refused with the names" "[ ! -e x.mp4 ] && grep -q -- '--preset expects youtube-1080p, youtube-4k, shorts' bad.err"

finish "each preset's frame, rate and longest length"
