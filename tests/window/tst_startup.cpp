/*
 * Runs the program's start-up inside a TestProgram and checks what it leaves behind: the window
 * and its controls, the boxes shown, the files in the program folder and the stored settings. A
 * test first prepares files, settings and the clock, because the start-up reads them, then calls
 * start() and inspects the Main it returns. The tests that close the window in the middle of
 * start-up take it from window() and call Load() themselves, so that their hooks are in place
 * beforehand. Slots ending in _data supply the rows that the slot of the same name fetches.
 */
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include "app/AppPanel.h"
#include "app/Constants.h"
#include "clubs/ClubsPanel.h"
#include "entry/EntryPanel.h"
#include "panel/Community.h"
#include "panel/Panels.h"
#include "standings/StandingsPanel.h"
#include "state/AppControls.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/HttpServer.h"
#include "support/TestProgram.h"

using platform::MsgAnswer;
using testing::TestProgram;

namespace {

// Boxes are told apart by this title alone. Tests that allow the stale-data question but no other
// box compare each title shown with it.
const QString StaleTitle = QStringLiteral("Mise à jour");

// Opened without QIODevice::Text, so the bytes keep their "\r\n" line ends. The replacements in
// seasonFileNotASeason_data and the split in seasonStartingOn count on them.
QByteArray shippedSeason() {
    QFile f(testing::shippedSeasonPath());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The shipped season with match day 1 moved to another date.
QByteArray seasonStartingOn(const QByteArray& date) {
    // Splitting at '\n' leaves the '\r' at the end of each piece, which is why the replaced line
    // has to add its own '\r' while join() puts only the '\n' back.
    QList<QByteArray> lines = shippedSeason().split('\n');
    // The prefix "JOU|1|" includes the second bar, so match days 10 to 19 do not match. The
    // reference lets the assignment change the list itself.
    for (QByteArray& line : lines)
        if (line.startsWith("JOU|1|")) line = "JOU|1|" + date + '\r';
    return lines.join('\n');
}

// Returns a count rather than a yes or no, so that a question asked twice also fails the callers,
// which expect exactly 0 or 1.
int staleQuestions(const TestProgram& p) {
    int n = 0;
    for (const auto& shown : p.dialogs.shown)
        if (shown.title == StaleTitle) ++n;
    return n;
}

// A failed QVERIFY returns from this helper only; the calling test goes on, although it is already
// marked as failed.
void setFileAge(const QString& path, const QDateTime& when) {
    QFile f(path);
    // setFileTime() needs an open file. ReadWrite keeps the content just written, where WriteOnly
    // alone would truncate it.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// The start-up showed only this box and ended the program; the window, once
// closed, has saved nothing.
void endedWithOnly(TestProgram& p, const QString& message) {
    QVERIFY(p.window().Ended());
    QCOMPARE(p.lifecycle.ends, 1);
    // Comes before the shown[0] checks: on a wrong count QCOMPARE returns here, so an empty list
    // is never indexed.
    QCOMPARE(p.dialogs.shown.size(), 1);
    QCOMPARE(p.dialogs.shown[0].prompt, message);
    QCOMPARE(p.dialogs.shown[0].buttons, platform::MsgButtons::Ok);
    QCOMPARE(p.dialogs.shown[0].icon, platform::MsgIcon::None);
    QVERIFY(p.dialogs.shown[0].title.isEmpty());
    // Closing is the moment a normal run saves its options, so the settings folder is looked at
    // only after it. A file found there would mean that a start-up which failed still stored
    // something.
    p.close();
    QVERIFY(QDir(p.settingsFolder()).entryList(QDir::Files).isEmpty());
}

}  // namespace

// Qt Test runs the private slots as tests and calls a _data slot just before the slot it feeds.
// Every test builds its own TestProgram, and several expect it to begin with no stored settings,
// for instance when they read a value back as the default "-".
class TstStartup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void rendersWindow();
    void outlineAfterStart_data();
    void outlineAfterStart();
    void missingSeasonFileEndsWithoutSaving();
    void seasonFileNotASeason_data();
    void seasonFileNotASeason();
    void staleQuestion_data();
    void staleQuestion();
    void staleQuestionText();
    void monthButtons_data();
    void monthButtons();
    void newsBannerAndHeads_data();
    void newsBannerAndHeads();
    void backupOfAnInterruptedUpdateComesBack();
    void backupBesideAWholeResultsFileGoes();
    void saveLeftoversRemoved_data();
    void saveLeftoversRemoved();
    void optionsRoundTrip();
    void favouriteNoneRoundTrip();
    void favouriteRefusedDuringLongWork();
    void favouriteTagOnEveryWriting();
    void emptyPseudoKeepsStored();
    void fridayDonors_data();
    void fridayDonors();
    void windowClosedDuringStartUp();
    void windowClosedAtAWait_data();
    void windowClosedAtAWait();
};

void TstStartup::rendersWindow() {
    TestProgram p;
    // A start without a results file brings up the stale-data question. The empty Texte also keeps
    // the news banner away, so the ordinary layout is what gets measured.
    p.writeResults("[Texte]\r\nTexte=\r\n");
    Main& m = p.start();
    QVERIFY(!m.Ended());
    QVERIFY(m.isVisible());
    QCOMPARE(m.windowTitle(), QStringLiteral("Championnat de  Vexlo 2 (2023 - 2024)"));
    QCOMPARE(m.FormHeight(), 9465);
    const QPoint offCentre = m.geometry().center() - m.screen()->availableGeometry().center();
    // manhattanLength() adds the horizontal and vertical distances in pixels: 5 across and 3 down
    // still passes, 5 and 4 does not. The small allowance absorbs rounding and window frames.
    QVERIFY2(offCentre.manhattanLength() <= 8, "the window is centred on its screen");
    QCOMPARE(m.clubsPanel.Frame10->Top(), 7335);
    QCOMPARE(m.clubsPanel.Frame10->Width(), 2985);
    // Run-time rows at their steps.
    QCOMPARE(m.entryPanel.R1(37).Top(), m.entryPanel.R1(0).Top() + 37 * 220);
    QVERIFY(m.entryPanel.R1(9).Visible());  // the ten fixtures of the day shown
    QVERIFY(!m.entryPanel.Nm(37).Visible());
    // Standings rows are 250 twips apart, so the last of the twenty, index 19, is expected at 3525
    // + 4750 = 8275. Its picture in the next check sits 90 lower, at 8365.
    QCOMPARE(m.standingsUi.Tclass(19).Top(), 3525 + 19 * 250);
    QCOMPARE(m.standingsUi.ImEvol(19).Top(), 3615 + 19 * 250);
    QVERIFY(!m.standingsUi.Tclass(19).Text().isEmpty());  // the standings filled every row
    QCOMPARE(m.entryPanel.LabMois(10).Top(), m.entryPanel.LabMois(0).Top() + 10 * 275);
    // The index runs along a row of five before it goes down: 99 = 19 * 5 + 4. Item 99 therefore
    // shares its column with item 4 and lies 19 rows, or 4750 twips, below it.
    QCOMPARE(m.standingsPanel.ShaForme(99).Top(), m.standingsPanel.ShaForme(4).Top() + 19 * 250);
    QCOMPARE(m.standingsPanel.ShaForme(99).Left(), m.standingsPanel.ShaForme(4).Left());
    QVERIFY(!m.standingsPanel.ShaForme(99).Visible());
    // The card boxes lie over the club boxes.
    const QObjectList siblings = m.entryPanel.Frame1->children();
    // Qt paints sibling widgets in the order of the parent's child list, so a higher index means
    // drawn on top. Creating or raising these boxes in another order would hide the cards behind
    // the club boxes.
    QVERIFY(siblings.indexOf(m.entryPanel.CR1(5).widget()) >
            siblings.indexOf(m.entryUi.T1(5).widget()));
    QVERIFY(siblings.indexOf(m.entryPanel.CJ2(5).widget()) >
            siblings.indexOf(m.entryUi.T2(5).widget()));
    for (auto& [k, button] : m.panelUi.BtN) QCOMPARE(button->BackColor(), forms::Bgr(0x311B09));
    // With STARTUP_PNG set to a file path, the window is also saved there as a picture to look at.
    // The result of the save is not tested, so it has no bearing on the outcome.
    const QString out = qEnvironmentVariable("STARTUP_PNG");
    if (!out.isEmpty()) m.grab().save(out);
}

void TstStartup::outlineAfterStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // Left, Top, Width, Height in twips
    QTest::addColumn<bool>("shown");
    // The name serves twice, as the row's tag and as the key into the controls map of
    // outlineAfterStart. A row added here needs an entry there too.
    auto row = [](const char* name, int l, int t, int w, int h, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << shown;
    };
    row("Label8", 270, 165, 2955, 1185, true);
    row("Image6", 990, 75, 2385, 2370, true);
    row("Label1", 3390, 0, 6585, 255, true);
    row("Frame1", 4545, 270, 4980, 8865, true);
    row("Label12", 570, 2670, 7000, 375, true);
    row("Frame7", 3960, 2955, 5565, 5910, true);
    row("Frame12", 9300, 3120, 915, 7425, false);
    row("Frame11", 300, 8610, 9165, 250, false);  // no notice: twenty clubs behind
    row("Frame2", 10020, 15, 4590, 3075, true);
    row("Picture1", 10065, 75, 2490, 450, true);
    // Same rectangle as Frame2, just as Frame8 below starts at the same corner as Frame3. Of each
    // pair only one may be visible after the start, or one would cover the other.
    row("FraCon", 10020, 15, 4590, 3075, false);
    row("Frame3", 10245, 3405, 4305, 2550, true);
    row("Frame8", 10245, 3405, 4305, 2895, false);
    row("Frame10", 9585, 7335, 2985, 1545, true);
    row("FraPlanning", 0, 0, 15450, 10140, false);
    // Starts outside the window's top left corner on purpose of the layout: it spans -1500 to
    // 14955 across and -810 to 9795 down, so negative values must survive the conversion from
    // twips.
    row("Frame4", -1500, -810, 16455, 10605, false);
    row("FraDon", 4440, 3390, 5670, 5565, false);
    row("FraPlus", 3960, 0, 5985, 2910, false);
    row("Text4", 9555, 3450, 3045, 5745, false);
    row("FraAP", 0, 2925, 9600, 5895, false);
    row("Frame6", 4605, 3630, 4965, 3195, false);
}

