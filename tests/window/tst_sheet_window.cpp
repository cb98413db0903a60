// The club sheet on the real window: its openings through the dispatcher, the
// build of each club's season and the hover highlight.
#include <QtTest>

#include "app/Season.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "clubs/Sheet.h"
#include "clubs/SheetCore.h"
#include "forms/Runtime.h"
#include "panel/Dispatcher.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::TestProgram;

namespace {

// One match of the season calendar, cut down to what the tests compare. `key` joins the day and
// match fields and is also the text the sheet puts in `NmP` and the key of the stored result.
// `home` and `away` are club letters, where 'A' stands for index 0 of `NomEQU`.
struct Fixture {
    QString key;
    QChar home, away;
    int day;
};

// Loads the calendar on its own, apart from the window under test, so the expected rows don't come
// from the sheet being checked.
app::Season shippedSeason() {
    app::Season s;
    app::ChargeSaison(s, testing::shippedSeasonPath());
    return s;
}

// The club's fixtures as the sheet's rows take them: home ones, then away ones.
QList<Fixture> rowsOf(QChar club) {
    const app::Season s = shippedSeason();
    QList<Fixture> out;
    for (bool home : {true, false}) {
        for (int k = 1; k <= 380; ++k) {
            const QStringList f = s.MatchCAL[size_t(k)].split(u'|');
            const Fixture x{f[0] + f[1], f[2][0], f[2][1], f[0].toInt()};
            if ((home ? x.home : x.away) == club) out << x;
        }
    }
    return out;
}

// "key=home|CR|CJ|goals|goals|CJ|CR|away"
QByteArray record(const Fixture& f, const QString& middle) {
    return (f.key + u'=' + f.home + u'|' + middle + u'|' + f.away + QStringLiteral("\r\n"))
        .toLatin1();
}

// Puts the section header before the records; with no records the header alone stands for a season
// without results.
QByteArray results(const QByteArray& records) { return "[Resultats]\r\n" + records; }

// Stores the results before the program starts, so they are in place whatever the start-up reads.
// The window returned belongs to `p`, which each test keeps in scope for as long as it uses `m`.
Main& started(TestProgram& p, const QByteArray& stored = results({})) {
    p.writeResults(stored);
    Main& m = p.start();
    m.clubsPanel.Timer2->SetInterval(1000 * 1000 *
                                     1000);  // the crest strip ticks from the test only
    return m;
}

// Asks for a club by the button's `Tag`, then goes through the dispatcher without a mouse event.
// An empty name asks for no club, which leaves the choice to the favourite or to the first
// standings row.
void openOn(Main& m, const QString& club) {
    m.panelUi.BtN(33).Tag = club;
    panel::BtN_Click(m, 33);
}

// The first row of the home column's second half.
int firstSecondHalfRow(const QList<Fixture>& rows) {
    int i = 0;
    while (rows[i].day <= 19) ++i;
    return i;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and once per row where a slot of the same
// name ending in `_data` exists. Each run makes its own `TestProgram`, so a club, favourite or
// result set in one test doesn't reach the next.
class TstSheetWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void firstOpening();
    void clubChosen_data();
    void clubChosen();
    void unknownClubLeavesItUnshown();
    void closeShowsWhatLayBeneath();
    void fromTheGraph();
    void fromAStandingsRow();
    void listChoiceLeavesTheNextOpening();
    void everyOpeningRebuilds();
    void beforeTheSeason();
    void noMatchPlayedClearsTheFigures();
    void disc_data();
    void disc();
    void cardBoxes_data();
    void cardBoxes();
    void rankOfTheGridShown();
    void whiteDiscRaisesTheSecondHalfBar_data();
    void whiteDiscRaisesTheSecondHalfBar();
    void wholeSeason();
    void seasonCutAfterADay();
    void hover();
};

// Before the first opening the control arrays hold their design element alone; the opening grows
// them to one element per match. The test checks that growth, the places and stacking of the new
// controls, then that a second opening adds nothing.
void TstSheetWindow::firstOpening() {
    TestProgram p;
    Main& m = started(p);
    QCOMPARE(m.clubsPanel.T1P.Count(), 1);
    // Another panel is shown and raised first, so the sheet has to come above it and not merely
    // become visible.
    m.standingsUi.Frame4->SetVisible(true);
    m.standingsUi.Frame4->ZOrder();
    QList<forms::Pointer> pointers;  // during each build
    // The list's `clicked` signal fires while a club's sheet is being built, which makes it the
    // moment to sample the pointer. Sampling after the opening would show the default pointer in
    // both cases.
    QObject::connect(m.clubsPanel.List9, &forms::ListBox::clicked, &m,
                     [&pointers] { pointers << forms::screenPointer(); });
    panel::BtN_Click(m, 33);

    QVERIFY(m.clubsUi.FraPlanning->Visible());
    // Qt keeps sibling widgets in `children()` in stacking order, the last on top, so a higher
    // index means the sheet covers the frame.
    QVERIFY(m.children().indexOf(m.clubsUi.FraPlanning) >
            m.children().indexOf(m.standingsUi.Frame4));
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);
    QCOMPARE(m.clubsPanel.List9->ListCount(), 20);
    for (int k = 0; k < 20; ++k) QCOMPARE(m.clubsPanel.List9->List(k), m.saison.NomEQU[size_t(k)]);
    for (int count :
         {m.clubsPanel.ShaRes.Count(), m.clubsPanel.T1P.Count(), m.clubsPanel.CR1P.Count(),
          m.clubsPanel.CJ1P.Count(), m.clubsPanel.NmP.Count(), m.clubsPanel.R1P.Count(),
          m.clubsPanel.R2P.Count(), m.clubsPanel.T2P.Count(), m.clubsPanel.CJ2P.Count(),
          m.clubsPanel.CR2P.Count(), m.clubsPanel.InfoMP.Count()})
        QCOMPARE(count, 38);
    const QObjectList onSheet = m.clubsUi.FraPlanning->children();
    // Rows 0 to 18 fill the left column and 19 to 37 the right one, 5000 further right and
    // starting again at the top. Row 20 has its `NmP` at top 1905 + 300 * 1 = 2205 and left 2670 +
    // 5000 = 7670.
    for (int k = 0; k < 38; ++k) {
        const int dx = k < 19 ? 0 : 5000;
        QCOMPARE(m.clubsPanel.NmP(k).Top(), 1905 + 300 * (k % 19));
        QCOMPARE(m.clubsPanel.NmP(k).Left(), 2670 + dx);
        QCOMPARE(m.clubsPanel.T2P(k).Left(), 4215 + dx);
        QCOMPARE(m.clubsPanel.InfoMP(k).Left(), 5625 + dx);
        QCOMPARE(m.clubsPanel.ShaRes(k).Left(), 1875 + dx);
        QCOMPARE(m.clubsPanel.CR2P(k).Left(), 5445 + dx);
        QCOMPARE(m.clubsPanel.T1P(k).Width(), 1410);
        // `NmP` carries the fixture key without being shown. It also keeps its design place when
        // the rest of a row moves, so other tests measure from it.
        QVERIFY(!m.clubsPanel.NmP(k).Visible());
        // The card boxes lie over the name and score boxes.
        for (forms::TextBox* card : {&m.clubsPanel.CR1P(k), &m.clubsPanel.CJ1P(k)})
            QVERIFY(onSheet.indexOf(card) > onSheet.indexOf(&m.clubsPanel.T1P(k)));
        for (forms::TextBox* card : {&m.clubsPanel.CR2P(k), &m.clubsPanel.CJ2P(k)}) {
            QVERIFY(onSheet.indexOf(card) > onSheet.indexOf(&m.clubsPanel.T2P(k)));
            QVERIFY(onSheet.indexOf(card) > onSheet.indexOf(&m.clubsPanel.R2P(k)));
        }
    }

