// The mouse on the standings grid of the real window: a click on a club name
// chooses the entry grid's club or, under the lock, picks a second one out; a
// hover shows the club in the summary box; the tracking aid frames the row
// and the column; the rank number and the arrow open the club sheet.
#include <QtTest>

#include "app/Constants.h"
#include "app/Season.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "entry/Journee.h"
#include "panel/Dispatcher.h"
#include "panel/Panels.h"
#include "standings/Classement.h"
#include "standings/RowInteraction.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::rowOf;
using testing::TestProgram;

namespace {

constexpr forms::Bgr White = 0xFFFFFF;
// The colour of the chosen club's name in the standings. It is also what the promotion places get
// once a result counts, so after a result it does not by itself tell which row was clicked.
constexpr forms::Bgr Selected = 0x80FF80;
constexpr forms::Bgr SecondClub = 0x80FFFF;
constexpr forms::Bgr Relegation = 0x8080FF;
// Row n starts at 3525 + 250 * n and is 285 high, so neighbouring rows overlap by 35. The expected
// places of the row lines are worked out from this.
constexpr int RowTop = 3525;  // row 0 of the main table
// The Left of all four column bars when a cell is hovered with the tracking aid off.
constexpr int Parked = -10000;

// Match day 1 of the shipped season: R at home to A, B at home to P.
const QByteArray DayOne = "[Resultats]\r\n0100=B|||3|0|||P\r\n";

// With no position given, QTest clicks the centre of the widget.
void click(forms::TextBox& box) { QTest::mouseClick(&box, Qt::LeftButton); }
// Onto the middle: the aid's bars and lines lie over the edges of the cells.
void moveOnto(QWidget* w) { QTest::mouseMove(w, w->rect().center()); }

// The entry-grid name boxes picked out as a second club.
QStringList pickedOut(const Main& m) {
    // Names come out row by row, the left box before the right one. A club that is picked out in
    // two matches is listed twice, so the size counts matches and not clubs.
    QStringList out;
    for (int i = 0; i < 38; ++i)
        for (const forms::TextBox* name : {&m.entryUi.T1(i), &m.entryUi.T2(i)})
            if (name->BackColor() == SecondClub) out << name->Text();
    return out;
}

}  // namespace

// Each test starts its own program through startStill, acts on the real widgets with mouse events
// and then reads the state of the controls. QtTest calls a function ending in _data first and runs
// its partner once for each row added there.
class TstStandingsRows : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void clickChoosesTheClub_data();
    void clickChoosesTheClub();
    void titleHoldsTheRowPosition_data();
    void titleHoldsTheRowPosition();
    void lockPicksOutASecondClub();
    void lockOnAClubAbsentFromTheGrid();
    void hover_data();
    void hover();
    void hoverEndsTheStrip();
    void trackingFramesAColumn_data();
    void trackingFramesAColumn();
    void trackingOffParksTheBars();
    void backgroundHidesTheBarsUntilTheNextHover();
    void clubSheetThroughEquipes_data();
    void clubSheetThroughEquipes();
    void logoShowsTheSorter();
};

// Row 7 is taken both without and with a result because the expected colours differ. Row 18 with a
// result is the case where the clicked row and a zone claim the same name box.
void TstStandingsRows::clickChoosesTheClub_data() {
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<int>("row");
    QTest::newRow("no result: only the row picked out") << QByteArray("[Resultats]\r\n") << 7;
    QTest::newRow("no result, first row") << QByteArray("[Resultats]\r\n") << 0;
    QTest::newRow("a result: the zones come back") << DayOne << 7;
    QTest::newRow("a result, a relegation row") << DayOne << 18;
}

