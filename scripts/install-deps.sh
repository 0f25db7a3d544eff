#!/usr/bin/env bash
# Installs what building, running and testing the clock needs, from Debian's packages.
set -euo pipefail

packages=(
    build-essential git cmake clang-format clang libclang-rt-14-dev
    googletest libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    libgl-dev libxcb1-dev libicu-dev pkgconf
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 fonts-wine
    tzdata libc-bin locales-all python3
    at-spi2-core python3-pyatspi dbus
    dpkg-dev file lintian appstream man-db
    weston xwayland llvm-14
    xvfb openbox xdotool xclip x11-utils imagemagick tesseract-ocr tesseract-ocr-eng desktop-file-utils fonts-dejavu-core fonts-liberation fonts-noto-cjk
)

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
