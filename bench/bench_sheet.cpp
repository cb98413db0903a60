// The club sheet on the real window (offscreen), over a results file of the
// whole season: a build for another club, and the first opening with its
// rows created.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "WindowBench.h"
#include "clubs/ClubsPanel.h"
#include "clubs/Sheet.h"
#include "support/TestProgram.h"

namespace {

struct Window {
    testing::TestProgram p;
    Main* m = nullptr;
    Window() {
        p.writeResults(testing::wholeSeasonResults());
        m = &p.start();
        m->clubsPanel.Timer2->SetEnabled(false);
        paintFrame();
    }
};

// A List9 Click: the sheet rebuilt for another club each time, and painted.
void BM_List9Click(benchmark::State& state) {
    Window w;
    clubs::AffichePlanning(*w.m);
    paintFrame();
    int k = 0;
    for (auto _ : state) {
        k = (k + 7) % 20;
        w.m->clubsPanel.List9->SetListIndex(k);
        paintFrame();
    }
}
BENCHMARK(BM_List9Click)->Unit(benchmark::kMillisecond);

// The first opening of a run: the list filled, rows 1..37 created, the sheet
// built and shown.
void BM_FirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        QApplication::processEvents();
        state.ResumeTiming();
        clubs::AffichePlanning(*w->m);
        paintFrame();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
