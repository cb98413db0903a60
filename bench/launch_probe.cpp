// Preloaded into a launched program by bench_launch: at the first expose of
// the window named "Main" it lets the frame paint, notes the moment, and
// HoldMs later writes that moment and the peak resident size on its output
// and ends the process. The program itself carries nothing for the benchmark.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int HoldMs = 3000;  // running after the first frame, before the end

long long nowNs() {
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

class FirstFrame : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (done_ || e->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(o);
        if (!window || !window->isExposed() || !isMain(window)) return false;
        done_ = true;
        QCoreApplication::sendEvent(window, e);
        const long long painted = nowNs();
        QTimer::singleShot(HoldMs, [painted] {
            std::printf("%lld %ld\n", painted, peakKb());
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

void watchFirstFrame() {
    // Not into what the program starts in turn.
    qunsetenv("LD_PRELOAD");
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->installEventFilter(new FirstFrame(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)

}  // namespace
