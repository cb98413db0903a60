#pragma once
// The standings engine without any widget: every club's statistics counted
// from the results file up to a match day, the clubs ordered by the league's
// rules, and what the standings grid shows, as plain values. The window's
// CalculClassement runs it and writes the result into its controls.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/Season.h"
#include "app/Storage.h"

namespace standings {

constexpr int RowCount = 20;

// The work tables, by club index 0..20 (slot 20 belongs to no club).
struct StandingsTables {
    std::array<float, 21> TabPTS{};  // 3 a win, 1 a draw, plus the bonus/malus
    std::array<qint16, 21> TabDelta{};
    std::array<qint16, 21> TabBP{};
    std::array<qint16, 21> TabBC{};
    std::array<qint16, 21> TabFP{};  // 3 a red card, 1 a yellow card
    std::array<qint16, 21> TabMJ{};  // sides with a present score
    std::array<qint16, 21> TabBPD{};
    std::array<qint16, 21> TabBPE{};
    std::array<qint16, 21> TabBCD{};
    std::array<qint16, 21> TabBCE{};
    std::array<qint16, 21> TabPD{};  // points won at home, no bonus/malus
    std::array<qint16, 21> TabPE{};
    std::array<qint16, 21> TabMD{};
    std::array<qint16, 21> TabME{};
    std::array<qint16, 21> TabMpD{};
    std::array<qint16, 21> TabMpE{};
    std::array<qint16, 21> TabMN{};
    std::array<QString, 21> TabForme;  // "G", "N", "P" in the order the records are read
    std::array<double, 21> TabCle{};   // final ranking key
};

// One row of the grid, its cells as the grid shows them.
struct StandingsRow {
    int club = 20;     // club index
    QString Tclass;    // club name
    QString CleRang;   // final key, twelve digits
    int LabClass = 1;  // rank number, shared by tied rows
    // Statistic cells, in the grid's column order (main table, then Frame7).
    QString TPTS, TDelta, TBP, TBC, MJ, FP;
    QString TBPD, TBPE, TBCD, TBCE, TPD, TPE, TMD, TME, TMpD, TMpE, TMN;
    bool belowAverageMJ = false;  // MJ light green: fewer matches than the clubs' average
    QString form;                 // last five form letters, the latest last
};

// The statistic cells in the grid's column order, for code that walks them.
inline constexpr std::array<QString StandingsRow::*, 17> Columns = {
    &StandingsRow::TPTS, &StandingsRow::TDelta, &StandingsRow::TBP,  &StandingsRow::TBC,
    &StandingsRow::MJ,   &StandingsRow::FP,     &StandingsRow::TBPD, &StandingsRow::TBPE,
    &StandingsRow::TBCD, &StandingsRow::TBCE,   &StandingsRow::TPD,  &StandingsRow::TPE,
    &StandingsRow::TMD,  &StandingsRow::TME,    &StandingsRow::TMpD, &StandingsRow::TMpE,
    &StandingsRow::TMN};

struct Standings {
    int JourneeFin = 0;                       // the last match day counted (38 when asked for 0)
    bool clearsTitle = false;                 // asked for the whole season: Label12 is cleared
    QString lastUpdate;                       // LabMaj caption
    QString contributor;                      // LabMaj tool tip
    std::array<StandingsRow, RowCount> rows;  // row i holds rank i + 1
    StandingsTables tables;
    int TotalMJ = 0;           // sides with a present score, over all records read
    double TotalButs = 0;      // goals of all records read
    bool showsLeader = false;  // leader box and rows 1..16 white: TPTS(0) reads above 0
};

// Counts match days 1..JourneeFin from the results file of storage and orders
// the clubs. JourneeFin 0 means the whole season and is set to 38. Every
// record is read through LireIni, the results file as it was when the
// computation began; nothing is kept between calls.
Standings computeStandings(const app::Season& season, const app::Storage& storage,
                           const app::BonMalTable& BonMalEquipe, int& JourneeFin);

// The sorter's entries ("key|name|points|..."), in its ascending order: the
// text of List2 after a computation.
QStringList list2Entries(const Standings& c);

// The last five letters of a club's form, or all of them.
QString recentForm(const QString& form);

// Names of the clubs that have played more (ahead) or fewer (behind)
// matches than match day D, each preceded by "|", in row order; both empty
// unless the whole season (JourneeFin 38) was counted.
struct CalendarGaps {
    QString EnAvance;
    QString EnRetard;
};
CalendarGaps calendarGaps(const Standings& c, double D);

// The status line's text for current match day D (caption of Label25 read as
// a number), or nothing when the status line stays hidden.
std::optional<QString> statusText(const Standings& c, double D);

// The season totals line Label19.
QString totalsText(const Standings& c);

// Label6 under the bar of matches played: against the season's 760 sides, or
// during the graph's replay against T sides (nothing when T is 0).
QString matchesPlayedText(const Standings& c);
std::optional<QString> matchesPlayedReplayText(const Standings& c, double T);

}  // namespace standings