void TstStartup::outlineAfterStart() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    TestProgram p;
    p.writeResults("[Texte]\r\nTexte=\r\n");
    Main& m = p.start();
    // The controls belong to several panel and control objects of the window, so the table's names
    // are tied to them by hand here.
    const std::map<QString, forms::Control*> controls = {{"Label8", m.appUi.Label8},
                                                         {"Image6", m.appPanel.Image6},
                                                         {"Label1", m.entryUi.Label1},
                                                         {"Frame1", m.entryPanel.Frame1},
                                                         {"Label12", m.standingsPanel.Label12},
                                                         {"Frame7", m.standingsUi.Frame7},
                                                         {"Frame12", m.standingsUi.Frame12},
                                                         {"Frame11", m.standingsPanel.Frame11},
                                                         {"Frame2", m.entryUi.Frame2},
                                                         {"Picture1", m.standingsPanel.Picture1},
                                                         {"FraCon", m.panels.FraCon},
                                                         {"Frame3", m.clubsPanel.Frame3},
                                                         {"Frame8", m.standingsUi.Frame8},
                                                         {"Frame10", m.clubsPanel.Frame10},
                                                         {"FraPlanning", m.clubsUi.FraPlanning},
                                                         {"Frame4", m.standingsUi.Frame4},
                                                         {"FraDon", m.panelUi.FraDon},
                                                         {"FraPlus", m.standingsUi.FraPlus},
                                                         {"Text4", m.standingsPanel.Text4},
                                                         {"FraAP", m.panels.FraAP},
                                                         {"Frame6", m.panels.Frame6}};
    // at() throws for a name that has no entry, which fails the row at once; operator[] could not
    // be used on this const map.
    const forms::Control* c = controls.at(name);
    QCOMPARE(QRect(c->Left(), c->Top(), c->Width(), c->Height()), place);
    // Left and Top count from the parent, so the expected places hold only for direct children of
    // the window. The cast gives QCOMPARE two operands of the same type.
    QCOMPARE(c->widget()->parentWidget(), static_cast<QWidget*>(&m));
    QCOMPARE(c->Visible(), shown);
}

