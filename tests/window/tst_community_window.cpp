// The partners-and-donors, about and configuration panels on the real window,
// with the donors list from a real HTTP server. The ticker's steps come from
// the test: its timer is left enabled but never fires.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Constants.h"
#include "clubs/ClubsPanel.h"
#include "entry/Journee.h"
#include "panel/Dispatcher.h"
#include "panel/Donateurs.h"
#include "panel/Panels.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/HttpServer.h"
#include "support/TestProgram.h"

using testing::HttpServer;
using testing::TestProgram;

namespace {

// The same file name serves on both sides: published in the server's folder, and kept by the
// program beside its other files as the local copy.
const QString kList = QStringLiteral("don.Q1");
// The exact request target the server records for the list. The request count and the arranged
// failures both match on this string, so it has to follow the folder made by Site and the name in
// kList.
const QString kListTarget = QStringLiteral("/Vexlo2024/don.Q1");
// Colours hold blue in the high byte and red in the low one, so 0xC0 is a red and 0xC00000 a blue.
constexpr forms::Bgr DarkRed = 0xC0;
constexpr forms::Bgr Blue = 0xC00000;

// Sunday 1 October 2023 at noon, as the test program's clock.
const QDateTime kNow(QDate(2023, 10, 1), QTime(12, 0));

// The web server: the edition's folder with its donors list.
class Site {
  public:
    Site() : server(served_.path()) { QDir(served_.path()).mkpath(QStringLiteral("Vexlo2024")); }
    // Truncate replaces the earlier list whole, so a test can publish again while the server runs
    // and the next request gets the new bytes.
    void publish(const QByteArray& list) {
        QFile f(served_.filePath(QStringLiteral("Vexlo2024/") + kList));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(list);
    }
    // Counts the requests for the list alone, since the program may ask the same server for other
    // files. Failed answers count too.
    int listRequests() const {
        int n = 0;
        for (const HttpServer::Request& r : server.requests()) n += r.target == kListTarget;
        return n;
    }

  private:
    // Must stay declared before server: members are built in declaration order and the constructor
    // hands this folder's path to the server. On destruction the server goes first, then the
    // folder is removed.
    QTemporaryDir served_;

  public:
    HttpServer server;
};

// ReadWrite opens the file without emptying it, so the content stays and the age alone changes.
// Call it after the last write, which would set the time to the present again.
void setModified(const QString& path, const QDateTime& when) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// A started window pointed at site (or at a closed port), with the timers left
// to the test.
Main& started(TestProgram& p, const Site* site) {
    // With no site the address leads to a port where nobody listens, so requests fail without
    // reaching any outside server.
    const QString url = site ? site->server.url(QString())
                             : QStringLiteral("http://127.0.0.1:%1/").arg(HttpServer::closedPort());
    // The settings and the empty results are written before start(), so the program finds them in
    // place from its first read.
    p.writeFile(QStringLiteral("championnat.ini"),
                TestProgram::serverOnly(url));
    p.writeResults("[Resultats]\r\n");
    Main& m = p.start();
    // A thousand million milliseconds is about eleven and a half days and still fits in an int.
    // The timers can thus be tested as enabled or stopped while no step comes by itself.
    m.panelUi.Timer1->SetInterval(1000 * 1000 * 1000);
    m.clubsPanel.Timer2->SetInterval(1000 * 1000 * 1000);
    return m;
}

// Sends a real mouse click to a label-button. The indexes used here: 16 opens or closes the donors
// panel and 17 is its Fermer; 6 and 26 do the same for the about panel, 27 and 28 for the
// configuration; 7 stands for any other command.
void click(Main& m, int index) { QTest::mouseClick(&m.panelUi.BtN(index), Qt::LeftButton); }

QStringList listed(Main& m) {
    QStringList entries;
    for (int k = 0; k < m.panels.List5->ListCount(); ++k) entries << m.panels.List5->List(k);
    return entries;
}

// Both lines are read because they have to change together: 3645 is the short width, 8975 the one
// used when Frame7 is shown beside the rows.
QList<int> rowLineWidths(Main& m) {
    return {m.standingsUi.LinHor(0).Width(), m.standingsUi.LinHor(1).Width()};
}

// A window whose donors panel was opened over the list published.
struct Opened {
    // The order of these members matters: m refers to the window inside p, and p talks to site.
    // They are built in this order and destroyed in reverse, so the server outlives the program.
    Site site;
    TestProgram p;
    Main& m;
    // The comma expression publishes the list before the program starts, so even a request made
    // during the start would find it. The click then opens the panel, and as there is no local
    // list yet, it downloads this one.
    explicit Opened(const QByteArray& list) : m((site.publish(list), started(p, &site))) {
        click(m, 16);
    }
};

// One line of each accepted form. The marked-up line gives its text trimmed, with a "$" added; the
// numbered line loses its six digits and gets no "$". The ticker later reads a final "$" as the
// sign for dark red.
const QByteArray kPublished =
    "<li class=\"donateur\"> Marie Curie </li>\r\n000001Club des supporters\r\n";
const QStringList kPublishedEntries{"Marie Curie$", "Club des supporters"};

}  // namespace