void TstStandingsRows::clickChoosesTheClub() {
    QFETCH(QByteArray, results);
    QFETCH(int, row);
    TestProgram p;
    Main& m = p.startStill(results);
    // DayOne gives B a win, so the leader no longer has 0 points. The comparison with the data row
    // makes sure that the results were really read before any colour is judged.
    const bool counted = m.standingsPanel.TPTS(0).Text() != u"0";
    QCOMPARE(counted, results != "[Resultats]\r\n");
    // The three frames are opened first so that finding them hidden afterwards proves that the
    // click closed them.
    m.panelUi.Frame5->SetVisible(true);
    m.standingsUi.Frame8->SetVisible(true);
    m.standingsPanel.Frame11->SetVisible(true);
    QVERIFY(!m.standingsUi.Check2->Visible());
    const QString club = m.standingsUi.Tclass(row).Text();

    click(m.standingsUi.Tclass(row));

    QVERIFY(!m.panelUi.Frame5->Visible());
    QVERIFY(!m.standingsUi.Frame8->Visible());
    QVERIFY(!m.standingsPanel.Frame11->Visible());
    // The clicked name is handed on in this button's Tag; a click under the lock and the opening
    // of the club sheet leave it there too.
    QCOMPARE(m.panelUi.BtN(33).Tag, club);
    QVERIFY(m.standingsUi.Check2->Visible());
    // The entry grid shows the club's matches.
    QCOMPARE(m.entryUi.Label1->Tag, QString());
    // A club plays 38 matches, at home or away, so its name must stand on one side of the first
    // row and of the last. Finding it on both ends shows that the whole grid was filled for that
    // club.
    QVERIFY(m.entryUi.T1(0).Text() == club || m.entryUi.T2(0).Text() == club);
    QVERIFY(m.entryUi.T1(37).Text() == club || m.entryUi.T2(37).Text() == club);

    for (int i = 0; i < 20; ++i) {
        // The later tests win over the earlier ones. Clicking row 18 with a result first gives
        // Selected, then Relegation because 18 >= 16, so the zone hides the choice. Clicking row 7
        // without a result leaves row 7 Selected and the other nineteen White.
        forms::Bgr expected = i == row ? Selected : White;
        if (counted && (i <= 1)) expected = Selected;  // the promotion places
        if (counted && i >= 16) expected = Relegation;
        QCOMPARE(m.standingsUi.Tclass(i).BackColor(), expected);
    }
    // Shown again, the lock stays shown.
    click(m.standingsUi.Tclass(3));
    QVERIFY(m.standingsUi.Check2->Visible());
}

void TstStandingsRows::titleHoldsTheRowPosition_data() {
    // The title must follow the place of the row in whatever order the table has at that moment,
    // so the views sort it differently. The four results name seven clubs and leave the other
    // thirteen level, which is where shared rank numbers come from.
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("row");
    QTest::newRow("season, tied rows") << "season" << 11;
    QTest::newRow("ranked by goals for") << "ranking" << 0;
    QTest::newRow("ranked by goals for, lower down") << "ranking" << 14;
    QTest::newRow("an earlier match day") << "day" << 5;
}

void TstStandingsRows::titleHoldsTheRowPosition() {
    QFETCH(QString, view);
    QFETCH(int, row);
    TestProgram p;
    Main& m = p.startStill(
        "[Resultats]\r\n0100=B|||3|0|||P\r\n0101=C|||2|2|||T\r\n"
        "0200=P|||1|4|||A\r\n0201=E|||0|1|||R\r\n");
    // The ranking is reached through its button, as a user would, and a caption in Label12
    // confirms that it is shown. The day view calls the computation directly. The season view
    // needs no step, as the table starts that way.
    if (view == u"ranking") {
        m.standingsUi.Frame8->SetVisible(true);
        QTest::mouseClick(&m.panelUi.BtN(3), Qt::LeftButton);  // "Meilleure Attaque"
        QCOMPARE(m.standingsPanel.Label12->Caption().isEmpty(), false);
    } else if (view == u"day") {
        int day = 1;
        standings::CalculClassement(m, day, false);
    }
    // The name is read after the view has been set up, since the same row can hold another club in
    // each order. For row 11 the title must end in N°12.
    const QString club = m.standingsUi.Tclass(row).Text();
    click(m.standingsUi.Tclass(row));
    // The row's position, not the rank number that tied rows share.
    QCOMPARE(m.entryUi.Label1->Caption(),
             app::TitreSaison + u' ' + club + QStringLiteral(" N°") + QString::number(row + 1));
}