void TstStartup::missingSeasonFileEndsWithoutSaving() {
    // With false the program folder comes without the season file, the one condition this test is
    // about.
    TestProgram p(false);
    p.start();
    endedWithOnly(p, QStringLiteral("Absence du fichier 2024.txt"));
}

void TstStartup::seasonFileNotASeason_data() {
    QTest::addColumn<QByteArray>("season");
    QTest::addColumn<bool>("ends");
    const QByteArray shipped = shippedSeason();
    // replace() changes nothing when the text is not found. Without this check, a different
    // shipped file would turn the club rows below into whole seasons that are expected to fail.
    QVERIFY(shipped.contains("EQU|AS Corvelle\r\n"));
    QByteArray random(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. fillRange()
    // counts 32-bit values, hence 4096 / 4 = 1024 of them.
    QRandomGenerator(2024).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    QByteArray noFixtures;
    // Drops the lines that begin with CAL and keeps clubs and match days. The '\n' taken away by
    // split() is added back line by line.
    for (const QByteArray& line : shipped.split('\n'))
        if (!line.startsWith("CAL")) noFixtures += line + '\n';
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("cut short") << shipped.left(600) << true;
    QTest::newRow("random bytes") << random << true;
    QTest::newRow("HTML page")
        << QByteArray("<!DOCTYPE html>\r\n<html><body>404 Not Found</body></html>\r\n") << true;
    // Works on a copy, since replace() alters the array it is called on. Here the line goes
    // together with its "\r\n", leaving one club fewer; the next row keeps the line and empties
    // only the name, so the number of clubs stays right.
    QTest::newRow("19 clubs") << QByteArray(shipped).replace("EQU|AS Corvelle\r\n", "") << true;
    QTest::newRow("a club without a name")
        << QByteArray(shipped).replace("EQU|AS Corvelle", "EQU|") << true;
    QTest::newRow("a match day without a date")
        << QByteArray(shipped).replace("JOU|38|25/05/2024 21:00", "JOU|38|") << true;
    // Clubs and dates are what the window needs to show the season.
    QTest::newRow("no fixtures") << noFixtures << false;
}

void TstStartup::seasonFileNotASeason() {
    QFETCH(QByteArray, season);
    QFETCH(bool, ends);
    TestProgram p;
    // Overwrites the season file before start(), which is when the program reads it.
    p.writeFile(QStringLiteral("2024.txt"), season);
    p.writeResults("[Texte]\r\nTexte=\r\n");
    Main& m = p.start();
    QCOMPARE(m.Ended(), ends);
    if (!ends) {
        QCOMPARE(p.lifecycle.ends, 0);
        // A season without fixtures is good enough to open the window. The stale-data question may
        // still appear, but a box with any other title would be a complaint about the file.
        for (const auto& shown : p.dialogs.shown) QCOMPARE(shown.title, StaleTitle);
        return;
    }
    // Has to come before endedWithOnly, which closes the window and would make it hidden in any
    // case.
    QVERIFY(m.isHidden());
    endedWithOnly(p, QStringLiteral("Contenu incorrect du fichier 2024.txt"));
    // A refused file stays on disk byte for byte; the start-up neither repairs nor deletes it.
    QCOMPARE(p.readFile(QStringLiteral("2024.txt")), season);
}

void TstStartup::staleQuestion_data() {
    QTest::addColumn<bool>("withResults");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("asked");
    const QDateTime inSeason(QDate(2023, 11, 15), QTime(12, 0));
    const QDateTime afterSeason(QDate(2024, 6, 15), QTime(12, 0));
    // With no results file the question comes whatever the date, and ageDays is not used.
    QTest::newRow("no results file") << false << inSeason << 0 << true;
    QTest::newRow("no results file after the season") << false << afterSeason << 0 << true;
    // The question speaks of more than 10 days, so 11 is just past the limit. The same age after
    // the season's end must not trigger it.
    QTest::newRow("11 days old in the season") << true << inSeason << 11 << true;
    QTest::newRow("11 days old after the season") << true << afterSeason << 11 << false;
    QTest::newRow("fresh") << true << inSeason << 2 << false;
}

void TstStartup::staleQuestion() {
    QFETCH(bool, withResults);
    QFETCH(QDateTime, now);
    QFETCH(int, ageDays);
    QFETCH(bool, asked);
    TestProgram p;
    p.clock.set(now);
    if (withResults) {
        p.writeResults("[Resultats]\r\n0100=A|0|0|1|0|0|0|B\r\n");
        // The age is counted from the test clock, not from the real date: with now at 15 November
        // 2023 and 11 days, the file is dated 4 November 2023. It is set after the write, because
        // writing would renew the file's time.
        setFileAge(p.resultsPath(), now.addDays(-ageDays));
    }
    p.start();
    QCOMPARE(staleQuestions(p), asked ? 1 : 0);
}

void TstStartup::staleQuestionText() {
    TestProgram p;
    p.start();
    // Guards the last() below, which needs a list that is not empty.
    QCOMPARE(staleQuestions(p), 1);
    const auto& q = p.dialogs.shown.last();
    QCOMPARE(q.buttons, platform::MsgButtons::YesNo);
    QCOMPARE(q.icon, platform::MsgIcon::Question);
    // The prompt is one string with "\r\n" between its lines. The count is checked before lines[4]
    // is read.
    const QStringList lines = q.prompt.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Les données enregistrées sur cet ordinateur sont datées de "
                                      "plus de 10 jours,"));
    QCOMPARE(lines[4], QStringLiteral("- Vous pourrez à tout moment le faire en appuyant sur le "
                                      "bouton ''Mise à jour''."));
}