    // Later openings reuse them.
    panel::BtN_Click(m, 34);
    // Takes the club after the one selected, going from 19 back to 0, so the list's selection
    // really changes and the signal fires again.
    openOn(m, m.saison.NomEQU[size_t(m.clubsPanel.List9->ListIndex() + 1) % 20]);
    QCOMPARE(m.clubsPanel.List9->ListCount(), 20);
    QCOMPARE(m.clubsPanel.T1P.Count(), 38);
    QVERIFY(m.clubsUi.FraPlanning->Visible());
    // Two entries mean one build per opening. The first, which creates the controls, runs under
    // the hourglass; the second reuses them and leaves the default pointer.
    QCOMPARE(pointers, (QList<forms::Pointer>{forms::Pointer::Hourglass, forms::Pointer::Default}));
}

// The three rows cover the order of choice: the club asked for beats the favourite, and the
// favourite beats the grid's first row.
void TstSheetWindow::clubChosen_data() {
    // Club indexes; -1 for none; expected -1: the standings grid's first row.
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("favourite");
    QTest::addColumn<int>("expected");
    QTest::newRow("the club asked for") << 5 << 7 << 5;
    QTest::newRow("the favourite") << -1 << 7 << 7;
    QTest::newRow("the first row") << -1 << -1 << -1;
}

void TstSheetWindow::clubChosen() {
    QFETCH(int, tag);
    QFETCH(int, favourite);
    QFETCH(int, expected);
    TestProgram p;
    Main& m = started(p, results("0100=B|||3|0|||P\r\n"));
    // Turns -1 into an empty string, the form in which both the tag and the favourite mean "none".
    const auto name = [&m](int k) { return k < 0 ? QString() : m.saison.NomEQU[size_t(k)]; };
    m.EqPref = name(favourite);
    openOn(m, name(tag));
    // The first row's club is read from the grid, not fixed in the data, so the test doesn't
    // depend on how the standings order the clubs.
    const QString club = expected < 0 ? m.standingsUi.Tclass(0).Text() : name(expected);
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), club);
    QCOMPARE(m.clubsPanel.List9->Text(), club);
    // Equal cache keys mean both controls hold the same picture data, so this checks which crest
    // was taken without comparing pixels.
    QCOMPARE(m.clubsPanel.Image13->Picture().cacheKey(),
             m.clubsUi.ImBlas(m.saison.IndexEquipe(club)).Picture().cacheKey());
    // Falling back to another club must not write that club into the tag, or the next opening
    // would take it as asked for.
    QCOMPARE(m.panelUi.BtN(33).Tag, name(tag));
}

