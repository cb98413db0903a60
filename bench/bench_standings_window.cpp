// The standings computation on the real window (offscreen): the display of
// the whole season and the evolution arrows, over a results file of 380
// stored results in a temporary program folder.
#include "WindowBench.h"
#include "standings/Classement.h"

namespace {

// "Classement Général" without its arrows: the whole season into the grid.
void BM_CalculClassement_Affichage(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) {
        int journee = 0;
        standings::CalculClassement(*f.m, journee, false);
    }
}
BENCHMARK(BM_CalculClassement_Affichage)->Unit(benchmark::kMillisecond);

// The grid changing at every call (match days 37 and 38 in turn): every
// cell rewritten and repainted.
void BM_CalculClassement_AffichageAlterne(benchmark::State& state) {
    BenchWindow f;
    int n = 0;
    for (auto _ : state) {
        int journee = 37 + (n++ % 2);
        standings::CalculClassement(*f.m, journee, false);
    }
}
BENCHMARK(BM_CalculClassement_AffichageAlterne)->Unit(benchmark::kMillisecond);

// One order-only computation, half of the arrows' cost.
void BM_CalculClassement_OrdreSeul(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) {
        int journee = 38;
        standings::CalculClassement(*f.m, journee, true);
    }
}
BENCHMARK(BM_CalculClassement_OrdreSeul)->Unit(benchmark::kMillisecond);

// The arrows of the last match day: two order-only computations.
void BM_AfficheEvol(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) standings::AfficheEvol(*f.m, 38);
}
BENCHMARK(BM_AfficheEvol)->Unit(benchmark::kMillisecond);

}  // namespace

WINDOW_BENCHMARK_MAIN()
