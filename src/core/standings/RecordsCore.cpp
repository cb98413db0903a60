/*
 * Builds the season's record texts and a card count per match day by walking the stored results in
 * match day and match number order. seasonRecords makes one pass, keeping the best values so far
 * and two runs per club; longestRun turns the runs into text last, because they are final only
 * after the last day. cardsReport makes its own pass and adds up cards alone.
 */
#include "standings/RecordsCore.h"

#include <cmath>
#include <optional>

#include "app/Constants.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace standings {

namespace {

const QString Results = QStringLiteral("Resultats");
// Eight empty fields; the same text serves as the default for a read and as the mark of a match to
// skip.
const QString NoRecord = QStringLiteral("|||||||");

QString two(int n) { return platform::formatNumber(n, QStringLiteral("00")); }

// Runs of a club, without a value until its first counted match.
struct Runs {
    // No value means no counted match yet, while 0 means the latest result ended or ruled out the
    // run.
    std::optional<double> unbeaten, winless;
};

void grow(std::optional<double>& run) { run = run.value_or(0) + 1; }

// A club's index from a record's letter, or nothing for a letter of no club.
std::optional<int> clubOf(QStringView letter) {
    if (letter.isEmpty()) return std::nullopt;
    // 'A' gives 0 and 'B' gives 1; the bounds below keep the result usable as an index into the
    // runs.
    const int i = letter[0].unicode() - u'A';
    return i >= 0 && i < app::ClubCount ? std::optional<int>(i) : std::nullopt;
}

// The clubs whose run equals the longest one; a run without a value counts 0,
// and the count stays empty when no club has one.
QString longestRun(const app::Season& season, const std::array<Runs, 20>& runs,
                   std::optional<double> Runs::*which) {
    std::optional<double> longest;
    for (const Runs& r : runs)
        if ((r.*which) && (!longest || *(r.*which) > *longest)) longest = r.*which;
    QString names;
    // Ties are all named: runs of 5, 5 and 3 list the first two clubs. With no counted match both
    // sides are 0, so every club is listed before a blank count.
    for (int i = 0; i < app::ClubCount; ++i)
        if ((runs[size_t(i)].*which).value_or(0) == longest.value_or(0))
            names += u' ' + season.NomEQU[size_t(i)];
    return names.trimmed() + QStringLiteral(": ") +
           (longest ? platform::numberText(*longest) : QString()) + QStringLiteral(" matches.");
}

}  // namespace

