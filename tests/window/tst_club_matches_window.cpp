// A club's season in the entry grid on the real window: a click on a name of
// the standings grid fills the 38 rows, which save as a match day's do.
#include <QtTest>

#include "app/Constants.h"
#include "app/Season.h"
#include "entry/ClubMatches.h"
#include "entry/EntryPanel.h"
#include "entry/Journee.h"
#include "forms/Runtime.h"
#include "standings/RowInteraction.h"
#include "state/EntryControls.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"
#include "support/TestProgram.h"

using testing::rowOf;
using testing::TestProgram;

namespace {

constexpr forms::Bgr Black = 0x000000;
constexpr forms::Bgr White = 0xFFFFFF;
constexpr forms::Bgr Red = 0x0000FF;
constexpr forms::Bgr LightGreen = 0x80FF80;
constexpr forms::Bgr Yellow = 0x00FFFF;

// Loaded on the first call and shared read-only by the helpers and tests below, so that expected
// names, fixtures and dates come from the shipped season file.
const app::Season& season() {
    static const app::Season s = [] {
        app::Season x;
        app::ChargeSaison(x, testing::shippedSeasonPath());
        return x;
    }();
    return s;
}

// The letter is an index into NomEQU counted from A, so R gives 17. It must be a club's letter, as
// the index is used directly.
QString nameOf(char letter) { return season().NomEQU[size_t(letter - 'A')]; }

// The club's fixture of match day J: its key, home and away letters.
struct Fixture {
    QString key;
    char home, away;
};
// An entry of MatchCAL has the match day in characters 0 and 1, the rest of the key in 3 and 4,
// and the home and away letters in 6 and 7. The first entry with the club on that day wins;
// without one the key is empty and both letters are null.
Fixture fixtureOn(char club, int J) {
    for (const QString& e : season().MatchCAL)
        if (e.contains(QLatin1Char(club)) && e.left(2).toInt() == J)
            return {e.left(2) + e.mid(3, 2), e[6].toLatin1(), e[7].toLatin1()};
    return {};
}

// fields are the record's six middle values with their five bars, set between the two letters:
// ||2|1|| for X at home to A gives X|||2|1|||A. Fewer bars would shift the away letter to another
// field.
QByteArray line(const Fixture& f, const QString& fields) {
    return (f.key + u'=' + QLatin1Char(f.home) + u'|' + fields + u'|' + QLatin1Char(f.away) +
            QStringLiteral("\r\n"))
        .toLatin1();
}

// The club's row depends on the standings, so it is looked up at each click; the club has to be on
// show, as rowOf gives -1 otherwise.
void clickName(Main& m, const QString& club) {
    QTest::mouseClick(&m.standingsUi.Tclass(rowOf(m, club)), Qt::LeftButton);
}

}  // namespace

// Every test writes its results file and starts through startStill, clicks a club's name, then
// reads the grid, where row i stands for match day i + 1. Functions ending in _data supply the
// cases for the test of the same name, which runs afresh, with a new window, for each.
class TstClubMatchesWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void clubModeAndRows();
    void homeAndAwayOnDayOne_data();
    void homeAndAwayOnDayOne();
    void storedRecords_data();
    void storedRecords();
    void overdueDate_data();
    void overdueDate();
    void favourite_data();
    void favourite();
    void rowsThatShowedScoresTurnPlain();
    void validerHiddenAfterDisplay();
    void savingInClubMode();
    void matchDayAfterClubMode();
};

