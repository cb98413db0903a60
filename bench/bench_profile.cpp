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
// results and, to reach a full-size file, an archive of a past season.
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

// Where the system reports no changes of files, each read checks the file's
// identity instead; state.range(0) != 0 asks for that way.
struct CheckBy {
    explicit CheckBy(const benchmark::State& state) {
        platform::testing::setStatOnly(state.range(0) != 0);
    }
    ~CheckBy() { platform::testing::setStatOnly(false); }
};

// The usual case: the file has not changed since the last computation.
void BM_Read380_Settled(benchmark::State& state) {
    const CheckBy by(state);
    Fixture& f = settled();
    const QString sec = QStringLiteral("Resultats"), def = QStringLiteral("|||||||");
    QString out;
    for (auto _ : state) {
        for (const QString& key : f.k) {
            platform::getPrivateProfileString(sec, key, def, out, 1024, f.file);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["file_bytes"] = double(QFile(f.file).size());
}
BENCHMARK(BM_Read380_Settled)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef Q_OS_UNIX
// The identity check alone, as each read makes it where changes are not reported.
void BM_Stat380(benchmark::State& state) {
    Fixture& f = settled();
    const QByteArray path = QFile::encodeName(f.file);
    struct stat st {};
    for (auto _ : state)
        for (int i = 0; i < 380; ++i) benchmark::DoNotOptimize(::stat(path.constData(), &st));
}
BENCHMARK(BM_Stat380)->Unit(benchmark::kMicrosecond);
#endif

// The same through LireIni, as the standings computation calls it.
void BM_LireIni380_Settled(benchmark::State& state) {
    Fixture& f = settled();
    const app::Storage storage(f.dir.path());
    const QString base = QStringLiteral("ResultatsQ22024"), sec = QStringLiteral("Resultats"),
                  def = QStringLiteral("|||||||");
    for (auto _ : state) {
        for (const QString& key : f.k)
            benchmark::DoNotOptimize(storage.LireIni(base, sec, key, def));
    }
}
BENCHMARK(BM_LireIni380_Settled)->Unit(benchmark::kMicrosecond);

// Right after a save (the validation's case): the file is reparsed once; where
// changes are not reported, it is then compared with the cached bytes at every
// read until its time stamps settle.
void BM_Read380_AfterWrite(benchmark::State& state) {
    const CheckBy by(state);
    Fixture f;
    const QString sec = QStringLiteral("Resultats"), def = QStringLiteral("|||||||");
    QString out;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::writePrivateProfileString(
            "Resultats", "0101", QStringLiteral("A|0|2|%1|0|3|0|B").arg(n++ % 10), f.file);
        state.ResumeTiming();
        for (const QString& key : f.k) {
            platform::getPrivateProfileString(sec, key, def, out, 1024, f.file);
            benchmark::DoNotOptimize(out);
        }
    }
}
BENCHMARK(BM_Read380_AfterWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
