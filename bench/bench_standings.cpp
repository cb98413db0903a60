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
#include "platform/CodePage.h"
#include "standings/StandingsCore.h"

namespace {

const char* const ClubNames[20] = {"Pontval",   "Quimbray", "Rochemer", "Arlempe",   "Belcourt",
                                   "Corvanne",  "Dunmoor",  "Faldrec",  "Gravelle",  "Hautmont",
                                   "Isembourg", "Jarnois",  "Kervel",   "de Lormac", "Montardy",
                                   "Norvelle",  "Ostrande", "Sablier",  "Tornac",    "Valbrune"};

// A small fixed generator, so that every run measures the same season.
struct Random {
    quint32 s = 20232024;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % quint32(n));
    }
    // Goals of one side: mostly 0 to 3, now and then more.
    int goals() {
        static const int table[16] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
        return table[next(16)];
    }
};

// A folder with the season data file (double round robin, 38 match days) and
// its results file: stored is the number of match days with results, bonus
// adds a bonus/malus section.
struct Folder {
    QTemporaryDir dir;
    app::Season season;
    app::BonMalTable bonusMalus{};

    explicit Folder(int stored) {
        QByteArray seasonFile = "VERSION|3\n";
        for (const char* n : ClubNames) seasonFile += QByteArray("EQU|") + n + "\n";
        for (int j = 1; j <= 38; ++j)
            seasonFile +=
                "JOU|" + QByteArray::number(j) + "|" +
                QDate(2023, 8, 12).addDays(7 * (j - 1)).toString("dd/MM/yyyy").toLatin1() +
                " 20:00\n";
        int clubs[20];
        for (int i = 0; i < 20; ++i) clubs[i] = i;
        QByteArray results = "[Maj]\r\nMaj=26 mai 22:10\r\n[Pseudo]\r\nPseudo=Arbitre\r\n";
        results += "[Resultats]\r\n";
        QByteArray firstHalf[19][10];
        for (int r = 0; r < 19; ++r) {
            for (int i = 0; i < 10; ++i) {
                int h = clubs[i], a = clubs[19 - i];
                if ((i == 0 && r % 2 == 1) || (i > 0 && i % 2 == 0)) std::swap(h, a);
                firstHalf[r][i] = QByteArray(1, char('A' + h)) + char('A' + a);
            }
            const int last = clubs[19];
            for (int i = 19; i > 1; --i) clubs[i] = clubs[i - 1];
            clubs[1] = last;
        }
        Random alea;
        for (int j = 1; j <= 38; ++j) {
            for (int m = 0; m < 10; ++m) {
                QByteArray pair = j <= 19 ? firstHalf[j - 1][m] : firstHalf[j - 20][m];
                if (j > 19) std::swap(pair[0], pair[1]);
                seasonFile += "CAL|" + QByteArray::number(j) + "|" + pair + "\n";
                if (j > stored) continue;
                const QByteArray key =
                    QByteArray::number(j).rightJustified(2, '0') + '0' + QByteArray::number(m);
                results += key + "=" + pair.left(1) + "|" + QByteArray::number(alea.next(8) / 7) +
                           "|" + QByteArray::number(alea.next(4)) + "|" +
                           QByteArray::number(alea.goals()) + "|" +
                           QByteArray::number(alea.goals()) + "|" +
                           QByteArray::number(alea.next(4)) + "|" +
                           QByteArray::number(alea.next(8) / 7) + "|" + pair.right(1) + "\r\n";
            }
        }
        results += "[BonMal]\r\nC=-3\r\nK=2\r\n";
        write(app::FichierSaison, seasonFile);
        write(app::FichierResultats + QStringLiteral(".ini"), results);
        app::ChargeSaison(season, dir.filePath(app::FichierSaison));
        app::ChargeBonMal(app::Storage(dir.path()), bonusMalus);
    }

    void write(const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(data);
    }
};

// A folder whose files are older than any time stamp's uncertainty, as they
// are between two computations of a session: made once, for every row.
const Folder& settled(int stored) {
    static std::unique_ptr<Folder> full, empty;
    std::unique_ptr<Folder>& d = stored == 0 ? empty : full;
    if (!d) {
        d = std::make_unique<Folder>(stored);
        QThread::msleep(2100);
    }
    return *d;
}

