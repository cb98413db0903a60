// The standings after a chosen match day and the rank-evolution graph on the
// real window.
#include <QtTest>

#include "forms/Runtime.h"
#include "panel/Dispatcher.h"
#include "standings/Graphique.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

// Colours are held as 0xBBGGRR, blue in the high byte: 0x00FFFF is full green plus full red, so
// yellow, where an RGB reading would give cyan.
constexpr forms::Bgr Yellow = 0x00FFFF;
constexpr forms::Bgr Green = 0x00C000;

// Day 1 and day 2 played (the home sides win), before the clock's date.
const QByteArray TwoDays = [] {
    // One line per match, its key being the two-digit day then the two-digit match. For d = 1 and
    // k = 3 the loop writes "0103=D|||1|0|||N": home club D, away club N, score 1 to 0. The home
    // score k % 3 + 1 runs from 1 to 3 against 0, so the home side wins whatever k is.
    QByteArray ini = "[Resultats]\r\n";
    for (int d = 1; d <= 2; ++d)
        for (int k = 0; k < 10; ++k)
            ini += QByteArray("0") + char('0' + d) + '0' + char('0' + k) + "=" + char('A' + k) +
                   "|||" + QByteArray::number(k % 3 + 1) + "|0|||" + char('K' + k) + "\r\n";
    return ini;
}();

// The clock and the results file are set before the program starts, so the window opens on the
// case's own day and scores. Frame8 is then shown by hand, as the clicks that follow go to
// controls used with that panel open.
Main& started(TestProgram& p, const QDateTime& now, const QByteArray& results = TwoDays) {
    p.clock.set(now);
    p.writeResults(results);
    Main& m = p.start();
    m.standingsUi.Frame8->SetVisible(true);
    return m;
}

// Calls the button handler directly, without a mouse event, so a case can give a command whether
// or not its button is on screen.
void click(Main& m, int button) { panel::BtN_Click(m, button); }

// Whether any part of bar k shows inside the graph panel.
bool barShown(Main& m, int k) {
    // at() may give null for a bar that has not been made, hence the test before any use.
    // Visible() alone is not enough, since a bar can be visible yet lie outside the panel. The
    // bar's geometry is in its parent's coordinates, which match Frame4's rect() as long as the
    // bar is a direct child of Frame4.
    const forms::Label* bar = m.standingsPanel.LabGraph.at(k);
    return bar && bar->Visible() &&
           bar->widget()->geometry().intersects(m.standingsUi.Frame4->rect());
}

// Adds a bool per bar, 0 or 1. Bars are numbered from 0 and match days from 1, so bar k stands for
// day k + 1.
int barsShown(Main& m) {
    int n = 0;
    for (int k = 0; k < 38; ++k) n += barShown(m, k);
    return n;
}

}  // namespace

// Each case builds its own TestProgram, so clock, files and window start afresh and the cases can
// run in any order or alone.
class TstGraphWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void matchDayButtons_data();
    void matchDayButtons();
    void secondOpeningOnlyHidesPanels();
    void matchDayStandings();
    void reachableColumnKept();
    void replayUpToToday();
    void simulatedDaysComeAndGo();
    void beforeTheSeason();
    void barColours();
    void favouriteThatIsNoClub();
    void closingDuringTheReplay();
    void quittingDuringTheReplay();
    void simulatedDaysRefusedDuringTheReplay();
    void matchDayButtonInClubMode();
};

void TstGraphWindow::matchDayButtons_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("firstYellow");  // 39: none
    // The first yellow button is the day after the current one: current 9 gives 10. With current
    // 40 it is past the last button, so 39 stands for no yellow at all.
    QTest::newRow("before the season") << "0" << 1;
    QTest::newRow("day 1") << "1" << 2;
    QTest::newRow("day 9") << "9" << 10;
    QTest::newRow("every date passed") << "40" << 39;
}

