// A club's matches in the entry grid and the hover on a standings row, on the
// real window (offscreen), over a results file of 380 stored results.
#include "WindowBench.h"
#include "entry/ClubMatches.h"
#include "standings/RowInteraction.h"
#include "state/PanelControls.h"

namespace {

// Two clubs in turn, so that every call fills all 38 rows anew.
void BM_AfficheMatchesEquipe(benchmark::State& state) {
    BenchWindow w;
    int n = 0;
    for (auto _ : state) {
        entry::AfficheMatchesEquipe(*w.m, w.m->saison.NomEQU[size_t(n++ % 2)]);
        paintFrame();
    }
}
BENCHMARK(BM_AfficheMatchesEquipe)->Unit(benchmark::kMillisecond);

// Down the table: each hover is a new club, so the box and the lines move.
void BM_Tclass_MouseMove(benchmark::State& state) {
    BenchWindow w;
    w.m->panelUi.Check6->SetValue(1);  // the row lines follow the hover
    paintFrame();
    int n = 0;
    for (auto _ : state) {
        standings::Tclass_MouseMove(*w.m, 1 + n++ % 19);
        paintFrame();
    }
}
BENCHMARK(BM_Tclass_MouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
