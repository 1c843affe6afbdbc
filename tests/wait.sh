# Shared by the shell tests and build.sh: waiting for a state rather than sleeping a fixed
# time, since a loaded machine can hold a program back for many seconds.

# wait_until SECONDS CONDITION: evaluates CONDITION every tenth of a second until it holds
# (status 0) or SECONDS have passed (status 1). CONDITION sees the caller's variables, but
# not its arguments: copy those into locals first.
wait_until() {
  local deadline=$((SECONDS + $1))
  until eval "$2"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# How long a test waits for what a working program does in well under a second on an idle
# machine: only a fault should reach it, however loaded the machine.
wait_s=60