// A name outside the club list must leave the sheet hidden and its title at the design caption,
// and must still give the default pointer back. The second opening shows that the failed one
// doesn't block a valid request.
void TstSheetWindow::unknownClubLeavesItUnshown() {
    TestProgram p;
    Main& m = started(p);
    openOn(m, QStringLiteral("Club disparu"));
    QVERIFY(!m.clubsUi.FraPlanning->Visible());
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), QStringLiteral("Equipe..."));
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);

    openOn(m, m.saison.NomEQU[2]);
    QVERIFY(m.clubsUi.FraPlanning->Visible());
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.saison.NomEQU[2]);
}

// Closing hides the sheet alone: the standings frame stayed visible under it and needs no
// reopening.
void TstSheetWindow::closeShowsWhatLayBeneath() {
    TestProgram p;
    Main& m = started(p);
    m.standingsUi.Frame4->SetVisible(true);
    openOn(m, m.saison.NomEQU[1]);
    QTest::mouseClick(&m.panelUi.BtN(34), Qt::LeftButton);
    QVERIFY(!m.clubsUi.FraPlanning->Visible());
    QVERIFY(m.standingsUi.Frame4->Visible());
}

// Button 38 copies the graph list's selection into button 33's tag and then opens the sheet, so
// whatever was asked for before is replaced.
void TstSheetWindow::fromTheGraph() {
    TestProgram p;
    Main& m = started(p, results("0100=B|||3|0|||P\r\n"));
    m.standingsUi.Frame4->SetVisible(true);
    m.standingsUi.Frame4->ZOrder();
    // The graph itself isn't opened here, so its list is filled by hand, in `NomEQU` order; list
    // index 3 is then club 3.
    for (int k = 0; k < 20; ++k) m.standingsPanel.List4->AddItem(m.saison.NomEQU[size_t(k)]);
    m.standingsPanel.List4->SetListIndex(3);
    // A different club is put in the tag first, to prove that the list's choice overwrites it.
    m.panelUi.BtN(33).Tag = m.saison.NomEQU[9];
    QTest::mouseClick(&m.panelUi.BtN(38), Qt::LeftButton);
    QCOMPARE(m.panelUi.BtN(33).Tag, m.saison.NomEQU[3]);
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.saison.NomEQU[3]);
    QVERIFY(m.clubsUi.FraPlanning->Visible());
    QVERIFY(m.children().indexOf(m.clubsUi.FraPlanning) >
            m.children().indexOf(m.standingsUi.Frame4));

    // No club chosen in the graph's list: the favourite, else the first row.
    panel::BtN_Click(m, 34);
    // With no selection the copied name is empty: the tag is cleared, not left at club 3, and the
    // usual fallback applies.
    m.standingsPanel.List4->SetListIndex(-1);
    m.EqPref = m.saison.NomEQU[12];
    panel::BtN_Click(m, 38);
    QCOMPARE(m.panelUi.BtN(33).Tag, QString());
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.saison.NomEQU[12]);
    panel::BtN_Click(m, 34);
    // With the favourite gone too, the first standings row is the last choice left.
    m.EqPref.clear();
    panel::BtN_Click(m, 38);
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.standingsUi.Tclass(0).Text());

    // "Tableau complet" clears the club asked for too.
    m.panelUi.BtN(33).Tag = m.saison.NomEQU[9];
    panel::BtN_Click(m, 21);
    QCOMPARE(m.panelUi.BtN(33).Tag, QString());
    panel::BtN_Click(m, 33);
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.standingsUi.Tclass(0).Text());
}

void TstSheetWindow::fromAStandingsRow() {
    // What a click on a row's rank number or arrow does: the row's club asked
    // for, then "Equipes" through the dispatcher.
    TestProgram p;
    // Two results with different scores, 3-0 and 2-0, give the grid something to rank.
    Main& m = started(p, results("0100=B|||3|0|||P\r\n0101=C|||2|0|||D\r\n"));
    clubs::AfficheBlasons(m);
    m.panelUi.Frame5->SetVisible(true);
    openOn(m, m.standingsUi.Tclass(4).Text());
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.standingsUi.Tclass(4).Text());
    // The rank is compared with the label on the same grid row as the club's name, which ties the
    // sheet to what the grid displays.
    QCOMPARE(m.clubsPanel.Label29(8).Caption(),
             QStringLiteral("Classement: ") + m.standingsUi.LabClass(4).Caption());
    QVERIFY(m.clubsUi.FraPlanning->Visible());
    QVERIFY(!m.panelUi.Frame5->Visible());
    // The crest panel is checked by its `Left`, since the opening moves it out of view to the
    // left.
    QCOMPARE(m.clubsPanel.Frame9->Left(), -30000);
}