// Each private slot is a test, run once for each row of the matching _data slot if there is one.
// Every test starts its own program, so no panel state passes from one to the next.
class TstCommunityWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void localListAge_data();
    void localListAge();
    void failedDownloadKeepsTheList_data();
    void failedDownloadKeepsTheList();
    void unfinishedListLeavesTickerStopped();
    void tickerSteps();
    void positionKeptAcrossReloads();
    void pauseAndResume();
    void donorsOpenAndCloseGiveFrame7Back_data();
    void donorsOpenAndCloseGiveFrame7Back();
    void aboutOverDonors();
    void aboutOpensAndCloses();
    void pages();
    void configurationFillsOnce();
    void configurationCloseChoosesTheDayAgain_data();
    void configurationCloseChoosesTheDayAgain();
    void fridayDownload_data();
    void fridayDownload();
    void tickerStoppedByOtherCommands_data();
    void tickerStoppedByOtherCommands();
};

void TstCommunityWindow::localListAge_data() {
    QTest::addColumn<int>("ageMinutes");  // -1: no local list
    QTest::addColumn<bool>("downloaded");
    // The limit is twelve hours and belongs to the old side: with the clock at noon, a list of
    // 01:00 is kept and one of exactly 00:00 is fetched again.
    QTest::newRow("11 hours") << 11 * 60 << false;
    QTest::newRow("12 hours") << 12 * 60 << true;
    QTest::newRow("two days") << 48 * 60 << true;
    QTest::newRow("no local list") << -1 << true;
}

void TstCommunityWindow::localListAge() {
    QFETCH(int, ageMinutes);
    QFETCH(bool, downloaded);
    Site site;
    site.publish(kPublished);
    TestProgram p;
    if (ageMinutes >= 0) {
        p.writeFile(kList, "000001Ancienne liste\r\n");
        setModified(p.path(kList), kNow.addSecs(-60 * ageMinutes));
    }
    Main& m = started(p, &site);
    click(m, 16);
    QVERIFY(m.panelUi.FraDon->Visible());
    // The count covers the start as well as the click, so 0 also shows that starting on this
    // Sunday asks for no list.
    QCOMPARE(site.listRequests(), downloaded ? 1 : 0);
    QCOMPARE(listed(m), downloaded ? kPublishedEntries : QStringList{"Ancienne liste"});
    // The local file holds the published bytes as they came, markup and digits included; they are
    // turned into entries when the list is read.
    QCOMPARE(p.readFile(kList), downloaded ? kPublished : QByteArray("000001Ancienne liste\r\n"));
    QVERIFY(m.panelUi.Timer1->Enabled());
}

void TstCommunityWindow::failedDownloadKeepsTheList_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("404") << "404";
    // A body that does not end its last line, sent without a length, was cut.
    QTest::newRow("cut inside a line, no length") << "cut";
    QTest::newRow("a list of 45 MB") << "long";
}

