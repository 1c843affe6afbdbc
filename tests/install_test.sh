#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs to list the demo.
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
failures=0
for path in bin/trelvin share/applications/trelvin.desktop; do
  [ -e "$prefix/$path" ] || { echo "FAIL: $path missing"; failures=$((failures + 1)); }
done
# Every size of the icon, each image really of its folder's size (a PNG's width and height
# are the big-endian words at bytes 16 and 20).
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/trelvin.png"
  if [ ! -e "$png" ]; then
    echo "FAIL: ${png#"$prefix"/} missing"; failures=$((failures + 1)); continue
  fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')
  [ "$w $h" = "$size $size" ] || { echo "FAIL: ${size}px icon is ${w}x${h}"; failures=$((failures + 1)); }
done
entry="$prefix/share/applications/trelvin.desktop"
grep -qx 'Name=Trelvin v1.0 Demo' "$entry" || { echo "FAIL: entry name"; failures=$((failures + 1)); }
grep -qx 'Icon=trelvin' "$entry" || { echo "FAIL: entry icon"; failures=$((failures + 1)); }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "install layout complete"
exit "$failures"
