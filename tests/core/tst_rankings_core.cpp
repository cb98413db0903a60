// Rankings by one statistic and the reachable places, over grids of cells
// made for each case.
#include <QtTest>

#include "standings/RankingsCore.h"

using standings::Cell;
using standings::GridCells;
using standings::RowCells;

namespace {

// Each cell starts as "0" before the name and the figures go in, so a case lists just the cells it
// cares about and no cell is left empty. The figures are applied in list order: a cell given twice
// keeps the last value. Cells hold text, so a figure of -3 is stored as "-3".
RowCells row(const QString& name, std::initializer_list<std::pair<Cell, int>> values) {
    RowCells r;
    r.fill(QStringLiteral("0"));
    r[size_t(Cell::Tclass)] = name;
    for (auto [c, v] : values) r[size_t(c)] = QString::number(v);
    return r;
}

// Four clubs that the cases rank, then sixteen that come last under every
// code (most goals against, most cards, worst difference, most losses).
GridCells sampleGrid(std::initializer_list<std::pair<Cell, int>> x,
                     std::initializer_list<std::pair<Cell, int>> y,
                     std::initializer_list<std::pair<Cell, int>> z,
                     std::initializer_list<std::pair<Cell, int>> w) {
    GridCells g;
    g[0] = row(QStringLiteral("Xeres"), x);
    g[1] = row(QStringLiteral("Ypres"), y);
    g[2] = row(QStringLiteral("Zurich"), z);
    g[3] = row(QStringLiteral("Wavre"), w);
    // Rows 4 to 19 become Club01 to Club16. Cells not named here stay "0", so the fillers also
    // come last where more is better, provided that each of the four clubs has at least 1 in that
    // statistic.
    for (int i = 4; i < 20; ++i)
        g[size_t(i)] =
            row(QStringLiteral("Club%1").arg(i - 3, 2, 10, QLatin1Char('0')),
                {{Cell::TBC, 50}, {Cell::FP, 50}, {Cell::TDelta, -50}, {Cell::TMpD, 20}});
    return g;
}

QStringList names(const standings::Ranking& r) {
    QStringList out;
    for (const RowCells& row : r.rows) out << row[size_t(Cell::Tclass)];
    return out;
}

// Joins the places in row order, so that one string comparison checks the values, their order and
// their number.
QString ranks(const standings::Ranking& r) {
    QStringList out;
    for (int n : r.LabClass) out << QString::number(n);
    return out.join(u' ');
}

// The fillers are equal in statistic and points, which leaves the name to order them: Club16 comes
// first and Club01 is the bottom row.
const QString Fillers = QStringLiteral(
    "Club16 Club15 Club14 Club13 Club12 Club11 Club10 Club09 Club08 Club07 "
    "Club06 Club05 Club04 Club03 Club02 Club01");

}  // namespace

// Qt Test calls a slot ending in _data first, then runs the slot of the same name once for each
// row it added. No grid is shared between cases, so they can run in any order or alone.
class TstRankingsCore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void codes_data();
    void codes();
    void unknownCode();
    void belowZeroInATie();
    void beforeAnyResult();
    void rankingOfARanking();
    void reachable_data();
    void reachable();
};

