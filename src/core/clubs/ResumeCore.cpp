/*
 * Counts a club's home and away wins and losses and its draws from the stored results, then words
 * those counts as the French lines of a summary box. clubRecord does the reading and fills a
 * ClubRecord; the text functions only format that record, so their order does not matter. The
 * record is a snapshot, and later changes to the results need another call of clubRecord.
 */
#include "clubs/ResumeCore.h"

#include "app/Constants.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace clubs {

ClubRecord clubRecord(const app::Season& season, const app::Storage& storage,
                      const QString& letter) {
    const app::Storage::ReadScope scope;  // one check of the file for all its reads
    ClubRecord r;
    if (letter.isEmpty()) return r;
    const QString results = QStringLiteral("Resultats");
    for (const QString& fixture : season.fixturesOf(letter)) {
        app::ResMatch m;
        // A fixture whose record does not parse enters no count, so playedText leaves it out as
        // well.
        if (!app::ResMatch::parse(
                storage.LireIni(app::FichierResultats, results, app::CleMatch(fixture)), m))
            continue;
        const double h = platform::val(m.ButsDom);
        const double a = platform::val(m.ButsExt);
        // The side comes from the record's own letters, not from the fixture entry: a stored 1-3
        // with the club as EquExt adds one to awayWins.
        if (m.EquDom == letter) {
            if (h > a) ++r.homeWins;
            if (h < a) ++r.homeLosses;
        }
        if (m.EquExt == letter) {
            if (a > h) ++r.awayWins;
            if (a < h) ++r.awayLosses;
        }
        // Only the home score's text tells a draw from no score.
        if (h == a && !m.ButsDom.isEmpty() && m.ButsDom != u"-") ++r.draws;
    }
    return r;
}

namespace {
QString split(const QString& what, int home, int away) {
    return what + QString::number(home + away) + QStringLiteral(" (Dom:") + QString::number(home) +
           QStringLiteral(") (Ext:") + QString::number(away) + u')';
}
}  // namespace

QString winsText(const ClubRecord& r) {
    return split(QStringLiteral("Matches Gagnés: "), r.homeWins, r.awayWins);
}

QString lossesText(const ClubRecord& r) {
    return split(QStringLiteral("Matches Perdus: "), r.homeLosses, r.awayLosses);
}

QString drawsText(const ClubRecord& r) {
    return QStringLiteral("Matches Nuls: ") + QString::number(r.draws);
}

QString playedText(const ClubRecord& r) {
    // Draws are not split by side and enter once: 8 + 4 wins, 3 + 2 losses and 3 draws give 20.
    return QStringLiteral("Matches Joués: ") +
           QString::number(r.homeWins + r.awayWins + r.homeLosses + r.awayLosses + r.draws);
}

}  // namespace clubs