void TstGraphWindow::matchDayButtons() {
    QFETCH(QString, current);
    QFETCH(int, firstYellow);
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    // The clock is the same for every row and this caption alone changes, so the colours checked
    // below must come from the caption as it stands at the click.
    m.entryUi.Label25->SetCaption(current);
    click(m, 10);
    for (int J = 1; J <= 38; ++J) {
        QVERIFY(m.standingsPanel.Label10(J).Visible());
        QCOMPARE(m.standingsPanel.Label10(J).Caption(), QString::number(J));
        // The buttons stand 220 apart from 300 down: day 1 at 300, day 2 at 520, day 38 at 300 +
        // 220 * 37 = 8440.
        QCOMPARE(m.standingsPanel.Label10(J).Top(), 300 + 220 * (J - 1));
        QCOMPARE(m.standingsPanel.Label10(J).ForeColor(), J >= firstYellow ? Yellow : Green);
    }
    // Any other command takes the column away; 19 and 29 keep it.
    click(m, 19);
    QVERIFY(m.standingsPanel.Label10.exists(38));
    click(m, 4);
    // Button 1 is the element that stays, merely hidden, while the later ones are removed. That is
    // why 2 is tested with exists() and 1 with Visible().
    QVERIFY(!m.standingsPanel.Label10.exists(2) && !m.standingsPanel.Label10(1).Visible());
}

void TstGraphWindow::secondOpeningOnlyHidesPanels() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    click(m, 10);
    // A mark that rebuilding the column would overwrite with "5"; finding it after the second
    // click shows that the buttons were left alone.
    m.standingsPanel.Label10(5).SetCaption(QStringLiteral("kept"));
    // Both panels are opened by hand so that the second click has something to hide.
    m.standingsUi.FraPlus->SetVisible(true);
    m.standingsUi.Frame12->SetVisible(true);
    click(m, 10);
    QCOMPARE(m.standingsPanel.Label10(5).Caption(), QStringLiteral("kept"));
    QVERIFY(!m.standingsUi.FraPlus->Visible());
    QVERIFY(!m.standingsUi.Frame12->Visible());
    QVERIFY(!m.panelUi.FraDon->Visible());
}

void TstGraphWindow::matchDayStandings() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    click(m, 10);
    // Hidden first, so that the check after the click shows the match-day button itself brings the
    // panel back.
    m.standingsUi.Frame8->SetVisible(false);
    QTest::mouseClick(&m.standingsPanel.Label10(1), Qt::LeftButton);
    QVERIFY(m.standingsUi.Frame8->Visible());
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Classement à la Journée N°1"));
    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("1"));  // the entry grid shows that day
    // After day 1 the leader has one win: 3 points from 1 match. Day 2 below brings its matches to
    // 2.
    QCOMPARE(m.standingsPanel.TPTS(0).Text(), QStringLiteral("3"));
    QCOMPARE(m.standingsPanel.MJ(0).Text(), QStringLiteral("1"));
    QVERIFY(m.standingsUi.ImEvol(0).ToolTipText().isEmpty());  // day 1 has no arrows

    QTest::mouseClick(&m.standingsPanel.Label10(2), Qt::LeftButton);
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Classement à la Journée N°2"));
    QCOMPARE(m.standingsPanel.MJ(0).Text(), QStringLiteral("2"));
    // From day 2 there is an earlier ranking to compare with, so the first row's arrow now has a
    // tooltip.
    QVERIFY(!m.standingsUi.ImEvol(0).ToolTipText().isEmpty());

    // Refused while another computation lets events run.
    {
        // The program counts as busy while this object lives. The inner block ends it before the
        // title is checked, and the title must still name day 2 although day 1 was clicked.
        Main::LongWork busy(m);
        QTest::mouseClick(&m.standingsPanel.Label10(1), Qt::LeftButton);
    }
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Classement à la Journée N°2"));
}

