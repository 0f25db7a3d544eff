#!/usr/bin/env bash
# vtclock-zones from the outside: strict instants, short error messages, and the rules
# of a program that has run for years (or whose clock was set back).
set -uo pipefail
tool=$1
export TZDIR=$2
failures=0
check() {  # what, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
shows() {  # zone, expected local time, tool arguments...
    local zone=$1 want=$2
    shift 2
    [ "$("$tool" "$@" | awk -F'\t' -v z="$zone" '$2 == z { print $9 }')" = "$want" ]
}
refused() { ! "$tool" --at "$1" >/dev/null 2>&1; }

for bad in '2025-+1-01T00:00:00Z' '2025-01-01T00:00: 0Z' '2025-13-01T00:00:00Z' \
           '2025-02-29T00:00:00Z' '2025-01-01 00:00:00Z' '2025-01-01T00:00:00'; do
    check "refuses the instant '$bad'" refused "$bad"
done
long=$(head -c 100000 /dev/zero | tr '\0' x)
message=$("$tool" --at "$long" 2>&1)
check "cuts a long argument in its message" [ ${#message} -lt 200 ]

# Test/Rabat is an hour behind during its yearly Ramadan periods.
check "four years on, the rules follow" \
    shows Test/Rabat 2030-01-15T00:00:00 --started 2026-06-01T00:00:00Z --at 2030-01-15T00:00:00Z
check "and between two periods" \
    shows Test/Rabat 2030-06-01T01:00:00 --started 2026-06-01T00:00:00Z --at 2030-06-01T00:00:00Z
check "a clock set back refits to the earlier moment" \
    shows Test/Rabat 2027-02-10T12:00:00 --started 2030-01-20T00:00:00Z --at 2027-02-10T12:00:00Z
check "a clock set forward from 1970" \
    shows Test/Berlin 2027-07-01T02:00:00 --started 1970-01-01T00:00:00Z --at 2027-07-01T00:00:00Z

[ "$failures" -eq 0 ]