void TstCommunityWindow::failedDownloadKeepsTheList() {
    QFETCH(QString, how);
    Opened o(kPublished);
    auto& [site, p, m] = o;
    QCOMPARE(listed(m), kPublishedEntries);
    // Fermer stops the ticker, so its state after the failed download below comes from that
    // opening and not from the first one.
    click(m, 17);
    QVERIFY(!m.panelUi.Timer1->Enabled());

    // Half a day later the server fails: the list and the local file stay.
    setModified(p.path(kList), kNow.addDays(-1));
    // The new list has one more entry, so accepting it by mistake would show both in the panel and
    // in the local file.
    const QByteArray longer = kPublished + "000001Nouveau donateur\r\n";
    site.publish(longer);
    if (how == QLatin1String("404")) site.server.setStatus(kListTarget, 404, "absent");
    // Four bytes less removes the line end and two letters: the last line arrives as
    // "000001Nouveau donate". Without a length in the answer, the missing line end is what tells
    // the cut.
    if (how == QLatin1String("cut"))
        site.server.setCutWithoutLength(kListTarget, longer.size() - 4);
    if (how == QLatin1String("long")) site.server.setJunkAfter(kListTarget, 45 * 1024 * 1024);
    click(m, 16);
    // Qt sends a request again when the server closes before it has read the
    // answer, as a cut does at times.
    if (how == QLatin1String("404"))
        QCOMPARE(site.listRequests(), 2);
    else
        QVERIFY(site.listRequests() >= 2);
    QVERIFY(m.panelUi.FraDon->Visible());
    QCOMPARE(listed(m), kPublishedEntries);
    QCOMPARE(p.readFile(kList), kPublished);
    // After a failed download the panel opens with the old entries but the ticker stays stopped,
    // and no dialog is shown.
    QVERIFY(!m.panelUi.Timer1->Enabled());
    QVERIFY(p.dialogs.shown.isEmpty());
    // The pointer over the panel's background starts the ticker over that list
    // (moved twice: a move to where the last row left it would be no move).
    QTest::mouseMove(m.panelUi.FraDon, QPoint(4, 4));
    QTest::mouseMove(m.panelUi.FraDon, QPoint(5, 5));
    QVERIFY(m.panelUi.Timer1->Enabled());
}

void TstCommunityWindow::unfinishedListLeavesTickerStopped() {
    Opened o("000001Anne\r\n000002Marc\r\n<p class=\"donateur\">Paul\r\n000003Zoe\r\n");
    auto& [site, p, m] = o;
    // Paul's line has no closing tag, so reading stops there: the two entries before it are kept
    // and Zoe, after it, is not reached.
    QCOMPARE(listed(m), (QStringList{"Anne", "Marc"}));
    QVERIFY(!m.panelUi.Timer1->Enabled());
    // The file was closed: it can be read again, here for the replacement.
    site.publish(kPublished);
    // This click closes the panel. The local list must then be aged, or the next opening would
    // find it fresh and skip the download.
    click(m, 16);
    setModified(p.path(kList), kNow.addDays(-1));
    click(m, 16);
    QCOMPARE(listed(m), kPublishedEntries);
    QVERIFY(m.panelUi.Timer1->Enabled());
}

void TstCommunityWindow::tickerSteps() {
    // The lines cover plain, marked-up, "$" with a space before it, and too short. "abc" has
    // nothing left after six characters are dropped, yet it counts as a fourth entry with an empty
    // text.
    Opened o("000001Anne\r\n<b class=\"donateur\">Marc</b>\r\n000002Paul $\r\nabc\r\n");
    auto& [site, p, m] = o;
    QCOMPARE(m.panels.Label18->Caption(), QStringLiteral("Donateurs"));  // until the first tick
    QVERIFY(m.panelUi.Timer1->Enabled());
    QCOMPARE(m.panelUi.Timer1->Interval(), 1000 * 1000 * 1000);
    struct Step {
        QString caption;
        forms::Bgr colour;
        QString tag;
    };
    // The tag is the position of the next entry. It goes 1, 2, 3 and, once the fourth and empty
    // entry has been shown, back to 0, so the fifth tick shows Anne again. The final "$" is taken
    // off the caption, but the space before it in "Paul " stays.
    const QList<Step> steps{{"Anne", Blue, "1"},
                            {"Marc", DarkRed, "2"},
                            {"Paul ", DarkRed, "3"},
                            {"", Blue, "0"},
                            {"Anne", Blue, "1"}};
    for (const Step& s : steps) {
        // Shown again before each tick, so that the check at the end of the loop proves this very
        // tick hid the dots.
        m.standingsUi.Frame12->SetVisible(true);
        panel::Timer1_Timer(m);
        QCOMPARE(m.panels.Label18->Caption(), s.caption);
        QCOMPARE(m.panels.Label18->ForeColor(), s.colour);
        QCOMPARE(m.panels.List5->Tag, s.tag);
        QVERIFY(!m.standingsUi.Frame12->Visible());
    }
}

