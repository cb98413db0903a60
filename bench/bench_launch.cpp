// The launch as the user sees it: a process started, under the offscreen
// platform, until the main window's first frame is painted; and its peak
// memory over a start, three seconds of running and the end. Each launch is a
// process of its own running the program's own main (appMain) from a copy of
// this executable in a program folder; the reference row is a minimal Qt
// window of the same size, launched the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/AppMain.h"
#include "app/Constants.h"
#include "support/TestProgram.h"

namespace {

constexpr int HoldMs = 3000;  // running after the first frame, before the end
// The main window's size once started, in pixels.
constexpr int MainWidth = 969;
constexpr int MainHeight = 600;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The peak resident size of this process in kB, 0 where it cannot be read.
long peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// In a launched process: at the first expose of the window named "Main", the
// expose is delivered (the frame painted), the moment noted; HoldMs later
// the moment and the peak memory are written out and the process ends.
class FirstFrame : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (done_ || e->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(o);
        if (!window || !window->isExposed() || !isMain(window)) return false;
        done_ = true;
        QCoreApplication::sendEvent(window, e);
        const std::int64_t painted = nowNs();
        QTimer::singleShot(HoldMs, [painted] {
            std::printf("%lld %ld\n", static_cast<long long>(painted), peakKb());
            std::fflush(stdout);
            std::_Exit(0);
        });
        return true;
    }

  private:
    static bool isMain(const QWindow* window) {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window && w->objectName() == QLatin1String("Main"))
                return true;
        return false;
    }
    bool done_ = false;
};

bool launched = false;

void watchFirstFrame() {
    if (launched) qApp->installEventFilter(new FirstFrame(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)

int minimalWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("Main"));
    window.resize(MainWidth, MainHeight);
    window.show();
    return application.exec();
}

// A program folder holding a copy of this executable, the shipped season and
// settings, a results file of the whole season and a settings folder.
struct LaunchFolder {
    QTemporaryDir dir;
    QString executable = dir.filePath(QStringLiteral("championnat"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    LaunchFolder() {
        QFile::copy(QCoreApplication::applicationFilePath(), executable);
        QFile(executable).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* name : {"2024.txt", "championnat.ini"})
            QFile::copy(QStringLiteral(CHAMPIONNAT_SOURCE_DIR "/data/") + QLatin1String(name),
                        dir.filePath(QLatin1String(name)));
        QFile results(dir.filePath(app::FichierResultats + QStringLiteral(".ini")));
        if (results.open(QIODevice::WriteOnly)) results.write(testing::wholeSeasonResults());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile(runtime).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
};

void launch(benchmark::State& state, const char* what) {
    static LaunchFolder folder;
    double peakMb = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(folder.env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const std::int64_t start = nowNs();
        process.start(folder.executable, {QStringLiteral("--launched"), QLatin1String(what)});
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

void BM_Launch(benchmark::State& state) { launch(state, "program"); }
BENCHMARK(BM_Launch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Reference_MinimalWindow(benchmark::State& state) { launch(state, "minimal"); }
BENCHMARK(BM_Reference_MinimalWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--launched") == 0) {
        launched = true;
        int one = 1;  // the program started as the user starts it
        return std::strcmp(argv[2], "program") == 0 ? appMain(one, argv) : minimalWindow(one, argv);
    }
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
