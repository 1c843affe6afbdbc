#!/usr/bin/env bash
# The real program in a real X window: the demo window opens and closes with exit code 0,
# and "/ih" (in any of its spellings) shows only the information box.
# Needs DISPLAY with a window manager; exits 77 (skipped) without one.
set -u
program=${1:?usage: window_test.sh PATH_TO_TRELVIN}
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: skipped"; exit 77; }
source "$(dirname "$0")/../check.sh"
skip_without xdotool wmctrl xprop xwininfo
source "$(dirname "$0")/demo_window.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wait_window() { find_window "$1" "$wait_s"; }

# Waits for process $1 to end; sets $status to its exit code (124 after a timeout).
wait_exit() {
  local pid=$1
  if wait_until "$wait_s" '! kill -0 "$pid" 2>/dev/null'; then
    wait "$pid"; status=$?; return
  fi
  kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; status=124
}

expect_demo_window() {  # arguments for the program
  local label="window with: $*"
  "$program" "$@" 2>"$work/stderr" &
  local pid=$!
  local id; id=$(wait_window "Trelvin v1.0 Demo")
  if [ -z "$id" ]; then fail "$label: no window"; kill "$pid"; wait "$pid"; return; fi
  await "$wait_s" "bar on the window ($label)" 'assembled "$id"'
  # The box is shown, when it is, before anything else and alone: once the window is
  # assembled, any box would be up already.
  [ -z "$(xdotool search --name '^Orbek Info$' 2>/dev/null)" ] || fail "$label: information box shown"
  wmctrl -i -c "$id"
  wait_exit "$pid"
  [ "$status" = 0 ] || fail "$label: exit code $status"
  [ ! -s "$work/stderr" ] || fail "$label: printed $(head -c 200 "$work/stderr")"
  echo "ok: $label"
}

press_return_in_box() {
  local id
  id=$(find_window 'Orbek Info' 2)
  [ -n "$id" ] || return
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" >/dev/null 2>&1
  xdotool key Return >/dev/null 2>&1
}

expect_info_box() {
  local label="box with: $*"
  "$program" "$@" 2>"$work/stderr" &
  local pid=$!
  local id; id=$(wait_window "Orbek Info")
  if [ -z "$id" ]; then fail "$label: no box"; kill "$pid"; wait "$pid"; return; fi
  [ -z "$(xdotool search --onlyvisible --name '^Trelvin v1.0 Demo$' 2>/dev/null)" ] || fail "$label: demo window shown"
  # The box may still be settling its native window: press Enter in whichever
  # "Orbek Info" window has the focus, until the program ends.
  wait_until "$wait_s" 'sleep 0.4; ! kill -0 "$pid" 2>/dev/null || { press_return_in_box; false; }'
  wait_exit "$pid"
  [ "$status" = 0 ] || fail "$label: exit code $status"
  [ ! -s "$work/stderr" ] || fail "$label: printed $(head -c 200 "$work/stderr")"
  echo "ok: $label"
}

expect_demo_window
expect_demo_window /IH
expect_demo_window -ih
expect_demo_window x /ih
expect_info_box /ih
expect_info_box '"/ih"'
expect_info_box '' /ih
expect_info_box '""' /ih
# An argument with quotes of its own reads as that line would: "/ih x" is /ih x.
expect_demo_window '"/ih x"'
# A quote in the program's own path does not swallow the switch.
mkdir -p "$work/q\"dir"
cp "$program" "$work/q\"dir/trelvin"
program="$work/q\"dir/trelvin" expect_info_box /ih

finish "all window checks passed"