void TstCommunityWindow::positionKeptAcrossReloads() {
    Opened o("000001Anne\r\n000002Marc\r\n000003Paul\r\n");
    auto& [site, p, m] = o;
    for (int k = 0; k < 3; ++k) panel::Timer1_Timer(m);
    // Three entries, three ticks: the position goes 0, 1, 2 and wraps to 0 together with the last
    // entry, without an empty step between two rounds.
    QCOMPARE(m.panels.List5->Tag, QStringLiteral("0"));
    panel::Timer1_Timer(m);
    panel::Timer1_Timer(m);
    QCOMPARE(m.panels.List5->Tag, QStringLiteral("2"));

    // Closed, then reloaded with one entry: the position runs on past it.
    click(m, 17);
    QCOMPARE(m.panels.List5->Tag, QStringLiteral("2"));
    site.publish("000001Zoe\r\n");
    setModified(p.path(kList), kNow.addDays(-1));
    click(m, 16);
    QCOMPARE(listed(m), QStringList{"Zoe"});
    // Position 2 lies past the single entry: this tick shows an empty blue caption and puts the
    // position back to 0, and the next one reaches Zoe.
    panel::Timer1_Timer(m);
    QCOMPARE(m.panels.Label18->Caption(), QString());
    QCOMPARE(m.panels.Label18->ForeColor(), Blue);
    panel::Timer1_Timer(m);
    QCOMPARE(m.panels.Label18->Caption(), QStringLiteral("Zoe"));
}

void TstCommunityWindow::pauseAndResume() {
    Opened o(kPublished);
    auto& [site, p, m] = o;
    QVERIFY(m.panelUi.Timer1->Enabled());
    QTest::mouseMove(m.panels.Label18, QPoint(5, 5));
    QVERIFY(!m.panelUi.Timer1->Enabled());
    QTest::mouseMove(m.panelUi.FraDon, QPoint(5, 5));
    QVERIFY(m.panelUi.Timer1->Enabled());
    // The pause works again after a resume; it is not a one-time effect.
    QTest::mouseMove(m.panels.Label18, QPoint(8, 8));
    QVERIFY(!m.panelUi.Timer1->Enabled());
}

void TstCommunityWindow::donorsOpenAndCloseGiveFrame7Back_data() {
    QTest::addColumn<bool>("frame7");
    QTest::addColumn<int>("closing");
    QTest::newRow("Frame7 shown, Fermer") << true << 17;
    QTest::newRow("Frame7 shown, second click") << true << 16;
    QTest::newRow("Frame7 hidden, Fermer") << false << 17;
    QTest::newRow("Frame7 hidden, second click") << false << 16;
}