void TstClubMatchesWindow::clubModeAndRows() {
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n" + line(fixtureOn('A', 3), "||2|1||"));
    entry::AfficheJournee(m, 3);
    // These controls are made visible or widened by hand, so that the checks after the click prove
    // a change and not a value that was there from the start.
    m.panelUi.FraDon->SetVisible(true);
    m.standingsUi.Frame12->SetVisible(true);
    m.standingsUi.LinHor(0).SetWidth(8975);
    m.standingsUi.LinHor(1).SetWidth(8975);
    m.entryUi.Label26->SetCaption(QStringLiteral("Buts dans la journée: 3"));
    QVERIFY(m.standingsUi.Frame7->Visible());
    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("3"));

    clickName(m, nameOf('A'));

    QVERIFY(!m.panelUi.FraDon->Visible());
    QVERIFY(!m.standingsUi.Frame7->Visible());
    QVERIFY(!m.standingsUi.Frame12->Visible());
    QCOMPARE(m.standingsUi.LinHor(0).Width(), 3645);
    QCOMPARE(m.standingsUi.LinHor(1).Width(), 3645);
    QCOMPARE(m.entryUi.Label26->Caption(), QString());
    QCOMPARE(m.entryUi.Label1->Tag, QString());
    QCOMPARE(forms::screenPointer(), forms::Pointer::Default);

    // The scratch list: the club's 38 fixtures as MatchCAL holds them.
    QCOMPARE(m.entryPanel.List1->ListCount(), 38);
    for (int i = 0; i < 38; ++i) {
        const QString e = m.entryPanel.List1->List(i);
        QVERIFY(e.mid(6, 2).contains(u'A'));
        // The list has to be in match-day order, which the row numbers below rely on: row 2 is day
        // 3.
        QCOMPARE(e.left(2).toInt(), i + 1);
        // Each row holds its fixture, shown, with its key and letters.
        QCOMPARE(m.entryPanel.Nm(i).Text(), e.left(2) + e.mid(3, 2));
        QVERIFY(!m.entryPanel.Nm(i).Visible());
        QCOMPARE(m.entryUi.T1(i).Tag + m.entryUi.T2(i).Tag, e.mid(6, 2));
        QCOMPARE(m.entryUi.T1(i).Text(), season().NomDeLettre(m.entryUi.T1(i).Tag).value());
        QCOMPARE(m.entryUi.T2(i).Text(), season().NomDeLettre(m.entryUi.T2(i).Tag).value());
        for (auto* a : {&m.entryUi.T1, &m.entryPanel.R1, &m.entryUi.T2, &m.entryPanel.R2})
            QVERIFY((*a)(i).Visible());
        QVERIFY(m.entryPanel.InfoM(i).Visible());
        const int day = e.left(2).toInt();
        // DateJOU is indexed by the match day itself, from 1, while rows start at 0; in this
        // format mm is the month, as in 15 09 23 for day 5.
        QCOMPARE(m.entryPanel.InfoM(i).Caption(),
                 platform::formatDate(season().DateJOU[size_t(day)], QStringLiteral("dd mm yy")));
    }
    // Match day 3's stored score is on row 2.
    QCOMPARE(m.entryPanel.R1(2).Text(), QStringLiteral("2"));
    QCOMPARE(m.entryPanel.R2(2).Text(), QStringLiteral("1"));
}

void TstClubMatchesWindow::homeAndAwayOnDayOne_data() {
    QTest::addColumn<char>("club");
    QTest::addColumn<bool>("home");
    // Match day 1: R at home to A, B at home to P.
    QTest::newRow("away") << 'A' << false;
    QTest::newRow("at home") << 'B' << true;
    QTest::newRow("away, the other side") << 'P' << false;
}

void TstClubMatchesWindow::homeAndAwayOnDayOne() {
    QFETCH(char, club);
    QFETCH(bool, home);
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    clickName(m, nameOf(club));
    forms::TextBox& own = home ? m.entryUi.T1(0) : m.entryUi.T2(0);
    forms::TextBox& other = home ? m.entryUi.T2(0) : m.entryUi.T1(0);
    QCOMPARE(own.Text(), nameOf(club));
    QCOMPARE(own.BackColor(), LightGreen);
    QCOMPARE(other.BackColor(), White);
    // Every row has the club on one side, light green, the other white.
    for (int i = 0; i < 38; ++i) {
        const bool atHome = m.entryUi.T1(i).Text() == nameOf(club);
        // The two comparisons must differ: the club stands on exactly one side of each row, never
        // on both or neither.
        QVERIFY(atHome != (m.entryUi.T2(i).Text() == nameOf(club)));
        QCOMPARE(m.entryUi.T1(i).BackColor(), atHome ? LightGreen : White);
        QCOMPARE(m.entryUi.T2(i).BackColor(), atHome ? White : LightGreen);
    }
}

