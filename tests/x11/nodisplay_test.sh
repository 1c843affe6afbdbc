#!/usr/bin/env bash
# Without a display, with one where no X server answers, or with a platform Qt does not
# have, the demo and the studio say so in one line and exit 1, instead of Qt ending them
# with its page about reinstalling.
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
  for asked in "-platform nosuchplatform" "QT_QPA_PLATFORM=nosuchplatform"; do
    if [ "${asked#-}" != "$asked" ]; then
      # shellcheck disable=SC2086
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" "$program" $asked >/dev/null 2>"$work/err"; status=$?
    else
      env -u WAYLAND_DISPLAY DISPLAY=":$n" "$asked" "$program" >/dev/null 2>"$work/err"; status=$?
    fi
    check "$name with $asked: exit 1 and one line naming the platforms there are ($(head -c 200 "$work/err"))" \
      '[ $status = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q "no such platform here (it has .*xcb" "$work/err"'
  done
done
finish "the programs say they have no display"
