// The update command in the real window, against a real HTTP server.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/Constants.h"
#include "forms/Runtime.h"
#include "panel/Dispatcher.h"
#include "panel/Panels.h"
#include "platform/Dates.h"
#include "standings/Classement.h"
#include "standings/StandingsPanel.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/HttpServer.h"
#include "support/TestProgram.h"

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testing::HttpServer;
using testing::TestProgram;

namespace {

// The results file has the same name on the server and in the program's folder, so this constant
// serves both publishResults and the checks on local files. The season data does not: it is
// published as Q22024.txt and kept locally as 2024.txt.
const QString kIni = QStringLiteral("ResultatsQ22024.ini");
const QString kBU = QStringLiteral("ResultatsQ22024.BU");
const QString kSeason = QStringLiteral("2024.txt");
// Targets are compared as whole strings in requestsFor, so they must match what the update asks
// for to the letter, leading slash included.
const QString kResultsTarget = QStringLiteral("/Vexlo2024/ResultatsQ22024.ini");
const QString kSeasonTarget = QStringLiteral("/Vexlo2024/Q22024.txt");
const QString kQuestion = QStringLiteral(
    "Une version plus récente du logiciel est disponible, voulez vous la télécharger ?");

// Red is the low byte and blue the high one, the reverse of the usual web notation: 0x0000FF is
// pure red, not blue.
constexpr forms::Bgr Green = 0x00C000;
constexpr forms::Bgr Red = 0x0000FF;
constexpr forms::Bgr Grey = 0x646464;
// The stamp's colour as long as no update has succeeded; failure() expects it unchanged after a
// failed download.
constexpr forms::Bgr Design = 0xC0C0C0;

QDateTime at(int y, int mo, int d, int h = 12, int mi = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// A stamp as the saves write it, in the results file's encoding.
QByteArray stamp(const QDateTime& when) {
    // Accented month names take one byte per letter in Latin-1. The colour test reads the same
    // bytes back with fromLatin1 to compare them with the caption, so both ends must use this
    // encoding.
    return platform::formatDate(platform::toDateValue(when), QStringLiteral("DD mmm hh:mm"))
        .toLatin1();
}

// The web server: files published under the edition's folder.
class Site {
  public:
    // The edition's folder must exist before anything is published, because QFile::open creates a
    // file but no missing folder above it.
    Site() : server(served_.path()) { QDir(served_.path()).mkpath(QStringLiteral("Vexlo2024")); }

    // Publishing a name again replaces its content, which failure() and seasonDataFailure() use to
    // swap a default body for a special one. The file is closed on return, so the content is on
    // disk before the next click asks for it.
    void publish(const QString& name, const QByteArray& content) {
        QFile f(served_.filePath(QStringLiteral("Vexlo2024/") + name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    void publishResults(const QByteArray& content) { publish(kIni, content); }

    // Counts requests received, whatever the answer was: one answered with status 500 counts like
    // a successful one. That lets the tests tell an update refused by the lock from one that ran
    // and failed.
    int requestsFor(const QString& target) const {
        int n = 0;
        for (const HttpServer::Request& r : server.requests())
            if (r.target == target) ++n;
        return n;
    }

  private:
    // Must stay declared before server: members are built in order of declaration and destroyed in
    // reverse, so the folder has its path when the server is given it and is removed only after
    // the server is gone.
    QTemporaryDir served_;

  public:
    HttpServer server;
};

// Writes the settings file that names the server. The tests call it before the window starts.
void pointAt(TestProgram& p, const QString& url) {
    p.writeFile(QStringLiteral("championnat.ini"),
                TestProgram::serverOnly(url));
}

void pointAt(TestProgram& p, const Site& site) { pointAt(p, site.server.url(QString())); }

// Starts the window; a missing results file asks the stale-data question,
// answered no here so that nothing is downloaded before the test clicks.
Main& startQuietly(TestProgram& p) {
    // The answer has to be queued before start(), since the question comes up during it. Both
    // lists are emptied afterwards, so a test counts only the boxes its own clicks bring up and no
    // unused answer is left for them.
    if (!QFileInfo::exists(p.resultsPath())) p.dialogs.answers.push_back(MsgAnswer::No);
    Main& m = p.start();
    p.dialogs.shown.clear();
    p.dialogs.answers.clear();
    return m;
}

// The click is handled before mouseClick returns, download included, so a test can check the
// outcome on the next line. Whatever must happen during the download has to be scheduled with a
// timer beforehand.
void clickUpdate(Main& m) { QTest::mouseClick(&m.panelUi.BtN(9), Qt::LeftButton); }

bool exists(const TestProgram& p, const QString& name) { return QFileInfo::exists(p.path(name)); }

// Whether the standings grid shows a computation (empty while its display is
// still to be built on this branch).
bool standingsShown(Main& m) { return !m.standingsUi.Tclass(0).Text().isEmpty(); }

// What a server sends with status 200 instead of the results file; null for
// the other kinds of failure.
QByteArray notAResultsFile(const QString& how) {
    // Empty but not null: failure() tests isNull(), so this publishes a file of zero bytes,
    // whereas the null array at the end leaves the normal results file in place.
    if (how == QLatin1String("empty")) return QByteArray("");
    if (how == QLatin1String("HTML"))
        return "<!DOCTYPE html>\r\n<html><head><title>Erreur</title></head>\r\n"
               "<body>Service indisponible</body></html>\r\n";
    if (how == QLatin1String("random bytes")) {
        // The fixed seed gives the same bytes on every run, so a failure can be repeated. The 8192
        // bytes are filled as 2048 words of 32 bits, which leaves none uninitialized.
        QByteArray random(8192, Qt::Uninitialized);
        QRandomGenerator(17).fillRange(reinterpret_cast<quint32*>(random.data()),
                                       random.size() / 4);
        return random;
    }
    if (how == QLatin1String("over 1 MB")) {
        QByteArray big = "[Resultats]\r\n";
        while (big.size() <= 1024 * 1024) big += "0100=A|0|1|5|0|0|0|B\r\n";
        return big;
    }
    return {};
}

// The shipped season data file under another version number.
QByteArray seasonVersion(int version) {
    // Yields an empty array when the shipped file cannot be read, and the file unchanged when it
    // has no VERSION|1 line. seasonData() therefore checks for the new version line before it
    // relies on the result.
    QFile f(testing::shippedSeasonPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().replace("VERSION|1\r\n", "VERSION|" + QByteArray::number(version) + "\r\n");
}

// Has no program version, season version, sender or news, so what the window shows of these after
// an update comes from the download. Its stamp, 1 October 18:00, is earlier than the 12 October
// one most tests publish.
const QByteArray kLocal = "[Resultats]\r\n0100=A|0|1|2|1|0|0|B\r\n[Maj]\r\nMaj=01 oct. 18:00\r\n";

// A results file as a contributor publishes it: same program and season
// versions, so that nothing is asked or fetched after it.
const QByteArray kPublished =
    "[Resultats]\r\n0100=A|0|1|2|1|0|0|B\r\n0101=C|0|0|1|1|0|0|D\r\n[Maj]\r\nMaj=12 oct. "
    "20:05\r\n[Pseudo]\r\nPseudo=Marc\r\n[Texte]\r\nTexte=Journee 9 reportee\r\n[CV]\r\nCV=1.2\r\n"
    "[VersionEQU]\r\nVersionEQU=1\r\n[BonMal]\r\nC=-3\r\n";

}  // namespace

// Each test builds its own Site, then its own TestProgram, so nothing carries over between rows
// and the server outlives the program that calls it. The usual order is to publish, write the
// local files, point the program at the site, start the window, then click and compare files,
// boxes and controls.
class TstUpdate : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // --- The lock

    void lock_data() {
        // The lock lasts 0.000694 day (59.96 s), not a whole minute.
        QTest::addColumn<int>("gap");  // ms
        // Whether the server answers both requests with status 500. A failed update must lock the
        // button just as long as a successful one.
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("secondRuns");
        QTest::newRow("30 s") << 30000 << false << false;
        QTest::newRow("61 s") << 61000 << false << true;
        QTest::newRow("59 s") << 59000 << false << false;
        QTest::newRow("59.95 s") << 59950 << false << false;
        // 0.000694 × 86400 s is 59.9616 s, so 59.98 s is past the lock and 59.95 s is not. These
        // two rows would notice a lock rounded to a full minute.
        QTest::newRow("59.98 s") << 59980 << false << true;
        QTest::newRow("failed, then 30 s") << 30000 << true << false;
        QTest::newRow("failed, then 61 s") << 61000 << true << true;
    }
    void lock() {
        QFETCH(int, gap);
        QFETCH(bool, fails);
        QFETCH(bool, secondRuns);
        Site site;
        if (fails)
            site.server.setStatus(kResultsTarget, 500);
        else
            site.publishResults("[Maj]\r\nMaj=02 oct. 10:00\r\n");
        TestProgram p;
        // Far from any date the tag could hold: the first request passes anyway.
        p.clock.set(at(2023, 10, 3, 0, 0));
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        // The button's tag holds the time of the last accepted update. Empty means there has been
        // none, and must not be taken for a lock.
        QVERIFY(m.panelUi.BtN(9).Tag.isEmpty());

        clickUpdate(m);
        QCOMPARE(site.requestsFor(kResultsTarget), 1);
        QCOMPARE(p.dialogs.shown.size(), fails ? 1 : 0);
        QVERIFY(!m.panelUi.BtN(9).Tag.isEmpty());
        // Kept to compare after the second click: a refused click must leave the tag alone, or
        // repeated clicks would keep prolonging the lock.
        const QString firstTag = m.panelUi.BtN(9).Tag;

        // Only the test's clock moves, by exact milliseconds, so the rows just around the limit do
        // not depend on how long the test itself takes.
        p.clock.set(p.clock.now().addMSecs(gap));
        // Serves as a marker: a successful update hides this button in its closing steps. It is
        // shown again here so that the check below tells what the second click did, not the first.
        m.standingsPanel.Label10(1).SetVisible(true);
        clickUpdate(m);
        QCOMPARE(site.requestsFor(kResultsTarget), secondRuns ? 2 : 1);
        // Each failed request brings one box, a refused click none. Thus "failed, then 61 s" ends
        // with two boxes and "failed, then 30 s" with one.
        QCOMPARE(p.dialogs.shown.size(), fails ? (secondRuns ? 2 : 1) : 0);
        QCOMPARE(m.panelUi.BtN(9).Tag != firstTag, secondRuns);
        // A refused request stops before the closing steps: the match-day
        // buttons stay; a failed one stops there too.
        QCOMPARE(m.standingsPanel.Label10(1).Visible(), !secondRuns || fails);
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }

    // --- Failed downloads

    void failure_data() {
        // The values must match the strings tested in failure() and notAResultsFile(). One that
        // matches none would get the valid file, and the row would then fail for lack of an error
        // box.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("local");     // "" for no results file
        QTest::addColumn<QByteArray>("leftover");  // a ".BU" of an earlier crash
        // An empty value stands for no file at all: failure() then requires that the results file
        // does not exist, not merely that it is empty.
        QTest::addColumn<QByteArray>("after");     // the results file afterwards
        QTest::newRow("refused, local file") << "refused" << kLocal << QByteArray() << kLocal;
        QTest::newRow("refused, no local file")
            << "refused" << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("404, local file") << "404" << kLocal << QByteArray() << kLocal;
        QTest::newRow("404, no local file")
            << "404" << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("cut halfway, local file") << "cut" << kLocal << QByteArray() << kLocal;
        QTest::newRow("cut halfway, no local file")
            << "cut" << QByteArray() << QByteArray() << QByteArray();
        // With both files present the local one wins and the ".BU" is simply removed; its
        // September stamp must not appear in the results.
        QTest::newRow("old .BU beside the local file")
            << "404" << kLocal << QByteArray("[Maj]\r\nMaj=01 sept. 10:00\r\n") << kLocal;
        // The ".BU" is then the only copy of the results: it comes back.
        QTest::newRow("old .BU alone") << "404" << QByteArray() << kLocal << kLocal;
        // Whole answers that are no results file fail as well.
        for (const char* kind : {"empty", "HTML", "random bytes", "over 1 MB"}) {
            QTest::addRow("%s, local file", kind) << kind << kLocal << QByteArray() << kLocal;
            QTest::addRow("%s, no local file", kind)
                << kind << QByteArray() << QByteArray() << QByteArray();
        }
    }
    void failure() {
        QFETCH(QString, how);
        QFETCH(QByteArray, local);
        QFETCH(QByteArray, leftover);
        QFETCH(QByteArray, after);
        Site site;
        // The score 5-0 differs from the 2-1 in kLocal, so a download kept by mistake shows in the
        // file comparison. The 200 repeated lines bring the body to 3842 bytes, so a transfer cut
        // halfway still holds plenty of plausible lines.
        QByteArray published = "[Resultats]\r\n0100=A|0|1|5|0|0|0|B\r\n[Maj]\r\n";
        for (int k = 0; k < 200; ++k) published += "Maj=02 oct. 10:00\r\n";
        site.publishResults(published);
        if (how == QLatin1String("404")) site.server.setStatus(kResultsTarget, 404, "<html/>");
        if (how == QLatin1String("cut")) site.server.setCutShort(kResultsTarget);
        // Null for "refused", "404" and "cut", which keep the file published above. For the other
        // kinds the server answers with status 200 and only the content is wrong.
        const QByteArray sent = notAResultsFile(how);
        if (!sent.isNull()) site.publishResults(sent);

        TestProgram p;
        if (!local.isEmpty()) p.writeResults(local);
        // Nothing listens on this port, so the connection itself fails and no HTTP answer comes
        // back at all, unlike in the 404 rows.
        if (how == QLatin1String("refused"))
            pointAt(p, QStringLiteral("http://127.0.0.1:%1/").arg(HttpServer::closedPort()));
        else
            pointAt(p, site);
        Main& m = startQuietly(p);
        // Written once the window is up, so that it is the click, not the start, that has to deal
        // with the leftover.
        if (!leftover.isEmpty()) p.writeFile(kBU, leftover);
        // Read before the marker text goes in, because afterwards the cell is never empty and
        // could no longer tell whether the display exists.
        const bool display = standingsShown(m);
        // A planted text that only a new computation replaces. Even after a failed download the
        // standings must be computed again from the file that was kept or restored.
        m.standingsUi.Tclass(0).SetText(QStringLiteral("stale"));
        m.standingsPanel.Label10(1).SetVisible(true);

        clickUpdate(m);
        QCOMPARE(p.dialogs.shown.size(), 1);
        QCOMPARE(p.dialogs.shown[0].prompt, QStringLiteral("Erreur de connexion !"));
        QCOMPARE(p.dialogs.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(p.dialogs.shown[0].icon, MsgIcon::Information);
        QCOMPARE(p.dialogs.shown[0].title, app::TitreSaison);
        QCOMPARE(exists(p, kIni), !after.isEmpty());
        QCOMPARE(p.readFile(kIni), after);
        // Holds for all rows: the backup is gone whether it was made by this update or left from
        // before, and whether or not it was used to restore the results.
        QVERIFY(!exists(p, kBU));
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
        // The block stopped: no closing steps, nothing of the success path.
        QVERIFY(m.standingsPanel.Label10(1).Visible());
        QCOMPARE(m.panelUi.LabMaj->ForeColor(), Design);
        // Stays after the other checks, since QSKIP leaves the function: a failure above is still
        // reported where the display is missing.
        if (!display) QSKIP("standings display not built yet: recomputation not checked");
        QVERIFY(m.standingsUi.Tclass(0).Text() != QLatin1String("stale"));
    }

    // Sent without a length, a published file cut right after a line break
    // cannot be told from a whole file; cut anywhere else, it is a connection
    // error and the local file stays as it was.
    void cutWithoutLength() {
        Site site;
        site.publishResults(kPublished);
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        // Runs up to and including the full size, so the last round sends the whole file. One
        // window serves all the rounds, which is why file, boxes and clock are reset each time.
        for (qsizetype cut = 0; cut <= kPublished.size(); ++cut) {
            const QByteArray tag = "cut at " + QByteArray::number(cut);
            site.server.setCutWithoutLength(kResultsTarget, cut);
            // An accepted cut in an earlier round has replaced the local file, so it is put back
            // before each click.
            p.writeResults(kLocal);
            p.dialogs.shown.clear();
            // Takes the clock past the lock of 59.96 s; otherwise only the first round would send
            // a request.
            p.clock.advance(61);
            clickUpdate(m);
            QVERIFY2(!exists(p, kBU), tag.constData());
            // A cut at 13 ends just after "[Resultats]" and its line break, so those 13 bytes
            // become the results file. A cut at 12 falls between the carriage return and the line
            // feed and is an error, as is a cut at 0, which the first condition also keeps from
            // reading before the array.
            if (cut > 0 && kPublished[cut - 1] == '\n') {
                QVERIFY2(p.dialogs.shown.isEmpty(), tag.constData());
                QVERIFY2(p.readFile(kIni) == kPublished.left(cut), tag.constData());
                continue;
            }
            QVERIFY2(p.dialogs.shown.size() == 1, tag.constData());
            QCOMPARE(p.dialogs.shown[0].prompt, QStringLiteral("Erreur de connexion !"));
            QVERIFY2(p.readFile(kIni) == kLocal, tag.constData());
        }
    }

    // While the download waits, window events run but no other command that
    // writes the results or computes the standings may start.
    void longWorkWhileWaiting() {
        Site site;
        site.publishResults("[Maj]\r\nMaj=02 oct. 10:00\r\n");
        // The answer is held back for 400 ms and the timer below fires after 100 ms, so its code
        // runs in the middle of the wait.
        site.server.setStall(kResultsTarget, 400);
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);

        bool ran = false, busy = false;
        forms::Pointer pointer = forms::Pointer::Default;
        // Has to be set before the click, which returns only when the update is over. The values
        // are stored and checked later, outside the callback.
        QTimer::singleShot(100, &m, [&] {
            ran = true;
            busy = m.LongWorkRunning();
            pointer = forms::screenPointer();
            // Moves well past the lock, so that only the work in progress can refuse the second
            // click.
            p.clock.advance(120);
            clickUpdate(m);  // refused: no second request
        });
        clickUpdate(m);
        QVERIFY(ran);
        QVERIFY(busy);
        QCOMPARE(pointer, forms::Pointer::Hourglass);
        // The mark must be taken off at the end, or every later command would be refused.
        QVERIFY(!m.LongWorkRunning());
        QCOMPARE(site.requestsFor(kResultsTarget), 1);
        QCOMPARE(p.readFile(kIni), QByteArray("[Maj]\r\nMaj=02 oct. 10:00\r\n"));
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }

    // Quitting while the download waits: nothing of the update shows after the
    // end, and no ".BU" is left.
    void quitWhileWaiting() {
        Site site;
        // Both versions are higher than the program's and the shipped season's. An update that
        // went on after the end would therefore show the question or fetch the season file, and
        // the checks below would see it.
        const QByteArray published = "[CV]\r\nCV=1.3\r\n[VersionEQU]\r\nVersionEQU=5\r\n";
        site.publishResults(published);
        // Published so that the season file could be had: zero requests for it then means that the
        // update stopped, not that there was nothing to fetch.
        site.publish(QStringLiteral("Q22024.txt"), "VERSION|5\r\n");
        site.server.setStall(kResultsTarget, 400);
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        const QByteArray season = p.readFile(kSeason);

        QTimer::singleShot(100, &m, [&] { QTest::mouseClick(&m.panelUi.BtN(0), Qt::LeftButton); });
        clickUpdate(m);
        QVERIFY(m.Ended());
        QCOMPARE(p.lifecycle.ends, 1);
        QVERIFY(p.dialogs.shown.isEmpty());
        QVERIFY(p.shell.opened.isEmpty());
        QCOMPARE(site.requestsFor(kSeasonTarget), 0);
        QCOMPARE(p.readFile(kSeason), season);
        // The transfer was allowed to finish here, so the new results are in place although the
        // steps after it did not run. In quitDuringADownloadWithoutLength the transfer is broken
        // off and the old file stays.
        QCOMPARE(p.readFile(kIni), published);
        QVERIFY(!exists(p, kBU));
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }

    // "Quitter" while a body without a length is on its way: the end of the
    // program cuts the transfer short, and the results stay those from before.
    void quitDuringADownloadWithoutLength() {
        Site site;
        site.publishResults(
            "[Resultats]\r\n0100=A|0|1|5|0|0|0|B\r\n0101=C|0|0|1|1|0|0|D\r\n"
            "0102=E|0|0|0|2|0|0|F\r\n[Maj]\r\nMaj=02 oct. 10:00\r\n");
        site.server.setNoLength(kResultsTarget, 5000);
        TestProgram p;
        // The same three matches as in the published file, but with other values and an earlier
        // stamp, so the final comparison tells which of the two files was kept.
        const QByteArray local =
            "[Resultats]\r\n0100=A|0|1|2|1|0|0|B\r\n0101=C|0|0|1|1|0|0|D\r\n"
            "0102=E|0|0|0|0|0|0|F\r\n[Maj]\r\nMaj=01 oct. 18:00\r\n";
        p.writeResults(local);
        pointAt(p, site);
        // Set in this test alone. Here the end of the program also ends the event loop in which
        // the download waits, so the transfer stops before the body is complete.
        p.lifecycle.endsEventLoops = true;
        Main& m = startQuietly(p);

        QTimer::singleShot(100, &m, [&] { QTest::mouseClick(&m.panelUi.BtN(0), Qt::LeftButton); });
        clickUpdate(m);
        QVERIFY(m.Ended());
        QCOMPARE(p.lifecycle.ends, 1);
        // Shows that the download had really begun when the program was ended; without it the
        // unchanged results would prove nothing.
        QCOMPARE(site.requestsFor(kResultsTarget), 1);
        QCOMPARE(p.readFile(kIni), local);
        QVERIFY(!exists(p, kBU));
        QVERIFY(p.dialogs.shown.isEmpty());
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }

    // Every box of the update comes up with the normal pointer.
    void pointerUnderEachBox_data() {
        QTest::addColumn<QByteArray>("published");  // "" for a failed download
        QTest::addColumn<QString>("prompt");
        QTest::newRow("connection error") << QByteArray() << "Erreur de connexion !";
        QTest::newRow("newer version") << QByteArray("[CV]\r\nCV=1.3\r\n") << kQuestion;
        // Version 2 is above the shipped 1, so the update asks for the season file. The site has
        // not published one, and that failure brings up the box.
        QTest::newRow("season data not received")
            << QByteArray("[VersionEQU]\r\nVersionEQU=2\r\n") << "Mise a jour incomplete";
    }
    void pointerUnderEachBox() {
        QFETCH(QByteArray, published);
        QFETCH(QString, prompt);
        Site site;
        if (published.isEmpty())
            site.server.setStatus(kResultsTarget, 404, "<html/>");
        else
            site.publishResults(published);
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        QList<forms::Pointer> pointers;
        // Called while a box is up, which is the moment that matters: by the time the click
        // returns, the pointer is back to normal in any case.
        p.dialogs.whileShown = [&] { pointers << forms::screenPointer(); };

        clickUpdate(m);
        QCOMPARE(p.dialogs.shown.size(), 1);
        QCOMPARE(p.dialogs.shown[0].prompt, prompt);
        // Comparing the whole list also checks that the pointer was read exactly once, for a
        // single box.
        QCOMPARE(pointers, QList<forms::Pointer>{forms::Pointer::Default});
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }

    // --- The stamp's colour

    void colour_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("before");  // local stamp, "" for none
        QTest::addColumn<QByteArray>("after");   // downloaded stamp, "" for none
        QTest::addColumn<QByteArray>("sender");  // downloaded pseudo, "" for none
        QTest::addColumn<QString>("pseudo");     // the pseudo box
        QTest::addColumn<bool>("localFile");
        QTest::addColumn<forms::Bgr>("colour");
        // Later than both October stamps, so each is read in 2023 and their order is that of their
        // dates.
        const QDateTime now = at(2023, 10, 20);
        const QByteArray oct5 = stamp(at(2023, 10, 5, 18, 0));
        const QByteArray oct12 = stamp(at(2023, 10, 12, 20, 5));
        QTest::newRow("later") << now << oct5 << oct12 << QByteArray("Marc") << "" << true << Green;
        QTest::newRow("earlier") << now << oct12 << oct5 << QByteArray("Marc") << "" << true << Red;
        QTest::newRow("equal") << now << oct12 << oct12 << QByteArray("Marc") << "" << true << Grey;
        QTest::newRow("downloaded missing")
            << now << oct12 << QByteArray() << QByteArray("Marc") << "" << true << Grey;
        // Text that cannot be read as a date gives no order, hence grey, but it is still shown as
        // it stands: the caption must read "hier soir".
        QTest::newRow("downloaded not a stamp")
            << now << oct5 << QByteArray("hier soir") << QByteArray("Marc") << "" << true << Grey;
        QTest::newRow("local stamp missing")
            << now << QByteArray() << oct5 << QByteArray("Marc") << "" << true << Green;
        // Having nothing to compare with counts as being older, so any readable stamp that arrives
        // is news and turns green.
        QTest::newRow("no local file")
            << now << QByteArray() << oct5 << QByteArray("Marc") << "" << false << Green;
        // When the sender is the name in the pseudo box, the order of the stamps no longer
        // matters: 5 October after 12 October is green here and red for another sender. The names
        // must match exactly, capitals included.
        QTest::newRow("own publication, earlier")
            << now << oct12 << oct5 << QByteArray("Marc") << "Marc" << true << Green;
        QTest::newRow("own publication, missing")
            << now << oct12 << QByteArray() << QByteArray("Marc") << "Marc" << true << Green;
        QTest::newRow("no sender, empty box")
            << now << oct12 << oct5 << QByteArray() << "" << true << Green;
        QTest::newRow("sender differs in case")
            << now << oct12 << oct5 << QByteArray("marc") << "Marc" << true << Red;
        // No year in the stamps: each is read in the year nearest to, and not
        // after, now, so a December save is earlier than a January one.
        QTest::newRow("across the new year")
            << at(2024, 1, 5) << stamp(at(2023, 12, 28, 20, 0)) << stamp(at(2024, 1, 3, 10, 0))
            << QByteArray("Marc") << "" << true << Green;
        // Seen from 5 January 2024, a stamp of 28 December would lie in the future if read in
        // 2024, so it is taken as 2023. The download is then older than the local 3 January, hence
        // red.
        QTest::newRow("across the new year, back")
            << at(2024, 1, 5) << stamp(at(2024, 1, 3, 10, 0)) << stamp(at(2023, 12, 28, 20, 0))
            << QByteArray("Marc") << "" << true << Red;
    }
    void colour() {
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, sender);
        QFETCH(QString, pseudo);
        QFETCH(bool, localFile);
        QFETCH(forms::Bgr, colour);
        Site site;
        // The section head is there in all rows, so the file is accepted as a results file even
        // without stamp or sender.
        QByteArray published = "[Resultats]\r\n";
        if (!after.isEmpty()) published += "[Maj]\r\nMaj=" + after + "\r\n";
        if (!sender.isEmpty()) published += "[Pseudo]\r\nPseudo=" + sender + "\r\n";
        site.publishResults(published);
        TestProgram p;
        p.clock.set(now);
        if (localFile) {
            QByteArray local = "[Resultats]\r\n";
            if (!before.isEmpty()) local += "[Maj]\r\nMaj=" + before + "\r\n";
            p.writeResults(local);
        }
        pointAt(p, site);
        Main& m = startQuietly(p);
        // Typed into the box after the start and not saved: the update compares the sender with
        // what the box holds at the click.
        m.panels.Pseudo->SetText(pseudo);

        clickUpdate(m);
        QVERIFY(p.dialogs.shown.isEmpty());
        QCOMPARE(m.panelUi.LabMaj->Caption(), QString::fromLatin1(after));
        QCOMPARE(m.panelUi.LabMaj->ToolTipText(), QString::fromLatin1(sender));
        QCOMPARE(m.panelUi.LabMaj->ForeColor(), colour);
        QCOMPARE(p.readFile(kIni), published);
        QVERIFY(!exists(p, kBU));
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    }

    // --- The published program version

    void version_data() {
        QTest::addColumn<QByteArray>("cv");  // "" for no key
        QTest::addColumn<bool>("asks");
        QTest::newRow("1.3") << QByteArray("CV=1.3") << true;
        QTest::newRow("2.0") << QByteArray("CV=2.0") << true;
        // A decimal comma is read like a point, so 1,3 is above the program's 1.2 and the question
        // is asked.
        QTest::newRow("1,3") << QByteArray("CV=1,3") << true;
        QTest::newRow("1.2") << QByteArray("CV=1.2") << false;
        QTest::newRow("1.1") << QByteArray("CV=1.1") << false;
        // Versions are compared as decimal numbers: 1.10 is worth 1.1, which is below 1.2.
        // Compared part by part it would be the newer one.
        QTest::newRow("1.10") << QByteArray("CV=1.10") << false;
        QTest::newRow("1") << QByteArray("CV=1") << false;
        QTest::newRow("empty") << QByteArray("CV=") << false;
        QTest::newRow("-") << QByteArray("CV=-") << false;
        QTest::newRow("no key") << QByteArray() << false;
    }
    void version() {
        QFETCH(QByteArray, cv);
        QFETCH(bool, asks);
        Site site;
        const QByteArray published = "[CV]\r\n" + cv + "\r\n[Maj]\r\nMaj=12 oct. 20:05\r\n";
        site.publishResults(published);
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        // Queued for all the rows; those that ask nothing leave it unused, and the count of boxes
        // below makes sure of that.
        p.dialogs.answers.push_back(MsgAnswer::No);

        clickUpdate(m);
        QCOMPARE(p.dialogs.shown.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(p.dialogs.shown[0].prompt, kQuestion);
            QCOMPARE(p.dialogs.shown[0].buttons, MsgButtons::YesNo);
            QCOMPARE(p.dialogs.shown[0].icon, MsgIcon::None);
            // mid(3) drops "CV=". The title repeats the version as published, so the row with a
            // comma expects "championnat Version 1,3" and not "1.3".
            QCOMPARE(p.dialogs.shown[0].title,
                     QStringLiteral("championnat Version ") + QString::fromLatin1(cv.mid(3)));
        }
        // No: the update goes on to its end.
        QVERIFY(!m.Ended());
        QVERIFY(p.shell.opened.isEmpty());
        QCOMPARE(m.panelUi.LabMaj->Caption(), QStringLiteral("12 oct. 20:05"));
        QCOMPARE(p.readFile(kIni), published);
        QVERIFY(!exists(p, kBU));
    }

    // Accepting the newer version keeps the downloaded results, opens the site's page and ends the
    // program at once. The rest of the test makes sure that neither the later steps of the update
    // nor the closing of the window leave a trace.
    void yesToNewerVersion() {
        Site site;
        // Each section would show if the update went on: the season version by a request, the text
        // by the banner's caption, and A=4 by the first team's points.
        const QByteArray published =
            "[CV]\r\nCV=1.3\r\n[VersionEQU]\r\nVersionEQU=5\r\n[Texte]\r\nTexte=Nouvelle "
            "version\r\n[Maj]\r\nMaj=12 oct. 20:05\r\n[BonMal]\r\nA=4\r\n";
        site.publishResults(published);
        site.publish(QStringLiteral("Q22024.txt"), "VERSION|5\r\n");
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        app::Settings(p.store(), QStringLiteral("championnat")).setPseudo(QStringLiteral("Ancien"));
        Main& m = startQuietly(p);
        QCOMPARE(m.panels.Pseudo->Text(), QStringLiteral("Ancien"));
        const QByteArray season = p.readFile(kSeason);
        // Names and contents of the files in the settings folder are strung together for
        // comparison at the end. The folder is listed anew then, so a file added or removed shows
        // as well as one changed.
        const QStringList storeBefore = QDir(p.settingsFolder()).entryList(QDir::Files);
        QByteArray storeBytes;
        for (const QString& f : storeBefore) {
            QFile file(QDir(p.settingsFolder()).filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            storeBytes += f.toUtf8() + ':' + file.readAll();
        }
        // The name and the check box, flipped between 0 and 1, now differ from what is stored.
        // Without these changes a save on closing could write the same bytes and go unnoticed.
        m.panels.Pseudo->SetText(QStringLiteral("Nouveau"));
        m.panels.Check4->SetValue(1 - m.panels.Check4->Value());
        p.dialogs.answers.push_back(MsgAnswer::Yes);

        clickUpdate(m);
        QCOMPARE(p.dialogs.shown.size(), 1);
        QCOMPARE(p.dialogs.shown[0].prompt, kQuestion);
        QCOMPARE(p.shell.opened,
                 QStringList{site.server.url(QStringLiteral("Vexlo2024/index.php"))});
        QVERIFY(m.Ended());
        QCOMPARE(p.lifecycle.ends, 1);
        QCOMPARE(p.readFile(kIni), published);
        QVERIFY(!exists(p, kBU));
        // Nothing after the question ran: no season download, no news.
        QCOMPARE(site.requestsFor(kSeasonTarget), 0);
        QCOMPARE(p.readFile(kSeason), season);
        QVERIFY(m.panels.Label14->Caption().isEmpty());
        QCOMPARE(m.BonMalEquipe[0], 0.f);

        // Closing the ended window saves nothing either.
        p.close();
        QByteArray storeAfter;
        for (const QString& f : QDir(p.settingsFolder()).entryList(QDir::Files)) {
            QFile file(QDir(p.settingsFolder()).filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            storeAfter += f.toUtf8() + ':' + file.readAll();
        }
        QCOMPARE(storeAfter, storeBytes);
    }

    // --- The published season data

    void seasonData_data() {
        QTest::addColumn<QByteArray>("published");  // "" for no key
        QTest::addColumn<bool>("downloads");
        QTest::newRow("greater") << QByteArray("VersionEQU=2") << true;
        // Only the number at the start counts: "3 (janvier)" is read as 3, which is above the
        // shipped 1.
        QTest::newRow("greater, text after") << QByteArray("VersionEQU=3 (janvier)") << true;
        QTest::newRow("equal") << QByteArray("VersionEQU=1") << false;
        QTest::newRow("smaller") << QByteArray("VersionEQU=0") << false;
        QTest::newRow("-") << QByteArray("VersionEQU=-") << false;
        QTest::newRow("no key") << QByteArray() << false;
    }
    void seasonData() {
        QFETCH(QByteArray, published);
        QFETCH(bool, downloads);
        Site site;
        site.publishResults("[VersionEQU]\r\n" + published + "\r\n[Maj]\r\nMaj=12 oct. 20:05\r\n");
        // A complete season under a higher number, because the update also checks the content: a
        // file with little more than a version line would be refused, as seasonDataFailure()
        // shows.
        const QByteArray newSeason = seasonVersion(2);
        QVERIFY(newSeason.contains("VERSION|2\r\n"));
        site.publish(QStringLiteral("Q22024.txt"), newSeason);
        // A decoy for the other edition, there to be had, so that the count of zero requests below
        // shows the update asks for its own edition only.
        site.publish(QStringLiteral("Q12024.txt"), "autre edition\r\n");
        TestProgram p;
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        // The number the rows are measured against: 2 and 3 are fetched, 1 and 0 are not.
        QCOMPARE(m.saison.VersionEQU, qint16(1));
        const QByteArray shipped = p.readFile(kSeason);

        clickUpdate(m);
        QVERIFY(p.dialogs.shown.isEmpty());
        QCOMPARE(site.requestsFor(kSeasonTarget), downloads ? 1 : 0);
        QCOMPARE(site.requestsFor(QStringLiteral("/Vexlo2024/Q12024.txt")), 0);
        QCOMPARE(p.readFile(kSeason), downloads ? newSeason : shipped);
        // The tables in memory stay those read at start, so the next update of
        // the run fetches the file again.
        QCOMPARE(m.saison.VersionEQU, qint16(1));
        p.clock.advance(61);
        clickUpdate(m);
        QCOMPARE(site.requestsFor(kResultsTarget), 2);
        QCOMPARE(site.requestsFor(kSeasonTarget), downloads ? 2 : 0);
    }

    void seasonDataFailure_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("404") << "404";
        QTest::newRow("cut halfway") << "cut";
        QTest::newRow("not published") << "absent";
        // Whole answers that are no season data file.
        QTest::newRow("HTML page") << "html";
        QTest::newRow("empty") << "empty";
        QTest::newRow("a season without its last fixtures") << "partial";
        QTest::newRow("a whole season, then 50 MB of junk lines") << "junk";
        // Only the final line feed is missing. Unlike a results file, which is accepted when cut
        // after any line break, the season data must arrive whole.
        QTest::newRow("without length, cut in its last line break") << "cut without length";
    }
    void seasonDataFailure() {
        QFETCH(QString, how);
        Site site;
        const QByteArray published =
            "[VersionEQU]\r\nVersionEQU=2\r\n[Texte]\r\nTexte=Journee 9 "
            "reportee\r\n[Maj]\r\nMaj=12 "
            "oct. 20:05\r\n[Pseudo]\r\nPseudo=Marc\r\n";
        site.publishResults(published);
        if (how != QLatin1String("absent")) {
            // A body of 14500 bytes for the "cut" row to be cut in. The rows with a content of
            // their own publish over it further down.
            QByteArray big;
            for (int k = 0; k < 500; ++k) big += "ligne de la nouvelle saison\r\n";
            site.publish(QStringLiteral("Q22024.txt"), big);
        }
        if (how == QLatin1String("404")) site.server.setStatus(kSeasonTarget, 404, "<html/>");
        if (how == QLatin1String("cut")) site.server.setCutShort(kSeasonTarget);
        if (how == QLatin1String("html"))
            site.publish(QStringLiteral("Q22024.txt"),
                         "<html><head><title>Erreur</title></head><body>VERSION|2</body></html>");
        if (how == QLatin1String("empty")) site.publish(QStringLiteral("Q22024.txt"), "");
        if (how == QLatin1String("partial"))
            site.publish(QStringLiteral("Q22024.txt"), seasonVersion(2).chopped(100));
        if (how == QLatin1String("junk")) {
            site.publish(QStringLiteral("Q22024.txt"), seasonVersion(2));
            site.server.setJunkAfter(kSeasonTarget, 50 * 1024 * 1024);
        }
        if (how == QLatin1String("cut without length")) {
            site.publish(QStringLiteral("Q22024.txt"), seasonVersion(2));
            site.server.setCutWithoutLength(kSeasonTarget, seasonVersion(2).size() - 1);
        }
        TestProgram p;
        // Puts both stamps in the past of the same year, 1 and 12 October 2023, so that the green
        // expected at the end is certain.
        p.clock.set(at(2023, 10, 20));
        p.writeResults(kLocal);
        pointAt(p, site);
        Main& m = startQuietly(p);
        const QByteArray shipped = p.readFile(kSeason);

        clickUpdate(m);
        QCOMPARE(p.dialogs.shown.size(), 1);
        QCOMPARE(p.dialogs.shown[0].prompt, QStringLiteral("Mise a jour incomplete"));
        QCOMPARE(p.dialogs.shown[0].buttons, MsgButtons::Ok);
        QCOMPARE(p.dialogs.shown[0].icon, MsgIcon::None);
        QVERIFY(p.dialogs.shown[0].title.isEmpty());
        QCOMPARE(p.readFile(kSeason), shipped);
        // The shipped file must be the only one whose name begins with 2024: a partial download
        // left beside it under a similar name would show here.
        QCOMPARE(QDir(p.folder()).entryList(QStringList{QStringLiteral("2024*")}, QDir::Files),
                 QStringList{kSeason});
        // The update went on.
        QCOMPARE(p.readFile(kIni), published);
        QVERIFY(!exists(p, kBU));
        QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Journee 9 reportee"));
        QCOMPARE(m.panelUi.LabMaj->Caption(), QStringLiteral("12 oct. 20:05"));
        // Failing to get the season data does not undo the results already received: the stamp is
        // coloured as after any successful update.
        QCOMPARE(m.panelUi.LabMaj->ForeColor(), Green);
    }

    // --- News banner

    void news_data() {
        QTest::addColumn<QByteArray>("texte");  // "" for no key
        QTest::addColumn<bool>("banner");
        QTest::newRow("news") << QByteArray("Texte=Journee 9 reportee") << true;
        QTest::newRow("empty") << QByteArray("Texte=") << false;
        QTest::newRow("no key") << QByteArray() << false;
    }
    void news() {
        QFETCH(QByteArray, texte);
        QFETCH(bool, banner);
        Site site;
        site.publishResults("[Texte]\r\n" + texte + "\r\n");
        TestProgram p;
        // The local file had news: the banner was up before the click.
        p.writeResults("[Texte]\r\nTexte=Ancienne nouvelle\r\n");
        pointAt(p, site);
        Main& m = startQuietly(p);
        // Makes sure the banner was up before the click, so that in the rows without news its
        // disappearance is the work of the update.
        QVERIFY(m.panelUi.Frame5->Visible());

        clickUpdate(m);
        // mid(6) drops "Texte=". Without a key there is nothing to cut and the caption must be
        // empty, so the old news may not stay.
        QCOMPARE(m.panels.Label14->Caption(), QString::fromLatin1(texte.mid(6)));
        QCOMPARE(m.panelUi.Frame5->Visible(), banner);
        // These two labels and the banner take turns: they show exactly when the banner does not.
        QCOMPARE(m.entryUi.Label27(0).Visible(), !banner);
        QCOMPARE(m.entryUi.Label27(1).Visible(), !banner);
    }

    // --- The standings after a successful update

    void successDrawsTheCurrentDaysArrows() {
        Site site;
        TestProgram p;
        p.clock.set(at(2023, 10, 20, 12, 0));
        p.writeResults("[Resultats]\r\n");
        pointAt(p, site);
        Main& m = startQuietly(p);
        const int day = m.entryUi.Label25->Caption().toInt();
        // From day 2 on there is an earlier day to move up from. The match key below is the day
        // times 100 padded to four digits, so day 9 gives 0900.
        QVERIFY(day >= 2);
        // A big win on the current day only: the winner moves up that day.
        site.publishResults(QStringLiteral("[Resultats]\r\n%1=A|||5|0|||B\r\n")
                                .arg(day * 100, 4, 10, QLatin1Char('0'))
                                .toLatin1());
        // Cleared so that texts drawn at the start cannot pass for those the update has to draw.
        for (int i = 0; i < 20; ++i) m.standingsUi.ImEvol(i).SetToolTipText(QString());

        clickUpdate(m);

        QStringList shown;
        for (int i = 0; i < 20; ++i) shown << m.standingsUi.ImEvol(i).ToolTipText();
        QVERIFY(!shown.contains(QString()));
        // At least one team must have changed place, or the comparison below would also hold for a
        // day on which nothing moved.
        QVERIFY(shown.filter(QRegularExpression(QStringLiteral("^[+-]"))).size() > 0);
        // Draws the same day again directly. Identical texts show that the update had drawn the
        // current day and not another one.
        standings::AfficheEvol(m, day);
        for (int i = 0; i < 20; ++i) QCOMPARE(m.standingsUi.ImEvol(i).ToolTipText(), shown[i]);
    }

    // --- Bonus/malus points

    void bonMal() {
        Site site;
        // Four cases in one file: a zero, a missing key for B, an empty value and a team without
        // points so far. A zero must overwrite the old points, while a missing or empty value must
        // leave them.
        site.publishResults("[BonMal]\r\nA=0\r\nC=\r\nD=-1.5\r\n");
        TestProgram p;
        p.writeResults("[BonMal]\r\nA=3\r\nB=-2\r\nC=1\r\n");
        pointAt(p, site);
        Main& m = startQuietly(p);
        QCOMPARE(m.BonMalEquipe[0], 3.f);
        QCOMPARE(m.BonMalEquipe[1], -2.f);

        clickUpdate(m);
        QCOMPARE(m.BonMalEquipe[0], 0.f);    // a key holding 0
        QCOMPARE(m.BonMalEquipe[1], -2.f);   // no key: kept
        QCOMPARE(m.BonMalEquipe[2], 1.f);    // empty value: kept
        QCOMPARE(m.BonMalEquipe[3], -1.5f);  // new
    }

    // --- At start-up

    void startupUpdate_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("published") << false;
        QTest::newRow("server error") << true;
    }
    void startupUpdate() {
        QFETCH(bool, fails);
        Site site;
        const QByteArray published =
            "[Texte]\r\nTexte=Bienvenue\r\n[Maj]\r\nMaj=12 oct. "
            "20:05\r\n[Pseudo]\r\nPseudo=Marc\r\n";
        site.publishResults(published);
        if (fails) site.server.setStatus(kResultsTarget, 503);
        TestProgram p;
        p.clock.set(at(2023, 10, 20));
        p.writeResults(kLocal);
        pointAt(p, site);
        // This stored option makes the window run the update by itself while starting, so it has
        // to be written before start().
        app::Settings(p.store(), QStringLiteral("championnat"))
            .setOption(QStringLiteral("C4"), true);
        // Started directly, because startQuietly would throw away the error box that the failing
        // row has to find. The local results file exists, so the stale-data question does not come
        // up.
        Main& m = p.start();
        QVERIFY(!m.Ended());
        QCOMPARE(site.requestsFor(kResultsTarget), 1);
        QVERIFY(!exists(p, kBU));
        QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
        if (fails) {
            QCOMPARE(p.dialogs.shown.size(), 1);
            QCOMPARE(p.dialogs.shown[0].prompt, QStringLiteral("Erreur de connexion !"));
            QCOMPARE(p.readFile(kIni), kLocal);
            // kLocal has no news, so after a failed update there is nothing to show in the banner.
            QVERIFY(!m.panelUi.Frame5->Visible());
        } else {
            QVERIFY(p.dialogs.shown.isEmpty());
            QCOMPARE(p.readFile(kIni), published);
            QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Bienvenue"));
            QVERIFY(m.panelUi.Frame5->Visible());
            QCOMPARE(m.panelUi.LabMaj->ToolTipText(), QStringLiteral("Marc"));
            QCOMPARE(m.panelUi.LabMaj->ForeColor(), Green);
            // Saves a picture of the updated window when the variable names a file; the test's
            // result does not depend on it.
            const QString out = qEnvironmentVariable("UPDATE_PNG");
            if (!out.isEmpty()) m.grab().save(out);
        }
        // The lock holds for the rest of the minute.
        p.clock.advance(30);
        // The update made at the start locks the button just as a click does, even when it failed:
        // 30 s is short of 59.96 s, so the count stays at one.
        clickUpdate(m);
        QCOMPARE(site.requestsFor(kResultsTarget), 1);
    }
};

// Provides main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstUpdate)
#include "tst_update.moc"
