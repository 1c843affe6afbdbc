#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs to list the demo.
set -u
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }
failures=0
for path in bin/trelvin share/applications/trelvin.desktop \
            share/icons/hicolor/16x16/apps/trelvin.png share/icons/hicolor/32x32/apps/trelvin.png \
            share/icons/hicolor/48x48/apps/trelvin.png; do
  [ -e "$prefix/$path" ] || { echo "FAIL: $path missing"; failures=$((failures + 1)); }
done
entry="$prefix/share/applications/trelvin.desktop"
grep -qx 'Name=Trelvin v1.0 Demo' "$entry" || { echo "FAIL: entry name"; failures=$((failures + 1)); }
grep -qx 'Icon=trelvin' "$entry" || { echo "FAIL: entry icon"; failures=$((failures + 1)); }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "install layout complete"
exit "$failures"
