#!/usr/bin/env bash
# A Windows program's resources, as the cross build embeds them: version information,
# the manifest (UTF-8 code page, per-monitor DPI awareness, the supported systems),
# and for the window program its icon. Reads each file with llvm-readobj.
# Usage: resources_test.sh VERSION TOOL.exe WINDOW_RESOURCES.obj
set -euo pipefail
version=$1
tool=$2
window=$3
failures=0
expect() {
    if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
readobj=$(command -v llvm-readobj || command -v llvm-readobj-14)
for file in "$tool" "$window"; do
    name=$(basename "$file")
    types=$("$readobj" --coff-resources "$file" | grep "Type:")
    expect "$name carries version information" 'grep -q "VERSIONINFO (ID 16)" <<<"$types"'
    expect "$name carries its manifest" 'grep -q "MANIFEST (ID 24)" <<<"$types"'
    # The manifest is kept as it is written; the version strings in UTF-16.
    bytes=$(LC_ALL=C tr -c '[:print:]' '\n' <"$file")
    for setting in "<activeCodePage[^>]*>UTF-8<" "<dpiAwareness[^>]*>PerMonitorV2" \
                   "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a" "requestedExecutionLevel level=\"asInvoker\""; do
        expect "$name's manifest has $setting" 'grep -q -- "$setting" <<<"$bytes"'
    done
    wide=$(LC_ALL=C tr -d '\000' <"$file" | LC_ALL=C tr -c '[:print:]' '\n')
    expect "$name says Vantri.Clock $version by Halcyra" \
        'grep -q "^ProductNameVantri\.Clock" <<<"$wide" && grep -q "^ProductVersion$version" <<<"$wide" &&
         grep -q "^FileVersion$version" <<<"$wide" && grep -q "^CompanyNameHalcyra" <<<"$wide"'
done
types=$("$readobj" --coff-resources "$window" | grep "Type:")
expect "the window program has its icon" 'grep -q "GROUP_ICON (ID 14)" <<<"$types"'
subsystem=$("$readobj" --file-headers "$tool" | grep -i "Subsystem:")
expect "the listing tool is a console program" 'grep -q "WINDOWS_CUI" <<<"$subsystem"'
[ "$failures" -eq 0 ]