// Choosing in the sheet's own list rebuilds the sheet but leaves button 33's tag alone, so closing
// and reopening goes back to the club first asked for.
void TstSheetWindow::listChoiceLeavesTheNextOpening() {
    TestProgram p;
    Main& m = started(p);
    const QString asked = m.saison.NomEQU[6];
    openOn(m, asked);
    QListWidgetItem* other = m.clubsPanel.List9->item(15);
    // The click goes to the viewport because `visualItemRect` gives viewport coordinates and that
    // is where a list view receives its mouse events.
    QTest::mouseClick(m.clubsPanel.List9->viewport(), Qt::LeftButton, {},
                      m.clubsPanel.List9->visualItemRect(other).center());
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), m.saison.NomEQU[15]);
    // Row 0 is a home match, so its left-hand name is the club shown; this proves the rows were
    // rebuilt and not just the title.
    QCOMPARE(m.clubsPanel.T1P(0).Text(), m.saison.NomEQU[15]);
    QCOMPARE(m.panelUi.BtN(33).Tag, asked);

    QTest::mouseClick(&m.panelUi.BtN(34), Qt::LeftButton);
    QTest::mouseClick(&m.panelUi.BtN(33), Qt::LeftButton);
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), asked);
    QCOMPARE(m.clubsPanel.List9->ListIndex(), 6);
}

void TstSheetWindow::everyOpeningRebuilds() {
    // The same club again after a result was stored: the list's choice does
    // not change, the sheet is built all the same.
    TestProgram p;
    Main& m = started(p);
    const QList<Fixture> rows = rowsOf(u'A');
    openOn(m, m.saison.NomEQU[0]);
    QVERIFY(!m.clubsPanel.ShaRes(0).Visible());
    panel::BtN_Click(m, 34);
    // The result is written while the program runs, so it can appear only if the opening reads the
    // stored results again. Row 0 is a home match, which makes 2-1 a win.
    p.writeResults(results(record(rows[0], QStringLiteral("||2|1||"))));
    panel::BtN_Click(m, 33);
    QCOMPARE(m.clubsPanel.R1P(0).Text(), QStringLiteral("2"));
    QVERIFY(m.clubsPanel.ShaRes(0).Visible());
    QCOMPARE(m.clubsPanel.ShaRes(0).FillColor(), clubs::disc::Win);
}

// With no result stored the rows still show names, score boxes and dates, while everything that
// depends on a result stays hidden or at zero.
void TstSheetWindow::beforeTheSeason() {
    TestProgram p;
    Main& m = started(p);
    openOn(m, m.saison.NomEQU[0]);
    const QList<Fixture> rows = rowsOf(u'A');
    for (int i = 0; i < 38; ++i) {
        QVERIFY(!m.clubsPanel.ShaRes(i).Visible());
        QVERIFY(m.clubsPanel.T1P(i).Visible() && m.clubsPanel.T2P(i).Visible() &&
                m.clubsPanel.R1P(i).Visible());
        QVERIFY(!m.clubsPanel.CR1P(i).Visible() && !m.clubsPanel.CJ1P(i).Visible());
        QCOMPARE(m.clubsPanel.NmP(i).Text(), rows[i].key);
        // A row's date comes from its match day, so the fixtures of one day share it.
        QCOMPARE(m.clubsPanel.InfoMP(i).Caption(),
                 platform::formatDate(m.saison.DateJOU[size_t(rows[i].day)],
                                      QStringLiteral("dd mm yy")));
    }
    // Bars 0 to 3 belong to the four quadrants (half of the season and side), bar 4 to the whole
    // season.
    for (int n = 0; n < 5; ++n)
        QVERIFY(!m.clubsPanel.LabVic(n).Visible() && !m.clubsPanel.LabNUL(n).Visible() &&
                !m.clubsPanel.LabDEF(n).Visible());
    QCOMPARE(m.clubsPanel.Label29(7).Caption(), QStringLiteral("Points: 0"));
    QCOMPARE(m.clubsPanel.Label29(9).Caption(), QStringLiteral("Buts Marqués: 0"));
    QCOMPARE(m.clubsPanel.Label29(10).Caption(), QStringLiteral("Buts Encaissés: 0"));
    QCOMPARE(m.clubsPanel.Label29(5).Caption(), QStringLiteral("Cartons Rouges: 0"));
    QCOMPARE(m.clubsPanel.Label29(6).Caption(), QStringLiteral("Cartons Jaunes: 0"));
    // With no match played there is nothing to divide by, so the averages keep their placeholder
    // text instead of showing a number.
    QCOMPARE(m.clubsPanel.Label29(11).Caption(), QStringLiteral("% par match"));
    QCOMPARE(m.clubsPanel.Label29(12).Caption(), QStringLiteral("% par match"));
}

