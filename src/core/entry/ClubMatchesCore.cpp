/*
 * Prepares a club's fixtures for the entry grid by joining the calendar entries with the club
 * names, the stored results and the match dates. clubMatches turns the club's name into its
 * letter, fetches the fixtures of that letter and makes one row for each, so rows[i] belongs to
 * fixtures[i]. No fixture is dropped for lack of a result.
 */
#include "entry/ClubMatchesCore.h"

#include "app/Constants.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace entry {

namespace {

constexpr double OverdueDays = 5;

}  // namespace

ClubMatches clubMatches(const app::Season& season, const app::Storage& storage, const QString& club,
                        platform::DateValue now) {
    const app::Storage::ReadScope scope;  // one check of the file for all its reads
    ClubMatches out;
    const QString letter = season.LettreEquipe(club);
    out.fixtures = season.fixturesOf(letter);

    const QString results = QStringLiteral("Resultats");
    out.rows.reserve(size_t(out.fixtures.size()));
    for (const QString& entry : out.fixtures) {
        const QStringList f = entry.split(u'|');
        ClubMatchRow row;
        row.key = app::CleMatch(entry);
        // value() gives an empty string when the entry has no third field, so the letters are then
        // empty instead of the access failing.
        const QString pair = f.value(2);
        row.homeLetter = pair.left(1);
        row.awayLetter = pair.mid(1, 1);
        row.homeName = season.NomDeLettre(row.homeLetter).value_or(QString());
        row.awayName = season.NomDeLettre(row.awayLetter).value_or(QString());

        const QString value = storage.LireIni(app::FichierResultats, results, row.key);
        row.stored = !value.isEmpty() && app::ResMatch::parse(value, row.record);
        // Whatever a failed parse put into the record is cleared, so stored == false goes with
        // empty fields.
        if (!row.stored) row.record = app::ResMatch{};

        const long long day = platform::roundHalfEven(platform::val(row.key.left(2)));
        const platform::DateValue date =
            day >= 1 && day <= app::MatchDayCount ? season.DateJOU[size_t(day)] : 0;
        row.dateText = platform::formatDate(date, QStringLiteral("dd mm yy"));
        // A row without a record has empty scores and can be overdue too. Exactly 5 days is not
        // yet overdue; 5.5 days is.
        row.overdue = shownScore(row.record.ButsDom).isEmpty() &&
                      shownScore(row.record.ButsExt).isEmpty() && now - date > OverdueDays;
        out.rows.push_back(std::move(row));
    }
    return out;
}

QString shownScore(const QString& stored) { return stored == u"-" ? QString() : stored; }

QString clubModeTitle(const QString& club, int row) {
    return app::TitreSaison + u' ' + club + QStringLiteral(" N°") + QString::number(row + 1);
}

}  // namespace entry
