#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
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

namespace {

// What the network thread may hold for a reply that is not read yet.
constexpr qint64 ReadBufferBytes = 256 * 1024;

}  // namespace

bool HttpDownloader::download(const QString& address, const QString& path, const FileKind& kind) {
    const QUrl url(address);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return false;

    // The answer is written beside the old file and takes its place in one
    // rename, only once it has arrived whole; until then the old file stays.
    QSaveFile file(path);
    // Unbuffered: a write that fails must fail here; QSaveFile does not count a
    // failed flush at commit, and would put a short file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;

    QNetworkAccessManager manager;  // it has no cache of its own
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // The body as stored, so that its length can be checked against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkReply* reply = manager.get(request);
    // A server that sends faster than the window reads waits for it.
    reply->setReadBufferSize(ReadBufferBytes);
    QEventLoop loop;
    bool failed = false;
    qint64 received = 0;
    char last = 0;
    QByteArray body;  // kept for the check only
    const auto fail = [&] {
        failed = true;
        reply->abort();
    };
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(stallTimeoutMs_);
    QObject::connect(&stall, &QTimer::timeout, reply, fail);
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& to) {
        if (to.scheme() == QLatin1String("http"))
            Q_EMIT reply->redirectAllowed();
        else
            fail();
    });
    const auto write = [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > kind.maxBytes) return fail();
        if (chunk.isEmpty()) return;
        last = chunk.back();
        if (kind.accepts) body += chunk;
        if (file.write(chunk) != chunk.size()) fail();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        stall.start();
        write();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        stall.start();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kind.maxBytes) fail();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start();
    // Window events keep running meanwhile.
    if (!reply->isFinished()) loop.exec();
    stall.stop();
    // The end of the program also ends the loop: a transfer cut short there is
    // no file, even one whose length was never announced.
    if (!reply->isFinished()) fail();
    if (!failed) write();

    // An error page or a transfer cut short is no file. Only a length proves
    // where the body ends: without one the closing connection ends it, and a
    // cut looks the same (Qt also takes chunks cut short for a whole body), so
    // such a body must at least end its last line.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool ended = length.isValid() ? length.toLongLong() == received : last == '\n';
    const bool whole = !failed && reply->error() == QNetworkReply::NoError && status >= 200 &&
                       status < 300 && status != 206 && ended;
    if (!whole || (kind.accepts && !kind.accepts(body))) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && QFileInfo(path).isFile();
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
