/*
 * Fetches files through a downloader, judges by their content whether they may replace the local
 * ones, compares version texts and time stamps, and moves the results file to and from its backup.
 * The two FileKind builders pair a size limit with a content test, which Telecharge hands on to
 * the downloader. saveBackup comes before a download, then restoreBackup or removeBackup according
 * to the outcome; the three share no state but the files in the folder. The current time comes in
 * as an argument, so the stamp functions read no clock themselves.
 */
#include "panel/UpdateCore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "app/Constants.h"
#include "app/Season.h"
#include "panel/DonateursCore.h"

namespace panel {

bool Telecharge(platform::Downloader& downloader, const QString& address, const QString& path,
                const platform::FileKind& kind) {
    // The downloader tells whether the file is its own; a file that merely
    // stood there before does not count.
    const bool produced = downloader.download(address, path, kind);
    // Events run before the check below, so a handler that removes the file makes the result
    // false.
    QCoreApplication::processEvents();
    return produced && QFileInfo(path).isFile();
}

bool isResultsFile(const QByteArray& body) {
    if (body.isEmpty() || body.size() >= MaxResultsBytes || body.contains('\0')) return false;
    for (const QByteArray& raw : body.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        // The first line with text decides alone, hence the return inside the loop. "[]" fails on
        // its size and "[ ]" on its blank name, while "[a]" passes.
        return line.size() > 2 && line.startsWith('[') && line.endsWith(']') &&
               !line.mid(1, line.size() - 2).trimmed().isEmpty();
    }
    return false;
}

// The body is loaded into a local Season through an in-memory buffer; only the isWhole answer
// counts, the season itself is dropped.
bool isSeasonFile(const QByteArray& body) {
    QBuffer buffer;
    buffer.setData(body);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    app::Season season;
    app::ChargeSaison(season, buffer);
    return season.isWhole();
}

// isResultsFile refuses a body of MaxResultsBytes itself, so the largest size it can accept is one
// byte less, 1048575.
platform::FileKind resultsFileKind() { return {MaxResultsBytes - 1, isResultsFile}; }

platform::FileKind seasonFileKind() { return {MaxSeasonBytes, isSeasonFile}; }

QString resultsAddress(const QString& UrlServeur) {
    return UrlServeur + app::DossierWeb + QLatin1Char('/') + app::FichierResultats +
           QStringLiteral(".ini");
}

QString seasonAddress(const QString& UrlServeur, const QString& titreSaison) {
    return UrlServeur + app::DossierWeb +
           (titreSaison.contains(app::NomEdition) ? QStringLiteral("/Q22024.txt")
                                                  : QStringLiteral("/Q12024.txt"));
}

QString homeAddress(const QString& UrlServeur) {
    return UrlServeur + app::DossierWeb + QStringLiteral("/index.php");
}

namespace {

// The number at the start of a one-character text.
int digit(QChar c) {
    // Anything but an ASCII digit counts as 0, so versionNumber reads "x.3" as 0.3.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

// out is written before the range is tested, so it means something only when the result is true.
// Signs and blanks are refused: "+5" is no number, "5" and "05" both are.
bool smallNumber(const QString& text, int low, int high, int& out) {
    if (text.isEmpty() || text.size() > 2) return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    out = text.toInt();
    return out >= low && out <= high;
}

// The abbreviated month names the stamps are written with.
int stampMonth(const QString& text) {
    static const char* const names[] = {"janv", "févr", "mars", "avr", "mai", "juin",
                                        "juil", "août", "sept", "oct", "nov", "déc"};
    // Case and one final point do not matter: "Déc." and "déc" both give 12. Any other text ends
    // in 0, which readStamp takes as a refusal.
    QString m = text.toLower();
    if (m.endsWith(QLatin1Char('.'))) m.chop(1);
    for (int i = 0; i < 12; ++i)
        if (m == QString::fromUtf8(names[i])) return i + 1;
    return 0;
}

}  // namespace

std::optional<double> versionNumber(const QString& cv) {
    if (cv.size() != 3) return std::nullopt;
    return digit(cv.at(0)) + digit(cv.at(2)) / 10.0;
}

double programVersion() { return app::VersionMajor + app::VersionMinor / 10.0; }

bool isNewerVersion(const QString& cv) {
    if (cv == QLatin1String("-")) return false;
    const std::optional<double> published = versionNumber(cv);
    // Both sides are built as major + minor / 10, so equal versions compare equal; a text without
    // a number is never newer.
    return published && programVersion() < *published;
}

std::optional<QDateTime> readStamp(const QString& stamp, const QDateTime& now) {
    const QStringList parts = stamp.simplified().split(QLatin1Char(' '));
    if (parts.size() != 3) return std::nullopt;
    const QStringList hm = parts[2].split(QLatin1Char(':'));
    int day = 0, hour = 0, minute = 0;
    const int month = stampMonth(parts[1]);
    if (month == 0 || hm.size() != 2 || !smallNumber(parts[0], 1, 31, day) ||
        !smallNumber(hm[0], 0, 23, hour) || !smallNumber(hm[1], 0, 59, minute))
        return std::nullopt;

    // A stamp from another computer may run a little ahead of our clock.
    const QDateTime limit = now.addDays(1);
    // Eight years back always meet a 29 February.
    for (int year = limit.date().year(); year >= limit.date().year() - 8; --year) {
        // Years are tried from the latest down and the first that fits wins. With now at 2 January
        // 2027, "26 déc. 10:19" lies beyond the limit in 2027 and so becomes 2026. A 29 February
        // skips the years that lack it.
        const QDate date(year, month, day);
        if (!date.isValid()) continue;
        // Starting from now carries its time zone over, so the comparison with limit is made
        // within one zone.
        QDateTime when = now;
        when.setDate(date);
        when.setTime(QTime(hour, minute));
        if (when.isValid() && when <= limit) return when;
    }
    return std::nullopt;
}

colours::Bgr stampColour(const QString& before, const QString& after, const QString& pseudo,
                         const QString& sender, const QDateTime& now) {
    colours::Bgr colour = stampColours::Same;
    if (const std::optional<QDateTime> received = readStamp(after, now)) {
        const std::optional<QDateTime> local = readStamp(before, now);
        if (!local || *received > *local)
            colour = stampColours::Later;
        else if (*received < *local)
            colour = stampColours::Earlier;
    }
    // Tested last, so the user's own publication overrides an earlier or unreadable stamp.
    if (pseudo == sender) colour = stampColours::Later;
    return colour;
}

QString resultsPath(const QString& folder) {
    return QDir(folder).filePath(app::FichierResultats + QStringLiteral(".ini"));
}

QString backupPath(const QString& folder) {
    return QDir(folder).filePath(app::FichierResultats + QStringLiteral(".BU"));
}

bool saveBackup(const QString& folder) {
    const QString ini = resultsPath(folder);
    const QString bu = backupPath(folder);
    // No results file: a ".BU" still there is the last copy of the results.
    if (!QFileInfo::exists(ini)) return QFileInfo::exists(bu);
    // The results file stays where it is until the old ".BU" has gone; should
    // that fail, the download still replaces it only once arrived whole.
    if (QFileInfo::exists(bu) && !QFile::remove(bu)) return false;
    // QFile::rename does not overwrite an existing file, which is why the old ".BU" had to go
    // first.
    return QFile::rename(ini, bu);
}

void restoreBackup(const QString& folder) {
    const QString ini = resultsPath(folder);
    const QString bu = backupPath(folder);
    if (!QFileInfo::exists(bu)) return;
    // When this rename succeeds, removeBackup finds no ".BU" and does nothing; when it fails,
    // removeBackup sees no results file and keeps the ".BU".
    if (!QFileInfo::exists(ini)) QFile::rename(bu, ini);
    removeBackup(folder);
}

void removeBackup(const QString& folder) {
    const QString bu = backupPath(folder);
    if (QFileInfo::exists(bu) && QFileInfo::exists(resultsPath(folder))) QFile::remove(bu);
}

namespace {

// The copies left beside one file: its name, "." and six letters.
void removeLeftoversOf(const QDir& dir, const QString& file) {
    const QString prefix = file + u'.';
    const auto isLetter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    // No name filter: one would bring in a pattern engine for a prefix test.
    const QFileInfoList candidates =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& info : candidates) {
        // The copy bears the file's exact name.
        const QString name = info.fileName();
        // Exactly six characters must follow the prefix: beside "a.ini", "a.ini.QwErTy" goes,
        // while "a.ini.bak" fails on its length and "a.ini.abc123" on its digits.
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6) continue;
        if (std::all_of(name.cbegin() + prefix.size(), name.cend(), isLetter))
            QFile::remove(info.filePath());
    }
}

}  // namespace

// To be called while no save or download is running in the folder: a copy still being written
// bears the same kind of name and would be removed too.
void removeSaveLeftovers(const QString& folder) {
    const QDir dir(folder);
    for (const QString& file :
         {app::FichierResultats + QStringLiteral(".ini"), app::FichierSaison, FichierDonateurs})
        removeLeftoversOf(dir, file);
}

}  // namespace panel
