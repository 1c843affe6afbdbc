#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs to list the
# programs, and what comes with them: manual pages, completion, metadata and licences.
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
metainfo=share/metainfo/io.github.trelvin.studio.metainfo.xml
for path in bin/trelvin bin/trelvin-render share/applications/trelvin.desktop \
            share/man/man1/trelvin.1.gz share/man/man1/trelvin-render.1.gz \
            share/bash-completion/completions/trelvin-render "$metainfo" \
            share/doc/trelvin/copyright share/doc/trelvin/changelog.gz \
            share/doc/trelvin/LICENSE share/doc/trelvin/LICENSE-Roboto.txt; do
  [ -e "$prefix/$path" ] || fail "$path missing"
done
# The studio's entry, page and icon come with the studio, never without it.
for path in share/applications/trelvin-studio.desktop share/man/man1/trelvin-studio.1.gz \
            share/icons/hicolor/256x256/apps/trelvin-studio.png; do
  if [ -e "$prefix/bin/trelvin-studio" ]; then
    [ -e "$prefix/$path" ] || fail "$path missing"
  else
    [ ! -e "$prefix/$path" ] || fail "$path installed without bin/trelvin-studio"
  fi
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
  for entry in "$prefix"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || failures=$((failures + 1))
  done
fi
# The renderer's page documents every option its --help lists.
if [ -e "$prefix/share/man/man1/trelvin-render.1.gz" ]; then
  page=$(gzip -dc "$prefix/share/man/man1/trelvin-render.1.gz")
  for option in $("$prefix/bin/trelvin-render" --help | grep -oE '^ {2}--[a-z0-9-]+' | sort -u); do
    grep -qF "\\fB${option//-/\\-}\\fR" <<<"$page" || fail "trelvin-render.1 lacks $option"
  done
fi
# The AppStream component launches an installed desktop entry.
if [ -e "$prefix/$metainfo" ]; then
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$prefix/$metainfo")
  [ -n "$launchable" ] && [ -e "$prefix/share/applications/$launchable" ] ||
    fail "metainfo launches '$launchable', which is not installed"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/$metainfo" >/dev/null || fail "appstreamcli validate $metainfo"
  fi
fi
[ "$failures" = 0 ] && echo "install layout complete"
exit "$failures"
