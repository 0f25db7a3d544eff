#!/usr/bin/env bash
# Builds the whole clock for 64-bit Windows: Qt for Windows from Debian's own source
# (scripts/build-qt-windows.sh, cached), then vtclock.exe and vtclock-zones.exe against it
# with Debian's mingw-w64, put together with Qt's DLLs into a folder a Windows user can
# unzip and run, and that zip:
#
#   build-windows-app/Vantri.Clock/        vtclock.exe, the DLLs, plugins, translations
#   build-windows-app/Vantri.Clock-VERSION-win64.zip
#
# Prints the folder's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"

scripts/install-deps.sh windows >&2
qt="$(scripts/build-qt-windows.sh x86_64)"
arch=x86_64
triplet="$arch-w64-mingw32"
build="$repo/build-windows-app"
host_cmake="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-$arch.cmake" \
    -DVTCLOCK_SHARED_RUNTIME=ON -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DQt6LinguistTools_DIR="$host_cmake/Qt6LinguistTools" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVTCLOCK_BENCHMARKS=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >&2
cmake --build "$build" -j "$(nproc)" --target vtclock vtclock-zones >&2

version="$(sed -n 's/^project(VantriClock VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
folder="$build/Vantri.Clock"
rm -rf "$folder"
mkdir -p "$folder/plugins/platforms" "$folder/plugins/styles" "$folder/translations" \
    "$folder/licenses"
cp "$build/vtclock.exe" "$build/tools/vtclock-zones.exe" "$folder/"
# Qt as shared DLLs beside the program, so that a user may put a Qt of their own in
# their place (the LGPL's relinking, without object files).
for module in Core Gui Widgets; do
    cp "$qt/bin/Qt6$module.dll" "$folder/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$folder/plugins/platforms/"
cp "$qt"/plugins/styles/*.dll "$folder/plugins/styles/"
# The compiler's runtime, which Qt's DLLs and the program share.
gcc_dir="$(dirname "$("$triplet-g++-posix" -print-libgcc-file-name)")"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp "$gcc_dir/$dll" "$folder/"
done
cp "/usr/$triplet/lib/libwinpthread-1.dll" "$folder/"
# Qt's own words (OK, Cancel) in the program's languages.
for language in de fr es pt_BR it ru ja zh_CN ar; do
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$folder/translations/" 2>/dev/null ||
        true
done
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$folder/qt.conf"
# What the licences ask: their texts, and where Qt's source and our change to it are.
cp /usr/share/common-licenses/LGPL-3 "$folder/licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$folder/licenses/GPL-3.txt"
cp packaging/copyright "$folder/licenses/Vantri.Clock-copyright.txt"
cp packaging/windows/qt/*.patch "$folder/licenses/"
qt_version="$(cut -d ' ' -f 1 "$qt/.complete")"
cat >"$folder/licenses/Qt.txt" <<EOF
Qt ${qt_version%%+*} (Core, Gui, Widgets and the windows platform plugin) is used under
the GNU Lesser General Public License version 3 (LGPL-3.txt). Its DLLs are shipped as
they were built, and may be replaced by a compatible build of your own.

They were built from Debian's source package qt6-base, version $qt_version, with
the change in the .patch file(s) beside this text; the source is at Debian's archives
under that name and version (apt-get source qt6-base=$qt_version).
EOF
find "$folder" -name '*.exe' -o -name '*.dll' | xargs "$triplet-strip" --strip-unneeded

zip="$build/Vantri.Clock-$version-win64.zip"
rm -f "$zip"
(cd "$build" && python3 -m zipfile -c "$zip" Vantri.Clock) >&2
echo "build-windows: $(du -sh "$folder" | cut -f 1) in $folder, $(du -h "$zip" | cut -f 1) as $zip" >&2
echo "$folder"
