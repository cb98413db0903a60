/*
 * Names and season sizes shared across the program; the version numbers come from macros that the
 * build must define before this compiles.
 */
#pragma once
// The edition this build follows.

#include <QString>

namespace app {

inline const QString TitreSaison = QStringLiteral(" Vexlo 2 (2023 - 2024)");
inline const QString NomEdition = QStringLiteral("Vexlo 2");
inline const QString DossierWeb = QStringLiteral("Vexlo2024");
// A base name only: Storage::iniPath appends the extension.
inline const QString FichierResultats = QStringLiteral("ResultatsQ22024");
inline const QString FichierSaison = QStringLiteral("2024.txt");

constexpr int ClubCount = 20;
constexpr int MatchDayCount = 38;
constexpr int MatchesPerDay = 10;
// MatchDayCount times MatchesPerDay, 38 x 10.
constexpr int FixtureCount = 380;

constexpr int VersionMajor = CHAMPIONNAT_VERSION_MAJOR;
constexpr int VersionMinor = CHAMPIONNAT_VERSION_MINOR;
constexpr int VersionRevision = CHAMPIONNAT_VERSION_REVISION;

}  // namespace app