void TstGraphWindow::reachableColumnKept() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    click(m, 10);
    click(m, 29);
    // Button 29 shows the column of reachable places. Recomputing the standings for a chosen day
    // must leave it on, down to row 19, the last of the twenty.
    QVERIFY(m.standingsPanel.LabPosPoss->Visible());
    QTest::mouseClick(&m.standingsPanel.Label10(1), Qt::LeftButton);
    QVERIFY(m.standingsPanel.LabPosPoss->Visible());
    QVERIFY(m.standingsPanel.TpoT(19).Visible());
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Classement à la Journée N°1"));
}

void TstGraphWindow::replayUpToToday() {
    // 12/10/2023: match days 1 to 9 are past.
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    // Taken before the replay, which computes the standings day after day, to check at the end
    // that none of those days left its title behind.
    const QString title = m.standingsPanel.Label12->Caption();
    click(m, 12);
    QVERIFY(m.standingsUi.Frame4->Visible());
    QVERIFY(!m.standingsPanel.Picture1->Visible());
    // Snapshots are indexed by match day from 1: those of days 1 to 9 must be filled and those of
    // days 10 to 38 empty. Comparing with J > 9 checks both halves in one loop.
    for (int J = 1; J <= 38; ++J) QCOMPARE(m.ClassJournee[size_t(J)].isEmpty(), J > 9);
    // A snapshot puts a bar before each club name, the first included, so twenty clubs give 20
    // bars and not 19.
    QCOMPARE(m.ClassJournee[1].count(u'|'), 20);
    QCOMPARE(m.standingsPanel.List4->ListCount(), 20);
    // The list follows the order of the season's clubs, not the ranking, so an index in List4 is
    // also an index in NomEQU.
    QCOMPARE(m.standingsPanel.List4->List(3), m.saison.NomEQU[3]);
    QCOMPARE(m.standingsPanel.List4->Text(),
             m.standingsUi.Tclass(0).Text());  // no favourite: the leader
    QCOMPARE(m.standingsPanel.Label13->Caption(),
             QStringLiteral("Evolution du classement de : ") + m.standingsUi.Tclass(0).Text());
    QCOMPARE(barsShown(m), 9);
    // The axis is built over the whole season even though nine bars show: bar 37 lies 37 * 310 =
    // 11470 to the right of bar 0 and its label reads 38.
    QCOMPARE(m.standingsPanel.LabGraph(37).Left(), m.standingsPanel.LabGraph(0).Left() + 37 * 310);
    QCOMPARE(m.standingsPanel.LabJR(37).Caption(), QStringLiteral("38"));
    QCOMPARE(m.standingsPanel.Label12->Caption(), title);
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);

    click(m, 11);
    QVERIFY(!m.standingsUi.Frame4->Visible());
    QVERIFY(m.standingsPanel.Picture1->Visible());
}

void TstGraphWindow::simulatedDaysComeAndGo() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    click(m, 12);
    // Changing the value is enough to run the replay again, this time with simulated days, so days
    // 10 to 38 get snapshots and bars as well.
    m.standingsPanel.Check3->SetValue(1);
    for (int J = 1; J <= 38; ++J) QVERIFY(!m.ClassJournee[size_t(J)].isEmpty());
    QCOMPARE(barsShown(m), 38);
    m.standingsPanel.Check3->SetValue(0);
    // Unticking must empty the simulated snapshots, not just hide their bars; otherwise a later
    // drawing would find them again.
    QVERIFY(m.ClassJournee[10].isEmpty());
    // The later days' bars are back out of view, none hangs into the panel.
    for (int J = 1; J <= 38; ++J) QCOMPARE(barShown(m, J - 1), J <= 9);
}

