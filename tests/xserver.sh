# Shared by build.sh and the tests that need a display of their own: a private X server
# (Xvfb) with a window manager (openbox).
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Window titles hold non-ASCII text ("—"), which xdotool matches only in a UTF-8 locale; a
# bare environment sets none. C.UTF-8 is always there on Debian.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# start_x FIRST LAST [SCREEN]: starts both on the first free display number from FIRST to
# LAST, with a screen of SCREEN (1920x1080x24 unless given), and exports DISPLAY; xvfb_pid
# and wm_pid name them for stop_x. Returns 1, saying why, when either is not up within wait_s.
start_x() {
  local n
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  # Without -noreset the server resets as its first client, xdpyinfo below, leaves, and a
  # window manager connecting at that moment fails to open the display.
  Xvfb ":$n" -screen 0 "${3:-1920x1080x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  wait_until "$wait_s" 'xdpyinfo >/dev/null 2>&1' ||
    { echo "start_x: no X server on $DISPLAY within $wait_s s" >&2; return 1; }
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  # Windows mapped before the window manager runs get no frame: wait for its EWMH mark.
  wait_until "$wait_s" '[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]' ||
    { echo "start_x: no window manager on $DISPLAY within $wait_s s" >&2; return 1; }
}

stop_x() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
