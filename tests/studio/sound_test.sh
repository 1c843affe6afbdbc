#!/usr/bin/env bash
# The studio's preview with its sound on a real sound server: a PulseAudio of the test's
# own (private runtime folder, a null sink as the only output, no other clients), started
# here and stopped at the end. The studio's sound tests run against it, and what reached
# the sink is recorded from its monitor: the tone the tests play must be heard there.
set -u
tests=$(realpath "${1:?usage: sound_test.sh PATH_TO_TRELVIN_STUDIO_TESTS}")
source "$(dirname "$0")/../check.sh"
skip_without pulseaudio pactl parec ffmpeg
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" PULSE_SERVER="unix:$work/run/pulse/native"
mkdir -p "$XDG_RUNTIME_DIR/pulse" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# norewinds: without it, each new stream on a null sink plays a moment and then waits ~2 s.
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes -n \
  --load="module-native-protocol-unix socket=$work/run/pulse/native" \
  --load="module-null-sink sink_name=quiet norewinds=1" >"$work/pulse.log" 2>&1 &
pulse=$!
recorder=
trap 'kill $recorder "$pulse" 2>/dev/null; wait $recorder "$pulse" 2>/dev/null; rm -rf "$work"' EXIT
if ! wait_until 30 'pactl info >/dev/null 2>&1'; then
  echo "the sound server did not start:"; cat "$work/pulse.log"; exit 1
fi
pactl set-default-sink quiet
parec -d quiet.monitor --format=s16le --rate=8000 --channels=1 --raw >"$work/heard.raw" &
recorder=$!
TRELVIN_SOUND_SERVER=1 QT_QPA_PLATFORM=offscreen "$tests" --gtest_filter='StudioSound.*' || exit 1
kill "$recorder"; wait "$recorder" 2>/dev/null; recorder=
# The tests' tone peaks at an eighth of full scale (-18 dB), its mean 3 dB lower; heard
# most of the time, the recording's mean is within a few dB of that, far above silence.
levels=$(ffmpeg -nostdin -v info -f s16le -ar 8000 -ac 1 -i "$work/heard.raw" -af volumedetect -f null - 2>&1 |
  grep -E 'mean_volume|max_volume')
echo "heard at the sink: $(echo "$levels" | sed 's/.*\] //' | tr '\n' ' ')"
mean=$(echo "$levels" | sed -n 's/.*mean_volume: \(-\?[0-9.]*\) dB/\1/p')
[ -n "$mean" ] || { echo "nothing was heard at the sink"; exit 1; }
awk -v m="$mean" 'BEGIN { exit !(m > -30) }' || { echo "the sink heard too little: mean $mean dB"; exit 1; }
