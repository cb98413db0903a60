// The download service against a real HTTP server on 127.0.0.1.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "panel/DonateursCore.h"
#include "panel/UpdateCore.h"
#include "platform/QtServices.h"
#include "support/FailingWrites.h"
#include "support/Fakes.h"
#include "support/HttpServer.h"
#include "support/TestProgram.h"

using testing::HttpServer;

namespace {

// Runs platform::HttpDownloader against a local HttpServer and checks both its return value and
// what is left on disk. Before each row, init() builds a served folder, an empty target folder and
// a server; the test then sets how the server misbehaves, calls download(), and compares the
// target with the served bytes or with kOld. Content is read back through readFile() and the
// folder is listed through entries(), because a leftover temporary file counts as a failure too.
// Rows that end the program's event loops must allow them again before their first check.
const QString kName = QStringLiteral("ResultatsQ22024.ini");
// The leading slash belongs to the request target, which requestBypassesCaches() compares as it
// stands. File paths and server_->url() take kServed.mid(1), the same name made relative.
const QString kServed = QStringLiteral("/Vexlo2024/ResultatsQ22024.ini");

// Big enough to travel in several pieces.
QByteArray newContent() {
    QByteArray s = "[Maj]\r\nMaj=12 oct. 20:05\r\n[Resultats]\r\n";
    // Each line takes 19 bytes plus the digits of i, so the whole body is 90929 bytes. It ends
    // with a line break, which bodies sent without a length need in order to be accepted.
    for (int i = 0; i < 4000; ++i) s += "0" + QByteArray::number(i) + "=A|0|1|2|1|0|0|B\r\n";
    return s;
}
const QByteArray kOld = "[Maj]\r\nMaj=01 oct. 18:00\r\n";
// Any body the size of these tests.
const platform::FileKind kAnyFile{16 * 1024 * 1024, {}};

// The file is closed when f goes out of scope, so the content is on disk once this returns. A
// failed check leaves this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

// A missing or unreadable file gives the same empty array as an empty file. Tests that must tell
// them apart also look at entries() or QFile::exists().
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are listed as well, so a temporary file with a dotted name would show up. A
// folder that does not exist gives an empty list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A list of fifty partners and donors, as the server publishes it.
QByteArray typicalDonorsList() {
    QByteArray list;
    for (int i = 0; i < 25; ++i) {
        list += "<li><a href=\"http://partenaire" + QByteArray::number(i) +
                ".example/\">Partenaire " + QByteArray::number(i) + "</a></li>\r\n";
        list += "      Donateur numero " + QByteArray::number(i) + "\r\n";
    }
    return list;
}

// The peak of the process's resident memory, in kB, since the last reset;
// -1 where the system does not tell.
qint64 peakMemoryKb() {
    // The label is 6 characters long, so for "VmHWM:   5120 kB" mid(6) and trimmed() leave "5120
    // kB", and the first piece gives 5120.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Writing "5" makes Linux restart the peak from the present use. QFile buffers the write, so a
// refusal by the kernel only shows in flush(). The last test makes sure the peak can be read; on
// false the caller skips its memory check.
bool resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1 && refs.flush() &&
           peakMemoryKb() > 0;
}

// Each value stands for one setup in the switch of outcome(). That switch has no default, so a new
// value needs its own case there and a row in outcome_data().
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
    NoLengthEnded,
    NoLengthCutInALine,
    Chunked,
    ChunkedCut,
    ChunkedUnended
};

}  // namespace

// Needed for Case to be a test data column. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Case)