void TstStandingsRows::lockPicksOutASecondClub() {
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    const app::Season& s = m.saison;
    // NomEQU is indexed by the club's letter in the results file, counted from A: R is 17 and K is
    // 10.
    const QString a = s.NomEQU[0], r = s.NomEQU[size_t('R' - 'A')], k = s.NomEQU[10];
    click(m.standingsUi.Tclass(rowOf(m, a)));
    // Kept to prove that later clicks under the lock leave the grid on A's matches.
    const QString title = m.entryUi.Label1->Caption();
    // The lock is hidden until a club has been chosen, so the click on A has to come before this
    // one.
    QTest::mouseClick(m.standingsUi.Check2, Qt::LeftButton);
    QCOMPARE(m.standingsUi.Check2->Value(), 1);

    click(m.standingsUi.Tclass(rowOf(m, r)));
    // The grid keeps A's matches: R is picked out on both of theirs.
    QCOMPARE(m.entryUi.Label1->Caption(), title);
    QCOMPARE(m.entryUi.T2(0).Text(), a);
    QCOMPARE(m.entryUi.T1(0).Text(), r);
    // Two clubs meet twice in a season, once on each ground, so R's name is coloured in two of A's
    // 38 matches.
    QCOMPARE(pickedOut(m), (QStringList{r, r}));
    QCOMPARE(m.standingsUi.Tclass(rowOf(m, r)).BackColor(), SecondClub);
    QCOMPARE(m.standingsUi.Tclass(rowOf(m, a)).BackColor(), Selected);
    QCOMPARE(m.panelUi.BtN(33).Tag, r);

    // A new second club replaces it in the grid; both names stay picked out.
    click(m.standingsUi.Tclass(rowOf(m, k)));
    // The two places differ: the entry grid drops R when K is picked out, while in the standings
    // column R and K both keep the second colour until the lock is taken off.
    QCOMPARE(pickedOut(m), (QStringList{k, k}));
    QCOMPARE(m.standingsUi.Tclass(rowOf(m, r)).BackColor(), SecondClub);
    QCOMPARE(m.standingsUi.Tclass(rowOf(m, k)).BackColor(), SecondClub);

    // The club shown itself: every row of the grid holds it.
    click(m.standingsUi.Tclass(rowOf(m, a)));
    // Of the 76 name boxes, A fills one in each of the 38 rows, so exactly half are coloured.
    QCOMPARE(pickedOut(m).size(), 38);

    // Without the lock the column is repainted.
    QTest::mouseClick(m.standingsUi.Check2, Qt::LeftButton);
    // Now the click chooses K as the grid's own club: nothing is left in the second colour, and K
    // is the one name marked in the column.
    click(m.standingsUi.Tclass(rowOf(m, k)));
    QVERIFY(pickedOut(m).isEmpty());
    for (int i = 0; i < 20; ++i)
        QCOMPARE(m.standingsUi.Tclass(i).BackColor(),
                 m.standingsUi.Tclass(i).Text() == k ? Selected : White);
}

// Uses a small season with the grid on one match day instead of on one club, so a club in the
// standings may have no match on show.
void TstStandingsRows::lockOnAClubAbsentFromTheGrid() {
    TestProgram p;
    p.writeFile(QStringLiteral("2024.txt"), testing::smallSeason());
    p.clock.set(QDateTime(QDate(2024, 3, 2), QTime(12, 0)));  // match day 1 is shown
    Main& m = p.startStill("[Resultats]\r\n");
    // The Tag holds the match day while a day is shown; it is empty while the grid shows a club's
    // matches.
    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("1"));
    QCOMPARE(m.entryUi.T1(1).Text(), QStringLiteral("Charlie"));
    // Set directly, because no club has been chosen yet and the lock is therefore not there to be
    // clicked.
    m.standingsUi.Check2->SetValue(1);
    click(m.standingsUi.Tclass(rowOf(m, QStringLiteral("Charlie"))));
    // A single match day holds one match of Charlie's, hence one name here and not two as in a
    // club's season.
    QCOMPARE(pickedOut(m), QStringList{QStringLiteral("Charlie")});

    // Kilo plays no match shown: only its name is coloured.
    click(m.standingsUi.Tclass(rowOf(m, QStringLiteral("Kilo"))));
    // Charlie's colour must go even though Kilo has no box to take it over, so clearing the old
    // pick cannot depend on finding the new one.
    QVERIFY(pickedOut(m).isEmpty());
    QCOMPARE(m.standingsUi.Tclass(rowOf(m, QStringLiteral("Kilo"))).BackColor(), SecondClub);
    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("1"));
    QVERIFY(m.standingsUi.Frame7->Visible());
}