void TstRankingsCore::codes_data() {
    // Under each code Zurich leads, Ypres and Xeres tie on the statistic
    // (Ypres has more points), Wavre follows, the sixteen others tie last.
    QTest::addColumn<QString>("code");
    // A row must stream its values in the order and with the types of these columns, since QFETCH
    // later reads them back by name and type.
    QTest::addColumn<GridCells>("grid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstEntry");
    // The points work against the statistic on purpose: Zurich leads with 1 point while Ypres has
    // 12 and Xeres 10. A ranking that looked at points first would fail, yet the tie between Ypres
    // and Xeres still needs them.
    const int px = 10, py = 12, pz = 1, pw = 0;
    // Fills the same cell c for the four clubs next to their points. It suits codes that read a
    // single cell; the two codes that add up columns build their grids by hand.
    auto grid = [&](Cell c, int x, int y, int z, int w) {
        return sampleGrid({{Cell::TPTS, px}, {c, x}}, {{Cell::TPTS, py}, {c, y}},
                          {{Cell::TPTS, pz}, {c, z}}, {{Cell::TPTS, pw}, {c, w}});
    };
    QTest::newRow("BC") << "BC" << grid(Cell::TBC, 5, 5, 3, 7) << "Minimum de buts encaissés"
                        << "00950005|Club01";
    QTest::newRow("BP") << "BP" << grid(Cell::TBP, 10, 10, 12, 4) << "Maximum de buts marqués"
                        << "00000005|Club01";
    QTest::newRow("FP") << "FP" << grid(Cell::FP, 2, 2, 1, 9) << "Minimum de cartons reçus"
                        << "03950005|Club01";
    // Wavre's -2 and the fillers' -50 check that negative differences sort below positive ones and
    // in the right order among themselves.
    QTest::newRow("GA") << "GA" << grid(Cell::TDelta, 3, 3, 8, -2) << "Meilleur Goal Average"
                        << "00450005|Club01";
    // Xeres has 2 + 1 and Ypres 1 + 2, both 3, against 4 for Zurich and 1 for Wavre. Reading TMD
    // alone would break the tie, and reading TME alone would take the lead from Zurich.
    QTest::newRow("MG, on the sum of both columns")
        << "MG"
        << sampleGrid({{Cell::TPTS, px}, {Cell::TMD, 2}, {Cell::TME, 1}},
                      {{Cell::TPTS, py}, {Cell::TMD, 1}, {Cell::TME, 2}},
                      {{Cell::TPTS, pz}, {Cell::TMD, 4}}, {{Cell::TPTS, pw}, {Cell::TME, 1}})
        << "Maximum de matches Gagnés"
        << "00000005|Club01";
    // Xeres has its 1 in the first column and Ypres in the second, so they tie on the sum alone.
    // Zurich has 0, Wavre 2 + 2 = 4 and the fillers 20.
    QTest::newRow("MP, on the sum of both columns")
        << "MP"
        << sampleGrid({{Cell::TPTS, px}, {Cell::TMpD, 1}}, {{Cell::TPTS, py}, {Cell::TMpE, 1}},
                      {{Cell::TPTS, pz}}, {{Cell::TPTS, pw}, {Cell::TMpD, 2}, {Cell::TMpE, 2}})
        << "Minimum de matches Perdus"
        << "00980005|Club01";
    QTest::newRow("MN") << "MN" << grid(Cell::TMN, 2, 2, 5, 1) << "Maximum de matches Nuls"
                        << "00000005|Club01";
}

void TstRankingsCore::codes() {
    QFETCH(QString, code);
    QFETCH(GridCells, grid);
    QFETCH(QString, title);
    QFETCH(QString, firstEntry);
    const standings::RankingCode* c = standings::rankingCode(code);
    // QVERIFY leaves the function when it fails, so a null pointer for an unknown code is not
    // dereferenced below.
    QVERIFY(c);
    QCOMPARE(c->title, title);
    const standings::Ranking r = standings::rankBy(*c, grid);
    QCOMPARE(names(r).join(u' '), QStringLiteral("Zurich Ypres Xeres Wavre ") + Fillers);
    // A place is one more than the number of clubs with a strictly better statistic: the two clubs
    // at 2 are followed by 4, and the sixteen fillers share 5. Points order the rows within a tie
    // but do not split the place.
    QCOMPARE(ranks(r), QStringLiteral("1 2 2 4 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5"));
    // The sorter's text, ascending: the bottom row first.
    QVERIFY2(r.entries.front().startsWith(firstEntry), qPrintable(r.entries.front()));
    QCOMPARE(r.entries.size(), 20);
    // Every row moves whole, all eighteen cells.
    for (const RowCells& moved : r.rows) {
        // The name serves as the key to find the source row, which works because the twenty names
        // of a sample grid differ.
        const auto it = std::find_if(grid.begin(), grid.end(), [&](const RowCells& g) {
            return g[size_t(Cell::Tclass)] == moved[size_t(Cell::Tclass)];
        });
        // The end test must come first, as it guards the dereference. Comparing whole rows catches
        // a sort that moves the names but leaves other cells behind.
        QVERIFY(it != grid.end() && *it == moved);
    }
}

