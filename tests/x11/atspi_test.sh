#!/usr/bin/env bash
# Trelvin Studio through a screen reader's view: its main window and its export dialog
# listed through AT-SPI (the accessibility bus a desktop runs, read with pyatspi), and no
# control that takes the focus without a name. Runs its own X server, window manager,
# session bus and accessibility bus. Exits 77 (skipped) without them.
set -u
studio=$(realpath "${1:?usage: atspi_test.sh PATH_TO_TRELVIN_STUDIO}")
source "$(dirname "$0")/../check.sh"
skip_without Xvfb openbox xdotool dbus-run-session
# Debian's own Python, which python3-pyatspi is made for (another on the PATH may not have it).
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
"$python" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing: skipped"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core missing: skipped"; exit 77; }
source "$(dirname "$0")/../xserver.sh"
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
start_x 1366x768x24 || { echo "FAIL: no X server with a window manager"; exit 1; }
tree="$(dirname "$(realpath "$0")")/atspi_tree.py"

# Everything on one session bus of its own: the accessibility bus is started on it when
# the studio asks for it, and the walker finds it there.
dbus-run-session -- bash -s "$studio" "$tree" "$wait_s" "$python" >"$work/out" 2>"$work/err" <<'SESSION'
studio=$1 tree=$2 wait_s=$3 python=$4
source "$(dirname "$tree")/../wait.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
"$studio" >"$HOME/studio.log" 2>&1 &
pid=$!
listed() { "$python" "$tree" "Trelvin Studio" "$1" >"$HOME/tree" 2>&1 && grep -q 'windows [1-9]' "$HOME/tree"; }
if wait_until "$wait_s" 'listed "Trelvin Studio"'; then
  echo "== window"; cat "$HOME/tree"
  window=$(xdotool search --sync --onlyvisible --name "Trelvin Studio" | head -1)
  xdotool windowactivate --sync "$window" 2>/dev/null; xdotool key --window "$window" ctrl+e
  if wait_until "$wait_s" 'listed "Export"'; then
    echo "== dialog"; cat "$HOME/tree"
  else
    echo "== no dialog"; cat "$HOME/tree"
  fi
else
  echo "== no window"; cat "$HOME/tree"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
SESSION
cat "$work/out"
section() { sed -n "/^== $1\$/,/^== /p" "$work/out" | grep '^controls'; }
check "the window is listed through AT-SPI" 'section window | grep -q "windows [1-9]"'
# named COUNTED: the section's line is there, with more than COUNTED controls and none unnamed.
named() { section "$1" | awk -v most="$2" 'BEGIN {seen = 0} {seen = 1; ok = $2 > most && $4 == 0} END {exit !(seen && ok)}'; }
check "the window's controls are many, and all named ($(section window))" 'named window 40'
check "the export dialog's controls are all named ($(section dialog))" 'named dialog 8'
finish "every control a screen reader reaches has a name"
