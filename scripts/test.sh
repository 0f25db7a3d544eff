#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a plain build, and
# one under AddressSanitizer and UndefinedBehaviorSanitizer. Between them, the core and
# vtclock-zones are cross-built for 64-bit Windows and their tests run under Wine, built
# for 32-bit Windows too; the whole clock is built for 64-bit Windows against Qt for
# Windows (made from Debian's source the first time, then cached) and driven under Wine;
# and the Debian package is tested. The builds are CMakePresets.json's (dev,
# windows-core, windows-core-32, asan; fuzz in tests/fuzz/run.sh). VTCLOCK_SKIP_WINE=1
# skips what runs under Wine where Wine cannot start (never under CI).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

echo "== formatting (clang-format 14, as .clang-format was written for)"
git ls-files '*.h' '*.cpp' | xargs clang-format-14 --dry-run -Werror

# Qt for Windows, where it is not cached yet, is made meanwhile at the lowest priority:
# it takes the cores the tests leave idle (about half of them), and the whole clock's
# Windows build waits for it at the end.
mkdir -p build/artifacts
setsid nice -n 19 scripts/build-qt-windows.sh x86_64 >build/artifacts/qt-windows.log 2>&1 &
qt_windows=$!
# A run that stops early takes the Qt build (its own process group) with it.
trap 'kill -- -"$qt_windows" 2>/dev/null || true' EXIT

jobs=$(nproc)
echo "== plain build"
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== Windows cross build of the core, vtclock-zones and their tests (mingw-w64), run under Wine"
cmake --preset windows-core
cmake --build --preset windows-core -j "$jobs"
scripts/wine-test.sh || [ $? -eq 77 ]
# The 32-bit build the program was first made as: the core, the tool and the tests
# compile and link for i686. Running them needs 32-bit Wine (wine32, of the i386
# architecture), which this machine's package architectures do not include.
echo "== Windows 32-bit cross build (i686)"
cmake --preset windows-core-32
cmake --build --preset windows-core-32 -j "$jobs"
# What no build here links: the Qt layer's fallbacks for systems that are neither Linux
# nor Windows, compiled on their own so they stay in step with their headers.
for fallback in components/ClockChangesNone.cpp app/TerminationSignalsNone.cpp; do
    g++ -std=c++20 -fPIC -fsyntax-only -Wall -Wextra -Werror -I. \
        $(pkg-config --cflags Qt6Widgets) "$fallback"
done

echo "== Debian package (built and checked; under CI also installed, started and purged)"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo tests/package/package_test.sh build

echo "== sanitizer build"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing (${VTCLOCK_FUZZ_SECONDS:-45} s a harness)"
tests/fuzz/run.sh "${VTCLOCK_FUZZ_SECONDS:-45}"

echo "== Windows: the whole clock against Qt for Windows, driven under Wine"
if ! wait "$qt_windows"; then
    cat build/artifacts/qt-windows.log
    exit 1
fi
app=$(scripts/build-windows.sh)
tests/x11/with-x-server.sh tests/wine/with-wine.sh python3 tests/wine/e2e_wine_test.py \
    "$app" "$PWD/build/artifacts/windows" || [ $? -eq 77 ]
