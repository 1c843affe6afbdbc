#!/usr/bin/env bash
# Installs what is missing, builds, and then opens the demo ("demo"), runs every test
# headless ("test") or makes the Debian package ("package"). Works as root or as a user
# with sudo on Debian 12.
set -euo pipefail
cd "$(dirname "$0")"
# Entered with env -i, bash has a search path of its own but exports none, and cmake finds
# its own files through the one it is given.
export PATH="${PATH:-/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin}"

mode=${1:-demo}
build_dir=${TRELVIN_BUILD_DIR:-build}
build_packages=(build-essential cmake qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxcb1-dev libgif-dev zlib1g-dev libfontconfig-dev libicu-dev)
fuzz_packages=(clang libclang-rt-14-dev)
# The plugins for hosts: frei0r's header and OBS Studio's library (each plugin is built
# where its package is installed).
plugin_packages=(frei0r-plugins-dev libobs-dev)
# cpack's DEB generator takes the dependencies from dpkg-shlibdeps (dpkg-dev); the package
# test checks the package with lintian and the metadata with appstreamcli, and installs it
# into a debootstrap root.
package_packages=(dpkg-dev)
package_test_packages=(lintian debootstrap appstream)
# The faces the script tests draw with: Arabic, Hebrew, Devanagari and Thai (Noto), Japanese
# (IPA Gothic), Latin (DejaVu), and colour emoji; libthai, with which Qt finds Thai words.
font_packages=(fonts-noto-core fonts-ipafont-gothic fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra fonts-noto-color-emoji fonts-liberation2 libthai0)
test_packages=(libqt5svg5 googletest libgtest-dev libbenchmark-dev xvfb openbox pulseaudio pulseaudio-utils melt libgl1-mesa-dri libegl-mesa0 xdotool wmctrl x11-utils x11-xserver-utils imagemagick desktop-file-utils ffmpeg parallel valgrind python3-pyatspi at-spi2-core dbus libcairo2-dev libfreetype-dev pkg-config "${font_packages[@]}")

say() { printf 'build.sh: %s\n' "$*" >&2; }

# as_root COMMAND...: runs it as root, through sudo where this is not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    command -v sudo >/dev/null || { say "needs root or sudo to run: $*"; exit 1; }
    sudo "$@"
  fi
}

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { say "needs root or sudo to install: ${missing[*]}"; exit 1; }
    sudo=(sudo)
  fi
  say "installing ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# Every test again in a build with AddressSanitizer, UndefinedBehaviorSanitizer and
# leak checking; any report fails the test that caused it.
sanitized_tests() {
  build "$build_dir-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELVIN_SANITIZE=ON -DTRELVIN_BUILD_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$build_dir-asan" --output-on-failure -j 2
}

# A private X server with a window manager for the real-window tests (start_x, stop_x).
source tests/xserver.sh

# Each libFuzzer target for a short, fixed time from its committed seed corpus; new
# inputs go to a scratch folder, a crash fails the run and leaves its input in the log.
fuzz_targets() {
  CC=clang CXX=clang++ build "$build_dir-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELVIN_FUZZ=ON \
    -DTRELVIN_BUILD_TESTS=OFF -DTRELVIN_BUILD_BENCH=OFF
  local target scratch
  scratch=$(mktemp -d)
  for target in data commandline lines resources drawlines textprep scene svg api; do
    mkdir -p "$scratch/$target"
    QT_QPA_PLATFORM=offscreen \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
      "$build_dir-fuzz/fuzz/fuzz-$target" -max_total_time="${TRELVIN_FUZZ_SECONDS:-20}" -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$scratch/" "$scratch/$target" "fuzz/corpus/$target" \
      >"$scratch/$target.log" 2>&1 || { tail -40 "$scratch/$target.log"; say "fuzz-$target found a fault"; return 1; }
    say "fuzz-$target: $(grep -m1 -o 'number_of_executed_units: [0-9]*' "$scratch/$target.log") runs, no fault"
  done
  rm -rf "$scratch"
}

case "$mode" in
  demo)
    install_missing "${build_packages[@]}"
    build "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTRELVIN_BUILD_TESTS=OFF -DTRELVIN_BUILD_BENCH=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      say "no display: the demo needs a desktop session (DISPLAY is not set); './build.sh test' runs headless"
      exit 1
    fi
    exec "$build_dir/trelvin"
    ;;
  test)
    install_missing "${build_packages[@]}" "${plugin_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}" \
      "${package_packages[@]}" "${package_test_packages[@]}"
    build "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTRELVIN_BUILD_TESTS=ON -DTRELVIN_BUILD_BENCH=ON
    trap stop_x EXIT
    start_x
    ctest --test-dir "$build_dir" --output-on-failure -j 2 --label-exclude package
    # The Debian package, installed into a clean Debian 12: needs root.
    as_root bash tests/package/deb_test.sh "$build_dir"
    sanitized_tests
    fuzz_targets
    ;;
  package)
    install_missing "${build_packages[@]}" "${plugin_packages[@]}" "${package_packages[@]}"
    build "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTRELVIN_BUILD_TESTS=OFF -DTRELVIN_BUILD_BENCH=OFF
    (cd "$build_dir" && cpack -G DEB) >/dev/null
    deb="$build_dir/trelvin_$("$build_dir/trelvin-render" --version | awk '{print $NF}')_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || { say "cpack did not make $deb"; exit 1; }
    [[ $deb == /* ]] || deb=./$deb
    say "made $deb; install it with: sudo apt-get install $deb"
    ;;
  *)
    say "usage: ./build.sh demo | ./build.sh test | ./build.sh package"
    exit 2
    ;;
esac
