#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

namespace {

QString programTitle() { return QCoreApplication::applicationName(); }

// The boxes open over the program's window, the one in front when there is one.
QWidget* owner() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::SplashScreen)) return w;
    return nullptr;
}

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

MsgAnswer QtDialogs::msgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon,
                            const QString& title) {
    QMessageBox box(toQt(icon), title.isEmpty() ? programTitle() : title, prompt, toQt(buttons),
                    owner());
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            break;
    }
    return buttons == MsgButtons::Ok
               ? MsgAnswer::Ok
               : (buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel : MsgAnswer::No);
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                            InputEcho echo) {
    bool ok = false;
    const QString text = QInputDialog::getText(
        owner(), title.isEmpty() ? programTitle() : title, prompt,
        echo == InputEcho::Masked ? QLineEdit::Password : QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

bool DesktopShell::open(const QString& addressOrPath) {
    // The address may carry the contributor's password: nothing of the opening
    // may reach an output, though Qt's messages and xdg-open's own repeat the
    // address when no browser answers.
    const QUrl url = QUrl::fromUserInput(addressOrPath);
    if (!url.isValid()) return false;
    // Where xdg-open is the opener (as Qt's own would be), it is started with
    // its output kept off ours; elsewhere Qt opens, its messages dropped.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        QProcess process;
        process.setProgram(opener);
        process.setArguments({QString::fromLatin1(url.toEncoded())});
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return process.startDetached();
    }
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(previous);
    return opened;
}

void SystemClipboard::setText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void SystemPrinter::printLandscape(const QImage& image) {
    if (image.isNull()) return;
    // With no printer to go to, painting would only log Qt's complaint.
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) return;
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    painter.end();
}

void ApplicationLifecycle::endProgram() { QCoreApplication::exit(0); }

QtServices::QtServices() = default;

Services QtServices::services() {
    Services s;
    s.clock = &clock_;
    s.dialogs = &dialogs_;
    s.shell = &shell_;
    s.clipboard = &clipboard_;
    s.printer = &printer_;
    s.downloader = &downloader_;
    s.lifecycle = &lifecycle_;
    return s;
}

}  // namespace platform
