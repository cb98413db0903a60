// The standings computation alone, over a program folder holding a complete
// season data file and a results file of 380 stored results.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "app/Constants.h"
#include "app/Season.h"
#include "app/Storage.h"
#include "standings/StandingsCore.h"

namespace {

const char* const Noms[20] = {"Pontval",   "Quimbray", "Rochemer", "Arlempe",   "Belcourt",
                              "Corvanne",  "Dunmoor",  "Faldrec",  "Gravelle",  "Hautmont",
                              "Isembourg", "Jarnois",  "Kervel",   "de Lormac", "Montardy",
                              "Norvelle",  "Ostrande", "Sablier",  "Tornac",    "Valbrune"};

// A small fixed generator, so that every run measures the same season.
struct Alea {
    quint32 s = 20232024;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % quint32(n));
    }
    // Goals of one side: mostly 0 to 3, now and then more.
    int buts() {
        static const int table[16] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
        return table[next(16)];
    }
};

// A folder with the season data file (double round robin, 38 match days) and
// its results file: stored is the number of match days with results, bonus
// adds a bonus/malus section.
struct Dossier {
    QTemporaryDir dir;
    app::Season season;
    app::BonMalTable bonMal{};

    explicit Dossier(int stored) {
        QByteArray saison = "VERSION|3\n";
        for (const char* n : Noms) saison += QByteArray("EQU|") + n + "\n";
        for (int j = 1; j <= 38; ++j)
            saison += "JOU|" + QByteArray::number(j) + "|" +
                      QDate(2023, 8, 12).addDays(7 * (j - 1)).toString("dd/MM/yyyy").toLatin1() +
                      " 20:00\n";
        int equipes[20];
        for (int i = 0; i < 20; ++i) equipes[i] = i;
        QByteArray resultats = "[Maj]\r\nMaj=26 mai 22:10\r\n[Pseudo]\r\nPseudo=Arbitre\r\n";
        resultats += "[Resultats]\r\n";
        QByteArray aller[19][10];
        for (int r = 0; r < 19; ++r) {
            for (int i = 0; i < 10; ++i) {
                int h = equipes[i], a = equipes[19 - i];
                if ((i == 0 && r % 2 == 1) || (i > 0 && i % 2 == 0)) std::swap(h, a);
                aller[r][i] = QByteArray(1, char('A' + h)) + char('A' + a);
            }
            const int dernier = equipes[19];
            for (int i = 19; i > 1; --i) equipes[i] = equipes[i - 1];
            equipes[1] = dernier;
        }
        Alea alea;
        for (int j = 1; j <= 38; ++j) {
            for (int m = 0; m < 10; ++m) {
                QByteArray paire = j <= 19 ? aller[j - 1][m] : aller[j - 20][m];
                if (j > 19) std::swap(paire[0], paire[1]);
                saison += "CAL|" + QByteArray::number(j) + "|" + paire + "\n";
                if (j > stored) continue;
                const QByteArray cle =
                    QByteArray::number(j).rightJustified(2, '0') + '0' + QByteArray::number(m);
                resultats +=
                    cle + "=" + paire.left(1) + "|" + QByteArray::number(alea.next(8) / 7) + "|" +
                    QByteArray::number(alea.next(4)) + "|" + QByteArray::number(alea.buts()) + "|" +
                    QByteArray::number(alea.buts()) + "|" + QByteArray::number(alea.next(4)) + "|" +
                    QByteArray::number(alea.next(8) / 7) + "|" + paire.right(1) + "\r\n";
            }
        }
        resultats += "[BonMal]\r\nC=-3\r\nK=2\r\n";
        write(app::FichierSaison, saison);
        write(app::FichierResultats + QStringLiteral(".ini"), resultats);
        app::ChargeSaison(season, dir.filePath(app::FichierSaison));
        app::ChargeBonMal(app::Storage(dir.path()), bonMal);
    }

    void write(const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(data);
    }
};

