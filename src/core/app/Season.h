#pragma once
// The season tables, read once from the season data file and read-only after.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/Dates.h"

namespace app {

struct Season {
    std::array<QString, 21> NomEQU;                 // club name by club index; slot 20 is no club
    std::array<platform::DateValue, 39> DateJOU{};  // date of match day 1..38
    std::array<QString, 381> MatchCAL;              // fixtures 1..380: "07|02|CK"
    std::array<QStringList, 40> LiMatch;            // fixtures of match day 1..38: "CK"
    qint16 VersionEQU = 0;

    // The MatchCAL entries that hold the letter, in fixture order.
    QStringList fixturesOf(const QString& letter) const;

    // First club index whose name equals name exactly; 20 when none does.
    int IndexEquipe(const QString& name) const;
    // "A" + club index; "U" when no club has that name.
    QString LettreEquipe(const QString& name) const;
    // Name of the club of the letter's first character, "A".."U"; nothing for an
    // empty text or a first character outside that range.
    std::optional<QString> NomDeLettre(const QString& letter) const;

    // Twenty named clubs and a date for each of the 38 match days: what the
    // window needs to show a season.
    bool hasClubsAndDates() const;
    // Those and the 380 fixtures, each between two of the twenty clubs: a whole
    // season data file.
    bool isWhole() const;
};

// Reads the season data file at path (Windows-1252 text, LF or CR LF line ends)
// into season, starting from empty tables. A file that cannot be read ends the
// reading with the tables as far as they were filled.
void ChargeSaison(Season& season, const QString& path);
// The same from a device open for reading.
void ChargeSaison(Season& season, QIODevice& file);

}  // namespace app
