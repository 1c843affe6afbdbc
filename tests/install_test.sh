#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs to list the
# demo, and what comes with the programs: manual pages and completion.
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for path in bin/trelvin bin/trelvin-render share/applications/trelvin.desktop \
            share/man/man1/trelvin.1.gz share/man/man1/trelvin-render.1.gz \
            share/bash-completion/completions/trelvin-render; do
  [ -e "$prefix/$path" ] || fail "$path missing"
done
# Every size of the icon, each image really of its folder's size (a PNG's width and height
# are the big-endian words at bytes 16 and 20).
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/trelvin.png"
  if [ ! -e "$png" ]; then
    fail "${png#"$prefix"/} missing"; continue
  fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')
  [ "$w $h" = "$size $size" ] || fail "${size}px icon is ${w}x${h}"
done
entry="$prefix/share/applications/trelvin.desktop"
grep -qx 'Name=Trelvin v1.0 Demo' "$entry" || fail "entry name"
grep -qx 'Icon=trelvin' "$entry" || fail "entry icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || failures=$((failures + 1))
fi
# The renderer's page documents every option its --help lists.
if [ -e "$prefix/share/man/man1/trelvin-render.1.gz" ]; then
  page=$(gzip -dc "$prefix/share/man/man1/trelvin-render.1.gz")
  for option in $("$prefix/bin/trelvin-render" --help | grep -oE '^ {2}--[a-z0-9-]+' | sort -u); do
    grep -qF "\\fB${option//-/\\-}\\fR" <<<"$page" || fail "trelvin-render.1 lacks $option"
  done
fi
[ "$failures" = 0 ] && echo "install layout complete"
exit "$failures"
