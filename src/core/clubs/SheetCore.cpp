/*
 * Builds a club's season sheet in one pass over its home fixtures and one over its away fixtures,
 * then derives the bar widths and the texts from it. For a fixture, clubSheet fills the row's
 * boxes from the stored record, has discOf judge the two scores, and adds the outcome to one of
 * four quadrants. The disc's colour is also the outcome code, so painting and counting rest on the
 * same value. The text functions read the finished sheet and change nothing.
 */
#include "clubs/SheetCore.h"

#include <cmath>

#include "app/Constants.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace clubs {

namespace {

bool blank(const QString& text) {
    // Empty text passes too, since the loop then finds nothing to reject.
    for (QChar c : text)
        if (c != u' ') return false;
    return true;
}

QString scoreBox(const QString& score) { return score == u"-" ? QString() : score; }

int width(int boxWidth, int count, int total) {
    // The product is made in double, so nothing is cut off before the rounding: 2 of 3 in a box of
    // 1000 gives 667. Rounded widths need not add up to the box: three thirds of 1000 give 999.
    return int(std::lround(double(boxWidth) * count / total));
}

}  // namespace

Disc discOf(const QString& homeBox, const QString& awayBox, bool clubAtHome) {
    if (blank(homeBox)) return Disc{disc::Unplayed, false};
    const double h = platform::val(homeBox);
    const double a = platform::val(awayBox);
    // Loss is the starting value, and the tests below replace it. A 1-3 is a win for the away club
    // (h < a) and stays a loss for the home club.
    Disc d{disc::Loss, true};
    if (a < h && clubAtHome) d.colour = disc::Win;
    if (h < a && !clubAtHome) d.colour = disc::Win;
    // An empty away score leaves no result, unless both read 0.
    if (homeBox.isEmpty() || awayBox.isEmpty()) d.colour = disc::NoResult;
    // This test must stay last: it turns the NoResult of an away box left empty against "0" back
    // into a draw, while "2" against an empty box keeps NoResult.
    if (h == a) d.colour = disc::Draw;
    return d;
}

int ClubSheet::sum(int Quadrant::*count) const {
    int n = 0;
    for (const Quadrant& q : quadrants) n += q.*count;
    return n;
}

ClubSheet clubSheet(const app::Season& season, const app::Storage& storage, const QString& letter) {
    const app::Storage::ReadScope scope;  // one check of the file for all its reads
    ClubSheet s;
    const QString results = QStringLiteral("Resultats");
    for (const bool atHome : {true, false}) {
        for (int k = 1; k <= app::FixtureCount; ++k) {
            const QStringList f = season.MatchCAL[size_t(k)].split(u'|');
            // The third field holds the two club letters, home first, so the pass decides which
            // one is compared. An entry with fewer than three fields is passed over.
            if (f.size() < 3 || f[2].mid(atHome ? 0 : 1, 1) != letter) continue;
            // The limit is tested before a row is added, so the totals and quadrants cover exactly
            // the rows returned.
            if (int(s.rows.size()) == SheetRows) return s;
            const int i = int(s.rows.size());
            SheetRow& r = s.rows.emplace_back();
            r.key = app::CleMatch(season.MatchCAL[size_t(k)]);
            r.day = int(platform::val(r.key.left(2)));
            r.home = season.NomDeLettre(f[2].mid(0, 1));
            r.away = season.NomDeLettre(f[2].mid(1, 1));
            // The day comes from text, so it is checked before it indexes DateJOU; outside the
            // range the row keeps no date.
            if (r.day >= 0 && r.day <= app::MatchDayCount)
                r.date =
                    platform::formatDate(season.DateJOU[size_t(r.day)], QStringLiteral("dd mm yy"));
            app::ResMatch m;
            if (app::ResMatch::parse(storage.LireIni(app::FichierResultats, results, r.key), m)) {
                r.CR1 = m.CRDom;
                r.CJ1 = m.CJDom;
                // The "-" has to be gone before discOf runs: an empty home box is what makes the
                // row Unplayed.
                r.R1 = scoreBox(m.ButsDom);
                r.R2 = scoreBox(m.ButsExt);
                r.CJ2 = m.CJExt;
                r.CR2 = m.CRExt;
            }
            r.clubAtHome = atHome;
            r.result = discOf(r.R1, r.R2, atHome);
            // The half goes by the match day, the column by the row's position: day 25 in row 22
            // gives 2 + 1 = 3.
            r.quadrant = (r.secondHalf() ? 2 : 0) + (i >= SheetColumnRows ? 1 : 0);

            // Every fixture counts for the goals, whatever its disc.
            const double h = platform::val(r.R1), a = platform::val(r.R2);
            s.goalsFor += atHome ? h : a;
            s.goalsAgainst += atHome ? a : h;
            s.red += platform::val(atHome ? r.CR1 : r.CR2);
            s.yellow += platform::val(atHome ? r.CJ1 : r.CJ2);

            Quadrant& q = s.quadrants[size_t(r.quadrant)];
            // The colours must stay distinct: two equal case values do not compile, and a NoResult
            // equal to one of them would be counted there. NoResult itself falls to the default
            // and stays out of played().
            switch (r.result.colour) {
                case disc::Unplayed:
                    ++q.U;
                    break;
                case disc::Win:
                    ++q.W;
                    break;
                case disc::Loss:
                    ++q.L;
                    break;
                case disc::Draw:
                    ++q.D;
                    break;
                default:
                    break;
            }
        }
    }
    return s;
}

Segments segmentsOf(int boxWidth, int wins, int draws, int losses, int total) {
    Segments g;
    // Without matches the default segments are returned, which also avoids a division by zero.
    if (total <= 0) return g;
    g.vicWidth = width(boxWidth, wins, total);
    g.nulWidth = width(boxWidth, draws, total);
    g.defWidth = width(boxWidth, losses, total);
    // The 15 twips taken off make neighbouring segments overlap. With a box of 3000 and 10, 5 and
    // 5 of 20, the widths are 1500, 750 and 750, nulLeft is 1485 and defLeft is 1485 + 750 - 15 =
    // 2220.
    g.nulLeft = g.vicWidth - 15;
    g.defLeft = g.nulLeft + g.nulWidth - 15;
    return g;
}

QString redCardsText(const ClubSheet& s) {
    return QStringLiteral("Cartons Rouges: ") + platform::numberText(s.red);
}

QString yellowCardsText(const ClubSheet& s) {
    return QStringLiteral("Cartons Jaunes: ") + platform::numberText(s.yellow);
}

QString pointsText(const ClubSheet& s) {
    return QStringLiteral("Points: ") + QString::number(s.points());
}

QString goalsForText(const ClubSheet& s) {
    return QStringLiteral("Buts Marqués: ") + platform::numberText(s.goalsFor);
}

QString goalsAgainstText(const ClubSheet& s) {
    return QStringLiteral("Buts Encaissés: ") + platform::numberText(s.goalsAgainst);
}

QString perMatchText(double goals, int played) {
    // No match played means no average, and the division below needs a count above 0.
    if (played <= 0) return QStringLiteral("% par match");
    return platform::formatNumber(goals / played, QStringLiteral("0.0#")) +
           QStringLiteral(" par match.");
}

}  // namespace clubs
