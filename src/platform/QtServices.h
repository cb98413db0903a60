/*
 * Puts Qt behind the abstract service interfaces, so that callers work through a bundle of
 * pointers and not with Qt's dialogs, printer or network classes directly.
 */
#pragma once
// The real services, on top of Qt.

#include <memory>

#include "platform/Services.h"

namespace platform {

class SystemClock : public Clock {
  public:
    QDateTime now() const override;
};

class QtDialogs : public Dialogs {
  public:
    MsgAnswer msgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     InputEcho echo) override;
};

class DesktopShell : public Shell {
  public:
    // True means only that an opener took the address, not that anything appeared.
    bool open(const QString& addressOrPath) override;
};

class SystemClipboard : public Clipboard {
  public:
    void setText(const QString& text) override;
};

class SystemPrinter : public Printer {
  public:
    void printLandscape(const QImage& image) override;
};

class HttpDownloader : public Downloader {
  public:
    // Blocks in a nested event loop, so window events may re-enter the caller before it returns.
    bool download(const QString& address, const QString& path, const FileKind& kind) override;

    // A transfer that brings nothing for this long is given up (tests shorten it).
    void setStallTimeout(int ms) { stallTimeoutMs_ = ms; }
    int stallTimeout() const { return stallTimeoutMs_; }

  private:
    // In milliseconds; arriving data or headers restart the count, so a slow transfer may last
    // well beyond 60 seconds.
    int stallTimeoutMs_ = 60000;
};

class ApplicationLifecycle : public Lifecycle {
  public:
    void endProgram() override;
};

// Owns one of each real service.
class QtServices {
  public:
    QtServices();
    // The pointers lead to this object's own members, so it must outlive their use.
    Services services();

  private:
    SystemClock clock_;
    QtDialogs dialogs_;
    DesktopShell shell_;
    SystemClipboard clipboard_;
    SystemPrinter printer_;
    HttpDownloader downloader_;
    ApplicationLifecycle lifecycle_;
};

}  // namespace platform