void TstGraphWindow::beforeTheSeason() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 7, 1), QTime(12, 0)));
    click(m, 12);
    // No match day has passed at this clock time, so there is nothing to draw. A club is still
    // selected and named in the title, so the graph opens empty rather than half set up.
    for (int J = 1; J <= 38; ++J) QVERIFY(m.ClassJournee[size_t(J)].isEmpty());
    QCOMPARE(barsShown(m), 0);
    QVERIFY(m.standingsPanel.List4->ListIndex() >= 0);
    QVERIFY(m.standingsPanel.Label13->Caption().startsWith(
        QStringLiteral("Evolution du classement de : ")));
}

void TstGraphWindow::barColours() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    click(m, 12);
    // Ranks given by hand: the bars follow the snapshots.
    const QString club = m.saison.NomEQU[0];
    QStringList others;
    for (int i = 1; i < 20; ++i) others << m.saison.NomEQU[size_t(i)];
    // Builds a snapshot with the chosen club at a given rank. Rank 1 inserts at index 0; rank 20
    // inserts at 19, the length of the other clubs' list, which appends. The leading bar gives the
    // same form as the program's own snapshots.
    const auto at = [&](int rank) {
        QStringList order = others;
        order.insert(rank - 1, club);
        return u'|' + order.join(u'|');
    };
    m.ClassJournee[1] = at(1);
    m.ClassJournee[2] = at(2);
    m.ClassJournee[3] = at(17);
    m.ClassJournee[4] = at(18);
    m.ClassJournee[5] = at(20);
    // Index 0 selects the club that the snapshots above move around. The click handler is then
    // called directly so that the bars are drawn again from those snapshots.
    m.standingsPanel.List4->SetListIndex(0);
    standings::List4_Click(m);
    // The ranks sit on both sides of each colour change: green for 1, dark blue for 2 and 17, red
    // for 18 and 20. As elsewhere the values are 0xBBGGRR, so 0x0000FF is red and 0x800000 dark
    // blue.
    const struct {
        int bar, rank;
        forms::Bgr colour;
    } rows[] = {{0, 1, 0x00C000},
                {1, 2, 0x800000},
                {2, 17, 0x800000},
                {3, 18, 0x0000FF},
                {4, 20, 0x0000FF}};
    for (const auto& r : rows) {
        const forms::Label& bar = m.standingsPanel.LabGraph(r.bar);
        QCOMPARE(bar.Caption(), QString::number(r.rank));
        // The better the rank, the taller the bar: rank 1 gives 19 * 350 + 200 = 6850, rank 18
        // gives 900 and rank 20 keeps 200. Top plus height is 8800 for each, so the bars share one
        // base line.
        QCOMPARE(bar.Height(), (20 - r.rank) * 350 + 200);
        QCOMPARE(bar.Top() + bar.Height(), 8800);
        QCOMPARE(bar.BackColor(), r.colour);
    }
    // Copies of a pixmap share its cache key, so equal keys show that the crest is the club's own
    // picture without comparing pixels.
    QCOMPARE(m.standingsPanel.Image4->Picture().cacheKey(),
             m.clubsUi.ImBlas(0).Picture().cacheKey());
}

void TstGraphWindow::favouriteThatIsNoClub() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    // Set before the graph opens, since that is when a favourite is looked up. The name matches no
    // entry, so nothing is selected, the loading title stays and no bar is drawn, yet the pointer
    // must still be restored.
    m.EqPref = QStringLiteral("Club disparu");
    click(m, 12);
    QCOMPARE(m.standingsPanel.List4->ListIndex(), -1);
    QCOMPARE(m.standingsPanel.Label13->Caption(), QStringLiteral("Chargement..."));
    QCOMPARE(barsShown(m), 0);
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
}