void TstStartup::monthButtons_data() {
    QTest::addColumn<QByteArray>("firstDay");
    QTest::addColumn<QStringList>("captions");
    // Button k stands for the date 30 * k days after the first match day, not for calendar month
    // k. From 29 July the steps give 28 August, 27 September, 27 October, 26 November and so on to
    // 24 May, one date in each month.
    QTest::newRow("29 July 2023") << QByteArray("29/07/2023 20:00")
                                  << QStringList{"Juillet 2023", "Août 2023",     "Septembre 2023",
                                                 "Octobre 2023", "Novembre 2023", "Décembre 2023",
                                                 "Janvier 2024", "Février 2024",  "Mars 2024",
                                                 "Avril 2024",   "Mai 2024"};
    // Here the 30-day steps fall twice into December: 3 August + 120 days is 1 December and + 150
    // days is 31 December. The repeated caption is therefore expected, and the eleven buttons
    // still end in May, at 29 May.
    QTest::newRow("3 August 2023")
        << QByteArray("03/08/2023 20:00")
        << QStringList{"Août 2023",     "Septembre 2023", "Octobre 2023", "Novembre 2023",
                       "Décembre 2023", "Décembre 2023",  "Janvier 2024", "Février 2024",
                       "Mars 2024",     "Avril 2024",     "Mai 2024"};
}

void TstStartup::monthButtons() {
    QFETCH(QByteArray, firstDay);
    QFETCH(QStringList, captions);
    TestProgram p;
    p.writeFile(QStringLiteral("2024.txt"), seasonStartingOn(firstDay));
    // Fixes the current month to November 2023, on which the colours below depend.
    p.clock.set(QDateTime(QDate(2023, 11, 15), QTime(12, 0)));
    Main& m = p.start();
    for (int k = 0; k <= 10; ++k) {
        QCOMPARE(m.entryPanel.LabMois(k).Caption(), captions[k]);
        QVERIFY(m.entryPanel.LabMois(k).Visible());
        // Green before the current month, yellow from it on.
        const bool past = k < captions.indexOf(QStringLiteral("Novembre 2023"));
        // indexOf() finds November at 4 for the July start and at 3 for the August start, so
        // buttons 0 to 3 or 0 to 2 are expected in green and the others in yellow.
        QCOMPARE(m.entryPanel.LabMois(k).ForeColor(), forms::Bgr(past ? 0x00C000 : 0x00FFFF));
        platform::DateValue tag = 0;
        // The tag holds the button's date as text, so it is converted back before the comparison.
        // A tag that does not parse fails here.
        QVERIFY(platform::toDate(m.entryPanel.LabMois(k).Tag, tag));
        platform::DateValue first = 0;
        QVERIFY(platform::toDate(QString::fromLatin1(firstDay), first));
        // A DateValue counts in days, so the offset can be added directly: 150 for button 5.
        QCOMPARE(tag, first + 30 * k);
    }
}

