#pragma once
// Doubles for the outside world: a clock that stands still, dialogs that answer
// from a script, and recorders for the browser, the clipboard, the printer and
// the end of the program.

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/QtServices.h"
#include "platform/Services.h"

namespace testing {

class FixedClock : public platform::Clock {
  public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2023, 10, 1), QTime(12, 0))) : now_(now) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime& now) { now_ = now; }
    void advance(qint64 seconds) { now_ = now_.addSecs(seconds); }

  private:
    QDateTime now_;
};

// Every box shown is recorded; answers are taken from the script in order,
// then the default answer is given (OK, or No where there is one).
class ScriptedDialogs : public platform::Dialogs {
  public:
    struct Shown {
        QString prompt;
        platform::MsgButtons buttons;
        platform::MsgIcon icon;
        QString title;
    };
    platform::MsgAnswer msgBox(const QString& prompt, platform::MsgButtons buttons,
                               platform::MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     platform::InputEcho echo) override;

    std::deque<platform::MsgAnswer> answers;
    // Runs while a box is up, as the user acting behind it.
    std::function<void()> whileShown;
    std::deque<QString> inputs;
    QList<Shown> shown;
    QStringList prompts;                // input box prompts
    QList<platform::InputEcho> echoes;  // and how each showed the typing
};

class RecordingShell : public platform::Shell {
  public:
    bool open(const QString& addressOrPath) override {
        opened << addressOrPath;
        return true;
    }
    QStringList opened;
};

class RecordingClipboard : public platform::Clipboard {
  public:
    void setText(const QString& t) override { text = t; }
    QString text;
};

// Prints into a PDF file instead of the default printer.
class PdfPrinter : public platform::Printer {
  public:
    explicit PdfPrinter(QString path) : path_(std::move(path)) {}
    void printLandscape(const QImage& image) override;
    int pages = 0;
    QString path() const { return path_; }

  private:
    QString path_;
};

class RecordingLifecycle : public platform::Lifecycle {
  public:
    ~RecordingLifecycle() override;
    void endProgram() override;
    int ends = 0;
    // The end as the real program's: every event loop that runs returns, and
    // so does every loop started later, until the lifecycle goes.
    bool endsEventLoops = false;
};

// Event loops run again after QCoreApplication::exit, as in a new run.
void allowEventLoopsAgain();

}  // namespace testing
