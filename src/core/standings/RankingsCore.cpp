/*
 * Ranks the standings rows by one statistic and finds the highest place each club can still reach.
 * rankBy builds a text per row that starts with the statistic and the points, sorts the texts,
 * then fills the rows from the last text back and numbers them. reachablePlaces compares numeric
 * scores instead.
 */
#include "standings/RankingsCore.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace standings {

namespace {

double number(const RowCells& row, Cell c) { return platform::val(row[size_t(c)]); }

// The sort value of a row: the higher, the better.
double sortValue(const RankingCode& code, const RowCells& row) {
    // Where less is better, the count is subtracted from a constant: 30 goals conceded give 970,
    // 25 give 975.
    const QString& c = code.code;
    if (c == u"BC") return 1000 - number(row, Cell::TBC);
    if (c == u"BP") return number(row, Cell::TBP);
    if (c == u"FP") return 4000 - number(row, Cell::FP);
    // The offset keeps ordinary negative differences free of a minus sign in the text: -20 gives
    // 480.
    if (c == u"GA") return number(row, Cell::TDelta) + 500;
    if (c == u"MG") return number(row, Cell::TMD) + number(row, Cell::TME);
    if (c == u"MP") return 1000 - (number(row, Cell::TMpD) + number(row, Cell::TMpE));
    return number(row, Cell::TMN);
}

// Zero padding makes text order follow number order: under BP, 45 goals and 60 points start the
// entry with 00045065. Points thus separate equal statistics.
QString entry(const RankingCode& code, const RowCells& row) {
    QString e = platform::formatNumber(sortValue(code, row), QStringLiteral("00000")) +
                platform::formatNumber(number(row, Cell::TPTS) + 5, QStringLiteral("000"));
    for (const QString& cell : row) e += u'|' + cell;
    return e;
}

// What decides a tie for the rank numbers: the column's text, or the sum of
// the two columns of wins or losses.
QString tieValue(const RankingCode& code, const RowCells& row) {
    if (code.columns.size() == 1) return row[size_t(code.columns.front())];
    double sum = 0;
    for (Cell c : code.columns) sum += number(row, c);
    return platform::numberText(sum);
}

}  // namespace

const RankingCode* rankingCode(const QString& code) {
    static const std::array<RankingCode, 7> codes = {{
        {QStringLiteral("BC"), QStringLiteral("Minimum de buts encaissés"), {Cell::TBC}},
        {QStringLiteral("BP"), QStringLiteral("Maximum de buts marqués"), {Cell::TBP}},
        {QStringLiteral("FP"), QStringLiteral("Minimum de cartons reçus"), {Cell::FP}},
        {QStringLiteral("GA"), QStringLiteral("Meilleur Goal Average"), {Cell::TDelta}},
        {QStringLiteral("MG"), QStringLiteral("Maximum de matches Gagnés"), {Cell::TMD, Cell::TME}},
        {QStringLiteral("MP"),
         QStringLiteral("Minimum de matches Perdus"),
         {Cell::TMpD, Cell::TMpE}},
        {QStringLiteral("MN"), QStringLiteral("Maximum de matches Nuls"), {Cell::TMN}},
    }};
    for (const RankingCode& c : codes)
        if (c.code == code) return &c;
    return nullptr;
}

Ranking rankBy(const RankingCode& code, const GridCells& grid) {
    Ranking r;
    std::array<int, 20> order;
    for (int i = 0; i < 20; ++i) {
        order[size_t(i)] = i;
        r.entries << entry(code, grid[size_t(i)]);
    }
    // The sorter keeps ascending text order, case ignored.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::compare(r.entries[a], r.entries[b], Qt::CaseInsensitive) < 0;
    });
    // The sort reads the entries through order by grid row, so they can be replaced only after it.
    QStringList sorted;
    for (int i : order) sorted << r.entries[i];
    r.entries = sorted;
    // Read from the last entry: the highest text goes to row 0.
    for (int i = 0; i < 20; ++i) r.rows[size_t(i)] = grid[size_t(order[size_t(19 - i)])];
    // Tied rows share the number above, and the next value takes its own position: 40, 38, 38, 35
    // get 1, 2, 2, 4.
    r.LabClass[0] = 1;
    for (int i = 1; i < 20; ++i)
        r.LabClass[size_t(i)] =
            tieValue(code, r.rows[size_t(i)]) == tieValue(code, r.rows[size_t(i - 1)])
                ? r.LabClass[size_t(i - 1)]
                : i + 1;
    return r;
}

std::array<int, 20> reachablePlaces(const GridCells& grid) {
    std::array<double, 20> score{}, best{};
    for (int k = 0; k < 20; ++k) {
        const RowCells& row = grid[size_t(k)];
        // A goal of difference weighs 0.001, kept in single precision as the
        // points' sum always was; a goal for weighs 0.00001.
        const float difference = float(number(row, Cell::TDelta) / 1000);
        // 60 points, +12 and 45 goals for give about 60.01245; with 36 matches played, best adds 3
        // * 2 and is about 66.01245.
        score[size_t(k)] =
            (number(row, Cell::TPTS) + double(difference)) + number(row, Cell::TBP) / 100000;
        best[size_t(k)] = score[size_t(k)] + 3 * (38 - number(row, Cell::MJ));
    }
    // Rows are tried from the bottom up and a later hit overwrites an earlier one, leaving the
    // smallest reachable row.
    std::array<int, 20> place{};
    for (int i = 19; i >= 0; --i)
        for (int k = 0; k < 20; ++k)
            if (best[size_t(k)] >= score[size_t(i)]) place[size_t(k)] = i;
    return place;
}

}  // namespace standings
