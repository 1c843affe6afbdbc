#!/usr/bin/env bash
# What a setting's change costs the studio's window thread beside a 100,000-line text, this
# build against another (an earlier commit's build of the same benchmark), in one run, on
# two cores and on all of them:
#   bench/studio_edit.sh BUILD_DIR [OTHER_BUILD_DIR]
# An earlier commit's build: git worktree add /tmp/before COMMIT, copy bench/bench_studio.cpp
# and bench/CMakeLists.txt into it, and build the target trelvin-bench-studio there.
set -euo pipefail
build=${1:?usage: studio_edit.sh BUILD_DIR [OTHER_BUILD_DIR]}
other=${2:-}
all=$(nproc)
filter='BM_SettingChange(InWindow)?/100000'
run() {  # run CORES BUILD: the benchmarks' mean times in ms, one line each
  taskset -c "0-$(($1 - 1))" "$2/bench/trelvin-bench-studio" --benchmark_filter="$filter" \
    --benchmark_format=csv 2>/dev/null | awk -F, 'NR > 1 { printf "%s %.4f ms\n", $1, $3 }'
}
for cores in 2 "$all"; do
  echo "== $cores cores"
  echo "-- $build"; run "$cores" "$build"
  if [ -n "$other" ]; then echo "-- $other"; run "$cores" "$other"; fi
done
