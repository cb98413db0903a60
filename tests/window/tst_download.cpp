// The download service against a real HTTP server on 127.0.0.1.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "platform/QtServices.h"
#include "support/FailingWrites.h"
#include "support/Fakes.h"
#include "support/HttpServer.h"

using testing::HttpServer;

namespace {

const QString kName = QStringLiteral("ResultatsQ22024.ini");
const QString kServed = QStringLiteral("/Vexlo2024/ResultatsQ22024.ini");

// Big enough to travel in several pieces.
QByteArray newContent() {
    QByteArray s = "[Maj]\r\nMaj=12 oct. 20:05\r\n[Resultats]\r\n";
    for (int i = 0; i < 4000; ++i) s += "0" + QByteArray::number(i) + "=A|0|1|2|1|0|0|B\r\n";
    return s;
}
const QByteArray kOld = "[Maj]\r\nMaj=01 oct. 18:00\r\n";

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

enum class Case {
    Serve,
    NotFound,
    ServerError,
    CutShort,
    StallPastTimeout,
    StallWithinTimeout,
    DiskFull,
    Refused,
    MissingFolder,
    Https,
    RedirectHttp,
    RedirectHttps,
    EmptyFile,
    NoLength,
    NoLengthEnded
};

}  // namespace

Q_DECLARE_METATYPE(Case)

