// The main of the benchmarks that need Qt widgets: an application on the offscreen
// platform, then Google Benchmark.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