// An unknown code gives a null pointer. The cases below dereference the result at once, which
// relies on "BC", "MN" and "BP" being known.
void TstRankingsCore::unknownCode() { QVERIFY(!standings::rankingCode(QStringLiteral("XX"))); }

void TstRankingsCore::belowZeroInATie() {
    // Equal goals against: 2 points, then 0, then a malus leaving -3.
    GridCells g = sampleGrid({{Cell::TPTS, -3}, {Cell::TBC, 4}}, {{Cell::TPTS, 0}, {Cell::TBC, 4}},
                             {{Cell::TPTS, 2}, {Cell::TBC, 4}}, {{Cell::TBC, 4}, {Cell::TPTS, 0}});
    const standings::Ranking r =
        standings::rankBy(*standings::rankingCode(QStringLiteral("BC")), g);
    // Points decide, then the names in reverse order (Ypres above Wavre).
    QCOMPARE(names(r).mid(0, 4), (QStringList{"Zurich", "Ypres", "Wavre", "Xeres"}));
    // Seven characters are four one-digit places and the three blanks between them; the fillers'
    // places are cut off.
    QCOMPARE(ranks(r).left(7), QStringLiteral("1 1 1 1"));
}

void TstRankingsCore::beforeAnyResult() {
    GridCells g;
    const QStringList clubs = {"Brémont", "arvenac", "Corvelle", "Dunmarais", "esterlac"};
    // Rows 5 to 19 become "Zone 05" to "Zone 19". With case ignored they sort after the five
    // clubs, so in reverse order they take the first fifteen rows and the clubs the last five. If
    // case counted, "arvenac" and "esterlac" would come above the Zones.
    for (int i = 0; i < 20; ++i)
        g[size_t(i)] =
            row(i < 5 ? clubs[i] : QStringLiteral("Zone %1").arg(i, 2, 10, QChar(u'0')), {});
    const standings::Ranking r =
        standings::rankBy(*standings::rankingCode(QStringLiteral("MN")), g);
    QCOMPARE(ranks(r), QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"));
    // Reverse alphabetical order, case ignored.
    QCOMPARE(names(r).mid(15),
             (QStringList{"esterlac", "Dunmarais", "Corvelle", "Brémont", "arvenac"}));
}

// The rows of a ranking are a grid again and can be ranked anew. The second pass gets them in
// another order than the first (Zurich leads instead of Xeres), so the result must depend on the
// cells and not on the incoming order.
void TstRankingsCore::rankingOfARanking() {
    const GridCells g =
        sampleGrid({{Cell::TPTS, 7}, {Cell::TBP, 3}}, {{Cell::TPTS, 4}, {Cell::TBP, 3}},
                   {{Cell::TBP, 9}}, {{Cell::TBP, 1}});
    const auto* code = standings::rankingCode(QStringLiteral("BP"));
    const standings::Ranking once = standings::rankBy(*code, g);
    const standings::Ranking twice = standings::rankBy(*code, once.rows);
    QCOMPARE(names(twice), names(once));
    QCOMPARE(ranks(twice), ranks(once));
}

void TstRankingsCore::reachable_data() {
    QTest::addColumn<GridCells>("grid");
    QTest::addColumn<QString>("places");  // one-based, row 0 first

    GridCells empty;
    for (int i = 0; i < 20; ++i) empty[size_t(i)] = row(QString::number(i), {});
    QTest::newRow("before any result, every club can still be first")
        << empty << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";

    // The season over: rows 2 and 3 share points, difference and goals; rows
    // 4 and 5 differ by a goal for only.
    GridCells over;
    const int pts[20] = {80, 75, 70, 70, 60, 60, 50, 48, 46, 44,
                         42, 40, 38, 36, 34, 32, 30, 28, 26, 20};
    // The difference falls by one from row to row, except that row 3 gets 5 and row 5 gets 1. Row
    // 5 also has 29 goals for instead of 30, the one thing that sets it below row 4.
    for (int i = 0; i < 20; ++i)
        over[size_t(i)] =
            row(QString::number(i), {{Cell::TPTS, pts[i]},
                                     {Cell::MJ, 38},
                                     {Cell::TDelta, i == 3 ? 5 : (i == 5 ? 1 : 5 - i)},
                                     {Cell::TBP, i == 5 ? 29 : 30}});
    // The loop gave row 2 a difference of 3; with 5 it equals row 3 in full, so both get place 3.
    // Row 4 already has 1 from the loop, and the next line only states it.
    over[2][size_t(Cell::TDelta)] = QStringLiteral("5");
    over[4][size_t(Cell::TDelta)] = QStringLiteral("1");
    QTest::newRow("the season over: the own place, or the first of equal scores")
        << over << "1 2 3 3 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";

    // Two points behind the leader with one match left.
    GridCells last = over;
    // A win lifts 78 to 81, above the leader's 80, so row 1 can reach place 1. Row 0 keeps 1 as
    // well: places are worked out for each club by itself, not as one final table.
    last[1][size_t(Cell::TPTS)] = QStringLiteral("78");
    last[1][size_t(Cell::MJ)] = QStringLiteral("37");
    QTest::newRow("two points behind with a match left")
        << last << "1 1 3 3 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";

    // A goal of difference weighs more than a goal for, less than a point.
    GridCells weights = over;
    // Both have 80 points. Row 1 has one goal of difference less (4 against 5) and 69 goals for
    // more (99 against 30), and still stays second.
    weights[1][size_t(Cell::TPTS)] = QStringLiteral("80");
    weights[1][size_t(Cell::TDelta)] = QStringLiteral("4");
    weights[1][size_t(Cell::TBP)] = QStringLiteral("99");
    QTest::newRow("difference before goals for")
        << weights << "1 2 3 3 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";

    // Season over, two clubs on 50 points: +10 and 20 goals for, then +9 and
    // 120 or 121. In single precision +9 and 120 stay below; with a weight of
    // 0.001, +9 and 121 lie above.
    const auto close = [&](int goalsFor) {
        GridCells g;
        // Rows 0 and 1 are overwritten below. The others have 43 points down to 26, all distinct
        // and under 50, so just the first two places are in question.
        for (int i = 0; i < 20; ++i)
            g[size_t(i)] = row(QString::number(i), {{Cell::TPTS, 45 - i}, {Cell::MJ, 38}});
        g[0] = row(QStringLiteral("0"),
                   {{Cell::TPTS, 50}, {Cell::MJ, 38}, {Cell::TDelta, 10}, {Cell::TBP, 20}});
        g[1] = row(QStringLiteral("1"),
                   {{Cell::TPTS, 50}, {Cell::MJ, 38}, {Cell::TDelta, 9}, {Cell::TBP, goalsFor}});
        return g;
    };
    // With 120 goals, row 1 has 100 more goals for against one goal of difference less. The two
    // nearly cancel out, so the precision of the arithmetic decides; one goal more, in the next
    // row, tips it.
    QTest::newRow("the difference term in single precision")
        << close(120) << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
    QTest::newRow("a goal of difference weighs 0.001")
        << close(121) << "1 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
}

void TstRankingsCore::reachable() {
    QFETCH(GridCells, grid);
    QFETCH(QString, places);
    QStringList got;
    // The places come back zero-based in grid row order, while the expected texts count from one.
    for (int p : standings::reachablePlaces(grid)) got << QString::number(p + 1);
    QCOMPARE(got.join(u' '), places);
}

QTEST_MAIN(TstRankingsCore)
#include "tst_rankings_core.moc"