void TstStartup::newsBannerAndHeads_data() {
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<bool>("banner");
    QTest::newRow("no news") << QByteArray("[Texte]\r\nTexte=\r\n") << false;
    QTest::newRow("news") << QByteArray("[Texte]\r\nTexte=Match en retard le 12\r\n") << true;
}

void TstStartup::newsBannerAndHeads() {
    QFETCH(QByteArray, results);
    QFETCH(bool, banner);
    TestProgram p;
    p.writeResults(results);
    Main& m = p.start();
    // The banner and the two heads exclude each other: text in Texte shows the banner and hides
    // both Label27, an empty text does the reverse.
    QCOMPARE(m.panelUi.Frame5->Visible(), banner);
    QCOMPARE(m.entryUi.Label27(0).Visible(), !banner);
    QCOMPARE(m.entryUi.Label27(1).Visible(), !banner);
    if (banner) QCOMPARE(m.panels.Label14->Caption(), QStringLiteral("Match en retard le 12"));
}

void TstStartup::backupOfAnInterruptedUpdateComesBack() {
    TestProgram p;
    const QByteArray results = "[BonMal]\r\nC=-3\r\n[Texte]\r\nTexte=\r\n";
    // Only the backup is written and no results file, the state left when an update stops between
    // setting the old file aside and putting the new one in place.
    p.writeFile(QStringLiteral("ResultatsQ22024.BU"), results);
    Main& m = p.start();
    // The backup has to return under the results file's name with its content unchanged, and the
    // ".BU" name has to be gone afterwards.
    QCOMPARE(p.readFile(QStringLiteral("ResultatsQ22024.ini")), results);
    QVERIFY(!QFile::exists(p.path(QStringLiteral("ResultatsQ22024.BU"))));
    // The entry for letter C lands at index 2, counting from A = 0. Finding -3 there shows that
    // the file was put back before the results were read, within the same start.
    QCOMPARE(m.BonMalEquipe[2], -3.0f);
}

// A run killed while the season data file downloads leaves the new results
// file whole, the previous one as ".BU" and the season's copy under way.
void TstStartup::backupBesideAWholeResultsFileGoes() {
    TestProgram p;
    const QByteArray results = "[BonMal]\r\nC=-3\r\n[Maj]\r\nMaj=12 oct. 20:05\r\n";
    p.writeResults(results);
    // The backup gives C another value, 5 against -3, so the last check tells which of the two
    // files the start-up loaded.
    p.writeFile(QStringLiteral("ResultatsQ22024.BU"), "[BonMal]\r\nC=5\r\n");
    // Only the first 1000 bytes, as in a download cut off midway. It has to disappear without ever
    // replacing the whole season file, which is compared further down.
    p.writeFile(QStringLiteral("2024.txt.QwErTy"), shippedSeason().left(1000));
    Main& m = p.start();
    QCOMPARE(p.readFile(QStringLiteral("ResultatsQ22024.ini")), results);
    QVERIFY(!QFile::exists(p.path(QStringLiteral("ResultatsQ22024.BU"))));
    QVERIFY(!QFile::exists(p.path(QStringLiteral("2024.txt.QwErTy"))));
    QCOMPARE(p.readFile(QStringLiteral("2024.txt")), shippedSeason());
    QCOMPARE(m.BonMalEquipe[2], -3.0f);
}

