/*
 * Each connection carries one request: its bytes gather in pending_ until the header is complete,
 * then the request is recorded, announced by a signal and answered, and the connection closes. The
 * set functions store one behaviour per path, the last one set winning, and answer() looks it up
 * for each request. Everything runs on socket signals and timers, so the owning thread's event
 * loop must turn for a client to get its answer.
 */
#include "support/HttpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace testing {

namespace {

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            break;
    }
    return "Status";
}

// The path part of a request target, percent-decoded.
QString pathOf(const QString& target) {
    // The query is cut off before decoding, so an encoded question mark (%3F) stays part of the
    // path: "/a%3Fb?x=1" gives "/a?b".
    const int q = target.indexOf(QLatin1Char('?'));
    return QUrl::fromPercentEncoding((q < 0 ? target : target.left(q)).toUtf8());
}

}  // namespace

HttpServer::HttpServer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
    // Port 0 lets the system pick a free port, which port() and url() read back from the socket.
    server_->listen(QHostAddress::LocalHost, 0);
}

HttpServer::~HttpServer() { server_->close(); }

bool HttpServer::isListening() const { return server_->isListening(); }

quint16 HttpServer::port() const { return server_->serverPort(); }

QString HttpServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port()).arg(path);
}

void HttpServer::setStatus(const QString& path, int status, const QByteArray& body) {
    Behaviour b;
    b.kind = Kind::Status;
    b.status = status;
    b.body = body;
    behaviours_.insert(path, b);
}

void HttpServer::setCutShort(const QString& path) {
    Behaviour b;
    b.kind = Kind::CutShort;
    behaviours_.insert(path, b);
}

void HttpServer::setStall(const QString& path, int ms) {
    Behaviour b;
    b.kind = Kind::Stall;
    b.stallMs = ms;
    behaviours_.insert(path, b);
}

void HttpServer::setRedirect(const QString& path, const QString& location) {
    Behaviour b;
    b.kind = Kind::Redirect;
    b.status = 302;
    b.location = location.toUtf8();
    behaviours_.insert(path, b);
}

void HttpServer::setNoLength(const QString& path, int stallMs) {
    Behaviour b;
    b.kind = Kind::NoLength;
    b.stallMs = stallMs;
    behaviours_.insert(path, b);
}

HttpServer::Behaviour& HttpServer::behave(const QString& path, Kind kind) {
    // Assigning a fresh Behaviour wipes what an earlier call set for this path, so no old status
    // or byte count lingers. The reference points into the hash and holds only until the hash is
    // changed again; the callers use it at once.
    Behaviour& b = behaviours_[path] = Behaviour();
    b.kind = kind;
    return b;
}

void HttpServer::setCutWithoutLength(const QString& path, qsizetype bytes) {
    // A count of 0 or more is what tells this cut from setNoLength in answer(), where bytes keeps
    // its default of -1.
    behave(path, Kind::NoLength).bytes = bytes;
}

void HttpServer::setChunked(const QString& path, bool ended) {
    behave(path, Kind::Chunked).ended = ended;
}

void HttpServer::setJunkAfter(const QString& path, qint64 bytes) {
    behave(path, Kind::Junk).bytes = bytes;
}

quint16 HttpServer::closedPort() {
    // A port the system just gave out and nobody listens on any more.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void HttpServer::onNewConnection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // An entry in pending_ means that the request header is still incomplete. onReadyRead
        // removes it before answering, and the disconnected handler covers clients that leave
        // earlier.
        pending_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpServer::onReadyRead(QTcpSocket* socket) {
    auto it = pending_.find(socket);
    if (it == pending_.end()) {
        socket->readAll();  // already answered; the connection closes after the answer
        return;
    }
    // A header may arrive in several pieces, so the bytes are kept until the blank line that ends
    // it shows up. Bytes after that line, such as a request body, are not recorded.
    it->append(socket->readAll());
    const int end = it->indexOf("\r\n\r\n");
    if (end < 0) return;

    const QList<QByteArray> lines = it->left(end).split('\n');
    // Erased before the signal and the answer: the iterator is not used once other code can run
    // and change the hash, and later bytes on this socket take the draining branch above. The
    // lines were copied out beforehand.
    pending_.erase(it);

    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = QString::fromUtf8(first.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon <= 0) continue;
        request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
    }
    requests_.append(request);
    // Emitted before answer() reads the behaviour, so a directly connected handler can still
    // choose how this same request is answered.
    Q_EMIT requested(request.target);
    answer(socket, request);
}

QByteArray HttpServer::head(int status, qint64 length, const QByteArray& extra) {
    const QByteArray announced =
        length < 0 ? QByteArray() : "Content-Length: " + QByteArray::number(length) + "\r\n";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) +
           "\r\nContent-Type: application/octet-stream\r\n" + announced + extra +
           "Connection: close\r\n\r\n";
}