void TstStandingsRows::hover_data() {
    QTest::addColumn<QString>("on");  // "name", "rank" or "arrow"
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("aid");
    QTest::addColumn<bool>("alreadyShown");
    // Whether the row lines are expected to move. They stay put in three cases: the aid is off,
    // the club is already in the summary box, or the row is the first, which has no row above it
    // for the upper line.
    QTest::addColumn<bool>("linesMove");
    QTest::newRow("name, aid on") << "name" << 6 << true << false << true;
    QTest::newRow("rank number, aid on") << "rank" << 12 << true << false << true;
    QTest::newRow("arrow, aid on") << "arrow" << 19 << true << false << true;
    QTest::newRow("name, aid off") << "name" << 6 << false << false << false;
    QTest::newRow("first row, aid on") << "name" << 0 << true << false << false;
    QTest::newRow("club already shown") << "name" << 6 << true << true << false;
}

void TstStandingsRows::hover() {
    QFETCH(QString, on);
    QFETCH(int, row);
    QFETCH(bool, aid);
    QFETCH(bool, alreadyShown);
    QFETCH(bool, linesMove);
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    m.panelUi.Check6->SetValue(aid ? 1 : 0);
    const QString club = m.standingsUi.Tclass(row).Text();
    // The box must start on another club, otherwise the hover would count as already shown. Row
    // 1's name serves for that, and row 2's if row 1 is itself the hovered one.
    m.clubsUi.Label11(5).SetCaption(alreadyShown ? club
                                                 : m.standingsUi.Tclass(row == 1 ? 2 : 1).Text());
    // A marker that a redraw of the summary box overwrites; if it survives, nothing was redrawn.
    m.clubsUi.Label11(2).SetCaption(QStringLiteral("?"));
    // Both lines start at a place no row can give, so a line that was left alone can be told from
    // one that was moved.
    m.standingsUi.LinHor(0).SetTop(-1000);
    m.standingsUi.LinHor(1).SetTop(-1000);

    // The three kinds of target have different types, so each is cast to QWidget to give the
    // conditional one common type.
    QWidget* target = on == u"name"   ? static_cast<QWidget*>(&m.standingsUi.Tclass(row))
                      : on == u"rank" ? static_cast<QWidget*>(&m.standingsUi.LabClass(row))
                                      : static_cast<QWidget*>(&m.standingsUi.ImEvol(row));
    moveOnto(target);

    QCOMPARE(m.clubsUi.Label11(5).Caption(), club);
    // Nothing is redrawn for the club already shown.
    QCOMPARE(m.clubsUi.Label11(2).Caption() == u"?", alreadyShown);
    if (linesMove) {
        // 20 twips above the bottom of the row above, and of the row.
        QCOMPARE(m.standingsUi.LinHor(0).Top(), RowTop + 250 * (row - 1) + 285 - 20);
        // For row 6 the upper line is at 3525 + 1250 + 265 = 5040 and the lower at 3525 + 1500 +
        // 265 = 5290. For the last row, 19, they are at 8290 and 8540.
        QCOMPARE(m.standingsUi.LinHor(1).Top(), RowTop + 250 * row + 285 - 20);
    } else {
        QCOMPARE(m.standingsUi.LinHor(0).Top(), -1000);
        QCOMPARE(m.standingsUi.LinHor(1).Top(), -1000);
    }
}

