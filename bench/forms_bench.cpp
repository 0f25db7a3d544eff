// What restoring saved clocks costs at start-up, on Qt's offscreen platform:
//   build/bench/forms_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
// The window is built on a one-zone database, so restoring is nearly all it does; the
// cost of N clocks is the time with N less the time with none.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/model/SystemClock.h"
#include "core/tzdb/ZoneFiles.h"
#include "forms/Main.h"

namespace {

namespace fs = std::filesystem;

void BM_StartWithSavedClocks(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "vtclock-forms-bench";
    fs::remove_all(dir);
    fs::create_directories(dir / "zoneinfo");
    fs::copy_file(fs::path(vt::SystemZoneinfoDir()) / "UTC", dir / "zoneinfo/UTC");
    std::ofstream(dir / "zoneinfo/zone.tab") << "";
    std::string saved;
    for (int i = 0; i < state.range(0); ++i) {
        saved += "0\r\nF\r\nclock " + std::to_string(i) + "\r\n";
    }
    std::ofstream(dir / "VtClock.cfg", std::ios::binary) << saved;
    for (auto _ : state) {
        vt::TClockFormSetup setup;
        setup.zoneinfoDir = (dir / "zoneinfo").string();
        setup.settingsPath = QString::fromStdString((dir / "VtClock.cfg").string());
        auto form = std::make_unique<vt::TClockForm>(std::move(setup));
        benchmark::DoNotOptimize(form->Row().Clocks().size());
        state.PauseTiming();
        form.reset();  // tearing down is no part of starting
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartWithSavedClocks)->Arg(0)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
