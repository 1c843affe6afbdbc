# Shared by the shell tests: named checks that count failures, and the closing line.
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check NAME CONDITION: the condition is evaluated, and its outcome reported under NAME.
check() {
  if eval "$2"; then echo "ok: $1"; else fail "$1 ($2)"; fi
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
