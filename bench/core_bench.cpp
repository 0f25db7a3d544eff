// Speed of the clock's core on this machine's own tz database:
//   build/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/model/ClockText.h"
#include "core/model/LocaleData.h"
#include "core/model/SystemClock.h"
#include "core/model/TimeZones.h"
#include "core/rules/ZoneInfoRegistry.h"
#include "core/rules/ZoneRuleBook.h"
#include "core/tzdb/ZoneFiles.h"

namespace {

// What the program does once at start-up: read every zone and encode its rules.
void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        vt::TTimeZoneList zones;
        vt::TZoneInfoRegistry registry(vt::SystemZoneinfoDir(),
                                       vt::NowUnixSeconds(vt::SystemTimeSource()));
        benchmark::DoNotOptimize(vt::GetTimeZones(registry, zones));
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

// What a refresh costs: every zone's rules fitted anew, after the zone database changed
// on disk (every file read again) or not.
void BM_RefreshCatalogue(benchmark::State& state) {
    const bool reread = state.range(0) != 0;
    auto book = std::make_shared<vt::TZoneRuleBook>(vt::SystemZoneinfoDir());
    const std::chrono::sys_seconds now = vt::NowUnixSeconds(vt::SystemTimeSource());
    vt::TZoneInfoRegistry registry(book, now);
    vt::TTimeZoneList zones;
    vt::GetTimeZones(registry, zones);
    bool later = false;
    for (auto _ : state) {
        if (reread) {
            book->Reread();
        }
        later = !later;  // five years on and back again: outside every zone's window
        benchmark::DoNotOptimize(
            book->Refresh(zones, later ? now + std::chrono::days(5 * 366) : now));
    }
}
BENCHMARK(BM_RefreshCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the main timer adds to every tick: telling that no zone is due.
void BM_RefreshNothingDue(benchmark::State& state) {
    auto book = std::make_shared<vt::TZoneRuleBook>(vt::SystemZoneinfoDir());
    const std::chrono::sys_seconds now = vt::NowUnixSeconds(vt::SystemTimeSource());
    vt::TZoneInfoRegistry registry(book, now);
    vt::TTimeZoneList zones;
    vt::GetTimeZones(registry, zones);
    book->Refresh(zones, now);
    for (auto _ : state) {
        benchmark::DoNotOptimize(book->Refresh(zones, now + std::chrono::seconds(1)));
    }
}
BENCHMARK(BM_RefreshNothingDue)->Unit(benchmark::kNanosecond);

// What a zone clock does every second: read the clock, convert, format.
void BM_ZoneClockText(benchmark::State& state) {
    vt::TTimeZoneList zones;
    vt::GetTimeZones(*vt::SystemZoneRegistry(), zones);
    vt::TClockSettings settings;
    for (const auto& zone : zones) {
        if (zone->KeyName == "Europe/Berlin") {
            settings.TimeZone = zone->TZI;
        }
    }
    settings.AM_PM = state.range(0) != 0;
    const vt::TLocaleData locale = vt::UserLocaleData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vt::ClockText(settings, vt::SystemTimeSource(), locale));
    }
}
BENCHMARK(BM_ZoneClockText)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