// Shows a club with a result first, then one without, since only a second build can reveal figures
// left over from the first.
void TstSheetWindow::noMatchPlayedClearsTheFigures() {
    // Not the figures of the club shown before.
    TestProgram p;
    const Fixture played = rowsOf(u'B')[0];  // at home
    Main& m = started(p, results(record(played, QStringLiteral("||2|0||"))));
    // Picks C, or D when C is the opponent in the stored match, so the second club has no result
    // of its own.
    const QChar idle = played.away == u'C' ? u'D' : u'C';
    openOn(m, m.saison.NomEQU[1]);
    QVERIFY(m.clubsPanel.LabVic(4).Visible());
    // Two goals in one match, written with a decimal comma.
    QCOMPARE(m.clubsPanel.Label29(11).Caption(), QStringLiteral("2,0 par match."));
    const QString unplayed = m.saison.NomEQU[size_t(idle.unicode() - 'A')];
    openOn(m, unplayed);
    for (int n = 0; n < 5; ++n)
        QVERIFY(!m.clubsPanel.LabVic(n).Visible() && !m.clubsPanel.LabNUL(n).Visible() &&
                !m.clubsPanel.LabDEF(n).Visible());
    QCOMPARE(m.clubsPanel.Label29(11).Caption(), QStringLiteral("% par match"));
    QCOMPARE(m.clubsPanel.Label29(12).Caption(), QStringLiteral("% par match"));
}

// Each row stores one home match for club A. The cases turn on how empty, blank and "0" scores are
// read, because the disc, the goal total and the bars don't follow the same rule.
void TstSheetWindow::disc_data() {
    QTest::addColumn<QString>("scores");  // the record's middle fields
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("seasonBar");  // the segment shown, "" for none
    QTest::addColumn<QString>("goals");
    QTest::addColumn<QString>("average");
    // A home score without an away score is no result, yet its 2 goals enter the total. The
    // average doesn't follow, as no match counts as played.
    QTest::newRow("white: counted nowhere, its goals count")
        << "||2|||" << clubs::disc::NoResult << true << ""
        << "Buts Marqués: 2"
        << "% par match";
    // An empty away score next to a home 0 is taken as equal to it, so the match counts as played
    // and the average is 0 over 1.
    QTest::newRow("0 without away score: a draw")
        << "||0|||" << clubs::disc::Draw << true << "\nNuls: 1"
        << "Buts Marqués: 0"
        << "0,0 par match.";
    // A single space isn't the same field as an empty one, but it leaves the match unplayed
    // whatever the away score says.
    QTest::newRow("blank home score: unplayed") << "|| |1||" << clubs::disc::Unplayed << false << ""
                                                << "Buts Marqués: 0"
                                                << "% par match";
    QTest::newRow("a win") << "||3|1||" << clubs::disc::Win << true << "\nVictoires: 1"
                           << "Buts Marqués: 3"
                           << "3,0 par match.";
    QTest::newRow("a loss") << "||0|1||" << clubs::disc::Loss << true << "\nDéfaites: 1"
                            << "Buts Marqués: 0"
                            << "0,0 par match.";
}

void TstSheetWindow::disc() {
    QFETCH(QString, scores);
    QFETCH(uint, colour);
    QFETCH(bool, shown);
    QFETCH(QString, seasonBar);
    QFETCH(QString, goals);
    QFETCH(QString, average);
    TestProgram p;
    Main& m = started(p, results(record(rowsOf(u'A')[0], scores)));
    openOn(m, m.saison.NomEQU[0]);
    QCOMPARE(m.clubsPanel.ShaRes(0).FillColor(), colour);
    QCOMPARE(m.clubsPanel.ShaRes(0).Visible(), shown);
    QCOMPARE(m.clubsPanel.ShaRes(0).Top(), m.clubsPanel.T1P(0).Top());
    QCOMPARE(m.clubsPanel.Label29(9).Caption(), goals);
    // Joining the captions of the visible segments checks two things at once: the right segment is
    // shown, and no other is shown beside it.
    QString bar;
    for (forms::Label* segment :
         {&m.clubsPanel.LabVic(4), &m.clubsPanel.LabNUL(4), &m.clubsPanel.LabDEF(4)})
        if (segment->Visible()) bar += segment->Caption();
    QCOMPARE(bar, seasonBar);
    // The match lies in the first-half home quadrant, so bar 0 must show a segment exactly when
    // the season bar does.
    QCOMPARE(m.clubsPanel.LabVic(0).Visible() || m.clubsPanel.LabNUL(0).Visible() ||
                 m.clubsPanel.LabDEF(0).Visible(),
             !seasonBar.isEmpty());
    QCOMPARE(m.clubsPanel.Label29(11).Caption(), average);
}

