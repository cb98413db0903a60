// The launch as the user sees it: the program's own executable started under
// the offscreen platform, until the main window's first frame is painted; and
// its peak memory over a start, three seconds of running and the end. A small
// library preloaded into the launched process (launch_probe) watches for the
// frame and reports; the reference row is a bare window of the same size,
// launched the same way.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>

#include "app/Constants.h"
#include "support/TestProgram.h"

namespace {

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A program folder holding a copy of the program, the shipped season and
// settings, a results file of the whole season and a settings folder.
struct LaunchFolder {
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("championnat"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    LaunchFolder() {
        QFile::copy(QStringLiteral(CHAMPIONNAT_PROGRAM), program);
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::copy(QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/2024.txt"),
                    dir.filePath(QStringLiteral("2024.txt")));
        // A Friday's download goes to a closed local port, not to the server.
        QFile ini(dir.filePath(QStringLiteral("championnat.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(testing::TestProgram::serverOnly());
        QFile results(dir.filePath(app::FichierResultats + QStringLiteral(".ini")));
        if (results.open(QIODevice::WriteOnly)) results.write(testing::wholeSeasonResults());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile(runtime).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CHAMPIONNAT_LAUNCH_PROBE));
    }
};

LaunchFolder& folder() {
    static LaunchFolder made;
    return made;
}

void launch(benchmark::State& state, const QString& executable) {
    double peakMb = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(folder().env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const std::int64_t start = nowNs();
        process.start(executable, {});
        if (!process.waitForFinished(60000)) {
            state.SkipWithError("the launched process did not end");
            break;
        }
        const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 2) {
            state.SkipWithError("the launched process showed no window");
            break;
        }
        state.SetIterationTime(double(fields[0].toLongLong() - start) / 1e9);
        peakMb += fields[1].toDouble() / 1024;
    }
    state.counters["peak_MB"] = benchmark::Counter(peakMb, benchmark::Counter::kAvgIterations);
}

void BM_Launch(benchmark::State& state) { launch(state, folder().program); }
BENCHMARK(BM_Launch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Reference_MinimalWindow(benchmark::State& state) {
    launch(state, QStringLiteral(CHAMPIONNAT_MINIMAL_WINDOW));
}
BENCHMARK(BM_Reference_MinimalWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
