#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for download tests and benches. It
// serves the files of a folder and can be told, path by path, to answer an
// error status, to cut a transfer short or to stall. It lives in the thread
// that makes it: a downloader waiting in a local event loop lets it answer.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace testing {

class HttpServer : public QObject {
    Q_OBJECT
  public:
    // One request as received: method, target (path and query as sent) and
    // headers with lower-case names.
    struct Request {
        QByteArray method;
        QString target;
        QHash<QByteArray, QByteArray> headers;
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    // Serves the files under folder. Listens at once on a free port.
    explicit HttpServer(QString folder, QObject* parent = nullptr);
    ~HttpServer() override;

    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>/" + path (path without its leading "/").
    QString url(const QString& path) const;

    // What the server does for one path ("/dir/file.ini"), instead of serving it.
    // The answer with the given status and body.
    void setStatus(const QString& path, int status, const QByteArray& body = {});
    // The headers announce the whole file, half of it is sent, then the
    // connection closes.
    void setCutShort(const QString& path);
    // The headers are sent, then nothing for ms milliseconds, then the body.
    void setStall(const QString& path, int ms);
    // A 302 answer pointing to location.
    void setRedirect(const QString& path, const QString& location);
    // No length announced: the body ends when the connection closes. Its first
    // half goes at once, the rest stallMs milliseconds later.
    void setNoLength(const QString& path, int stallMs = 0);
    // No length announced: the first bytes of the file, then the connection closes.
    void setCutWithoutLength(const QString& path, qsizetype bytes);
    // The file in chunks; the closing empty chunk only when ended.
    void setChunked(const QString& path, bool ended);
    // The file, then junk lines: that many bytes, the whole length announced,
    // or, for -1, without end and without a length, as fast as they are taken.
    void setJunkAfter(const QString& path, qint64 bytes);
    void clearBehaviours() { behaviours_.clear(); }

    const QList<Request>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    // A port on 127.0.0.1 where nothing listens (connections are refused).
    static quint16 closedPort();

  Q_SIGNALS:
    // A request has come in; it is answered once the handlers have run.
    void requested(const QString& target);

  private:
    enum class Kind { Serve, Status, CutShort, Stall, Redirect, NoLength, Chunked, Junk };
    struct Behaviour {
        Kind kind = Kind::Serve;
        int status = 200;
        QByteArray body;
        int stallMs = 0;
        QByteArray location;
        qint64 bytes = -1;  // what is sent of the file, or the junk after it
        bool ended = true;
    };

    // The behaviour of path, made anew of that kind.
    Behaviour& behave(const QString& path, Kind kind);
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    // length -1: no Content-Length.
    static QByteArray head(int status, qint64 length, const QByteArray& extra = {});
    // Writes junk lines while the socket takes them; left -1 for no end.
    static void sendJunk(QTcpSocket* socket, qint64 left);

    QString folder_;
    QTcpServer* server_;
    QHash<QString, Behaviour> behaviours_;
    QList<Request> requests_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

}  // namespace testing
