# Shared by build.sh and the tests that need a display of their own: a private X server
# (Xvfb) with a window manager (openbox).
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Window titles hold non-ASCII text ("—"), which xdotool matches only in a UTF-8 locale; a
# bare environment sets none. C.UTF-8 is always there on Debian.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# start_x [SCREEN]: starts both on a display number of their own, with a screen of SCREEN
# (1920x1080x24 unless given), and exports DISPLAY; xvfb_pid and wm_pid name them for
# stop_x. The server takes the first number free (-displayfd; its lock file is made
# atomically), so that runs side by side never share a display. Returns 1, saying why,
# when either is not up within wait_s or dies on the way.
start_x() {
  local said
  said=$(mktemp)
  # Without -noreset the server resets as its first client, xdpyinfo below, leaves, and a
  # window manager connecting at that moment fails to open the display.
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -nolisten tcp -noreset 3>"$said" >/dev/null 2>&1 &
  xvfb_pid=$!
  # The number comes, with its line end, once the server takes connections.
  wait_until "$wait_s" '[ "$(wc -l <"$said")" -ge 1 ] || ! kill -0 "$xvfb_pid" 2>/dev/null'
  local n
  n=$(tr -dc 0-9 <"$said")
  rm -f "$said"
  if [ -z "$n" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "start_x: Xvfb did not start within $wait_s s" >&2
    return 1
  fi
  export DISPLAY=":$n"
  wait_until "$wait_s" 'xdpyinfo >/dev/null 2>&1' ||
    { echo "start_x: no X server answers on $DISPLAY within $wait_s s" >&2; return 1; }
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  # Windows mapped before the window manager runs get no frame: wait for its EWMH mark.
  wait_until "$wait_s" '[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] ||
    ! kill -0 "$wm_pid" 2>/dev/null'
  if ! kill -0 "$wm_pid" 2>/dev/null || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "start_x: the window manager or the server on $DISPLAY died while starting" >&2
    return 1
  fi
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] ||
    { echo "start_x: no window manager on $DISPLAY within $wait_s s" >&2; return 1; }
}

stop_x() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