void TstClubMatchesWindow::storedRecords_data() {
    // Stored on A's match day 2; fields 1..6 of the record.
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("boxes");   // CR1, CJ1, R1, R2, CJ2, CR2 texts
    QTest::addColumn<QString>("cardsShown");  // of CR1, CJ1, CJ2, CR2: 1 shown
    // A shown CR1 pushes CJ1 right by 165, from 15 to 180, and a shown CR2 pushes CJ2 left by as
    // much, from 3270 to 3105. CR1 and CR2 themselves stay at 15 and 3270.
    QTest::addColumn<QList<int>>("lefts");    // CR1, CJ1, CJ2, CR2
    QTest::newRow("score and cards") << "1|2|3|0|1|" << QStringList{"1", "2", "3", "0", "1", ""}
                                     << "1110" << QList<int>{15, 180, 3270, 3270};
    QTest::newRow("dash scores show empty") << "||-|-||" << QStringList{"", "", "", "", "", ""}
                                            << "0000" << QList<int>{15, 15, 3270, 3270};
    QTest::newRow("a card count without a score")
        << "|2||||1" << QStringList{"", "2", "", "", "", "1"} << "0101"
        << QList<int>{15, 15, 3105, 3270};
    // Blanks are kept; a card box keeps one character with its blanks.
    QTest::newRow("blanks kept") << " 1||2 | 0|| " << QStringList{" 1", "", "2 ", " 0", "", " "}
                                 << "1001" << QList<int>{15, 180, 3105, 3270};
    QTest::newRow("two characters cut to one")
        << "12|3|1|1||" << QStringList{"1", "3", "1", "1", "", ""} << "1100"
        << QList<int>{15, 180, 3270, 3270};
}

void TstClubMatchesWindow::storedRecords() {
    QFETCH(QString, fields);
    QFETCH(QStringList, boxes);
    QFETCH(QString, cardsShown);
    QFETCH(QList<int>, lefts);
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n" + line(fixtureOn('A', 2), fields));
    clickName(m, nameOf('A'));
    const int i = 1;
    QCOMPARE((QStringList{m.entryPanel.CR1(i).Text(), m.entryPanel.CJ1(i).Text(),
                          m.entryPanel.R1(i).Text(), m.entryPanel.R2(i).Text(),
                          m.entryPanel.CJ2(i).Text(), m.entryPanel.CR2(i).Text()}),
             boxes);
    const QList<forms::TextBox*> cards{&m.entryPanel.CR1(i), &m.entryPanel.CJ1(i),
                                       &m.entryPanel.CJ2(i), &m.entryPanel.CR2(i)};
    QString shown;
    QList<int> at;
    for (forms::TextBox* c : cards) {
        shown += c->Visible() ? u'1' : u'0';
        at << c->Left();
    }
    QCOMPARE(shown, cardsShown);
    QCOMPARE(at, lefts);
}

void TstClubMatchesWindow::overdueDate_data() {
    QTest::addColumn<QString>("scores");  // stored on A's match day 5, "" for no record
    QTest::addColumn<int>("hours");       // after match day 5's date
    QTest::addColumn<bool>("overdue");
    // The limit lies between 119 and 121 hours, five days being 120. Past it a match counts as
    // overdue when it has no record or a dash for both scores; a home score alone is enough to
    // clear it.
    QTest::newRow("no record, 119 hours") << "" << 119 << false;
    QTest::newRow("no record, 121 hours") << "" << 121 << true;
    QTest::newRow("home score only, 121 hours") << "2|" << 121 << false;
    QTest::newRow("both dashes, 119 hours") << "-|-" << 119 << false;
    QTest::newRow("both dashes, 121 hours") << "-|-" << 121 << true;
    QTest::newRow("played, 121 hours") << "1|1" << 121 << false;
}