class TstDownload : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs before every data row, so no server setting or file passes from one row to the next.
    // The folder and its file exist before the server that serves them starts.
    void init() {
        served_.reset(new QTemporaryDir);
        target_.reset(new QTemporaryDir);
        QVERIFY(QDir(served_->path()).mkpath(QStringLiteral("Vexlo2024")));
        writeFile(served_->filePath(kServed.mid(1)), newContent());
        server_.reset(new HttpServer(served_->path()));
        QVERIFY(server_->isListening());
    }
    void cleanup() {
        // The server goes first, while the folder it serves still exists.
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
            {"no length, cut inside a line", Case::NoLengthCutInALine, false},
            {"chunked", Case::Chunked, true},
            {"chunked, cut before the last chunk", Case::ChunkedCut, false},
            {"chunked, no final line break", Case::ChunkedUnended, false},
            {"the disk refuses the file", Case::DiskFull, false},
        };
        for (const auto& r : rows) {
            // Each row runs twice, as a failure has two right results: kOld kept, or no file at
            // all. The 18 rows above give 36, and the missing folder adds one.
            for (bool previous : {false, true}) {
                const QByteArray tag =
                    QByteArray(r.name) + (previous ? ", previous file" : ", no previous file");
                QTest::newRow(tag.constData()) << r.kase << previous << r.success;
            }
        }
        // There is no variant with a previous file, since a file cannot be written into a folder
        // that does not exist.
        QTest::newRow("missing target folder") << Case::MissingFolder << false << false;
    }

    // Success replaces the file with what the server holds; any failure leaves
    // the previous file byte for byte (or no file), and no temporary file.
    void outcome() {
        QFETCH(Case, kase);
        QFETCH(bool, previous);
        QFETCH(bool, success);

        platform::HttpDownloader downloader;
        // One second lies between the two stalls tried below: 50 ms must be waited out, 5000 ms
        // must be given up.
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
                // The error page has a body of its own, which must not end up in the results file.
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
                // The content differs from newContent(), so a match proves that the redirect was
                // followed. The file is still saved under kName, not under the name redirected to.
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
            case Case::NoLengthCutInALine:
                // Dropping 3 bytes removes "B\r\n", so the body stops after a "|" in its last
                // line.
                server_->setCutWithoutLength(kServed, newContent().size() - 3);
                break;
            case Case::Chunked:
                server_->setChunked(kServed, true);
                break;
            case Case::ChunkedCut:
            case Case::ChunkedUnended:
                // Qt does not always tell a missing last chunk from a whole
                // body: a body in chunks has no length to prove its end either.
                writeFile(served_->filePath(kServed.mid(1)), newContent().chopped(2));
                // Both cases serve a body without its final "\r\n". Only ChunkedUnended passes
                // true here, as Chunked does, so its refusal comes from the missing line break
                // alone.
                server_->setChunked(kServed, kase == Case::ChunkedUnended);
                break;
            case Case::NoLengthEnded:
                // Half the body has come when the program ends, as by "Quitter".
                server_->setNoLength(kServed, 5000);
                // The timer can only fire inside the event loop that download() runs. At 100 ms it
                // comes well before the 1000 ms stall timeout, so the exit is what ends the wait.
                QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
                break;
        }
        const QString path = QDir(folder).filePath(kName);
        // Written after the switch, which may change the folder, and before the disk is made to
        // refuse writes.
        if (previous) writeFile(path, kOld);

        std::optional<testing::FailingWrites> diskFull;
        if (kase == Case::DiskFull) {
            diskFull.emplace();
            if (!diskFull->active()) QSKIP("no file-size limit on this system");
        }
        const bool produced = downloader.download(address, path, kAnyFile);
        // Writing must work again before the checks, and the limit must not reach the next row.
        diskFull.reset();
        // After QCoreApplication::exit(), Qt makes new event loops in this thread return at once,
        // so later downloads could not wait. This comes before the first check because a failed
        // QCOMPARE leaves the function.
        if (kase == Case::NoLengthEnded) testing::allowEventLoopsAgain();
        QCOMPARE(produced, success);

        if (success) {
            QCOMPARE(readFile(path), expected);
            // For the empty file this is the check that counts: readFile() would return the same
            // for no file.
            QCOMPARE(entries(folder), QStringList{kName});
        } else if (previous) {
            QCOMPARE(readFile(path), kOld);
            QCOMPARE(entries(folder), QStringList{kName});
        } else {
            QVERIFY(!QFile::exists(path));
            QCOMPARE(entries(folder), QStringList{});
        }
        // A failed download must not create the missing folder either.
        QVERIFY(!QFile::exists(target_->filePath(QStringLiteral("absent"))));
    }

    // Without a length, a body that ends its last line cannot be told from a
    // whole file; any other cut can, and is no file.
    void cutWithoutLength() {
        const QByteArray published =
            "[Resultats]\r\n0100=A|0|1|2|1|0|0|B\r\n[Maj]\r\n"
            "Maj=12 oct. 20:05\r\n[Pseudo]\r\nPseudo=Marc\n";
        writeFile(served_->filePath(kServed.mid(1)), published);
        const QString path = target_->filePath(kName);
        platform::HttpDownloader downloader;
        // Every cut from nothing to the whole body is tried. Cut 12 ends on the "\r" of the first
        // line and is refused; cut 13 includes its "\n" and is accepted, leaving "[Resultats]\r\n"
        // as the file. Cut 0 is refused: without a length, an empty body proves nothing.
        for (qsizetype cut = 0; cut <= published.size(); ++cut) {
            // Put back on each round, since an accepted cut has replaced it.
            writeFile(path, kOld);
            server_->setCutWithoutLength(kServed, cut);
            const bool lineEnded = cut > 0 && published[cut - 1] == '\n';
            QCOMPARE(downloader.download(server_->url(kServed.mid(1)), path, kAnyFile), lineEnded);
            QCOMPARE(readFile(path), lineEnded ? published.left(cut) : kOld);
            QCOMPARE(entries(target_->path()), QStringList{kName});
        }
    }

    // A body past the size of its kind stops the transfer at once: the file,
    // the memory and the time taken stay small, whatever the server sends.
    void bodyPastItsKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("previous");
        for (const char* kind : {"results", "season", "donors"})
            for (bool endless : {true, false})
                for (bool previous : {true, false})
                    QTest::addRow("%s, %s, %s", kind,
                                  endless ? "endless body without length" : "long body announced",
                                  previous ? "previous file" : "no previous file")
                        << kind << endless << previous;
    }
    void bodyPastItsKind() {
        QFETCH(QString, kind);
        QFETCH(bool, endless);
        QFETCH(bool, previous);
        platform::FileKind fileKind;
        QByteArray good;
        if (kind == QLatin1String("results")) {
            fileKind = panel::resultsFileKind();
            good = "[Resultats]\r\n0100=A|0|1|2|1|0|0|B\r\n[Maj]\r\nMaj=12 oct. 20:05\r\n";
        } else if (kind == QLatin1String("season")) {
            fileKind = panel::seasonFileKind();
            good = readFile(testing::shippedSeasonPath());
        } else {
            fileKind = panel::donorsListKind();
            good = typicalDonorsList();
        }
        writeFile(served_->filePath(kServed.mid(1)), good);
        platform::HttpDownloader downloader;
        const QString path = target_->filePath(kName);
        // The body just within the size passes.
        server_->setJunkAfter(kServed, fileKind.maxBytes - good.size());
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path, fileKind));
        // The limit is inclusive: a body of exactly maxBytes is kept whole.
        QCOMPARE(QFileInfo(path).size(), fileKind.maxBytes);
        // Otherwise the rows without a previous file would start with this one.
        QFile::remove(path);

        if (previous) writeFile(path, kOld);
        server_->setJunkAfter(kServed, endless ? -1 : 50 * 1024 * 1024);
        // Reset after the accepted download, so that only the refused one counts towards the peak.
        const bool peakReset = resetPeakMemory();
        // Should the cap not hold, the end of the program stops the transfer.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        // Longer than the 2000 ms allowed below, so a transfer that only the watchdog stopped
        // still fails the test on its time.
        watchdog.start(4000);
        QElapsedTimer clock;
        clock.start();
        const bool produced = downloader.download(server_->url(kServed.mid(1)), path, fileKind);
        const qint64 took = clock.elapsed();
        watchdog.stop();
        // Called whether or not the watchdog fired, and before the checks, as one that fails would
        // leave the following rows without event loops.
        testing::allowEventLoopsAgain();

        QVERIFY(!produced);
        QCOMPARE(readFile(path), previous ? kOld : QByteArray());
        // Tells no file from an empty one, which the line above cannot, and catches a temporary
        // file left behind.
        QCOMPARE(entries(target_->path()), previous ? QStringList{kName} : QStringList{});
        QVERIFY2(took < 2000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        // AddressSanitizer keeps freed memory in quarantine: a peak means nothing there.
#ifndef __SANITIZE_ADDRESS__
        if (peakReset) {
            const qint64 peak = peakMemoryKb();
            QVERIFY2(peak < 100 * 1024, qPrintable(QStringLiteral("%1 kB").arg(peak)));
        }
#else
        Q_UNUSED(peakReset);
#endif
    }

    // Every cache on the way is asked for the server's current copy, and the
    // body comes as stored so that its length can be checked.
    void requestBypassesCaches() {
        platform::HttpDownloader downloader;
        QVERIFY(
            downloader.download(server_->url(kServed.mid(1)), target_->filePath(kName), kAnyFile));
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
        // One downloader serves both calls, so a copy it kept from the first would show as a
        // single request and the old content.
        platform::HttpDownloader downloader;
        const QString path = target_->filePath(kName);
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path, kAnyFile));
        writeFile(served_->filePath(kServed.mid(1)), "[Texte]\r\nTexte=nouveau\r\n");
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path, kAnyFile));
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
        // A flag rather than a check inside the lambda, where a failed QCOMPARE would only leave
        // the lambda.
        bool oldFileSeen = true;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            // Each tick reads the whole file, so a target emptied, partly written or replaced
            // while the loop still runs is noticed.
            if (readFile(path) != kOld) oldFileSeen = false;
        });
        timer.start();
        QVERIFY(downloader.download(server_->url(kServed.mid(1)), path, kAnyFile));
        timer.stop();
        // A 300 ms stall leaves room for about 15 ticks of 20 ms, but one is enough, so a slow
        // machine does not fail the test.
        QVERIFY(ticks > 0);
        QVERIFY(oldFileSeen);
        QCOMPARE(readFile(path), newContent());
    }

  private:
    // Members are destroyed in reverse order, so the server goes before the folders here too, as
    // in cleanup().
    std::unique_ptr<QTemporaryDir> served_;
    std::unique_ptr<QTemporaryDir> target_;
    std::unique_ptr<HttpServer> server_;
};

// Creates a QCoreApplication without a GUI, which the timers, event loops and exit() calls above
// rely on.
QTEST_GUILESS_MAIN(TstDownload)
#include "tst_download.moc"