void TstStartup::saveLeftoversRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // "file", "folder" or "link"
    QTest::addColumn<bool>("removed");
    // A save of the results file writes its copy as the file's name, "." and
    // six random letters, then renames it over the file.
    QTest::newRow("copy left by a save") << "ResultatsQ22024.ini.AbCdEf"
                                         << "file" << true;
    QTest::newRow("small letters") << "ResultatsQ22024.ini.qwzxkb"
                                   << "file" << true;
    QTest::newRow("capitals") << "ResultatsQ22024.ini.QWZXKB"
                              << "file" << true;
    // This row and the four after it each miss the pattern in one respect: length, a digit, the
    // case of the name or the file it belongs to. They must survive the start.
    QTest::newRow("five letters") << "ResultatsQ22024.ini.AbCdE"
                                  << "file" << false;
    QTest::newRow("seven letters") << "ResultatsQ22024.ini.AbCdEfG"
                                   << "file" << false;
    QTest::newRow("a digit") << "ResultatsQ22024.ini.AbC1Ef"
                             << "file" << false;
    QTest::newRow("another case") << "resultatsq22024.ini.AbCdEf"
                                  << "file" << false;
    QTest::newRow("the backup's name") << "ResultatsQ22024.BU.AbCdEf"
                                       << "file" << false;
    // So do the downloads of the season data file and of the donors list.
    QTest::newRow("the season file's copy") << "2024.txt.AbCdEf"
                                            << "file" << true;
    QTest::newRow("the donors list's copy") << "don.Q1.AbCdEf"
                                            << "file" << true;
    QTest::newRow("the season file's name, five letters") << "2024.txt.AbCdE"
                                                          << "file" << false;
    QTest::newRow("the donors list's name, a digit") << "don.Q1.AbCd1f"
                                                     << "file" << false;
    QTest::newRow("the donors list's name, another case") << "don.q1.AbCdEf"
                                                          << "file" << false;
    // The name fits completely, yet a folder is left alone; a match by name is not enough.
    QTest::newRow("the season file's name, a folder") << "2024.txt.AbCdEf"
                                                      << "folder" << false;
    QTest::newRow("a longer name") << "XResultatsQ22024.ini.AbCdEf"
                                   << "file" << false;
    // Same name as the first row, which is removed. Only the kind differs here and in the link
    // row, so both show that just plain files are deleted.
    QTest::newRow("a folder") << "ResultatsQ22024.ini.AbCdEf"
                              << "folder" << false;
    QTest::newRow("a link") << "ResultatsQ22024.ini.AbCdEf"
                            << "link" << false;
}

void TstStartup::saveLeftoversRemoved() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    TestProgram p;
    const QByteArray results = "[Texte]\r\nTexte=\r\n[Resultats]\r\n0100=A|0|1|2|1|0|0|B\r\n";
    p.writeResults(results);
    // The link points at the real results file, so following it while cleaning up would damage
    // that file. A plain leftover gets one result line more than the results file, so taking it
    // for the real one would show in the last check.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(p.folder()).mkdir(name));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(p.resultsPath(), p.path(name)));
    else
        p.writeFile(name, results + "0101=C|0|0|1|1|0|0|D\r\n");
    // Taken after the leftover is made and before the start. Hidden and system entries are
    // included so that the comparison covers everything in the folder, and a file added or deleted
    // by mistake fails it as well.
    const QStringList before =
        QDir(p.folder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    p.start();
    // Both listings use the same filter and default sorting, so removing the one name is enough to
    // get the expected list in the right order.
    QStringList expected = before;
    if (removed) expected.removeOne(name);
    QCOMPARE(QDir(p.folder())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             expected);
    QCOMPARE(p.readFile(QStringLiteral("ResultatsQ22024.ini")), results);
}

void TstStartup::optionsRoundTrip() {
    TestProgram p;
    {
        // Belongs to the first run only. The block keeps this reference from being used after
        // p.close(), and the second start below gets its own.
        Main& m = p.start();
        m.panelUi.Check6->SetValue(1);
        panel::Configuration(m);  // opens the panel and fills its list of clubs
        // Row 0 of the list is "Aucune", no favourite, so the clubs are shifted by one: row 3 is
        // club 2.
        m.panels.List6->SetListIndex(3);  // the club of index 2
        m.panels.Pseudo->SetText(QStringLiteral("Zébulon"));
        m.panelUi.MDP->SetText(QStringLiteral("s3cret"));
        QCOMPARE(m.EqPref, m.saison.NomEQU[2]);
        QCOMPARE(m.panels.LabEQPref->Tag, QStringLiteral("T"));
        p.close();
    }
    // Joins all files of the settings folder, so the search for the password does not depend on
    // which file holds it.
    const QByteArray stored = [&] {
        QByteArray all;
        for (const QString& f : QDir(p.settingsFolder()).entryList(QDir::Files)) {
            QFile file(QDir(p.settingsFolder()).filePath(f));
            file.open(QIODevice::ReadOnly);
            all += file.readAll();
        }
        return all;
    }();
    // The typed password must not appear as plain text in the settings, while the last check wants
    // it back unchanged in the field; it is therefore stored in another form.
    QVERIFY(!stored.contains("s3cret"));
    Main& m = p.start();
    // Never set by this test: choosing a favourite club ticked it. Check4, which nothing touched,
    // has to come back unticked.
    QCOMPARE(m.panels.Check5->Value(), 1);
    QCOMPARE(m.panelUi.Check6->Value(), 1);
    QCOMPARE(m.panels.Check4->Value(), 0);
    QCOMPARE(m.EqPref, m.saison.NomEQU[2]);
    QCOMPARE(m.panels.LabEQPref->Caption(), m.saison.NomEQU[2]);
    QCOMPARE(m.panels.Pseudo->Text(), QStringLiteral("Zébulon"));
    QCOMPARE(m.panelUi.MDP->Text(), QStringLiteral("s3cret"));
}

