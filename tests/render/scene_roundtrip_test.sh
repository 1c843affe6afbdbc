#!/usr/bin/env bash
# Every setting a scene holds, set to something other than its default, renders the same
# output from the scene it was saved to as from the options themselves: compared as the
# frames themselves (a GIF's bytes, a video's frame and sound checksums), never as JSON.
# Each row's value must change the output, or the row would prove nothing; and every
# option of the table of settings must have a row.
set -u
export LANG=C.UTF-8 LC_ALL=C.UTF-8
render=$(realpath "${1:?usage: scene_roundtrip_test.sh TRELVIN_RENDER TRELVIN_SETTINGS_DOC}")
settings_doc=$(realpath "${2:?usage: scene_roundtrip_test.sh TRELVIN_RENDER TRELVIN_SETTINGS_DOC}")
source "$(dirname "$0")/../check.sh"
skip_without convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf 'A first line of the crawl\nand a second one\n\nthen a third\n' >text.txt
printf '\345\244\251\347\251\272\n\346\230\237\n' >cjk.txt  # two lines of Han alone
convert -size 40x30 pattern:checkerboard -fill red -colorize 40 small.png
convert -size 120x80 gradient:navy-maroon picture.png
convert -size 60x20 xc:none -fill orange -draw 'rectangle 4,4 56,16' title.png
have_video=0
if command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null; then
  have_video=1
  ffmpeg -v error -f lavfi -i "sine=frequency=330:duration=3" tone.wav
  # A third of a second of video, each frame lighter than the one before.
  ffmpeg -v error -f lavfi -i "color=c=black:s=48x32:r=30:d=0.3,format=gray,geq=lum='N*25'" -c:v libx264 -qp 0 \
    -pix_fmt yuv444p clip.mp4
fi
base=(--size 96x64 --text text.txt)

# What an output holds, made another way than the renderer's: a GIF's bytes; a video's
# frames and sound as ffmpeg decodes them.
content() {
  case $1 in
    *.gif) cksum <"$1" ;;
    *.mp4) ffmpeg -nostdin -v error -i "$1" -f framemd5 - | grep -v '^#' ;;
  esac
}

