// The checks that decide whether a downloaded body may replace the results
// file or the season data file, and the reader of the update stamp, on any
// bytes: they end, and what they accept is what the program can use.

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <cstdlib>

#include "app/Season.h"
#include "panel/UpdateCore.h"
#include "platform/CodePage.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkResultsFile(const QByteArray& body) {
    if (!panel::isResultsFile(body)) return;
    check(!body.isEmpty() && body.size() < panel::MaxResultsBytes && !body.contains('\0'));
    // Its first line that is not blank is a section line.
    for (const QByteArray& raw : body.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) continue;
        check(line.startsWith('[') && line.endsWith(']') && line.size() > 2);
        break;
    }
}

void checkSeasonFile(const QByteArray& body) {
    const bool accepted = panel::isSeasonFile(body);
    QBuffer file;
    file.setData(body);
    file.open(QIODevice::ReadOnly);
    app::Season season;
    app::ChargeSaison(season, file);
    check(accepted == season.isWhole());
    if (!accepted) return;
    // What the window needs of a season is all there.
    check(season.hasClubsAndDates());
    for (int k = 1; k <= 380; ++k) {
        const QString clubs = season.MatchCAL[size_t(k)].section(u'|', 2);
        check(clubs.size() == 2 && season.NomDeLettre(clubs.left(1)).has_value() &&
              season.NomDeLettre(clubs.mid(1)).has_value());
    }
}

void checkStamp(const QString& stamp, const QDateTime& now) {
    const std::optional<QDateTime> when = panel::readStamp(stamp, now);
    // Blanks around the fields and capitals do not matter.
    const std::optional<QDateTime> again =
        panel::readStamp(QStringLiteral("  ") + stamp.toLower() + QStringLiteral(" "), now);
    check(when.has_value() == again.has_value() && (!when || *when == *again));
    if (!when) return;
    // Never more than a day ahead, never further back than the years searched.
    check(*when <= now.addDays(1) && *when >= now.addYears(-10));
    check(when->time().second() == 0 && when->time().msec() == 0);
    check(when->date().day() == stamp.simplified().section(u' ', 0, 0).toInt());
    // Read in the same year, the stamp of that time is itself.
    const colours::Bgr same =
        panel::stampColour(stamp, stamp, QStringLiteral("a"), QStringLiteral("b"), now);
    check(same == panel::stampColours::Same);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkResultsFile(bytes);
    checkSeasonFile(bytes);

    // The stamp as the results file holds it, read at a few moments of the
    // year: late in the year, on a 29 February, just after the new year.
    if (size <= 64) {
        const QString stamp = platform::fromWindows1252(bytes);
        for (const QDateTime& now : {QDateTime(QDate(2023, 10, 20), QTime(12, 0)),
                                     QDateTime(QDate(2024, 2, 29), QTime(23, 59)),
                                     QDateTime(QDate(2024, 1, 1), QTime(0, 5))})
            checkStamp(stamp, now);
    }
    return 0;
}