void TstStartup::favouriteNoneRoundTrip() {
    TestProgram p;
    {
        Main& m = p.start();
        panel::Configuration(m);  // opens the panel and fills its list of clubs
        // A club is chosen first, so that going to row 0 really has a favourite to clear and a
        // tick to take away.
        m.panels.List6->SetListIndex(5);
        m.panels.List6->SetListIndex(0);
        QCOMPARE(m.EqPref, QString());
        QCOMPARE(m.panels.Check5->Value(), 0);
        // The tick and the favourite are stored separately. A ticked box with no club is a valid
        // state and has to survive the next start.
        m.panels.Check5->SetValue(1);  // ticked again by hand
        p.close();
    }
    // No favourite is an empty EqPref in memory but the word "Aucune" in the settings. The second
    // run must turn it back into an empty string and not take it for a club's name.
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                                  QStringLiteral("EP")),
             QStringLiteral("Aucune"));
    Main& again = p.start();
    QCOMPARE(again.panels.Check5->Value(), 1);
    QCOMPARE(again.EqPref, QString());
    QCOMPARE(again.panels.LabEQPref->Caption(), QStringLiteral("Aucune"));
}

void TstStartup::favouriteRefusedDuringLongWork() {
    TestProgram p;
    Main& m = p.start();
    panel::Configuration(m);  // opens the panel and fills its list of clubs
    {
        // A choice made while an update or a computation lets events run
        // would start a second computation in the middle of it.
        Main::LongWork guard(m);
        m.panels.List6->SetListIndex(3);
    }
    // A refused choice leaves no trace: no favourite, the caption and the tick as they were, and
    // nothing stored.
    QCOMPARE(m.EqPref, QString());
    QCOMPARE(m.panels.LabEQPref->Caption(), QStringLiteral("Aucune"));
    QCOMPARE(m.panels.Check5->Value(), 0);
    // The default "-" comes back only if the setting does not exist, which tells "never written"
    // from "written empty".
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                                  QStringLiteral("EP"), QStringLiteral("-")),
             QStringLiteral("-"));
    // The guard ended with its block, so the same kind of choice works again; row 4 is club 3.
    m.panels.List6->SetListIndex(4);
    QCOMPARE(m.EqPref, m.saison.NomEQU[3]);
}

void TstStartup::favouriteTagOnEveryWriting() {
    // "Aucune" is the caption the label opens with: writing it again counts.
    TestProgram p;
    // Settings are put in the store before start(), as an earlier run with the box ticked and no
    // favourite would have left them.
    p.store().saveSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                          QStringLiteral("C5"), QStringLiteral("1"));
    p.store().saveSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                          QStringLiteral("EP"), QStringLiteral("Aucune"));
    Main& m = p.start();
    QCOMPARE(m.panels.LabEQPref->Caption(), QStringLiteral("Aucune"));
    QCOMPARE(m.panels.LabEQPref->Tag, QStringLiteral("T"));

    panel::Configuration(m);  // opens the panel and fills its list of clubs
    // The caption reads "Aucune" before and after the choice, so it cannot show that it was
    // written again. With the tag cleared, a new "T" can only come from that second writing.
    m.panels.LabEQPref->Tag.clear();
    m.panels.List6->SetListIndex(0);
    QCOMPARE(m.panels.LabEQPref->Caption(), QStringLiteral("Aucune"));
    QCOMPARE(m.panels.LabEQPref->Tag, QStringLiteral("T"));
}

void TstStartup::emptyPseudoKeepsStored() {
    TestProgram p;
    p.store().saveSetting(QStringLiteral("championnat"), QStringLiteral("Pseudo"),
                          QStringLiteral("Pseudo"), QStringLiteral("Ancien"));
    Main& m = p.start();
    QCOMPARE(m.panels.Pseudo->Text(), QStringLiteral("Ancien"));
    // An emptied field is not saved on close: the name stored earlier stays in the settings.
    m.panels.Pseudo->SetText(QString());
    p.close();
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Pseudo"),
                                  QStringLiteral("Pseudo")),
             QStringLiteral("Ancien"));
}

void TstStartup::fridayDonors_data() {
    QTest::addColumn<QString>("vset");  // "" for none stored
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("written");
    const QDateTime friday(QDate(2023, 11, 17), QTime(18, 0));
    // A stored date blocks the step only on that same day: 09:00 on the 17th is enough at 18:00,
    // while the 10th, a Friday too, is not. Text that is no date counts as nothing stored.
    QTest::newRow("Friday, none stored") << QString() << friday << true;
    QTest::newRow("Friday, same day") << QStringLiteral("17/11/2023 09:00:00") << friday << false;
    QTest::newRow("Friday, a week later")
        << QStringLiteral("10/11/2023 18:00:00") << friday << true;
    QTest::newRow("Friday, not a date") << QStringLiteral("vendredi") << friday << true;
    // One day later is Saturday 18 November, when nothing may be written even though no date is
    // stored.
    QTest::newRow("not a Friday") << QString() << friday.addDays(1) << false;
}

void TstStartup::fridayDonors() {
    QFETCH(QString, vset);
    QFETCH(QDateTime, now);
    QFETCH(bool, written);
    TestProgram p;
    p.writeResults("[Texte]\r\nTexte=\r\n");
    // Saved under "data" but read below under "Data": the row that keeps its stored date can pass
    // only if the store ignores the case of section names.
    if (!vset.isEmpty())
        p.store().saveSetting(QStringLiteral("championnat"), QStringLiteral("data"),
                              QStringLiteral("Vset"), vset);
    p.clock.set(now);
    p.start();
    const QString after =
        p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                             QStringLiteral("Vset"), QStringLiteral("-"));
    // The new mark is the test clock's date and time in the program's own text form. Otherwise the
    // stored value must be untouched, or still missing, which reads as "-".
    if (written)
        QCOMPARE(after, platform::dateText(platform::toDateValue(now)));
    else
        QCOMPARE(after, vset.isEmpty() ? QStringLiteral("-") : vset);
}

