# Shared by the shell tests: named checks that count failures, and the closing line.
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check NAME CONDITION: the condition is evaluated, and its outcome reported under NAME.
check() {
  if eval "$2"; then echo "ok: $1"; else fail "$1 ($2)"; fi
}

# check_within SECONDS NAME CONDITION: check, once the condition holds or at the limit; for
# what the program does in its own time.
check_within() {
  if wait_until "$1" "$3"; then echo "ok: $2"; else fail "$2 (not within $1 s: $3)"; fi
}

# await SECONDS WHAT CONDITION: waits for a state the test goes on from; at the limit it fails,
# saying what never came, and returns 1.
await() {
  wait_until "$1" "$3" && return 0
  fail "no $2 within $1 s ($3)"
  return 1
}

# said_lines FILE: the lines of the renderer's standard error in FILE beside its advice (the
# threads a run was fitted to, a crawl too fast to read), which a failure adds to.
said_lines() {
  grep -v -c -e '^trelvin-render: note: working on' -e '^trelvin-render: warning: the text comes into view' "$1"
}

# skip_without TOOL...: ends the test as skipped (status 77), saying which is missing,
# unless every TOOL is on the PATH.
skip_without() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
  done
}

# Ends the test: the summary line and the exit code.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures failed"
    exit 1
  fi
  echo "$1"
  exit 0
}

# find_window TITLE SECONDS: waits up to SECONDS for a visible window titled exactly TITLE and
# prints its id (nothing when none came). Polls instead of "xdotool search --sync": a window
# that vanishes mid-search makes xdotool give up with an X error rather than keep waiting.
find_window() {
  local deadline=$((SECONDS + $2)) id
  while :; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ] || [ "$SECONDS" -ge "$deadline" ]; then
      printf '%s' "$id"
      return
    fi
    sleep 0.1
  done
}

# activate WINDOW WHAT: gives it the focus and waits until it has it, so that keys reach it.
activate() {
  local target=$1
  xdotool windowactivate --sync "$target" 2>/dev/null
  await "$wait_s" "focus on $2" '[ "$(xdotool getactivewindow 2>/dev/null)" = "$target" ]'
}
