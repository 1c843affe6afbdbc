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