void TstStartup::windowClosedDuringStartUp() {
    TestProgram p;  // no results file: the stale-data question comes
    p.clock.set(QDateTime(QDate(2023, 11, 17), QTime(18, 0)));  // a Friday
    // window() hands over the window before its start-up has run, so the hook can be set first;
    // Load() then runs the start-up.
    Main& m = p.window();
    // Called while a box is open, this closes the window underneath it. The visibility test keeps
    // a later box from closing it a second time.
    p.dialogs.whileShown = [&] {
        if (m.isVisible()) m.close();
    };
    // Returns only once the start-up is over or has given up, so the checks below see its final
    // state.
    m.Load();
    QCOMPARE(staleQuestions(p), 1);
    // The run ended with the window: the options are saved, and nothing of the
    // start-up runs after it, neither the donors list nor the window again.
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                                  QStringLiteral("C4")),
             QStringLiteral("0"));
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("data"),
                                  QStringLiteral("Vset"), QStringLiteral("-")),
             QStringLiteral("-"));
    QVERIFY(m.isHidden());
}

void TstStartup::windowClosedAtAWait_data() {
    QTest::addColumn<QString>("wait");
    QTest::newRow("download of the update at start") << "update at start";
    QTest::newRow("download of the update after the stale-data question") << "update asked";
    QTest::newRow("wait before the Friday step") << "Friday";
}

void TstStartup::windowClosedAtAWait() {
    QFETCH(QString, wait);
    // The server announces a newer program: a question would follow the download.
    QTemporaryDir served;
    QVERIFY(QDir(served.path()).mkpath(QStringLiteral("Vexlo2024")));
    QFile published(served.filePath(QStringLiteral("Vexlo2024/ResultatsQ22024.ini")));
    // The server hands out files from this folder, so the path below it has to match the one the
    // program asks for.
    QVERIFY(published.open(QIODevice::WriteOnly));
    published.write("[CV]\r\nCV=1.3\r\n[Maj]\r\nMaj=17 nov. 10:00\r\n");
    // Closing flushes the text to disk before the server can be asked for it.
    published.close();
    testing::HttpServer server(served.path());

    TestProgram p;
    p.clock.set(QDateTime(QDate(2023, 11, 17), QTime(18, 0)));  // a Friday
    // Makes the test's own server the only address the program knows, so its requests can be
    // counted.
    p.writeFile(QStringLiteral("championnat.ini"),
                TestProgram::serverOnly(server.url(QString())));
    // Gives an update a name to put back. If the start-up went on after the wait, "Marc" would
    // show up in the field that the last check expects to be empty.
    p.store().saveSetting(QStringLiteral("championnat"), QStringLiteral("Pseudo"),
                          QStringLiteral("Pseudo"), QStringLiteral("Marc"));
    Main& m = p.window();
    const auto closeWindow = [&m] { m.close(); };
    if (wait == QLatin1String("update at start")) {
        // With a results file present, the update starts from the stored option below and not from
        // the stale-data question.
        p.writeResults("[Texte]\r\nTexte=\r\n");
        p.store().saveSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                              QStringLiteral("C4"), QStringLiteral("1"));
        // The request reaches the server while the program is still waiting for the reply, so the
        // window closes in the middle of the download. Passing m as context drops the connection
        // if the window is destroyed.
        connect(&server, &testing::HttpServer::requested, &m, closeWindow);
    } else if (wait == QLatin1String("update asked")) {
        // Answers are queued before Load(), since the box is answered while the start-up runs.
        p.dialogs.answers.push_back(MsgAnswer::Yes);  // no results file: the question comes
        connect(&server, &testing::HttpServer::requested, &m, closeWindow);
    } else {
        // Answered no; the window closes at the wait that comes next.
        p.dialogs.whileShown = [&] { QTimer::singleShot(0, &m, closeWindow); };
    }

    m.Load();
    QVERIFY(m.isHidden());
    // One request shows that the update began and fetched nothing more after the close. The Friday
    // row expects none, as its update was declined and the donors download never began.
    QCOMPARE(server.requests().size(), wait == QLatin1String("Friday") ? 0 : 1);
    // Nothing of the start-up ran after that wait: no newer-version question,
    // no mark of the Friday download, no pseudo restored after an update.
    for (const auto& shown : p.dialogs.shown) QCOMPARE(shown.title, StaleTitle);
    QCOMPARE(p.store().getSetting(QStringLiteral("championnat"), QStringLiteral("Data"),
                                  QStringLiteral("Vset"), QStringLiteral("-")),
             QStringLiteral("-"));
    // Left out for the Friday row, where no update runs and the field may hold the stored name.
    if (wait != QLatin1String("Friday")) QCOMPARE(m.panels.Pseudo->Text(), QString());
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
