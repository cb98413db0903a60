#pragma once
// What the benchmarks of the real window share: the window over a season of
// 380 stored results, and a main that runs them under the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "support/TestProgram.h"

// The frame that shows what an action changed, painted as the event loop
// paints it next: the update requests the action posted, and only those.
inline void paintFrame() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

struct BenchWindow {
    testing::TestProgram p;
    Main* m = nullptr;
    BenchWindow() {
        p.writeResults(testing::fullSeasonResults());
        m = &p.start();
        paintFrame();
    }
};

inline int runWindowBenchmarks(int argc, char** argv) {
    // Offscreen unless a platform is asked for (xcb under an X server: the real window).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
