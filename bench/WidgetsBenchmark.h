#pragma once

// What the benchmarks that open windows share: the application they need,
// offscreen unless the environment names a display platform, and the
// process's peak memory for their figures.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>

namespace bw::bench {

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The body of such a benchmark's main().
inline int RunWidgetsBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bw::bench
