#!/usr/bin/env bash
# The Debian packages from the outside: made with cpack from a finished build, checked with
# lintian, installed with apt-get into a clean Debian 12 and used there. "trelvin" holds the
# programs; beside it, libtrelvin1 and libtrelvin-dev hold the library for other programs,
# and trelvin-frei0r and trelvin-obs the plugins (where the build made them).
#
# The clean system is a minimal debootstrap root, made once per build folder
# (BUILD/package-test/bookworm.tar) and unpacked afresh for every run, so nothing one run
# installs is seen by the next; the packages apt-get downloads are kept beside it.
# Needs root (debootstrap, chroot, mount) and the mirror (TRELVIN_DEBIAN_MIRROR, else
# deb.debian.org); build.sh runs it with sudo where it is not root.
set -u
build=$(realpath "${1:?usage: deb_test.sh BUILD_DIR}")
source "$(dirname "$0")/../check.sh"
if [ "$(id -u)" != 0 ]; then
  echo "skipped: needs root for debootstrap and chroot (./build.sh test runs it with sudo)"
  exit 77
fi
for tool in cpack dpkg-deb dpkg-shlibdeps lintian debootstrap; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./build.sh test installs it)"; exit 1; }
done
mirror=${TRELVIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache="$build/package-test"
mkdir -p "$cache/archives/partial"
touch "$cache/started"
work=$(mktemp -d "$cache/run.XXXXXX")
root="$work/root"
mounts=("$root/var/cache/apt/archives" "$root/proc")
cleanup() {
  local mount
  for mount in "${mounts[@]}"; do
    if mountpoint -q "$mount" && ! umount "$mount"; then
      echo "FAIL: $mount is still mounted; $work is left as it is"
      exit 1
    fi
  done
  rm -rf --one-file-system "$work"
  # What this run left in the build folder (the cache, cpack's install_manifest.txt) stays
  # the folder owner's, so a later build or install without sudo can replace it.
  find "$build" -xdev -newer "$cache/started" -user 0 -exec chown -h "$(stat -c %u:%g "$build")" {} +
  chown -R "$(stat -c %u:%g "$build")" "$cache"
  rm -f "$cache/started"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
started=$SECONDS

# The package.
version=$("$build/trelvin-render" --version | awk '{print $NF}')
arch=$(dpkg --print-architecture)
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$work/cpack/trelvin_${version}_$arch.deb"
check "cpack made trelvin_${version}_$arch.deb" '[ -f "$deb" ]'
[ -f "$deb" ] || finish ""
field() { dpkg-deb -f "$deb" "$1"; }
check "version ${version}, section graphics" '[ "$(field Version)" = "$version" ] && [ "$(field Section)" = graphics ]'
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libgif7 zlib1g libxcb1; do
  check "depends on $library" '[[ ", $depends," =~ ,\ "$library"[\ ,] ]]'
done
check "ffmpeg, libthai and Qt's translations recommended" \
  '[ "$(field Recommends)" = "ffmpeg, libthai0, qt6-translations-l10n" ]'
check "the studio's translations packaged" \
  'dpkg-deb -c "$deb" | grep -q "/usr/share/trelvin/translations/trelvin_studio_de.qm"'
check "a maintainer with an address" '[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]]'
check "changelog's newest entry is this version" \
  '[ "$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/trelvin/changelog.gz | gzip -dc | head -n 1 | cut -d" " -f2)" = "($version)" ]'

dpkg-deb -c "$deb" >"$work/contents"
check "every file owned by root" '[ -z "$(awk '\''$2 != "root/root"'\'' "$work/contents")" ]'
check "nothing writable by group or others" '[ -z "$(awk '\''substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w"'\'' "$work/contents")" ]'
check "the programs executable, no other file" \
  '[ -z "$(awk '\''/^-/ && ($1 ~ /^-..x/) != ($6 ~ /^\.\/usr\/bin\//)'\'' "$work/contents")" ]'
for path in usr/bin/trelvin usr/bin/trelvin-render usr/share/applications/trelvin.desktop \
            usr/share/icons/hicolor/256x256/apps/trelvin.png usr/share/metainfo/io.github.trelvin.studio.metainfo.xml \
            usr/share/man/man1/trelvin.1.gz usr/share/man/man1/trelvin-render.1.gz \
            usr/share/bash-completion/completions/trelvin-render usr/share/doc/trelvin/copyright; do
  check "has /$path" 'grep -q " \./$path\$" "$work/contents"'
done
dpkg-deb -x "$deb" "$work/unpacked"
for program in "$work"/unpacked/usr/bin/*; do
  check "$(basename "$program") stripped" '! readelf -S "$program" | grep -q "\.symtab"'
done
# gzip -n: byte 3 (flags) without a stored name (8), bytes 4 to 7 (time) zero.
for gz in "$work"/unpacked/usr/share/man/man1/*.gz "$work"/unpacked/usr/share/doc/trelvin/*.gz; do
  check "$(basename "$gz"): no name or time stored" \
    '[ "$(od -An -tu1 -j3 -N5 "$gz" | awk '\''{print int($1 / 8) % 2, $2 + $3 + $4 + $5}'\'')" = "0 0" ]'
done
if command -v desktop-file-validate >/dev/null; then
  check "desktop entries valid" 'desktop-file-validate "$work"/unpacked/usr/share/applications/*.desktop'
fi
if command -v appstreamcli >/dev/null; then
  check "AppStream metadata valid" \
    'appstreamcli validate --no-net "$work"/unpacked/usr/share/metainfo/*.metainfo.xml >"$work/appstream" 2>&1 || { cat "$work/appstream"; false; }'
fi

# The library's and the plugins' packages.
others=()
for name in libtrelvin1 libtrelvin-dev trelvin-frei0r trelvin-obs; do
  other="$work/cpack/${name}_${version}_$arch.deb"
  case $name in
    trelvin-frei0r) [ -f "$build/frei0r-1/trelvin.so" ] || continue ;;
    trelvin-obs) [ -f "$build/obs-plugins/trelvin-obs.so" ] || continue ;;
  esac
  check "cpack made ${name}_${version}_$arch.deb" '[ -f "$other" ]'
  [ -f "$other" ] && others+=("$other")
done
dpkg-deb -c "$work/cpack/libtrelvin1_${version}_$arch.deb" >"$work/library-contents" 2>/dev/null
check "libtrelvin1 holds the library by its soname" \
  'grep -q " \./usr/lib/[a-z0-9_-]*/libtrelvin\.so\.1 -> libtrelvin\.so\.1\.0\.0$" "$work/library-contents"'
check "libtrelvin1 declares its shlibs and an ldconfig trigger, and has no maintainer scripts" \
  '[ "$(dpkg-deb -I "$work/cpack/libtrelvin1_${version}_$arch.deb" shlibs)" = "libtrelvin 1 libtrelvin1 (>= $version)" ] &&
   [ "$(dpkg-deb -I "$work/cpack/libtrelvin1_${version}_$arch.deb" triggers)" = "activate-noawait ldconfig" ] &&
   ! dpkg-deb -I "$work/cpack/libtrelvin1_${version}_$arch.deb" postinst >/dev/null 2>&1'

lintian --tag-display-limit 0 "$deb" "${others[@]}" >"$work/lintian" 2>&1
sed 's/^/lintian: /' "$work/lintian"
check "lintian: no errors" '! grep -q "^E: " "$work/lintian"'

# The clean system, made once and kept as a tar file (which the build folder's owner can
# delete, unlike a tree of root's files).
if [ ! -f "$cache/bookworm.tar" ]; then
  echo "making the clean Debian 12 root (once per build folder)"
  debootstrap --variant=minbase bookworm "$work/new" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 30 "$work/debootstrap.log"; echo "FAIL: debootstrap from $mirror"; exit 1; }
  rm -f "$work"/new/var/cache/apt/archives/*.deb
  tar -C "$work/new" -cf "$cache/bookworm.tar.new" . && mv "$cache/bookworm.tar.new" "$cache/bookworm.tar" ||
    { echo "FAIL: cannot keep the root in $cache"; exit 1; }
  rm -rf --one-file-system "$work/new"
fi
mkdir "$root" && tar -C "$root" -xf "$cache/bookworm.tar" || { echo "FAIL: cannot unpack the root"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
mount -t proc proc "$root/proc"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
installed=()
for file in "$deb" "${others[@]}"; do
  cp "$file" "$root/tmp/"
  chmod 644 "$root/tmp/$(basename "$file")"
  installed+=("/tmp/$(basename "$file")")
done
in_root() {
  env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    chroot "$root" "$@"
}
in_root apt-get update -q >"$work/apt.log" 2>&1 &&
  in_root apt-get install -y -q --no-install-recommends "${installed[@]}" pkg-config >>"$work/apt.log" 2>&1
status=$?
[ $status = 0 ] || tail -n 30 "$work/apt.log"
check "apt-get installs the packages (${#installed[@]}) and what they need" '[ $status = 0 ]'
[ $status = 0 ] || finish ""

check "trelvin-render --version" '[ "$(in_root trelvin-render --version)" = "trelvin-render $version" ]'
in_root trelvin-render --out /tmp/x.png --size 320x200 >"$work/render.log" 2>&1; status=$?
[ $status = 0 ] || cat "$work/render.log"
png="$root/tmp/x.png"
check "trelvin-render draws a 320x200 PNG" \
  '[ $status = 0 ] && [ "$(od -An -tu1 -j16 -N8 "$png" | awk '\''{print $3 * 256 + $4 "x" $7 * 256 + $8}'\'')" = 320x200 ]'
check "the PNG is a picture, not an empty frame (over 2 kB)" '[ "$(stat -c %s "$png")" -gt 2048 ]'
# With no display the demo stops with its own message: every library it needs was found.
in_root trelvin >"$work/demo.log" 2>&1; status=$?
check "trelvin starts and asks for a display ($(head -c 80 "$work/demo.log"))" \
  '[ $status = 1 ] && grep -q "no display" "$work/demo.log"'
# The studio's libraries load too: it reads its options before it needs a display.
in_root trelvin-studio --version >"$work/studio.log" 2>&1; status=$?
check "trelvin-studio --version ($(head -c 60 "$work/studio.log"))" \
  '[ $status = 0 ] && grep -q "Trelvin Studio $version" "$work/studio.log"'
check "manual pages in place" \
  'gzip -dc "$root/usr/share/man/man1/trelvin-render.1.gz" | grep -q "^\.TH TRELVIN\\\\-RENDER 1" &&
   gzip -dc "$root/usr/share/man/man1/trelvin.1.gz" | grep -q "^\.TH TRELVIN 1"'
completion=$(in_root bash -c 'source /usr/share/bash-completion/completions/trelvin-render &&
  COMP_WORDS=(trelvin-render --align ""); COMP_CWORD=2; _trelvin_render; echo "${COMPREPLY[*]}"')
check "bash completion runs the installed program ($completion)" '[ "$completion" = "center left right justify" ]'

# The library is found through pkg-config, and the plugins' libraries all load.
libdir=$(in_root pkg-config --variable=libdir trelvin)
includedir=$(in_root pkg-config --variable=includedir trelvin)
check "pkg-config knows trelvin $version, its header and library in place" \
  '[ "$(in_root pkg-config --modversion trelvin)" = "$version" ] && [ -f "$root$includedir/trelvin.h" ] &&
   [ -e "$root$libdir/libtrelvin.so" ]'
for plugin in "$root"/usr/lib/*/frei0r-1/trelvin.so "$root"/usr/lib/*/obs-plugins/trelvin-obs.so; do
  [ -f "$plugin" ] || continue
  check "${plugin#"$root"} finds every library it needs" \
    '! in_root ldd "${plugin#"$root"}" | grep -q "not found"'
done

# Removing them leaves none of their files behind.
packages=(trelvin)
for file in "${others[@]}"; do packages+=("$(dpkg-deb -f "$file" Package)"); done
for package in "${packages[@]}"; do in_root dpkg -L "$package"; done | sort >"$work/files"
in_root dpkg --purge "${packages[@]}" >>"$work/apt.log" 2>&1; status=$?
left=$(while read -r path; do [ -f "$root$path" ] && echo "$path"; done <"$work/files")
check "purged without a trace${left:+ (left: $left)}" '[ $status = 0 ] && [ -z "$left" ]'

finish "packages built, clean under lintian, installed and used in a clean Debian 12 ($((SECONDS - started)) s)"