// A folder whose files are older than any time stamp's uncertainty, as they
// are between two computations of a session: made once, for every row.
const Dossier& settled(int stored) {
    static std::unique_ptr<Dossier> full, empty;
    std::unique_ptr<Dossier>& d = stored == 0 ? empty : full;
    if (!d) {
        d = std::make_unique<Dossier>(stored);
        QThread::msleep(2100);
    }
    return *d;
}

void compute(const Dossier& d, const app::Storage& storage, int journeeFin) {
    standings::Classement c = standings::CalculeClassement(d.season, storage, d.bonMal, journeeFin);
    benchmark::DoNotOptimize(c.Lignes[0].Tclass);
}

// The whole season, every result stored, the results file unchanged since
// the last computation: the usual case.
void BM_CalculeClassement_Saison(benchmark::State& state) {
    const Dossier& d = settled(38);
    const app::Storage storage(d.dir.path());
    for (auto _ : state) compute(d, storage, 0);
}
BENCHMARK(BM_CalculeClassement_Saison)->Unit(benchmark::kMicrosecond);

// The whole season right after a result was saved through EcrireIni (the
// save itself not counted): the file is read and parsed again.
void BM_CalculeClassement_AfterSave(benchmark::State& state) {
    Dossier d(38);
    const app::Storage storage(d.dir.path());
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        storage.EcrireIni(app::FichierResultats, QStringLiteral("Resultats"),
                          QStringLiteral("0100"), QStringLiteral("A|0|0|%1|0|0|0|T").arg(n++ % 5));
        state.ResumeTiming();
        compute(d, storage, 0);
    }
}
BENCHMARK(BM_CalculeClassement_AfterSave)->Unit(benchmark::kMicrosecond);

// Before any result: all twenty first keys equal, nineteen head-to-head passes.
void BM_CalculeClassement_SansResultat(benchmark::State& state) {
    const Dossier& d = settled(0);
    const app::Storage storage(d.dir.path());
    for (auto _ : state) compute(d, storage, 0);
}
BENCHMARK(BM_CalculeClassement_SansResultat)->Unit(benchmark::kMicrosecond);

// The rank-evolution graph: one computation per match day, 1 to 38.
void BM_CalculeClassement_Graphique(benchmark::State& state) {
    const Dossier& d = settled(38);
    const app::Storage storage(d.dir.path());
    for (auto _ : state)
        for (int j = 1; j <= 38; ++j) compute(d, storage, j);
}
BENCHMARK(BM_CalculeClassement_Graphique)->Unit(benchmark::kMillisecond);

// One keyed read of the results file outside a computation.
void BM_LireIni_UneCle(benchmark::State& state) {
    const Dossier& d = settled(38);
    const app::Storage storage(d.dir.path());
    const QString section = QStringLiteral("Resultats");
    const QString cle = QStringLiteral("1905");
    const QString defaut = QStringLiteral("|||||||");
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.LireIni(app::FichierResultats, section, cle, defaut));
}
BENCHMARK(BM_LireIni_UneCle);

// The reference the computation is measured against: the 380 results read
// the naive way, the file opened, read and searched for each key.
void BM_Reference_ReadFilePerKey(benchmark::State& state) {
    const Dossier& d = settled(38);
    const QString path = d.dir.filePath(app::FichierResultats + QStringLiteral(".ini"));
    QList<QByteArray> keys;
    for (int j = 1; j <= 38; ++j)
        for (int m = 0; m < 10; ++m)
            keys << "\n" + QByteArray::number(j).rightJustified(2, '0') + '0' +
                        QByteArray::number(m) + '=';
    for (auto _ : state) {
        for (const QByteArray& key : keys) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray text = f.readAll();
            const qsizetype at = text.indexOf(key);
            if (at < 0) continue;
            const qsizetype start = at + key.size();
            const qsizetype end = text.indexOf('\r', start);
            benchmark::DoNotOptimize(QString::fromLatin1(text.mid(start, end - start)));
        }
    }
}
BENCHMARK(BM_Reference_ReadFilePerKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
