// The standings computation on the real window (offscreen): the display of
// the whole season and the evolution arrows, over a results file of 380
// stored results in a temporary program folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>

#include "WindowBench.h"
#include "app/Season.h"
#include "standings/Classement.h"
#include "support/TestProgram.h"

namespace {

// Every fixture of the shipped calendar with a result, varied enough that
// the order has ties to break now and then.
QByteArray saisonComplete() {
    app::Season s;
    app::ChargeSaison(s, testing::shippedSeasonPath());
    QByteArray ini = "[Maj]\r\nMaj=26 mai 22:10\r\n[Pseudo]\r\nPseudo=Arbitre\r\n[Resultats]\r\n";
    quint32 alea = 20232024;
    auto suivant = [&alea](int n) {
        alea = alea * 1664525u + 1013904223u;
        return int((alea >> 8) % quint32(n));
    };
    for (int k = 1; k <= 380; ++k) {
        const QStringList f = s.MatchCAL[k].split(QLatin1Char('|'));
        const QByteArray paire = f.value(2).toLatin1();
        if (paire.size() != 2) continue;
        ini += f[0].toLatin1() + f[1].toLatin1() + "=" + paire.left(1) + "|" +
               QByteArray::number(suivant(8) / 7) + "|" + QByteArray::number(suivant(4)) + "|" +
               QByteArray::number(suivant(4)) + "|" + QByteArray::number(suivant(4)) + "|" +
               QByteArray::number(suivant(4)) + "|" + QByteArray::number(suivant(8) / 7) + "|" +
               paire.right(1) + "\r\n";
    }
    return ini + "[BonMal]\r\nC=-3\r\nK=2\r\n";
}

struct Fenetre {
    testing::TestProgram p;
    Main* m = nullptr;
    Fenetre() {
        p.writeResults(saisonComplete());
        m = &p.start();
    }
};

// "Classement Général" without its arrows: the whole season into the grid.
void BM_CalculClassement_Affichage(benchmark::State& state) {
    Fenetre f;
    for (auto _ : state) {
        int journee = 0;
        standings::CalculClassement(*f.m, journee, false);
    }
}
BENCHMARK(BM_CalculClassement_Affichage)->Unit(benchmark::kMillisecond);

// The grid changing at every call (match days 37 and 38 in turn): every
// cell rewritten and repainted.
void BM_CalculClassement_AffichageAlterne(benchmark::State& state) {
    Fenetre f;
    int n = 0;
    for (auto _ : state) {
        int journee = 37 + (n++ % 2);
        standings::CalculClassement(*f.m, journee, false);
    }
}
BENCHMARK(BM_CalculClassement_AffichageAlterne)->Unit(benchmark::kMillisecond);

// One order-only computation, half of the arrows' cost.
void BM_CalculClassement_OrdreSeul(benchmark::State& state) {
    Fenetre f;
    for (auto _ : state) {
        int journee = 38;
        standings::CalculClassement(*f.m, journee, true);
    }
}
BENCHMARK(BM_CalculClassement_OrdreSeul)->Unit(benchmark::kMillisecond);

// The arrows of the last match day: two order-only computations.
void BM_AfficheEvol(benchmark::State& state) {
    Fenetre f;
    for (auto _ : state) standings::AfficheEvol(*f.m, 38);
}
BENCHMARK(BM_AfficheEvol)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
