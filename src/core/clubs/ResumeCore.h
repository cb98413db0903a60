#pragma once
// The figures of the club summary box, counted from the results file.

#include <QString>

#include "app/Season.h"
#include "app/Storage.h"

namespace clubs {

struct ClubRecord {
    int homeWins = 0, homeLosses = 0, awayWins = 0, awayLosses = 0, draws = 0;
};

// The stored results of the fixtures of the club of letter.
ClubRecord clubRecord(const app::Season& season, const app::Storage& storage,
                      const QString& letter);

// The box's lines: "Matches Gagnés: 12 (Dom:8) (Ext:4)", the losses likewise,
// "Matches Nuls: 3", "Matches Joués: 20".
QString winsText(const ClubRecord& r);
QString lossesText(const ClubRecord& r);
QString drawsText(const ClubRecord& r);
QString playedText(const ClubRecord& r);

}  // namespace clubs