void TstCommunityWindow::donorsOpenAndCloseGiveFrame7Back() {
    QFETCH(bool, frame7);
    QFETCH(int, closing);
    Site site;
    site.publish(kPublished);
    TestProgram p;
    Main& m = started(p, &site);
    QVERIFY(m.standingsUi.Frame7->Visible());
    // Set before the panel opens, since opening saves Frame7's visibility in FraDon's tag and
    // closing restores it from there.
    m.standingsUi.Frame7->SetVisible(frame7);
    m.standingsUi.Frame12->SetVisible(true);
    // Label10(1) serves as a probe: the dispatcher hides it at its end, so finding it still
    // visible after a command means that the command stopped early.
    m.standingsPanel.Label10(1).SetVisible(true);

    click(m, 16);
    QVERIFY(m.panelUi.FraDon->Visible());
    QCOMPARE(m.panelUi.FraDon->Tag, frame7 ? QStringLiteral("True") : QStringLiteral("False"));
    QVERIFY(!m.standingsUi.Frame7->Visible());
    QVERIFY(!m.standingsUi.Frame12->Visible());
    QCOMPARE(rowLineWidths(m), (QList<int>{3645, 3645}));
    QVERIFY(!m.standingsPanel.Label10(1).Visible());  // the dispatcher went on to its end

    m.standingsPanel.Label10(1).SetVisible(true);
    click(m, closing);
    QVERIFY(!m.panelUi.FraDon->Visible());
    QVERIFY(!m.panelUi.Timer1->Enabled());
    QCOMPARE(m.standingsUi.Frame7->Visible(), frame7);
    // The row lines follow Frame7: long when closing brings it back, short when it was hidden
    // before the panel opened.
    const int width = frame7 ? 8975 : 3645;
    QCOMPARE(rowLineWidths(m), (QList<int>{width, width}));
    // Its Fermer shows the form dots and goes on; the second click hides them
    // and stops.
    QCOMPARE(m.standingsUi.Frame12->Visible(), closing == 17);
    QCOMPARE(m.standingsPanel.Label10(1).Visible(), closing == 16);
}

