#!/usr/bin/env bash
# Makes Qt for Windows (Core, Gui, Widgets; shared DLLs) from Debian's own qt6-base source
# package with Debian's mingw-w64, and prints the folder it is installed in. The result is
# cached outside the checkout, keyed by the source version, the compiler, the configure
# options and our patches: a second run with the same key only prints the folder.
#
#   scripts/build-qt-windows.sh [x86_64|i686]
#
# VTCLOCK_CACHE chooses the cache folder (default: ~/.cache/vtclock). Progress goes to
# stderr, the folder alone to stdout.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
arch="${1:-x86_64}"
case "$arch" in
x86_64 | i686) ;;
*)
    echo "build-qt-windows: no such architecture: $arch (x86_64 or i686)" >&2
    exit 2
    ;;
esac
cache="${VTCLOCK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vtclock}"
say() { echo "build-qt-windows: $*" >&2; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Debian's source packages: a deb-src entry beside the system's own, for the same archive.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
    say "adding Debian's source packages to apt's sources"
    sed -n '/^#/!p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' |
        $sudo tee /etc/apt/sources.list.d/vtclock-debian-src.sources >/dev/null
    $sudo apt-get update -qq
fi
# Debian's own Qt: the version the Linux build uses.
version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"

# Debian keeps the host Qt's CMake files under the multiarch folder.
host_cmake="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
toolchain="$repo/cmake/mingw-w64-$arch.cmake"
compiler="$arch-w64-mingw32-g++-posix"
patches=("$repo"/packaging/windows/qt/*.patch)
options=(
    -release -shared
    -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-icu -no-opengl -no-dbus
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-xml
    -no-feature-testlib -no-feature-concurrent
    # Debian's tarball leaves out the tablet headers.
    -no-feature-tabletevent
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-zstd
)
key="$( {
    echo "$version"
    "$compiler" --version | head -n 1
    echo "${options[*]}"
    cat "${patches[@]}"
} | sha256sum | cut -c 1-16)"
prefix="$cache/qt6-windows-$arch-$version-$key"
if [ -f "$prefix/.complete" ]; then
    say "cached: $prefix"
    echo "$prefix"
    exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/vtclock-qt.XXXXXX")"
trap 'rm -rf "$work"' EXIT
say "Qt $version for $arch Windows, into $prefix (about 25 minutes on two cores)"
(cd "$work" && apt-get source -qq --only-source "qt6-base=$version" >/dev/null 2>&1) || {
    say "apt-get source qt6-base=$version failed"
    exit 1
}
source="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
for patch in "${patches[@]}"; do
    patch -d "$source" -p1 --forward --quiet <"$patch"
done
rm -rf "$prefix"
mkdir -p "$work/build" "$cache"
(
    cd "$work/build"
    "$source/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" >"$work/configure.log" 2>&1 ||
        {
            tail -n 40 "$work/configure.log" >&2
            exit 1
        }
    cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
        grep -B 5 -A 20 -m 3 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
        exit 1
    }
    cmake --install . >"$work/install.log" 2>&1
)
echo "$version $key" >"$prefix/.complete"
say "done: $prefix"
echo "$prefix"