// The timer's handler is called by hand, so the test does not wait for real ticks. The hover
// itself moves the strip out of sight; the timer is checked after one more tick, which must find
// the strip ended and switch the timer off.
void TstStandingsRows::hoverEndsTheStrip() {
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    clubs::AfficheBlasons(m);
    clubs::Timer2_Timer(m);
    // Even over the club the box shows already.
    m.clubsUi.Label11(5).SetCaption(m.standingsUi.Tclass(4).Text());
    moveOnto(&m.standingsUi.Tclass(4));
    QCOMPARE(m.clubsPanel.Frame9->Left(), -30000);
    clubs::Timer2_Timer(m);
    QVERIFY(!m.clubsPanel.Timer2->Enabled());
}

void TstStandingsRows::trackingFramesAColumn_data() {
    QTest::addColumn<QString>("column");
    // 1 stands for the main table, framed by bars 2 and 3, and 0 for the other table, framed by
    // bars 0 and 1.
    QTest::addColumn<int>("table");
    for (const char* c : {"TPTS", "TDelta", "TBP", "TBC", "MJ", "FP"}) QTest::newRow(c) << c << 1;
    for (const char* c :
         {"TBPD", "TBPE", "TBCD", "TBCE", "TPD", "TPE", "TMD", "TME", "TMpD", "TMpE", "TMN"})
        QTest::newRow(c) << c << 0;
}

void TstStandingsRows::trackingFramesAColumn() {
    QFETCH(QString, column);
    QFETCH(int, table);
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    m.panelUi.Check6->SetValue(1);
    // Turns the column name of the data row into its cells. A column added to the data needs an
    // entry here too, or at() throws.
    const std::map<QString, forms::ControlArray<forms::TextBox>*> arrays{
        {"TPTS", &m.standingsPanel.TPTS}, {"TDelta", &m.standingsPanel.TDelta},
        {"TBP", &m.standingsPanel.TBP},   {"TBC", &m.standingsPanel.TBC},
        {"MJ", &m.standingsPanel.MJ},     {"FP", &m.standingsPanel.FP},
        {"TBPD", &m.standingsPanel.TBPD}, {"TBPE", &m.standingsPanel.TBPE},
        {"TBCD", &m.standingsPanel.TBCD}, {"TBCE", &m.standingsPanel.TBCE},
        {"TPD", &m.standingsPanel.TPD},   {"TPE", &m.standingsPanel.TPE},
        {"TMD", &m.standingsPanel.TMD},   {"TME", &m.standingsPanel.TME},
        {"TMpD", &m.standingsPanel.TMpD}, {"TMpE", &m.standingsPanel.TMpE},
        {"TMN", &m.standingsPanel.TMN}};
    forms::ControlArray<forms::TextBox>& cells = *arrays.at(column);
    // The other table framed first.
    moveOnto(table == 1 ? &m.standingsPanel.TMN(2) : &m.standingsPanel.TPTS(2));
    const int row = 9;
    forms::TextBox& cell = cells(row);
    moveOnto(&cell);

    // Bars are used in pairs, the left edge first. Hovering the other table beforehand makes its
    // pair visible, so the check that it is hidden afterwards means something.
    const int first = table == 1 ? 2 : 0, other = table == 1 ? 0 : 2;
    QCOMPARE(m.standingsPanel.FraLIM(first).Left(), cell.Left());
    // The right bar starts 15 inside the cell's right edge, so it lies over the cell and not over
    // the next column.
    QCOMPARE(m.standingsPanel.FraLIM(first + 1).Left(), cell.Left() + cell.Width() - 15);
    QVERIFY(m.standingsPanel.FraLIM(first).Visible() &&
            m.standingsPanel.FraLIM(first + 1).Visible());
    QVERIFY(!m.standingsPanel.FraLIM(other).Visible() &&
            !m.standingsPanel.FraLIM(other + 1).Visible());
    // Left is measured within the parent, so equal numbers would frame the column only if bar and
    // cell share the same parent.
    QCOMPARE(m.standingsPanel.FraLIM(first).widget()->parentWidget(),
             cell.widget()->parentWidget());
    // The program remembers the framed column by its name. The tests below return to the same
    // column after the bars were parked or hidden, where that memory alone is not enough to leave
    // them as they are.
    QCOMPARE(m.OldOB, column);
    // The cell acts as its row's club name.
    QCOMPARE(m.clubsUi.Label11(5).Caption(), m.standingsUi.Tclass(row).Text());
    QCOMPARE(m.standingsUi.LinHor(1).Top(), RowTop + 250 * row + 285 - 20);

    // Down the same column the bars stay; the row lines follow.
    moveOnto(&cells(13));
    QCOMPARE(m.standingsPanel.FraLIM(first).Left(), cell.Left());
    // Row 13 gives 3525 + 3250 + 265 = 7040, against 6040 for row 9.
    QCOMPARE(m.standingsUi.LinHor(1).Top(), RowTop + 250 * 13 + 285 - 20);
}

