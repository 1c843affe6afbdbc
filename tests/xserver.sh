# Shared by build.sh and the tests that need a display of their own: a private X server
# (Xvfb) with a window manager (openbox).

# start_x FIRST LAST: starts both on the first free display number from FIRST to LAST and
# exports DISPLAY; xvfb_pid and wm_pid name them for stop_x.
start_x() {
  local n i
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for i in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
}

stop_x() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}
