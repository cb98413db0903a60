#include "platform/HttpDownloader.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace platform {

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

}  // namespace platform
