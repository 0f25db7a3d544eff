// The main of the benchmarks that need Qt widgets: an application on the offscreen
// platform and the event loop vtclock runs on, then Google Benchmark.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include "app/EventLoop.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vt::PreferQtEventLoop();  // the event loop vtclock runs on
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