void TstClubMatchesWindow::overdueDate() {
    QFETCH(QString, scores);
    QFETCH(int, hours);
    QFETCH(bool, overdue);
    TestProgram p;
    p.clock.set(platform::fromDateValue(season().DateJOU[5]).addSecs(3600 * hours));
    const Fixture f = fixtureOn('A', 5);
    // An empty scores column leaves the record out altogether; 2| becomes the six fields ||2|||,
    // with the away score empty.
    Main& m = p.startStill("[Resultats]\r\n" +
                           (scores.isEmpty() ? QByteArray() : line(f, "||" + scores + "||")));
    clickName(m, nameOf('A'));
    const forms::Label& info = m.entryPanel.InfoM(4);
    QCOMPARE(m.entryPanel.Nm(4).Text(), f.key);
    QCOMPARE(info.Caption(), QStringLiteral("15 09 23"));
    QCOMPARE(info.ForeColor(), overdue ? Red : Black);
    QCOMPARE(info.Font().bold, overdue);
    // The next match day is not past yet at either time: black.
    QCOMPARE(m.entryPanel.InfoM(5).ForeColor(), Black);
    QVERIFY(!m.entryPanel.InfoM(5).Font().bold);
}

void TstClubMatchesWindow::favourite_data() {
    QTest::addColumn<char>("favourite");
    QTest::addColumn<char>("club");
    QTest::newRow("the favourite's own matches") << 'A' << 'A';
    QTest::newRow("the favourite among another club's") << 'R' << 'A';
    QTest::newRow("no favourite") << '\0' << 'A';
}

void TstClubMatchesWindow::favourite() {
    QFETCH(char, favourite);
    QFETCH(char, club);
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n");
    // Set before the click, since the colours are given when the rows are filled.
    m.EqPref = favourite ? nameOf(favourite) : QString();
    clickName(m, nameOf(club));
    for (int i = 0; i < 38; ++i) {
        for (forms::TextBox* name : {&m.entryUi.T1(i), &m.entryUi.T2(i)}) {
            // The club on show takes precedence: with A as both, A's boxes are light green and
            // none is yellow. With R as favourite, R's name is yellow where it meets A.
            const forms::Bgr expected = name->Text() == nameOf(club) ? LightGreen
                                        : favourite && name->Text() == nameOf(favourite) ? Yellow
                                                                                         : White;
            QCOMPARE(name->BackColor(), expected);
        }
    }
    // R meets A at home on match day 1.
    if (favourite == 'R') QCOMPARE(m.entryUi.T1(0).BackColor(), Yellow);
}

void TstClubMatchesWindow::rowsThatShowedScoresTurnPlain() {
    // Match day 1 with every score stored; then club A, whose matches have none.
    QByteArray results;
    // Stores 3-1 for all matches of day 1, so that the match-day display below gives its rows
    // result colours and bold names.
    for (const QString& e : season().MatchCAL)
        if (e.left(2) == u"01")
            results += line({e.left(2) + e.mid(3, 2), e[6].toLatin1(), e[7].toLatin1()}, "||3|1||");
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n" + results);
    entry::AfficheJournee(m, 1);
    // Proves that a row was bold before the click; otherwise the plain rows checked below would
    // show nothing.
    QVERIFY(m.entryUi.T1(3).Font().bold);
    // A's first match is stored too: only its row keeps the result colours.
    clickName(m, nameOf('A'));
    QCOMPARE(m.entryPanel.R1(0).Text(), QStringLiteral("3"));
    // R beat A 3-1 at home, and the home name takes the dark red 0x0000C0 with bold type.
    QCOMPARE(m.entryUi.T1(0).ForeColor(), forms::Bgr(0x0000C0));
    QVERIFY(m.entryUi.T1(0).Font().bold);
    // Rows 1 to 9 held other matches of day 1 a moment ago, and must lose their bold type and
    // colour since A's later matches have no record.
    for (int i = 1; i < 38; ++i) {
        for (forms::TextBox* name : {&m.entryUi.T1(i), &m.entryUi.T2(i)}) {
            QCOMPARE(name->ForeColor(), Black);
            QVERIFY(!name->Font().bold);
        }
    }
}

void TstClubMatchesWindow::validerHiddenAfterDisplay() {
    TestProgram p;
    Main& m = p.startStill("[Resultats]\r\n" + line(fixtureOn('C', 4), "1|2|3|0|1|"));
    // Shown by hand first, so that finding it hidden proves that the display hides it, even though
    // C's stored record has just filled several boxes.
    m.panelUi.BtN(1).SetVisible(true);
    clickName(m, nameOf('C'));
    QVERIFY(!m.panelUi.BtN(1).Visible());
    // An edit shows it again.
    QTest::mouseClick(&m.entryPanel.R1(6), Qt::LeftButton);
    QTest::keyClicks(&m.entryPanel.R1(6), QStringLiteral("2"));
    QVERIFY(m.panelUi.BtN(1).Visible());
}

