#pragma once
// The rules of the sending panel that need no window: the news text's
// accents, the bonus/malus entries and their lists, the sending page's
// address and the dated copy of the results file.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/Season.h"
#include "app/Storage.h"

namespace panel {

// "é", "è", "ê", "ë" become "e", "ç" becomes "c", "à" becomes "a"; every other
// character, capitals included, stays.
QString withoutAccents(const QString& text);

// A club's points as the lists show them: the shortest decimal text of the
// single-precision value, with the locale's decimal sign and no grouping.
QString pointsText(float points, const QLocale& locale);

// The entries of the clubs whose points are not 0, in club-index order. The
// sending panel's list: "Name: [2]"; the rankings menu's list: "Name: [ +2 ]".
enum class BonMalList { Panel, Menu };
QStringList bonMalEntries(const app::Season& season, const app::BonMalTable& points,
                          const QLocale& locale, BonMalList list);

// The largest whole number not greater than the text read as a number in the
// locale (sign and decimal sign included); nothing when the text is no number.
std::optional<double> floorOfNumber(const QString& text, const QLocale& locale);

// A number as the results file keeps it: "." as decimal sign, no grouping, no
// exponent ("2", "-2", "2.5").
QString plainNumber(double value);

// "Insérer": the number at the start of pointsBoxText under the chooser's club
// letter in section "BonMal" ("U" when the text is no club's name); an empty
// chooser writes nothing.
void writeBonMal(const app::Storage& storage, const app::Season& season, const QString& chooser,
                 const QString& pointsBoxText);

// The sending page, both values URL-encoded in UTF-8; the sibling edition's page
// when the season title does not name this edition.
QString sendingAddress(const QString& UrlServeur, const QString& titreSaison, const QString& pseudo,
                       const QString& password);

// The dated copy's name: FichierResultats + "-" + "DDMMYY" + ".ini".
QString backupName(const QDateTime& now);
// Copies the results file of folder to its dated copy of now's day, replacing a
// copy of the same day only once the new one is whole. False, with nothing
// changed, when there is no results file or the copy cannot be made.
bool makeDatedBackup(const QString& folder, const QDateTime& now);

}  // namespace panel