void TstGraphWindow::closingDuringTheReplay() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    click(m, 10);
    QVERIFY(m.standingsPanel.Label12->Caption().isEmpty());
    int computed = 0;
    // The user's clicks, as the replay lets events run during its first day.
    QTimer::singleShot(0, &m, [&] {
        // Counts the runs of this callback; the check for 1 below shows that the clicks really
        // came during the replay.
        ++computed;
        QTest::mouseClick(&m.standingsPanel.Label10(1), Qt::LeftButton);  // refused meanwhile
        panel::BtN_Click(m, 11);
    });
    // Returns once the replay has stopped, which is why the timer is armed beforehand. The clock
    // is past the season, so 38 days would be computed if "Fermer" did not cut the run short.
    click(m, 12);
    QVERIFY(!m.standingsUi.Frame4->Visible());
    QCOMPARE(computed, 1);
    // Stopped after the day in progress: the later days have no snapshot.
    QVERIFY(!m.ClassJournee[1].isEmpty());
    QVERIFY(m.ClassJournee[38].isEmpty());
    QVERIFY(m.standingsPanel.Label12->Caption().isEmpty());  // the match-day button was refused
    // The progress bar stays as "Fermer" left it.
    QVERIFY(m.standingsPanel.Picture1->Visible());
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
}

void TstGraphWindow::quittingDuringTheReplay() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    // "Quitter" while the replay computes match day 2.
    QTimer user;
    // A zero interval fires at each turn of the event loop, so the callback can watch how far the
    // replay has got.
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, &m, [&] {
        // Waits until day 1 has its snapshot, which puts the quit inside day 2. That day may still
        // finish, so the check below starts at day 3.
        if (m.ClassJournee[1].isEmpty()) return;
        // Stopped before the click, so that events run while quitting cannot call this again; a
        // second quit would make the count of ends 2.
        user.stop();
        panel::BtN_Click(m, 0);
    });
    user.start();
    click(m, 12);
    QCOMPARE(p.lifecycle.ends, 1);
    // Nothing ran after it: no later day, no club list, no axis.
    for (int J = 3; J <= 38; ++J) QVERIFY(m.ClassJournee[size_t(J)].isEmpty());
    QCOMPARE(m.standingsPanel.List4->ListCount(), 0);
    QVERIFY(!m.standingsPanel.LabGraph.exists(1));
}

void TstGraphWindow::simulatedDaysRefusedDuringTheReplay() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    // The user ticks the box while the replay runs: refused, it goes back.
    QTimer::singleShot(0, &m, [&] { QTest::mouseClick(m.standingsPanel.Check3, Qt::LeftButton); });
    click(m, 12);
    // The refused tick leaves the same result as a replay without simulation: box at 0, day 10
    // empty, nine bars.
    QCOMPARE(m.standingsPanel.Check3->Value(), 0);
    QVERIFY(m.ClassJournee[10].isEmpty());
    QCOMPARE(barsShown(m), 9);
}

void TstGraphWindow::matchDayButtonInClubMode() {
    TestProgram p;
    Main& m = started(p, QDateTime(QDate(2023, 10, 12), QTime(12, 0)));
    click(m, 10);
    // Row 3 of the standings is the fourth club. The click puts the entry grid in club mode, in
    // which the Tag of Label1 is empty instead of holding a match day.
    QTest::mouseClick(&m.standingsUi.Tclass(3),
                      Qt::LeftButton);  // the grid shows that club's matches
    const QString title = m.entryUi.Label1->Caption();
    QVERIFY(!m.standingsUi.Frame7->Visible());
    // Day 38 has no result in the file; its standings and title must still come up.
    QTest::mouseClick(&m.standingsPanel.Label10(38), Qt::LeftButton);
    QCOMPARE(m.standingsPanel.Label12->Caption(), QStringLiteral("Classement à la Journée N°38"));
    // The entry grid keeps the club's matches.
    QVERIFY(m.entryUi.Label1->Tag.isEmpty());
    QCOMPARE(m.entryUi.Label1->Caption(), title);
    QVERIFY(!m.standingsUi.Frame7->Visible());
}

// Provides main() and runs the private slots in turn. Q_OBJECT is used in a .cpp file, so moc's
// output has to be included after the class for the test to link.
QTEST_MAIN(TstGraphWindow)
#include "tst_graph_window.moc"