void TstCommunityWindow::aboutOverDonors() {
    Opened o(kPublished);
    auto& [site, p, m] = o;
    QVERIFY(m.panelUi.Timer1->Enabled());
    click(m, 6);
    QVERIFY(m.panels.FraAP->Visible());
    QVERIFY(!m.panelUi.FraDon->Visible());
    QVERIFY(!m.panelUi.Timer1->Enabled());
    // Replacing the donors panel by the about panel does not bring Frame7 back, and neither does
    // the about panel's Fermer below. That is why the row lines stay short.
    QVERIFY(!m.standingsUi.Frame7->Visible());
    click(m, 26);
    QVERIFY(!m.panels.FraAP->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
    QVERIFY(!m.standingsUi.Frame7->Visible());
    QCOMPARE(rowLineWidths(m), (QList<int>{3645, 3645}));
    // The donors panel opens again from its tag as saved then.
    click(m, 16);
    // Opening saves the visibility anew. Frame7 was shown at the first opening and is hidden at
    // this one, so the tag now holds "False".
    QCOMPARE(m.panelUi.FraDon->Tag, QStringLiteral("False"));
}

void TstCommunityWindow::aboutOpensAndCloses() {
    TestProgram p;
    Main& m = started(p, nullptr);
    QVERIFY(m.standingsUi.Frame7->Visible());
    m.standingsUi.Frame12->SetVisible(true);
    click(m, 6);
    QVERIFY(m.panels.FraAP->Visible());
    QCOMPARE(m.panels.Label24(6).Caption(), QStringLiteral("Version: 1.2.0"));
    QVERIFY(!m.standingsUi.Frame12->Visible());
    QCOMPARE(rowLineWidths(m), (QList<int>{3645, 3645}));
    // Unlike the donors panel, this one leaves Frame7 visible, although the row lines are
    // shortened all the same.
    QVERIFY(m.standingsUi.Frame7->Visible());
    const QString out = qEnvironmentVariable("COMMUNITY_PNG");
    // A picture is saved when the variable is set. The file name is added directly to its value,
    // so a folder must be given with its final slash.
    if (!out.isEmpty()) m.grab().save(out + QStringLiteral("about.png"));

    // A second click closes it and stops: the row lines keep their width.
    m.standingsPanel.Label10(1).SetVisible(true);
    click(m, 6);
    QVERIFY(!m.panels.FraAP->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
    QVERIFY(m.standingsPanel.Label10(1).Visible());
    QCOMPARE(rowLineWidths(m), (QList<int>{3645, 3645}));

    // Its Fermer gives the row lines the width of the tables shown.
    click(m, 6);
    click(m, 26);
    QVERIFY(!m.panels.FraAP->Visible());
    QVERIFY(m.standingsUi.Frame12->Visible());
    QCOMPARE(rowLineWidths(m), (QList<int>{8975, 8975}));

    // Any other command hides it, without showing the form dots.
    click(m, 6);
    click(m, 7);
    QVERIFY(!m.panels.FraAP->Visible());
    QVERIFY(!m.standingsUi.Frame12->Visible());
}

void TstCommunityWindow::pages() {
    Site site;
    site.publish(kPublished);
    TestProgram p;
    Main& m = started(p, &site);
    const QString server = site.server.url(QString());
    click(m, 16);
    QTest::mouseClick(&m.panels.Image18(0), Qt::LeftButton);
    // The program's shell is replaced by one that records addresses, so the test compares them and
    // no browser opens.
    QCOMPARE(p.shell.opened, QStringList{server + QStringLiteral("Vexlo2024/donation.php")});

    click(m, 6);
    // These labels have no page: the count stays at the one opened from the donors panel.
    for (int k : {0, 1, 2, 4, 6}) QTest::mouseClick(&m.panels.Label24(k), Qt::LeftButton);
    QCOMPARE(p.shell.opened.size(), 1);
    QTest::mouseClick(&m.panels.Label24(5), Qt::LeftButton);
    QCOMPARE(p.shell.opened.size(), 2);
    // The query is percent-encoded, with %20 for a space and %28 and %29 for the brackets. It
    // carries the short version 1.2, while the panel itself shows 1.2.0. This page lies at the
    // server's root, not in the edition's folder like the donation page.
    QCOMPARE(p.shell.opened[1],
             server + QStringLiteral("contacter.php?sub="
                                     "%20Vexlo%202%20%282023%20-%202024%29%20Version%201.2"));
    const QString out = qEnvironmentVariable("COMMUNITY_PNG");
    if (!out.isEmpty()) {
        click(m, 16);
        panel::Timer1_Timer(m);
        m.grab().save(out + QStringLiteral("donors.png"));
    }
}

void TstCommunityWindow::configurationFillsOnce() {
    TestProgram p;
    // The options are stored before the start, because the favourite club is already expected in
    // EqPref once the window is up.
    app::Settings(p.store(), QStringLiteral("championnat")).setOption(QStringLiteral("C5"), true);
    app::Settings(p.store(), QStringLiteral("championnat"))
        .setFavouriteClub(QStringLiteral("FC Kerbaluc"));
    Main& m = started(p, nullptr);
    QCOMPARE(m.EqPref, QStringLiteral("FC Kerbaluc"));
    const int club = m.saison.IndexEquipe(m.EqPref);
    // The clubs have the indexes 0 to 19, so a value below 20 means the favourite was found and
    // can be used to pick its crest.
    QVERIFY(club < 20);
    QVERIFY(m.panels.Image9->Picture().isNull());

    click(m, 27);
    QVERIFY(m.panels.FraCon->Visible());
    QCOMPARE(m.panels.LabEQPref->Tag, QString());
    // "Aucune" comes first, so club k stands in row k + 1 and the list has 21 rows for 20 clubs.
    QCOMPARE(m.panels.List6->ListCount(), 21);
    QCOMPARE(m.panels.List6->List(0), QStringLiteral("Aucune"));
    for (int k = 0; k < 20; ++k) QCOMPARE(m.panels.List6->List(k + 1), m.saison.NomEQU[size_t(k)]);
    // Equal cache keys mean the same shared picture, a stricter test than two crests that look
    // alike.
    QCOMPARE(m.panels.Image9->Picture().cacheKey(), m.clubsUi.ImBlas(club).Picture().cacheKey());
    const QString out = qEnvironmentVariable("COMMUNITY_PNG");
    if (!out.isEmpty()) m.grab().save(out + QStringLiteral("configuration.png"));

    // Closed by its button, opened again: the list and the crest stay as they are.
    click(m, 27);
    QVERIFY(!m.panels.FraCon->Visible());
    // Both are altered on purpose: a second filling would put back the crest and the club's name,
    // or add rows to the 21.
    m.panels.Image9->SetPicture(QPixmap());
    m.panels.List6->SetList(3, QStringLiteral("changé"));
    click(m, 27);
    QVERIFY(m.panels.FraCon->Visible());
    QCOMPARE(m.panels.List6->ListCount(), 21);
    QCOMPARE(m.panels.List6->List(3), QStringLiteral("changé"));
    QVERIFY(m.panels.Image9->Picture().isNull());
    // Any other command hides it.
    click(m, 7);
    QVERIFY(!m.panels.FraCon->Visible());
}

void TstCommunityWindow::configurationCloseChoosesTheDayAgain_data() {
    QTest::addColumn<bool>("choose");
    QTest::addColumn<int>("closing");
    QTest::addColumn<bool>("shownAgain");
    // The day is shown again when two things meet: a club was chosen in the list and the panel is
    // closed by its Fermer. Each of the other rows drops one of them.
    QTest::newRow("chosen, Fermer") << true << 28 << true;
    QTest::newRow("chosen, Configuration") << true << 27 << false;
    QTest::newRow("not chosen, Fermer") << false << 28 << false;
}

void TstCommunityWindow::configurationCloseChoosesTheDayAgain() {
    QFETCH(bool, choose);
    QFETCH(int, closing);
    QFETCH(bool, shownAgain);
    TestProgram p;
    Main& m = started(p, nullptr);
    const QString current = m.entryUi.Label1->Tag;
    QVERIFY(!current.isEmpty());
    // The other day has to differ from the current one, or the last check could not tell whether
    // the day was shown again.
    const int other = current == QLatin1String("5") ? 6 : 5;
    click(m, 27);
    // Selecting the row stands for the user's choice. Row 4 is the club of index 3, as row 0 is
    // "Aucune".
    if (choose) m.panels.List6->SetListIndex(4);
    entry::AfficheJournee(m, other);
    QCOMPARE(m.entryUi.Label1->Tag, QString::number(other));
    click(m, closing);
    QVERIFY(!m.panels.FraCon->Visible());
    QCOMPARE(m.entryUi.Label1->Tag, shownAgain ? current : QString::number(other));
}

void TstCommunityWindow::fridayDownload_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("published") << false;
    QTest::newRow("server error") << true;
}

void TstCommunityWindow::fridayDownload() {
    QFETCH(bool, fails);
    Site site;
    site.publish(kPublished);
    if (fails) site.server.setStatus(kListTarget, 500);
    TestProgram p;
    // A fresh local list: the Friday download takes place all the same.
    p.writeFile(kList, "000001Ancienne liste\r\n");
    // 17 November 2023 is a Friday. The clock is set before the start because it is the start,
    // without any click, that downloads the list and opens the panel.
    p.clock.set(QDateTime(QDate(2023, 11, 17), QTime(18, 0)));
    setModified(p.path(kList), p.clock.now().addSecs(-60));
    Main& m = started(p, &site);
    QCOMPARE(site.listRequests(), 1);
    QCOMPARE(m.panelUi.FraDon->Visible(), !fails);
    QCOMPARE(m.panelUi.Timer1->Enabled(), !fails);
    // On a server error the panel stays closed and the local list is not loaded in its place: the
    // entries are empty while the file keeps its old content, and no dialog tells of it.
    QCOMPARE(listed(m), fails ? QStringList{} : kPublishedEntries);
    QCOMPARE(p.readFile(kList), fails ? QByteArray("000001Ancienne liste\r\n") : kPublished);
    QVERIFY(p.dialogs.shown.isEmpty());
}

void TstCommunityWindow::tickerStoppedByOtherCommands_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("stops");
    // The two rankings commands stop the ticker, the other two let it run. The donors panel itself
    // stays visible in all four rows.
    QTest::newRow("Classements") << 20 << true;
    QTest::newRow("rankings menu's Fermer") << 19 << true;
    QTest::newRow("Aide") << 7 << false;
    QTest::newRow("Configuration") << 27 << false;
}

void TstCommunityWindow::tickerStoppedByOtherCommands() {
    QFETCH(int, index);
    QFETCH(bool, stops);
    Opened o(kPublished);
    auto& [site, p, m] = o;
    panel::BtN_Click(m, index);
    QCOMPARE(m.panelUi.Timer1->Enabled(), !stops);
    QVERIFY(m.panelUi.FraDon->Visible());
}

// Makes the main function that runs the slots. The .moc file included after it is needed because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstCommunityWindow)
#include "tst_community_window.moc"