# OPTION|VALUE|WHAT ELSE IT NEEDS (words as the shell reads them)|OUTPUT. A flag has no value; --speed stands beside
# every row but --duration's, which chooses the speed itself.
rows=$(cat <<'ROWS'
--fps|12||gif
--quality|best||mp4
--wrap|8||gif
--align|right||gif
--language|ja|--text cjk.txt --font 'DejaVu Sans'|gif
--letter-spacing|15||gif
--line-spacing|1.5||gif
--font|DejaVu Serif||gif
--font-weight|200|--font 'DejaVu Sans'|gif
--font-style|italic|--font 'DejaVu Serif'|gif
--size-pt|9||gif
--color|aqua||gif
--outline|10||gif
--outline-color|white|--outline 10|gif
--shadow|8,8,4||gif
--shadow-across|-6|--shadow 8,8,4|gif
--shadow-down|-6|--shadow 8,8,4|gif
--shadow-blur|30|--shadow 8,8,4|gif
--shadow-color|red|--shadow 8,8,4|gif
--shadow-opacity|90|--shadow 8,8,4|gif
--glow|8||gif
--glow-color|red|--glow 8|gif
--glow-strength|250|--glow 8|gif
--gradient|red||gif
--gradient-along|depth|--gradient red|gif
--angle|60||gif
--horizon-fade|off||gif
--perspective|plane||gif
--speed|7||gif
--duration|3||gif
--hold|1||gif
--fade-out|1||gif
--picture|picture.png||gif
--tile||--picture small.png|gif
--fit|fit|--picture small.png|gif
--fit-color|navy|--picture small.png --fit fit|gif
--picture-loop||--picture clip.mp4|gif
--star-drift|20||gif
--audio|tone.wav||mp4
--audio-offset|0.5|--audio tone.wav|mp4
--audio-fade-in|0.5|--audio tone.wav|mp4
--audio-volume|-3|--audio tone.wav|mp4
--intro|Far off, once||gif
--intro-font|DejaVu Serif|--intro Far|gif
--intro-color|FF00FF|--intro Far|gif
--intro-size|14|--intro Far|gif
--intro-outline|12|--intro Far|gif
--intro-outline-color|red|--intro Far --intro-outline 12|gif
--intro-shadow|8,8,4|--intro Far|gif
--intro-shadow-across|-6|--intro Far --intro-shadow 8,8,4|gif
--intro-shadow-down|-6|--intro Far --intro-shadow 8,8,4|gif
--intro-shadow-blur|30|--intro Far --intro-shadow 8,8,4|gif
--intro-shadow-color|red|--intro Far --intro-shadow 8,8,4|gif
--intro-shadow-opacity|90|--intro Far --intro-shadow 8,8,4|gif
--intro-glow|12|--intro Far|gif
--intro-glow-color|red|--intro Far --intro-glow 12|gif
--intro-glow-strength|250|--intro Far --intro-glow 12|gif
--intro-gradient|red|--intro Far|gif
--intro-times|0.2,0.4,0.2|--intro Far|gif
--title|BIG||gif
--title-image|title.png||gif
--title-font|DejaVu Serif|--title BIG|gif
--title-color|FF0000|--title BIG|gif
--title-size|50|--title BIG|gif
--title-outline|8|--title BIG|gif
--title-outline-color|red|--title BIG --title-outline 8|gif
--title-shadow|8,8,4|--title BIG|gif
--title-shadow-across|-6|--title BIG --title-shadow 8,8,4|gif
--title-shadow-down|-6|--title BIG --title-shadow 8,8,4|gif
--title-shadow-blur|30|--title BIG --title-shadow 8,8,4|gif
--title-shadow-color|red|--title BIG --title-shadow 8,8,4|gif
--title-shadow-opacity|90|--title BIG --title-shadow 8,8,4|gif
--title-glow|12|--title BIG|gif
--title-glow-color|red|--title BIG --title-glow 12|gif
--title-glow-strength|250|--title BIG --title-glow 12|gif
--title-gradient|red|--title BIG|gif
--title-seconds|2|--title BIG|gif
--title-hold|0.5|--title BIG|gif
--end-camera|up||gif
--end-camera-seconds|1|--end-camera down|gif
--end-camera-easing|linear|--end-camera down|gif
--end-picture|picture.png|--end-camera down|gif
--preset|shorts||gif
--cut-to-preset||--preset instagram-square --hold 70 --fps 5|gif
--heading|Part One||gif
--heading-font|DejaVu Serif|--heading One|gif
--heading-color|00FF00|--heading One|gif
--heading-scale|3|--heading One|gif
--heading-outline|15|--heading One|gif
--heading-outline-color|red|--heading One --heading-outline 15|gif
--heading-shadow|8,8,4|--heading One|gif
--heading-shadow-across|-6|--heading One --heading-shadow 8,8,4|gif
--heading-shadow-down|-6|--heading One --heading-shadow 8,8,4|gif
--heading-shadow-blur|30|--heading One --heading-shadow 8,8,4|gif
--heading-shadow-color|red|--heading One --heading-shadow 8,8,4|gif
--heading-shadow-opacity|90|--heading One --heading-shadow 8,8,4|gif
--heading-glow|12|--heading One|gif
--heading-glow-color|red|--heading One --heading-glow 12|gif
--heading-glow-strength|250|--heading One --heading-glow 12|gif
--heading-gradient|red|--heading One|gif
ROWS
)

# Every option of the table has its row.
for option in $("$settings_doc" options | grep -o '^| `--[a-z-]*`' | tr -d '|` '); do
  check "the option $option has a row" 'grep -q -- "^$option|" <<<"$rows"'
done

while IFS="|" read -r -u 3 option value needs out; do
  [ "$out" = mp4 ] && [ $have_video = 0 ] && continue
  [[ $needs = *clip.mp4* ]] && [ $have_video = 0 ] && continue
  speed=(--speed 4)
  [ "$option" = --duration ] && speed=()
  given=("$option")
  [ -n "$value" ] && given+=("$value")
  # The rows' own words, quoted where a family has spaces.
  eval "extra=($needs)"
  rm -f direct.* again.* without.* scene.json
  "$render" "${base[@]}" "${speed[@]}" "${extra[@]}" "${given[@]}" --out "direct.$out" --save-scene scene.json \
    >/dev/null 2>err; status=$?
  check "$option $value: rendered and saved ($(head -c 160 err))" '[ $status = 0 ] && [ -s "direct.$out" ]'
  "$render" --scene scene.json --out "again.$out" >/dev/null 2>err; status=$?
  check "$option $value: the scene renders the same ($(head -c 160 err))" \
    '[ $status = 0 ] && [ "$(content "direct.$out")" = "$(content "again.$out")" ]'
  "$render" "${base[@]}" "${speed[@]}" "${extra[@]}" --out "without.$out" >/dev/null 2>&1
  check "$option $value: changes the output (else this row proves nothing)" \
    '[ "$(content "direct.$out")" != "$(content "without.$out")" ]'
done 3<<<"$rows"

finish "every setting renders the same from its scene"
