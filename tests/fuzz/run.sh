#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 45) from its checked-in seeds. New inputs go to
# build-fuzz/corpus; a finding stops the run with the harness's report.
#   tests/fuzz/run.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-45}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] ||
    harnesses=(fuzz_tzif fuzz_posix_tz fuzz_settings fuzz_catalogue fuzz_time_format fuzz_conversion
        fuzz_zone_search)

cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null

for harness in "${harnesses[@]}"; do
    work=build-fuzz/corpus/$harness
    mkdir -p "$work"
    echo "== $harness, ${seconds}s"
    log=build-fuzz/$harness.log
    status=0
    UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/tests/fuzz/$harness" -max_total_time="$seconds" \
        -print_final_stats=1 -max_len=65536 -artifact_prefix="build-fuzz/$harness-" \
        "$work" "tests/fuzz/corpus/$harness" >"$log" 2>&1 || status=$?
    grep -E "stat::number_of_executed_units|Test unit written" "$log" || true
    if [ "$status" -ne 0 ]; then
        grep -E -A20 "ERROR|runtime error" "$log" | head -60
        echo "FAILED: $harness"
        exit 1
    fi
done
echo "fuzzing: ${#harnesses[@]} harnesses, no finding"