// With the aid off, a table cell no longer acts for its row: neither the summary box nor the lines
// change. This differs from a club name, whose hover still fills the summary box without the aid.
void TstStandingsRows::trackingOffParksTheBars() {
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    m.panelUi.Check6->SetValue(1);
    moveOnto(&m.standingsPanel.TBP(4));
    QVERIFY(m.standingsPanel.FraLIM(2).Visible());
    const QString shown = m.clubsUi.Label11(5).Caption();
    const int line = m.standingsUi.LinHor(1).Top();

    m.panelUi.Check6->SetValue(0);
    // Clearing the check box is not expected to park anything by itself; the bars are looked at
    // after the next hover. A cell of the other table is used, and still both pairs must be
    // parked.
    moveOnto(&m.standingsPanel.TMD(11));
    for (int k = 0; k <= 3; ++k) QCOMPARE(m.standingsPanel.FraLIM(k).Left(), Parked);
    QCOMPARE(m.clubsUi.Label11(5).Caption(), shown);
    QCOMPARE(m.standingsUi.LinHor(1).Top(), line);

    // Back on: the same column is framed again, parked bars are not in place.
    m.panelUi.Check6->SetValue(1);
    moveOnto(&m.standingsPanel.TBP(4));
    QCOMPARE(m.standingsPanel.FraLIM(2).Left(), m.standingsPanel.TBP(4).Left());
    QCOMPARE(m.standingsPanel.FraLIM(3).Left(),
             m.standingsPanel.TBP(4).Left() + m.standingsPanel.TBP(4).Width() - 15);
}

void TstStandingsRows::backgroundHidesTheBarsUntilTheNextHover() {
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    m.panelUi.Check6->SetValue(1);
    moveOnto(&m.standingsPanel.TPD(3));
    QVERIFY(m.standingsPanel.FraLIM(0).Visible() && m.standingsPanel.FraLIM(1).Visible());
    // Here the bars are hidden, not parked, so coming back to the same column has to make them
    // visible again as well as place them.
    QTest::mouseMove(&m, QPoint(5, 5));  // the window's background
    for (int k = 0; k <= 3; ++k) QVERIFY(!m.standingsPanel.FraLIM(k).Visible());
    moveOnto(&m.standingsPanel.TPD(3));
    QVERIFY(m.standingsPanel.FraLIM(0).Visible() && m.standingsPanel.FraLIM(1).Visible());
    QCOMPARE(m.standingsPanel.FraLIM(0).Left(), m.standingsPanel.TPD(3).Left());
}

void TstStandingsRows::clubSheetThroughEquipes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("rank number clicked") << "rank";
    QTest::newRow("arrow pressed, left button") << "arrow";
    QTest::newRow("arrow pressed, right button") << "arrow right";
}

