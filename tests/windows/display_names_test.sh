#!/usr/bin/env bash
# Display names as a French or a Russian Windows has them come out of vtclock-zones.exe
# whole, in UTF-8. Runs inside scripts/wine-test.sh's prefix, where the build is drive
# D: and nothing else of the Unix file system is reachable; it changes two names of that
# prefix's registry, so it runs after the tests that read the registry as Wine made it.
# Usage: display_names_test.sh BUILD_DIR TOOL
set -euo pipefail
build=$1
tool=$2
zones='HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Time Zones'
paris='(UTC+01:00) Bruxelles, Copenhague, Madrid, París'
moscow='(UTC+03:00) Москва, Санкт-Петербург, Волгоград'
# A .reg file as regedit writes it: UTF-16 with its byte order mark.
{
    printf '\xff\xfe'
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s\\Romance Standard Time]\r\n"Display"="%s"\r\n\r\n[%s\\Russian Standard Time]\r\n"Display"="%s"\r\n' \
        "$zones" "$paris" "$zones" "$moscow" | iconv -f UTF-8 -t UTF-16LE
} > "$build/display-names.reg"
wine regedit /S 'D:\display-names.reg'
listed=$(wine "$tool")
status=0
for name in "$paris" "$moscow"; do
    if grep -qF -- "$name" <<<"$listed"; then
        echo "ok: $name"
    else
        echo "FAIL: $name is not listed whole"
        status=1
    fi
done
exit $status
