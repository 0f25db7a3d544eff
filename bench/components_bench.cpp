// Speed of a clock panel's refresh, on Qt's offscreen platform:
//   build/bench/components_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include "components/MyClock.h"

namespace {

// The common tick: a zone clock without seconds whose text did not change.
void BM_UpdateTimeUnchanged(benchmark::State& state) {
    QWidget window;
    auto* clock = new vt::TMyQorClock(&window);
    clock->SetUseTimer(false);
    clock->FTimeZone.Bias = -60;
    window.show();
    clock->UpdateTime();
    QApplication::processEvents();
    const QString before = clock->Caption();
    for (auto _ : state) {
        clock->UpdateTime();
    }
    if (clock->Caption() != before) {
        state.SkipWithError("the minute turned during the run; run again");
    }
}
BENCHMARK(BM_UpdateTimeUnchanged)->Unit(benchmark::kNanosecond);

// What a clock with seconds costs every second besides its text: painting itself.
void BM_PaintClock(benchmark::State& state) {
    vt::TMyQorClock clock(nullptr);
    clock.SetUseTimer(false);
    clock.resize(70, 18);
    clock.LocalTime = true;
    clock.ShowSeconds = true;
    QFont bold = clock.font();
    bold.setBold(true);
    clock.setFont(bold);
    clock.UpdateTime();
    QImage image(clock.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        clock.render(&image);
    }
}
BENCHMARK(BM_PaintClock)->Unit(benchmark::kMicrosecond);

}  // namespace
