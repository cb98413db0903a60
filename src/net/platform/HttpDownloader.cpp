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

bool HttpDownloader::download(const QString& address, const QString& path,
                              const BodyCheck& accepts) {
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
    QEventLoop loop;
    bool failed = false;
    qint64 received = 0;
    QByteArray body;  // kept for the check only
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(stallTimeoutMs_);
    QObject::connect(&stall, &QTimer::timeout, reply, [&] {
        failed = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& to) {
        if (to.scheme() == QLatin1String("http")) {
            Q_EMIT reply->redirectAllowed();
        } else {
            failed = true;
            reply->abort();
        }
    });
    const auto write = [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (accepts) body += chunk;
        if (file.write(chunk) != chunk.size()) {
            failed = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        stall.start();
        write();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &stall, qOverload<>(&QTimer::start));
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start();
    // Window events keep running meanwhile.
    if (!reply->isFinished()) loop.exec();
    stall.stop();
    // The end of the program also ends the loop: a transfer cut short there is
    // no file, even one whose length was never announced.
    if (!reply->isFinished()) {
        failed = true;
        reply->abort();
    }
    if (!failed) write();

    // An error page or a transfer cut short is no file.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool whole = !failed && reply->error() == QNetworkReply::NoError && status >= 200 &&
                       status < 300 && status != 206 &&
                       (!length.isValid() || length.toLongLong() == received);
    if (!whole || (accepts && !accepts(body))) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && QFileInfo(path).isFile();
}

}  // namespace platform