// The data is queued in portions, since an endless body could never be put into the socket's
// buffer whole. A block is 19 * 4096 = 77824 bytes; with left at 100000 the first write takes a
// whole block and the second the remaining 22176.
void HttpServer::sendJunk(QTcpSocket* socket, qint64 left) {
    static const QByteArray block = QByteArray("ligne de trop|0|0\r\n").repeated(4096);
    constexpr qint64 Queued = 512 * 1024;
    // Shared because connect() stores its own copy of the lambda: the direct call below and the
    // later bytesWritten calls must count down the same number.
    auto remaining = std::make_shared<qint64>(left);
    const auto more = [socket, remaining] {
        // Refilling stops at 512 KiB waiting and resumes when bytesWritten reports progress. A
        // negative count never reaches zero, so that stream ends only when the connection does.
        while (*remaining != 0 && socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < Queued) {
            const qint64 n = *remaining < 0 ? block.size() : qMin<qint64>(*remaining, block.size());
            socket->write(block.constData(), n);
            if (*remaining > 0) *remaining -= n;
        }
        if (*remaining == 0 && socket->bytesToWrite() == 0) socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

void HttpServer::answer(QTcpSocket* socket, const Request& request) {
    const QString path = pathOf(request.target);
    // A path without an entry gets a default Behaviour, which is Kind::Serve. The keys are
    // compared with the decoded path, leading slash included and query left out.
    const Behaviour b = behaviours_.value(path);

    // Redirect and Status come before the method check and the file lookup, so they work for any
    // method and for paths that have no file. The other kinds need a GET and an existing file,
    // otherwise the answer is 405 or 404.
    if (b.kind == Kind::Redirect) {
        const QByteArray page = "<html><body>Moved</body></html>";
        socket->write(head(b.status, page.size(), "Location: " + b.location + "\r\n") + page);
        socket->disconnectFromHost();
        return;
    }
    if (b.kind == Kind::Status) {
        socket->write(head(b.status, b.body.size()) + b.body);
        socket->disconnectFromHost();
        return;
    }
    if (request.method != "GET") {
        socket->write(head(405, 0));
        socket->disconnectFromHost();
        return;
    }

    QByteArray body;
    bool found = false;
    // Only a whole ".." segment is turned down, with a 404; a name such as "a..b" is looked up
    // normally.
    if (!path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        // The leading slash has to go, because QDir::filePath returns an absolute path unchanged
        // and would ignore the folder.
        QFile file(QDir(folder_).filePath(path.mid(1)));
        if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly)) {
            body = file.readAll();
            found = true;
        }
    }
    if (!found) {
        const QByteArray page = "<html><body>404 Not Found</body></html>";
        socket->write(head(404, page.size()) + page);
        socket->disconnectFromHost();
        return;
    }

    switch (b.kind) {
        case Kind::CutShort:
            // A 10-byte file is announced as 10 bytes and sent as 5. disconnectFromHost still
            // delivers what is queued before it closes, so the client does get that half.
            socket->write(head(200, body.size()) + body.left(body.size() / 2));
            socket->disconnectFromHost();
            return;
        case Kind::NoLength:
            // With a byte count set, the transfer stops there without a delay; a count beyond the
            // file's size sends the whole file. Without one, this kind shares the delayed sending
            // below.
            if (b.bytes >= 0) {
                socket->write(head(200, -1) + body.left(b.bytes));
                socket->disconnectFromHost();
                return;
            }
            [[fallthrough]];
        case Kind::Stall: {
            const bool announced = b.kind == Kind::Stall;
            // A stall holds back the whole body. Without a length, a 7-byte file goes out as 3
            // bytes at once and 4 after the delay.
            const qsizetype first = announced ? 0 : body.size() / 2;
            socket->write(head(200, announced ? body.size() : -1) + body.left(first));
            // The socket is the timer's context: if the client leaves during the wait and the
            // socket is deleted, the callback is dropped instead of using a dead pointer.
            QTimer::singleShot(b.stallMs, socket, [socket, rest = body.mid(first)] {
                socket->write(rest);
                socket->disconnectFromHost();
            });
            return;
        }
        case Kind::Chunked: {
            QByteArray chunks;
            // Chunk sizes are written in hexadecimal: 250 bytes become chunks of 100, 100 and 50,
            // headed "64", "64" and "32". An empty file yields no chunk here, only the closing one
            // if ended is set.
            for (qsizetype at = 0; at < body.size(); at += 100) {
                const QByteArray piece = body.mid(at, 100);
                chunks += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
            }
            if (b.ended) chunks += "0\r\n\r\n";
            socket->write(head(200, -1, "Transfer-Encoding: chunked\r\n") + chunks);
            socket->disconnectFromHost();
            return;
        }
        case Kind::Junk:
            // The announced length covers the junk too: a 1000-byte file with 500 junk bytes
            // promises 1500. sendJunk then takes over closing the connection.
            socket->write(head(200, b.bytes < 0 ? -1 : body.size() + b.bytes) + body);
            sendJunk(socket, b.bytes);
            return;
        case Kind::Serve:
        case Kind::Status:
        case Kind::Redirect:
            break;
    }
    socket->write(head(200, body.size()) + body);
    socket->disconnectFromHost();
}

}  // namespace testing
