#pragma once
// Rankings by one statistic and the reachable places, over the standings
// grid's cells as they stand: nothing is read from the results file.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace standings {

// The cells of one row in the order a ranking entry carries them.
enum class Cell {
    Tclass,
    TPTS,
    TDelta,
    TBP,
    TBC,
    FP,
    MJ,
    TBPD,
    TBPE,
    TBCD,
    TBCE,
    TPD,
    TPE,
    TMD,
    TME,
    TMpD,
    TMpE,
    TMN
};
constexpr int CellCount = 18;
using RowCells = std::array<QString, CellCount>;
using GridCells = std::array<RowCells, 20>;

struct RankingCode {
    QString code;               // "BC", "BP", "FP", "GA", "MG", "MP", "MN"
    QString title;              // written into Label12
    std::vector<Cell> columns;  // shown yellow; ties are decided on them
};

// The code's description; nullptr for a text that is no code.
const RankingCode* rankingCode(const QString& code);

struct Ranking {
    QStringList entries;             // the sorter's entries, ascending (the text of List3)
    GridCells rows;                  // the rows rewritten, row 0 first
    std::array<int, 20> LabClass{};  // rank numbers, shared by ties
};

Ranking rankBy(const RankingCode& code, const GridCells& grid);

// For each row, the row (0..19) of the highest place its club can still
// reach by winning every match left while the clubs above score nothing.
std::array<int, 20> reachablePlaces(const GridCells& grid);

}  // namespace standings
