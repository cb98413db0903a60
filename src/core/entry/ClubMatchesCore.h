#pragma once
// A club's season in the entry grid, without the window: its fixtures in
// fixture order, each with its stored record and its date line, and the grid's
// title in club mode.

#include <QString>
#include <QStringList>
#include <vector>

#include "app/Season.h"
#include "app/Storage.h"
#include "platform/Dates.h"

namespace entry {

struct ClubMatchRow {
    QString key;  // CleMatch: match day and match number
    QString homeLetter, awayLetter;
    QString homeName, awayName;
    // A record of eight fields is stored under the key; its fields as stored.
    bool stored = false;
    app::ResMatch record;
    QString dateText;      // the match day's date, "dd mm yy"
    bool overdue = false;  // both score boxes empty, and the date more than 5 days past
};

struct ClubMatches {
    QStringList fixtures;  // the MatchCAL entries holding the club's letter
    std::vector<ClubMatchRow> rows;
};

// The club's fixtures and their stored results as of now.
ClubMatches clubMatches(const app::Season& season, const app::Storage& storage, const QString& club,
                        platform::DateValue now);

// What a score box shows of a stored score: "-" stands for no score.
QString shownScore(const QString& stored);

// The entry grid's title in club mode: the season, the club and its row
// position in the standings grid (row + 1).
QString clubModeTitle(const QString& club, int row);

}  // namespace entry