// Opening the sheet must first clear what lies over the window. All of it is therefore put on show
// beforehand: the logo strip, three frames, the two row lines and two labels.
void TstStandingsRows::clubSheetThroughEquipes() {
    QFETCH(QString, how);
    TestProgram p;
    Main& m = p.startStill("[Texte]\r\nTexte=Nouvelles\r\n[Resultats]\r\n");
    clubs::AfficheBlasons(m);
    m.panelUi.Frame5->SetVisible(true);
    m.panels.FraCon->SetVisible(true);
    m.panels.FraAP->SetVisible(true);
    m.standingsUi.LinHor(0).SetTop(500);
    m.standingsUi.LinHor(1).SetTop(750);
    m.standingsPanel.Label10(1).SetVisible(true);
    // Element 2 is created at run time, so it must be gone altogether afterwards, while element 1
    // is merely hidden.
    m.standingsPanel.Label10.Load(2).SetVisible(true);
    const int row = 8;
    // The rank number answers to a full click. The arrow answers to the press, with either button,
    // so no release is sent.
    if (how == u"rank")
        QTest::mouseClick(&m.standingsUi.LabClass(row), Qt::LeftButton);
    else
        QTest::mousePress(&m.standingsUi.ImEvol(row),
                          how.endsWith(u"right") ? Qt::RightButton : Qt::LeftButton, {},
                          QPoint(2, 2));

    QCOMPARE(m.panelUi.BtN(33).Tag, m.standingsUi.Tclass(row).Text());
    // The common steps of every command.
    QVERIFY(!m.panelUi.Frame5->Visible());
    QCOMPARE(m.clubsPanel.Frame9->Left(), -30000);
    QVERIFY(!m.panels.FraCon->Visible());
    // The same out-of-the-way place the hover test uses, so a line left at 500 or 750 would be
    // noticed.
    QCOMPARE(m.standingsUi.LinHor(0).Top(), -1000);
    QCOMPARE(m.standingsUi.LinHor(1).Top(), -1000);
    QVERIFY(!m.panels.FraAP->Visible());
    QVERIFY(!m.standingsPanel.Label10(1).Visible());
    QVERIFY(!m.standingsPanel.Label10.exists(2));
}

// Checks that the list the standings are sorted in can be brought up with the logo, agrees with
// the table row by row, and follows a new computation while it is open.
void TstStandingsRows::logoShowsTheSorter() {
    TestProgram p;
    Main& m = p.startStill(DayOne);
    QVERIFY(!m.standingsPanel.List2->Visible());
    QTest::mouseClick(m.clubsUi.Image2, Qt::LeftButton);
    QVERIFY(m.standingsPanel.List2->Visible());
    QCOMPARE(m.standingsPanel.List2->Left(), 13860);
    QCOMPARE(m.standingsPanel.List2->Top(), 10485);
    QCOMPARE(m.standingsPanel.List2->Width(), 3510);
    QCOMPARE(m.standingsPanel.List2->Height(), 4155);

    // The last computation's final order: row i at place 19 - i.
    auto check = [&m] {
        QCOMPARE(m.standingsPanel.List2->ListCount(), 20);
        for (int i = 0; i < 20; ++i) {
            // The list runs from last to first: the leader, row 0, is at place 19 and row 19 is at
            // place 0. Each entry has 19 fields split by bars, with the name in field 1 and the
            // points in field 2.
            const QStringList f = m.standingsPanel.List2->List(19 - i).split(u'|');
            QCOMPARE(f.size(), 19);
            QCOMPARE(f[1], m.standingsUi.Tclass(i).Text());
            QCOMPARE(f[2], m.standingsPanel.TPTS(i).Text());
        }
    };
    check();
    // After DayOne, B with its 3-0 win leads, and B is index 1.
    QCOMPARE(m.standingsPanel.List2->List(19).split(u'|')[1], m.saison.NomEQU[1]);
    int day = 0;
    // The result has to be in the file before the standings are computed again. C's 9-0 win equals
    // B's in points but has the better goal difference, +9 against +3, so the top of the list
    // changes to index 2.
    m.ini.EcrireIni(app::FichierResultats, QStringLiteral("Resultats"), QStringLiteral("0101"),
                    QStringLiteral("C|||9|0|||T"));
    standings::CalculClassement(m, day, false);
    // No second click on the logo comes in between, so the computation itself must have refilled
    // the open list.
    check();
    QCOMPARE(m.standingsPanel.List2->List(19).split(u'|')[1], m.saison.NomEQU[2]);
    QVERIFY(m.standingsPanel.List2->Visible());
}

QTEST_MAIN(TstStandingsRows)
#include "tst_standings_rows.moc"
