#!/usr/bin/env bash
# Without a display, or with one where no X server answers, the demo and the studio say so
# in one line and exit 1, instead of Qt ending them with its page about reinstalling.
set -u
source "$(dirname "$0")/../check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number no server has: no socket for it and no lock file.
n=190
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

for program in "$@"; do
  name=$(basename "$program")
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >/dev/null 2>"$work/err"; status=$?
  check "$name without a display: exit 1 and one line ($(head -c 200 "$work/err"))" \
    '[ $status = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "no display" "$work/err"'
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" "$program" >/dev/null 2>"$work/err"; status=$?
  check "$name with a display no server answers: exit 1 and one line ($(head -c 200 "$work/err"))" \
    '[ $status = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "cannot open the display :$n" "$work/err"'
done
finish "the programs say they have no display"