// Row 0 is the first home match and row 19 the first away one. A red card pushes the yellow box
// 165 towards the middle: the home one from 2190 to 2355, the away one from 5445 to 5280. In the
// right column 5000 is added to each.
void TstSheetWindow::cardBoxes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cards");  // CR, CJ, home goals, away goals, CJ, CR
    QTest::addColumn<int>("homeYellowLeft");
    QTest::addColumn<int>("awayYellowLeft");
    QTest::addColumn<QString>("shown");  // the card boxes shown: CR1 CJ1 CJ2 CR2
    QTest::newRow("no red card, home column") << 0 << "|1|1|0|2|" << 2190 << 5445 << "0110";
    QTest::newRow("home red card, home column") << 0 << "1|1|1|0|2|" << 2355 << 5445 << "1110";
    QTest::newRow("away red card, home column") << 0 << "|1|1|0|2|1" << 2190 << 5280 << "0111";
    QTest::newRow("no red card, away column") << 19 << "||0|0|1|" << 7190 << 10445 << "0010";
    QTest::newRow("home red card, away column") << 19 << "1|1|0|0||" << 7355 << 10445 << "1100";
    QTest::newRow("away red card, away column") << 19 << "||0|0|1|2" << 7190 << 10280 << "0011";
    // What shows a box is that its field isn't empty, not that its number is above zero; a stored
    // red 0 moves the yellow box as well.
    QTest::newRow("stored 0s show") << 0 << "0|0|1|0|0|0" << 2355 << 5280 << "1111";
}

void TstSheetWindow::cardBoxes() {
    QFETCH(int, row);
    QFETCH(QString, cards);
    QFETCH(int, homeYellowLeft);
    QFETCH(int, awayYellowLeft);
    QFETCH(QString, shown);
    TestProgram p;
    const QList<Fixture> rows = rowsOf(u'D');
    Main& m = started(p, results(record(rows[row], cards)));
    openOn(m, m.saison.NomEQU[3]);
    QCOMPARE(m.clubsPanel.CJ1P(row).Left(), homeYellowLeft);
    QCOMPARE(m.clubsPanel.CJ2P(row).Left(), awayYellowLeft);
    // The red boxes keep their design places; only the yellow ones make room.
    QCOMPARE(m.clubsPanel.CR1P(row).Left(), 2190 + (row ? 5000 : 0));
    QCOMPARE(m.clubsPanel.CR2P(row).Left(), 5445 + (row ? 5000 : 0));
    QString visible;
    // The boxes are read from left to right, which is the order of the digits in `shown`.
    for (forms::TextBox* b : {&m.clubsPanel.CR1P(row), &m.clubsPanel.CJ1P(row),
                              &m.clubsPanel.CJ2P(row), &m.clubsPanel.CR2P(row)}) {
        visible += b->Visible() ? u'1' : u'0';
        QCOMPARE(b->Top(), m.clubsPanel.T1P(row).Top());
    }
    QCOMPARE(visible, shown);

    // The next club's sheet takes the boxes back to the design places.
    openOn(m, m.saison.NomEQU[rows[row].home == u'D' ? 4 : 5]);
    QCOMPARE(m.clubsPanel.CJ1P(0).Left(), 2190);
    QCOMPARE(m.clubsPanel.CJ2P(0).Left(), 5445);
}

// The sheet takes the rank from the grid as it stands, so after a switch to another ranking it
// must show the number now on the club's row.
void TstSheetWindow::rankOfTheGridShown() {
    TestProgram p;
    Main& m = started(p, results("0100=B|1|3|3|0|||P\r\n0101=C|||2|0|0|1|D\r\n"));
    const QString club = m.saison.NomEQU[15];  // P
    m.standingsUi.Frame8->SetVisible(true);
    QTest::mouseClick(&m.panelUi.BtN(5), Qt::LeftButton);  // "Fair Play" renumbers the rows
    int j = 0;
    while (m.standingsUi.Tclass(j).Text() != club) ++j;
    openOn(m, club);
    QCOMPARE(m.clubsPanel.Label29(8).Caption(),
             QStringLiteral("Classement: ") + m.standingsUi.LabClass(j).Caption());

    // A club on no row leaves the rank as it was.
    panel::BtN_Click(m, 34);
    const QString other = m.standingsUi.Tclass(3).Text();
    // Renaming the row takes the club off the grid while the club itself stays valid, so the sheet
    // still opens.
    m.standingsUi.Tclass(3).SetText(QStringLiteral("Autre"));
    // No ranking produces "?", so finding it afterwards proves the caption wasn't written.
    m.clubsPanel.Label29(8).SetCaption(QStringLiteral("Classement: ?"));
    openOn(m, other);
    QCOMPARE(m.clubsPanel.Label29(0).Caption(), other);
    QCOMPARE(m.clubsPanel.Label29(8).Caption(), QStringLiteral("Classement: ?"));
}

void TstSheetWindow::whiteDiscRaisesTheSecondHalfBar_data() {
    QTest::addColumn<int>("quadrant");  // of the white disc, -1 for none
    QTest::newRow("no white disc") << -1;
    QTest::newRow("white disc, first-half home") << 0;
    QTest::newRow("white disc, second-half home") << 2;
}