class TstDownload : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        served_.reset(new QTemporaryDir);
        target_.reset(new QTemporaryDir);
        QVERIFY(QDir(served_->path()).mkpath(QStringLiteral("Vexlo2024")));
        writeFile(served_->filePath(kServed.mid(1)), newContent());
        server_.reset(new HttpServer(served_->path()));
        QVERIFY(server_->isListening());
    }
    void cleanup() {
        server_.reset();
        target_.reset();
        served_.reset();
    }

    void outcome_data() {
        QTest::addColumn<Case>("kase");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("success");
        const struct {
            const char* name;
            Case kase;
            bool success;
        } rows[] = {
            {"200", Case::Serve, true},
            {"empty file", Case::EmptyFile, true},
            {"404", Case::NotFound, false},
            {"500", Case::ServerError, false},
            {"cut halfway", Case::CutShort, false},
            {"stall past the timeout", Case::StallPastTimeout, false},
            {"stall within the timeout", Case::StallWithinTimeout, true},
            {"connection refused", Case::Refused, false},
            {"https address", Case::Https, false},
            {"redirect to http", Case::RedirectHttp, true},
            {"redirect to https", Case::RedirectHttps, false},
            {"no length", Case::NoLength, true},
            {"no length, program ended while waiting", Case::NoLengthEnded, false},
            {"the disk refuses the file", Case::DiskFull, false},
        };
        for (const auto& r : rows) {
            for (bool previous : {false, true}) {
                const QByteArray tag =
                    QByteArray(r.name) + (previous ? ", previous file" : ", no previous file");
                QTest::newRow(tag.constData()) << r.kase << previous << r.success;
            }
        }
        QTest::newRow("missing target folder") << Case::MissingFolder << false << false;
    }

    // Success replaces the file with what the server holds; any failure leaves
    // the previous file byte for byte (or no file), and no temporary file.
    void outcome() {
        QFETCH(Case, kase);
        QFETCH(bool, previous);
        QFETCH(bool, success);

        platform::HttpDownloader downloader;
        downloader.setStallTimeout(1000);
        QString address = server_->url(kServed.mid(1));
        QString folder = target_->path();
        QByteArray expected = newContent();
        switch (kase) {
            case Case::Serve:
                break;
            case Case::EmptyFile:
                writeFile(served_->filePath(kServed.mid(1)), {});
                expected.clear();
                break;
            case Case::NotFound:
                address = server_->url(QStringLiteral("Vexlo2024/absent.ini"));
                break;
            case Case::ServerError:
                server_->setStatus(kServed, 500, "<html>erreur</html>");
                break;
            case Case::CutShort:
                server_->setCutShort(kServed);
                break;
            case Case::StallPastTimeout:
                server_->setStall(kServed, 5000);
                break;
            case Case::StallWithinTimeout:
                server_->setStall(kServed, 50);
                break;
            case Case::Refused:
                address = QStringLiteral("http://127.0.0.1:%1/Vexlo2024/ResultatsQ22024.ini")
                              .arg(HttpServer::closedPort());
                break;
            case Case::MissingFolder:
                folder = target_->filePath(QStringLiteral("absent"));
                break;
            case Case::Https:
                address.replace(QStringLiteral("http:"), QStringLiteral("https:"));
                break;
            case Case::RedirectHttp:
                writeFile(served_->filePath(QStringLiteral("Vexlo2024/other.ini")), "[Texte]\r\n");
                expected = "[Texte]\r\n";
                server_->setRedirect(kServed, server_->url(QStringLiteral("Vexlo2024/other.ini")));
                break;
            case Case::RedirectHttps:
                server_->setRedirect(
                    kServed, server_->url(kServed.mid(1))
                                 .replace(QStringLiteral("http:"), QStringLiteral("https:")));
                break;
            case Case::NoLength:
                server_->setNoLength(kServed);
                break;
            case Case::DiskFull:
                break;
            case Case::NoLengthEnded:
                // Half the body has come when the program ends, as by "Quitter".
                server_->setNoLength(kServed, 5000);
                QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
                break;
        }
        const QString path = QDir(folder).filePath(kName);
        if (previous) writeFile(path, kOld);

        std::optional<testing::FailingWrites> diskFull;
        if (kase == Case::DiskFull) {
            diskFull.emplace();
            if (!diskFull->active()) QSKIP("no file-size limit on this system");
        }
        const bool produced = downloader.download(address, path);
        diskFull.reset();
        if (kase == Case::NoLengthEnded) testing::allowEventLoopsAgain();
        QCOMPARE(produced, success);

        if (success) {
            QCOMPARE(readFile(path), expected);
            QCOMPARE(entries(folder), QStringList{kName});
        } else if (previous) {
            QCOMPARE(readFile(path), kOld);
            QCOMPARE(entries(folder), QStringList{kName});
        } else {
            QVERIFY(!QFile::exists(path));
            QCOMPARE(entries(folder), QStringList{});
        }
        QVERIFY(!QFile::exists(target_->filePath(QStringLiteral("absent"))));
    }

    // Every cache on the way is asked for the server's current copy, and the
    // body comes as stored so that its length can be checked.
    void requestBypassesCaches() {
        platform::HttpDownloader downloader;
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), target_->filePath(kName)));
        QCOMPARE(server_->requests().size(), 1);
        const HttpServer::Request& r = server_->requests().first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.target, kServed);
        QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache"));
        QCOMPARE(r.header("Pragma"), QByteArray("no-cache"));
        QCOMPARE(r.header("Accept-Encoding"), QByteArray("identity"));
    }

    // A second download of the same address reaches the server again.
    void secondDownloadFetchesAgain() {
        platform::HttpDownloader downloader;
        const QString path = target_->filePath(kName);
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path));
        writeFile(served_->filePath(kServed.mid(1)), "[Texte]\r\nTexte=nouveau\r\n");
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path));
        QCOMPARE(server_->requests().size(), 2);
        QCOMPARE(readFile(path), QByteArray("[Texte]\r\nTexte=nouveau\r\n"));
    }

    // While the answer is on its way, timers run and the previous file is
    // still the whole previous file.
    void waitsInAnEventLoop() {
        const QString path = target_->filePath(kName);
        writeFile(path, kOld);
        server_->setStall(kServed, 300);
        platform::HttpDownloader downloader;
        downloader.setStallTimeout(5000);
        int ticks = 0;
        bool oldFileSeen = true;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (readFile(path) != kOld) oldFileSeen = false;
        });
        timer.start();
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path));
        timer.stop();
        QVERIFY(ticks > 0);
        QVERIFY(oldFileSeen);
        QCOMPARE(readFile(path), newContent());
    }

  private:
    std::unique_ptr<QTemporaryDir> served_;
    std::unique_ptr<QTemporaryDir> target_;
    std::unique_ptr<HttpServer> server_;
};

QTEST_GUILESS_MAIN(TstDownload)
#include "tst_download.moc"