std::array<QString, 6> seasonRecords(const app::Season& season, const app::Storage& storage) {
    const app::Storage::ReadScope scope;  // one check of the file for all its reads
    std::array<QString, 6> records;
    // Starting from 0 with strict comparisons, a record needs a value above 0, otherwise its text
    // stays empty, and on a tie the earliest match or day keeps it.
    double mostGoals = 0, biggestDifference = 0, mostCards = 0, mostDayGoals = 0;
    std::array<Runs, 20> runs;

    for (int J = 1; J <= app::MatchDayCount; ++J) {
        const QString date = platform::formatDate(std::floor(season.DateJOU[size_t(J)]),
                                                  QStringLiteral("dd/mm/yyyy"));
        double dayGoals = 0;
        for (int M = 0; M < app::MatchesPerDay; ++M) {
            const QString value =
                storage.LireIni(app::FichierResultats, Results, app::CleMatch(J, M), NoRecord);
            app::ResultFields r;
            if (value == NoRecord || !app::ResultFields::split(value, r)) continue;
            const double h = platform::val(r.ButsDom);
            const double a = platform::val(r.ButsExt);
            // Written only when the match holds a record.
            const auto match = [&] {
                const auto name = [&](QStringView letter) {
                    return season.NomDeLettre(letter.toString()).value_or(QString());
                };
                return name(r.EquDom) + u'-' + name(r.EquExt) + QStringLiteral(" le ") + date +
                       QStringLiteral(": ");
            };
            // Goals count even when a letter belongs to no club; only the runs need a club index.
            dayGoals += h + a;

            const std::optional<int> hc = clubOf(r.EquDom), ac = clubOf(r.EquExt);
            // The opposite run is set to 0 rather than cleared, since the club now has a counted
            // match. A win, a draw, then a loss take unbeaten through 1, 2, 0 and winless through
            // 0, 1, 2.
            const auto result = [&](std::optional<int> winner, std::optional<int> loser) {
                if (winner) {
                    grow(runs[size_t(*winner)].unbeaten);
                    runs[size_t(*winner)].winless = 0;
                }
                if (loser) {
                    runs[size_t(*loser)].unbeaten = 0;
                    grow(runs[size_t(*loser)].winless);
                }
            };
            // Wins compare the numbers, but a draw compares the texts and needs them filled, so
            // two blank scores change no run.
            if (h > a) {
                result(hc, ac);
            } else if (a > h) {
                result(ac, hc);
            } else if (r.ButsDom == r.ButsExt && !r.ButsDom.isEmpty()) {
                // "-" against "-" is a draw for the runs.
                for (std::optional<int> c : {hc, ac}) {
                    if (!c) continue;
                    grow(runs[size_t(*c)].unbeaten);
                    grow(runs[size_t(*c)].winless);
                }
            }

            if (h + a > mostGoals) {
                mostGoals = h + a;
                records[0] = match() + platform::numberText(h + a) + QStringLiteral(" (") +
                             r.ButsDom.toString() + QStringLiteral(" à ") + r.ButsExt.toString() +
                             u')';
            }
            const double reds = platform::val(r.CRDom) + platform::val(r.CRExt);
            const double yellows = platform::val(r.CJDom) + platform::val(r.CJExt);
            // A red card weighs three yellows in the comparison only: 1 red and 4 yellows make 7
            // and beat 6 yellows, while the text gives both counts.
            if (3 * reds + yellows > mostCards) {
                mostCards = 3 * reds + yellows;
                records[2] = match() + QStringLiteral("\r\n") + platform::numberText(reds) +
                             QStringLiteral(" Carton(s) Rouge(s) et ") +
                             platform::numberText(yellows) + QStringLiteral(" Carton(s) jaune(s).");
            }
            // The absolute value lets away wins count: 0 to 4 is a difference of 4.
            if (std::fabs(h - a) > biggestDifference) {
                biggestDifference = std::fabs(h - a);
                records[1] =
                    match() + r.ButsDom.toString() + QStringLiteral(" à ") + r.ButsExt.toString();
            }
        }
        if (dayGoals > mostDayGoals) {
            mostDayGoals = dayGoals;
            records[3] = QStringLiteral("Le ") + date + QStringLiteral(": ") +
                         platform::numberText(dayGoals) + QStringLiteral(" buts marqués");
        }
    }
    // The runs now stand as after each club's last counted match, so a longer run broken earlier
    // in the season is not reported.
    records[4] = longestRun(season, runs, &Runs::unbeaten);
    records[5] = longestRun(season, runs, &Runs::winless);
    return records;
}

QString cardsReport(const app::Storage& storage) {
    const app::Storage::ReadScope scope;  // one check of the file for all its reads
    QString report;
    double yellowTotal = 0, redTotal = 0;
    for (int J = 1; J <= app::MatchDayCount; ++J) {
        double yellow = 0, red = 0;
        for (int M = 0; M < app::MatchesPerDay; ++M) {
            const QString value =
                storage.LireIni(app::FichierResultats, Results, app::CleMatch(J, M));
            app::ResultFields r;
            if (value.isEmpty() || !app::ResultFields::split(value, r)) continue;
            yellow += platform::val(r.CJDom) + platform::val(r.CJExt);
            red += platform::val(r.CRDom) + platform::val(r.CRExt);
        }
        // A day without cards gets no line; 5 yellows and 1 red on day 7 give "Jour 07: Cj:5.
        // CR:1".
        if (yellow + red > 0)
            report += QStringLiteral("Jour ") + two(J) + QStringLiteral(": Cj:") +
                      platform::numberText(yellow) + QStringLiteral(". CR:") +
                      platform::numberText(red) + QStringLiteral("\r\n");
        yellowTotal += yellow;
        redTotal += red;
    }
    return report + QStringLiteral("Cumul CJ ") + platform::numberText(yellowTotal) +
           QStringLiteral("\r\nCumul CR ") + platform::numberText(redTotal);
}

}  // namespace standings