void TstClubMatchesWindow::savingInClubMode() {
    TestProgram p;
    // Match day 2 of A stored with a dash; 5 with cards only.
    Main& m = p.startStill("[Resultats]\r\n" + line(fixtureOn('A', 2), "||-|-||") +
                           line(fixtureOn('A', 5), "|1||||"));
    clickName(m, nameOf('A'));
    // Scores typed on rows 9, 19 and 37; an away score alone on row 20.
    const QList<int> typed{9, 19, 37};
    // i % 4 gives home scores 1, 3 and 1 for rows 9, 19 and 37, all against an away score of 1.
    for (int i : typed) {
        QTest::mouseClick(&m.entryPanel.R1(i), Qt::LeftButton);
        QTest::keyClicks(&m.entryPanel.R1(i), QString::number(i % 4));
        QTest::mouseClick(&m.entryPanel.R2(i), Qt::LeftButton);
        QTest::keyClicks(&m.entryPanel.R2(i), QStringLiteral("1"));
    }
    QTest::mouseClick(&m.entryPanel.R2(20), Qt::LeftButton);
    // An away score without a home score is not saved: row 20 is expected among the rows without a
    // record.
    QTest::keyClicks(&m.entryPanel.R2(20), QStringLiteral("4"));
    QTest::mouseClick(&m.panelUi.BtN(1), Qt::LeftButton);

    for (int i = 0; i < 38; ++i) {
        const QString key = m.entryPanel.Nm(i).Text();
        // The default text tells a key that is absent from one stored with empty fields.
        const QString stored =
            m.ini.LireIni(app::FichierResultats, QStringLiteral("Resultats"), key, "<none>");
        // pair keeps %1 as the gap for the six fields between the two letters; the inner arg fills
        // in the score first, so row 19 is compared with ||3|1|| in the middle.
        const QString pair = m.entryUi.T1(i).Tag + QStringLiteral("|%1|") + m.entryUi.T2(i).Tag;
        if (typed.contains(i))
            QCOMPARE(stored, pair.arg(QStringLiteral("||%1|1||").arg(i % 4)));
        else if (i == 1)  // the dash record stays as it was
            QCOMPARE(stored, pair.arg(QStringLiteral("||-|-||")));
        else if (i == 4)  // cards without a home score: not written again, kept
            QCOMPARE(stored, pair.arg(QStringLiteral("|1||||")));
        else
            QCOMPARE(stored, QStringLiteral("<none>"));
    }
    // Club mode draws no arrows.
    for (int i = 0; i < 20; ++i) QVERIFY(m.standingsUi.ImEvol(i).Picture().isNull());
    QVERIFY(!m.panelUi.BtN(1).Visible());
}

void TstClubMatchesWindow::matchDayAfterClubMode() {
    TestProgram p;
    // By 30 May 2024 match day 1 is long past, so its missing record makes row 0 bold and gives
    // the next display something to reset.
    p.clock.set(QDateTime(QDate(2024, 5, 30), QTime(12, 0)));
    Main& m = p.startStill("[Resultats]\r\n");
    clickName(m, nameOf('A'));
    QVERIFY(m.entryPanel.InfoM(0).Font().bold);
    entry::AfficheJournee(m, 3);
    QCOMPARE(m.entryUi.Label1->Tag, QStringLiteral("3"));
    QVERIFY(m.standingsUi.Frame7->Visible());
    // A match day fills ten rows: their dates go back to plain black, and row 10, left from the
    // club's 38, is hidden again.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(m.entryPanel.InfoM(i).ForeColor(), Black);
        QVERIFY(!m.entryPanel.InfoM(i).Font().bold);
    }
    QVERIFY(!m.entryPanel.InfoM(10).Visible());
}

QTEST_MAIN(TstClubMatchesWindow)
#include "tst_club_matches_window.moc"
