// Reading a results file key by key, as a standings computation does.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "app/Storage.h"
#include "platform/Profile.h"

namespace {

// A season's results file: the small sections, the bonus/malus points, 380
// results and, to reach a full-size file (30 kB), an archive of a past season.
QByteArray resultsFile() {
    QByteArray out;
    out += "[Maj]\r\nMaj=12 mai 21:47\r\n[Pseudo]\r\nPseudo=Contributeur\r\n";
    out += "[Texte]\r\nTexte=" + QByteArray(300, 'x') + "\r\n[CV]\r\nCV=1.2\r\n";
    out += "[VersionEQU]\r\nVersionEQU=7\r\n[BonMal]\r\n";
    for (char c = 'A'; c <= 'T'; ++c) out += QByteArray(1, c) + "=0\r\n";
    out += "[Resultats]\r\n";
    for (int j = 1; j <= 38; ++j)
        for (int m = 0; m < 10; ++m)
            out += QByteArray::number(j).rightJustified(2, '0') +
                   QByteArray::number(m).rightJustified(2, '0') + "=A|0|2|1|0|3|0|B\r\n";
    out += "[Archive]\r\n";
    for (int i = 0; out.size() < 30000; ++i)
        out += "X" + QByteArray::number(i).rightJustified(4, '0') + "=C|0|1|2|2|1|0|D\r\n";
    return out;
}

QStringList keys() {
    QStringList k;
    for (int j = 1; j <= 38; ++j)
        for (int m = 0; m < 10; ++m)
            k << QString::number(j).rightJustified(2, u'0') +
                     QString::number(m).rightJustified(2, u'0');
    return k;
}

struct Fixture {
    QTemporaryDir dir;
    QString file = dir.filePath("ResultatsQ22024.ini");
    QStringList k = keys();
    Fixture() {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(resultsFile());
    }
};

Fixture& settled() {
    static Fixture* f = [] {
        auto* x = new Fixture;
        QThread::msleep(2100);  // older than any time stamp's uncertainty
        return x;
    }();
    return *f;
}

const QString kSection = QStringLiteral("Resultats");
const QString kDefault = QStringLiteral("|||||||");

// One read outside a computation, the file unchanged: its identity is
// checked, then the copy answers.
void BM_ReadOne_Unchanged(benchmark::State& state) {
    Fixture& f = settled();
    const QString key = QStringLiteral("1905");
    QString out;
    for (auto _ : state) {
        platform::getPrivateProfileString(kSection, key, kDefault, out, 1024, f.file);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ReadOne_Unchanged);

#ifdef Q_OS_UNIX
// The identity check alone: the floor of a read outside a computation.
void BM_Stat(benchmark::State& state) {
    Fixture& f = settled();
    const QByteArray path = QFile::encodeName(f.file);
    struct stat st {};
    for (auto _ : state) benchmark::DoNotOptimize(::stat(path.constData(), &st));
}
BENCHMARK(BM_Stat);
#endif

void read380(const Fixture& f) {
    QString out;
    for (const QString& key : f.k) {
        platform::getPrivateProfileString(kSection, key, kDefault, out, 1024, f.file);
        benchmark::DoNotOptimize(out);
    }
}

// Key after key outside a computation: a check of the file at every read.
void BM_Read380_Alone(benchmark::State& state) {
    Fixture& f = settled();
    for (auto _ : state) read380(f);
}
BENCHMARK(BM_Read380_Alone)->Unit(benchmark::kMicrosecond);

// The same inside a computation: one check, at the first read.
void BM_Read380_InComputation(benchmark::State& state) {
    Fixture& f = settled();
    for (auto _ : state) {
        const platform::ProfileReadScope computation;
        read380(f);
    }
}
BENCHMARK(BM_Read380_InComputation)->Unit(benchmark::kMicrosecond);

// The same through LireIni, as the standings computation calls it.
void BM_LireIni380_InComputation(benchmark::State& state) {
    Fixture& f = settled();
    const app::Storage storage(f.dir.path());
    const QString base = QStringLiteral("ResultatsQ22024");
    for (auto _ : state) {
        const app::Storage::ReadScope computation;
        for (const QString& key : f.k)
            benchmark::DoNotOptimize(storage.LireIni(base, kSection, key, kDefault));
    }
}
BENCHMARK(BM_LireIni380_InComputation)->Unit(benchmark::kMicrosecond);

// Right after a save (the validation's case): the file is read and parsed
// again at the computation's first read.
void BM_Read380_AfterWrite(benchmark::State& state) {
    Fixture f;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::writePrivateProfileString(
            "Resultats", "0101", QStringLiteral("A|0|2|%1|0|3|0|B").arg(n++ % 10), f.file);
        state.ResumeTiming();
        const platform::ProfileReadScope computation;
        read380(f);
    }
}
BENCHMARK(BM_Read380_AfterWrite)->Unit(benchmark::kMicrosecond);

// One write: read, change one line, write a temporary file, sync, rename.
void BM_WriteOne(benchmark::State& state) {
    Fixture f;
    int n = 0;
    for (auto _ : state)
        platform::writePrivateProfileString(
            "Resultats", "0101", QStringLiteral("A|0|2|%1|0|3|0|B").arg(n++ % 10), f.file);
}
BENCHMARK(BM_WriteOne)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
