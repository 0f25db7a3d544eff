#!/usr/bin/env bash
# Installs what building, running and testing the clock needs, from Debian's packages:
#
#   scripts/install-deps.sh run      build and run the clock (scripts/run.sh)
#   scripts/install-deps.sh windows  build it for Windows (scripts/build-windows.sh)
#   scripts/install-deps.sh          everything the tests use (scripts/test.sh)
set -euo pipefail

run=(
    build-essential cmake pkgconf python3
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    libgl-dev libxcb1-dev libicu-dev
    tzdata fonts-dejavu-core fonts-liberation fonts-noto-cjk
)
windows=(
    cmake ninja-build patch xz-utils python3 dpkg-dev
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
)
tests=(
    git clang-format-14 clang libclang-rt-14-dev llvm-14
    googletest libgtest-dev libbenchmark-dev
    libc-bin locales-all
    at-spi2-core python3-pyatspi dbus
    file lintian appstream man-db
    weston xwayland
    wine wine64 fonts-wine
    xvfb openbox xdotool xclip x11-utils imagemagick tesseract-ocr tesseract-ocr-eng
    desktop-file-utils
)
case "${1:-all}" in
run) packages=("${run[@]}") ;;
windows) packages=("${windows[@]}") ;;
all) packages=("${run[@]}" "${windows[@]}" "${tests[@]}") ;;
*)
    echo "install-deps: run, windows, or nothing for everything" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
