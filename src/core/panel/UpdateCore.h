#pragma once
// The rules of the online update that need no window: the download, the
// published program version, the colour of the update stamp, the backup copy
// of the results file and what interrupted saves leave beside it.

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/Colours.h"
#include "platform/Services.h"

namespace panel {

// Downloads address into path. True only when a file stands at path afterwards
// and this download produced it; a failed download leaves the file that stood
// there before as it was. A body that is not of the kind is a failed download.
// Pending events run after the download.
bool Telecharge(platform::Downloader& downloader, const QString& address, const QString& path,
                const platform::FileKind& kind);

// A full season's results file is some 15 to 30 kB.
constexpr qsizetype MaxResultsBytes = 1024 * 1024;
// The season data file is some 5.5 kB.
constexpr qsizetype MaxSeasonBytes = 2 * 1024 * 1024;
// Whether a downloaded body may replace the results file: not empty, under
// MaxResultsBytes, no NUL byte, and its first line that is not blank a section
// line, as every file the program writes begins.
bool isResultsFile(const QByteArray& body);
// Whether a downloaded body may replace the season data file: it reads as a
// whole season.
bool isSeasonFile(const QByteArray& body);
// The two as downloads.
platform::FileKind resultsFileKind();
platform::FileKind seasonFileKind();

// Server addresses, built from UrlServeur (ending in "/").
QString resultsAddress(const QString& UrlServeur);
// The season data file of this edition, or of the sibling edition when the
// season title does not name this one.
QString seasonAddress(const QString& UrlServeur, const QString& titreSaison);
QString homeAddress(const QString& UrlServeur);

// The published version "CV": digit, point, digit. The middle character is not
// looked at ("1,3" is 1.3); a text of another length gives no number.
std::optional<double> versionNumber(const QString& cv);
// The program's own version as a number, major + minor / 10.
double programVersion();
// Whether the published text announces a newer program than this one.
bool isNewerVersion(const QString& cv);

// A stamp "DD mmm hh:mm" (French abbreviated month, no year) read back as a
// date and time. It takes the year that puts it nearest to and not after now,
// a grace of one day allowed for clocks and time zones ahead of ours. Nothing
// when the text is no such stamp.
std::optional<QDateTime> readStamp(const QString& stamp, const QDateTime& now);

namespace stampColours {
constexpr colours::Bgr Later = 0x00C000;    // later, or the user's own publication
constexpr colours::Bgr Earlier = 0x0000FF;  // earlier
constexpr colours::Bgr Same = 0x646464;     // same, or unreadable
}  // namespace stampColours

// The text colour of the update stamp. before: the local file's stamp before
// the download; after: the downloaded one; pseudo: the sending panel's pseudo
// box; sender: the downloaded sender (the stamp's tip). A local stamp that
// cannot be read counts as earlier than any readable one.
colours::Bgr stampColour(const QString& before, const QString& after, const QString& pseudo,
                         const QString& sender, const QDateTime& now);

// The backup copy of the results file during an update, in the program folder:
// FichierResultats + ".ini" and FichierResultats + ".BU".
QString resultsPath(const QString& folder);
QString backupPath(const QString& folder);

// Moves the results file to its ".BU" name before the download. A ".BU" left by
// an earlier interrupted update is replaced when a results file is there (that
// file is the newer one), and kept when none is (it is then the only copy).
// True when a ".BU" holds the local file afterwards.
bool saveBackup(const QString& folder);
// After a failed download: the ".BU" goes back to the results file's name;
// a ".BU" is deleted only when a results file stands beside it, so the last
// copy of the results is never deleted.
void restoreBackup(const QString& folder);
// After a successful download: the ".BU" is deleted (kept only should no
// results file stand beside it).
void removeBackup(const QString& folder);

// Removes the copies that interrupted saves of the results file, and
// interrupted downloads of it, of the season data file and of the donors list,
// left beside them: each writes the whole file as its name, "." and six random
// letters, then renames that over the file. Nothing else in the folder is
// touched.
void removeSaveLeftovers(const QString& folder);

}  // namespace panel
