#pragma once
// The real services, on top of Qt.

#include <memory>

#include "platform/HttpDownloader.h"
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

class ApplicationLifecycle : public Lifecycle {
  public:
    void endProgram() override;
};

// Owns one of each real service.
class QtServices {
  public:
    QtServices();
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
