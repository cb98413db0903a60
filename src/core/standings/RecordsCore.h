#pragma once
// The season's records and the cards per match day, read straight from the
// results file; the window writes the texts into the records panel and the
// cards report.

#include <QString>
#include <array>

#include "app/Season.h"
#include "app/Storage.h"

namespace standings {

// The six records, in the order of the panel's value labels: most goals in a
// match, biggest goal difference, most cards in a match, most goals in a match
// day, longest current unbeaten run, longest current winless run.
std::array<QString, 6> seasonRecords(const app::Season& season, const app::Storage& storage);

// The cards report: a line per match day with cards, then the season totals.
QString cardsReport(const app::Storage& storage);

}  // namespace standings
