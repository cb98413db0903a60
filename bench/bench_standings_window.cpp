// The standings computation on the real window (offscreen): the display of
// the whole season and the evolution arrows, over a results file of 380
// stored results in a temporary program folder.
#include "WindowBench.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "clubs/Resume.h"
#include "entry/EntryPanel.h"
#include "entry/Journee.h"
#include "panel/Dispatcher.h"
#include "standings/Classement.h"
#include "standings/Graphique.h"
#include "standings/Possible.h"
#include "standings/Rankings.h"
#include "standings/RecordsCore.h"
#include "standings/StandingsPanel.h"
#include "state/StandingsControls.h"

namespace {

// Every window row below times the action and the paint of the frame that
// shows it (paintFrame); what a row sets up untimed is painted untimed too.

// "Classement Général" without its arrows: the whole season into the grid.
void BM_CalculClassement_Affichage(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) {
        int journee = 0;
        standings::CalculClassement(*f.m, journee, false);
        paintFrame();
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
        paintFrame();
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
    for (auto _ : state) {
        standings::AfficheEvol(*f.m, 38);
        paintFrame();
    }
}
BENCHMARK(BM_AfficheEvol)->Unit(benchmark::kMillisecond);

// A ranking by one statistic, two codes in turn so that the rows move.
void BM_ClasserPar(benchmark::State& state) {
    BenchWindow f;
    int n = 0;
    for (auto _ : state) {
        standings::ClasserPar(*f.m, n++ % 2 ? QStringLiteral("BC") : QStringLiteral("BP"));
        paintFrame();
    }
}
BENCHMARK(BM_ClasserPar)->Unit(benchmark::kMillisecond);

// The reachable-places column shown over the season's standings.
void BM_ClassementPossible(benchmark::State& state) {
    BenchWindow f;
    f.p.dialogs.answers.clear();
    for (auto _ : state) {
        standings::ClassementPossible(*f.m);  // shown
        paintFrame();
        state.PauseTiming();
        standings::ClassementPossible(*f.m);  // hidden again
        paintFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClassementPossible)->Unit(benchmark::kMillisecond);

// The graph's whole replay: 38 computations written into the grid.
void BM_ChargeGraphique(benchmark::State& state) {
    BenchWindow f;
    f.p.clock.set(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    f.m->standingsUi.Frame4->SetVisible(true);
    paintFrame();
    for (auto _ : state) {
        standings::ChargeGraphique(*f.m);
        paintFrame();
    }
}
BENCHMARK(BM_ChargeGraphique)->Unit(benchmark::kMillisecond);

// One club's bars drawn, two clubs in turn.
void BM_List4_Click(benchmark::State& state) {
    BenchWindow f;
    f.p.clock.set(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    f.m->standingsUi.Frame4->SetVisible(true);
    standings::ChargeGraphique(*f.m);
    paintFrame();
    int n = 0;
    for (auto _ : state) {
        f.m->standingsPanel.List4->SetListIndex(n++ % 2 ? 3 : 4);
        paintFrame();
    }
}
BENCHMARK(BM_List4_Click)->Unit(benchmark::kMillisecond);

// The summary box filled for another club.
void BM_AfficheResumeEquipe(benchmark::State& state) {
    BenchWindow f;
    int n = 0;
    for (auto _ : state) {
        clubs::AfficheResumeEquipe(*f.m, f.m->saison.NomEQU[size_t(n++ % 20)]);
        paintFrame();
    }
}
BENCHMARK(BM_AfficheResumeEquipe)->Unit(benchmark::kMicrosecond);

// One tick of the crest strip over its whole run, the summary box following
// the crests that pass the middle.
void BM_Timer2_Tick(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) {
        if (!f.m->clubsPanel.Timer2->Enabled()) {
            state.PauseTiming();
            clubs::AfficheBlasons(*f.m);
            paintFrame();
            state.ResumeTiming();
        }
        clubs::Timer2_Timer(*f.m);
        paintFrame();
    }
}
BENCHMARK(BM_Timer2_Tick)->Unit(benchmark::kMicrosecond);

// "Valider" of a full match day, from the click to the standings and the
// day's arrows: the scores change at every save, so the file and the grid do.
void BM_Valider(benchmark::State& state) {
    BenchWindow f;
    entry::AfficheJournee(*f.m, 10);
    paintFrame();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++n;
        for (int i = 0; i < 10; ++i) {
            f.m->entryPanel.R1(i).SetText(QString::number((n + i) % 4));
            f.m->entryPanel.R2(i).SetText(QString::number((n * 3 + i) % 3));
        }
        paintFrame();
        state.ResumeTiming();
        panel::BtN_Click(*f.m, 1);
        paintFrame();
    }
}
BENCHMARK(BM_Valider)->Unit(benchmark::kMillisecond);

// The records and the cards report over a full season, in the core.
void BM_SeasonRecords(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) benchmark::DoNotOptimize(standings::seasonRecords(f.m->saison, f.m->ini));
}
BENCHMARK(BM_SeasonRecords)->Unit(benchmark::kMicrosecond);

void BM_CardsReport(benchmark::State& state) {
    BenchWindow f;
    for (auto _ : state) benchmark::DoNotOptimize(standings::cardsReport(f.m->ini));
}
BENCHMARK(BM_CardsReport)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