// The bar above a column's second half sits 350 over its first row, and a white disc lifts the
// next such bar by 300. One among the first-half home rows lifts bar 2; one among the second-half
// home rows comes after bar 2 and lifts bar 3.
void TstSheetWindow::whiteDiscRaisesTheSecondHalfBar() {
    QFETCH(int, quadrant);
    const QList<Fixture> rows = rowsOf(u'A');
    const int home = firstSecondHalfRow(rows);
    // The away rows start at 19, so their first second-half row is searched from there.
    int away = 19;
    while (rows[away].day <= 19) ++away;
    QByteArray stored;
    if (quadrant == 0) stored = record(rows[0], QStringLiteral("||2|||"));
    if (quadrant == 2) stored = record(rows[home], QStringLiteral("||2|||"));
    TestProgram p;
    Main& m = started(p, results(stored));
    openOn(m, m.saison.NomEQU[0]);

    // Second-half rows drop by 1000 while `NmP` stays put. If that row were 10, `NmP` would be at
    // 4905, the name at 5905, bar 2 at 5555, or 5255 with a white disc, and its title 300 higher
    // still.
    QCOMPARE(m.clubsPanel.T1P(home).Top(), m.clubsPanel.NmP(home).Top() + 1000);
    QCOMPARE(m.clubsPanel.T1P(home - 1).Top(), m.clubsPanel.NmP(home - 1).Top());
    QCOMPARE(m.clubsPanel.Pic(2).Top(),
             m.clubsPanel.T1P(home).Top() - 350 - (quadrant == 0 ? 300 : 0));
    QCOMPARE(m.clubsPanel.Label29(2).Top(), m.clubsPanel.Pic(2).Top() - 300);
    QCOMPARE(m.clubsPanel.Pic(3).Top(),
             m.clubsPanel.T1P(away).Top() - 350 - (quadrant == 2 ? 300 : 0));
    QCOMPARE(m.clubsPanel.Label29(4).Top(), m.clubsPanel.Pic(3).Top() - 300);
    // These controls belong to the away column, so they take the home column's 2190 plus 5000.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&m.clubsPanel.Pic(1), &m.clubsPanel.Pic(3),
                                                &m.clubsPanel.Label29(3), &m.clubsPanel.Label29(4)})
        QCOMPARE(c->Left(), 7190);
}

// Counts the discs shown and derives the captions, widths and points from those counts, so the
// figures are checked against the rows on the same sheet.
void TstSheetWindow::wholeSeason() {
    TestProgram p;
    Main& m = started(p, testing::wholeSeasonResults());
    const QString club = m.saison.NomEQU[0], favourite = m.saison.NomEQU[1];
    m.EqPref = favourite;
    openOn(m, club);
    const QList<Fixture> rows = rowsOf(u'A');

    int yellow = 0, wins = 0, draws = 0, losses = 0, firstHalfHomeWins = 0;
    for (int i = 0; i < 38; ++i) {
        for (forms::TextBox* b : {&m.clubsPanel.T1P(i), &m.clubsPanel.T2P(i)}) {
            // The two marks are independent: bold follows the club shown, yellow the favourite.
            // Colours hold red in the low byte, so 0x00FFFF is yellow.
            QCOMPARE(b->Font().bold, b->Text() == club);
            QCOMPARE(b->BackColor() == 0x00FFFF, b->Text() == favourite);
            yellow += b->BackColor() == 0x00FFFF;
        }
        const int top = m.clubsPanel.NmP(i).Top() + (rows[i].day > 19 ? 1000 : 0);
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &m.clubsPanel.T1P(i), &m.clubsPanel.R1P(i), &m.clubsPanel.R2P(i),
                 &m.clubsPanel.T2P(i), &m.clubsPanel.InfoMP(i), &m.clubsPanel.ShaRes(i)})
            QCOMPARE(c->Top(), top);
        QVERIFY(m.clubsPanel.ShaRes(i).Visible());
        const uint colour = m.clubsPanel.ShaRes(i).FillColor();
        wins += colour == clubs::disc::Win;
        draws += colour == clubs::disc::Draw;
        losses += colour == clubs::disc::Loss;
        if (i < 19 && rows[i].day <= 19) firstHalfHomeWins += colour == clubs::disc::Win;
    }
    QCOMPARE(yellow, 2);  // the two meetings with the favourite
    // Every match is won, drawn or lost, which lets the season bar's widths below use 38 as their
    // divisor.
    QCOMPARE(wins + draws + losses, 38);
    QCOMPARE(m.clubsPanel.LabVic(4).Caption(), QStringLiteral("\nVictoires: %1").arg(wins));
    QCOMPARE(m.clubsPanel.LabNUL(4).Caption(), QStringLiteral("\nNuls: %1").arg(draws));
    QCOMPARE(m.clubsPanel.LabDEF(4).Caption(), QStringLiteral("\nDéfaites: %1").arg(losses));
    // The season bar is 8070 wide and shared in proportion: 19 wins would take 4035.
    QCOMPARE(m.clubsPanel.LabVic(4).Width(), qRound(8070.0 * wins / 38));
    // The next segment starts 15 before the end of the previous one, so the two overlap slightly.
    QCOMPARE(m.clubsPanel.LabNUL(4).Left(), m.clubsPanel.LabVic(4).Width() - 15);
    QCOMPARE(m.clubsPanel.LabVic(0).Caption(), QStringLiteral("\n%1").arg(firstHalfHomeWins));
    QCOMPARE(m.clubsPanel.Label29(7).Caption(), QStringLiteral("Points: %1").arg(3 * wins + draws));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+,\\d\\d? par match\\.$"))
                .match(m.clubsPanel.Label29(11).Caption())
                .hasMatch());

    // On the favourite's own sheet no name is yellow.
    openOn(m, favourite);
    for (int i = 0; i < 38; ++i)
        for (forms::TextBox* b : {&m.clubsPanel.T1P(i), &m.clubsPanel.T2P(i)})
            QCOMPARE(b->BackColor(), 0xFFFFFFu);
}