void compute(const Folder& d, const app::Storage& storage, int journeeFin) {
    standings::Standings c =
        standings::computeStandings(d.season, storage, d.bonusMalus, journeeFin);
    benchmark::DoNotOptimize(c.rows[0].Tclass);
}

// The whole season, every result stored, the results file unchanged since
// the last computation: the usual case.
void BM_Standings_Season(benchmark::State& state) {
    const Folder& d = settled(38);
    const app::Storage storage(d.dir.path());
    for (auto _ : state) compute(d, storage, 0);
}
BENCHMARK(BM_Standings_Season)->Unit(benchmark::kMicrosecond);

// The whole season right after a result was saved through EcrireIni (the
// save itself not counted): the file is read and parsed again.
void BM_Standings_AfterSave(benchmark::State& state) {
    Folder d(38);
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
BENCHMARK(BM_Standings_AfterSave)->Unit(benchmark::kMicrosecond);

// Before any result: all twenty first keys equal, nineteen head-to-head passes.
void BM_Standings_NoResults(benchmark::State& state) {
    const Folder& d = settled(0);
    const app::Storage storage(d.dir.path());
    for (auto _ : state) compute(d, storage, 0);
}
BENCHMARK(BM_Standings_NoResults)->Unit(benchmark::kMicrosecond);

// The rank-evolution graph: one computation per match day, 1 to 38.
void BM_Standings_Graph(benchmark::State& state) {
    const Folder& d = settled(38);
    const app::Storage storage(d.dir.path());
    for (auto _ : state)
        for (int j = 1; j <= 38; ++j) compute(d, storage, j);
}
BENCHMARK(BM_Standings_Graph)->Unit(benchmark::kMillisecond);

// One keyed read of the results file outside a computation.
void BM_LireIni_OneKey(benchmark::State& state) {
    const Folder& d = settled(38);
    const app::Storage storage(d.dir.path());
    const QString section = QStringLiteral("Resultats");
    const QString key = QStringLiteral("1905");
    const QString def = QStringLiteral("|||||||");
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.LireIni(app::FichierResultats, section, key, def));
}
BENCHMARK(BM_LireIni_OneKey);

// The reference the computation is measured against: the 380 results read
// the naive way, the file opened, read and searched for each key as the
// profile routines search it: line by line, the first section of the name,
// section and key names without regard to case, blanks around them ignored.
QByteArrayView trimmed(QByteArrayView s) {
    while (!s.isEmpty() && (s.front() == ' ' || s.front() == '\t')) s = s.sliced(1);
    while (!s.isEmpty() && (s.back() == ' ' || s.back() == '\t')) s.chop(1);
    return s;
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && qstrnicmp(a.data(), b.data(), size_t(a.size())) == 0;
}

QString readKey(const QString& path, QByteArrayView section, QByteArrayView key) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = f.readAll();
    bool inSection = false, seen = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        const QByteArrayView line = trimmed(QByteArrayView(text).sliced(start, end - start));
        start = end + 1;
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            if (close < 0) close = line.size();
            const bool named = sameName(trimmed(line.sliced(1, close - 1)), section);
            inSection = named && !seen;
            seen = seen || named;
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0 && sameName(trimmed(line.first(eq)), key))
            return platform::fromWindows1252(trimmed(line.sliced(eq + 1)));
    }
    return {};
}

void BM_Reference_ReadFilePerKey(benchmark::State& state) {
    const Folder& d = settled(38);
    const QString path = d.dir.filePath(app::FichierResultats + QStringLiteral(".ini"));
    QList<QByteArray> keys;
    for (int j = 1; j <= 38; ++j)
        for (int m = 0; m < 10; ++m)
            keys << QByteArray::number(j).rightJustified(2, '0') + '0' + QByteArray::number(m);
    for (auto _ : state)
        for (const QByteArray& key : keys)
            benchmark::DoNotOptimize(readKey(path, "Resultats", key));
}
BENCHMARK(BM_Reference_ReadFilePerKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
