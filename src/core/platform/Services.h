#pragma once
// The outside world as the program sees it: one interface per service, so that
// tests can put doubles in place of the clock, the dialogs, the browser, the
// clipboard, the printer and the network.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

class QImage;

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No };
// How the input box shows what is typed: as typed, or masked (a password).
enum class InputEcho { Normal, Masked };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // An empty title means the program's default title (the executable's name).
    virtual MsgAnswer msgBox(const QString& prompt, MsgButtons buttons = MsgButtons::Ok,
                             MsgIcon icon = MsgIcon::None, const QString& title = {}) = 0;
    // Returns "" when the user cancels, as the platform's input box does.
    virtual QString inputBox(const QString& prompt, const QString& title = {},
                             const QString& defaultText = {},
                             InputEcho echo = InputEcho::Normal) = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a web address in the default browser, or a file in its associated program.
    virtual bool open(const QString& addressOrPath) = 0;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

class Printer {
  public:
    virtual ~Printer() = default;
    // One landscape page on the default printer; failures are silent.
    virtual void printLandscape(const QImage& image) = 0;
};

// Whether a body that arrived whole is of the kind the file at its path holds.
using BodyCheck = std::function<bool(const QByteArray& body)>;

// What a download must bring to replace the file at its path.
struct FileKind {
    // A longer body is no file of the kind: the transfer stops once past it.
    qint64 maxBytes = 0;
    // None takes any body.
    BodyCheck accepts;
};

class Downloader {
  public:
    virtual ~Downloader() = default;
    // Fetches address into path, bypassing every cache. True only when the file at
    // path is the one this download produced, arrived whole, is no longer than
    // its kind allows and, with a check, passed it; otherwise whatever stood at
    // path is left untouched. Window events keep running while it waits.
    virtual bool download(const QString& address, const QString& path, const FileKind& kind) = 0;
};

class Lifecycle {
  public:
    virtual ~Lifecycle() = default;
    // Ends the program at once: no window is closed, nothing is saved.
    virtual void endProgram() = 0;
};

// The set of services a window is built with. Not owned.
struct Services {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    Shell* shell = nullptr;
    Clipboard* clipboard = nullptr;
    Printer* printer = nullptr;
    Downloader* downloader = nullptr;
    Lifecycle* lifecycle = nullptr;
};

}  // namespace platform