void TstSheetWindow::seasonCutAfterADay() {
    // Match days 1 to 10 played: each bar counts the unplayed fixtures of its
    // quadrant, which leave its right end empty; the season bar does not.
    QByteArray cut;
    // The first two characters of a record are its match day. A line without a number there reads
    // as 0 and is kept too, which does no harm for an empty last line.
    for (const QByteArray& line : testing::wholeSeasonResults().split('\n'))
        if (line.startsWith('[') || line.left(2).toInt() <= 10) cut += line + '\n';
    TestProgram p;
    Main& m = started(p, cut);
    openOn(m, m.saison.NomEQU[0]);
    const QList<Fixture> rows = rowsOf(u'A');

    struct Counts {
        int W = 0, D = 0, L = 0, U = 0;
    };
    std::array<Counts, 5> q;  // the four quadrants, then the season's played matches
    for (int i = 0; i < 38; ++i) {
        // Adds 2 for the second half and 1 for the away side: row 22 on day 25 goes to 2 + 1 = 3.
        Counts& c = q[size_t((rows[i].day > 19 ? 2 : 0) + (i >= 19 ? 1 : 0))];
        const uint colour = m.clubsPanel.ShaRes(i).FillColor();
        if (!m.clubsPanel.ShaRes(i).Visible()) ++c.U;
        // A played match counts in its quadrant and in the season, but an unplayed one was added
        // to the quadrant alone, so `q[4].U` stays 0 and the season bar is filled to its end.
        for (Counts* k : {&c, &q[4]}) {
            k->W += colour == clubs::disc::Win;
            k->D += colour == clubs::disc::Draw;
            k->L += colour == clubs::disc::Loss;
        }
    }
    // Makes sure the first quadrant mixes played and unplayed matches; otherwise the widths below
    // wouldn't test the empty right end.
    QVERIFY(q[0].U > 0 && q[0].W + q[0].D + q[0].L > 0);
    for (int n = 0; n < 5; ++n) {
        const Counts& c = q[size_t(n)];
        // `total` is a double so that the shares aren't cut to whole numbers. With 3 wins, 1 draw,
        // 1 loss and 4 unplayed matches, the wins take 3/9 of the bar.
        const double total = c.W + c.D + c.L + c.U, width = m.clubsPanel.Pic(n).Width();
        if (total == 0) continue;
        const struct {
            forms::Label& segment;
            int count;
        } segments[] = {{m.clubsPanel.LabVic(n), c.W},
                        {m.clubsPanel.LabNUL(n), c.D},
                        {m.clubsPanel.LabDEF(n), c.L}};
        for (const auto& g : segments) {
            // A count of zero hides its segment, and the width of a hidden one isn't checked.
            QCOMPARE(g.segment.Visible(), g.count > 0);
            if (g.count > 0) QCOMPARE(g.segment.Width(), qRound(width * g.count / total));
        }
    }
}

// Pointing at a name marks every box with that name and unmarks the rest, including the favourite
// marked when the sheet opened.
void TstSheetWindow::hover() {
    TestProgram p;
    Main& m = started(p);
    const QString club = m.saison.NomEQU[0];
    m.EqPref = m.saison.NomEQU[1];
    openOn(m, club);
    // Returns how many boxes are yellow, or -1 as soon as one is yellow under another name or
    // plain under this one. A positive count therefore means the marking is exact.
    const auto marked = [&m](const QString& name) {
        int n = 0;
        for (int i = 0; i < 38; ++i) {
            for (forms::TextBox* b : {&m.clubsPanel.T1P(i), &m.clubsPanel.T2P(i)}) {
                const bool yellow = b->BackColor() == 0x00FFFF;
                if (yellow != (b->Text() == name)) return -1;
                n += yellow;
            }
        }
        return n;
    };
    QTest::mouseMove(&m.clubsPanel.T1P(0), QPoint(5, 5));
    // The club shown is in each of its 38 matches once, while an opponent is met twice, home and
    // away.
    QCOMPARE(marked(club), 38);
    const QString opponent = m.clubsPanel.T2P(0).Text();
    QTest::mouseMove(&m.clubsPanel.T2P(0), QPoint(5, 5));
    QCOMPARE(marked(opponent), 2);
    // Row 19 is an away match, so the right-hand name is the club itself. Calling the handler
    // directly shows that the right-hand boxes mark by their text and not by their side.
    clubs::T2P_MouseMove(m, 19);
    QCOMPARE(marked(club), 38);
}

// Supplies `main` with the application object the widgets need. The class is declared in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(TstSheetWindow)
#include "tst_sheet_window.moc"
