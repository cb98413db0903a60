#include "app/Season.h"

#include <QFile>

#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace app {

int Season::IndexEquipe(const QString& name) const {
    for (int i = 0; i < 20; ++i) {
        if (NomEQU[i] == name) return i;
    }
    return 20;
}

QString Season::LettreEquipe(const QString& name) const {
    return QString(QChar(u'A' + IndexEquipe(name)));
}

std::optional<QString> Season::NomDeLettre(const QString& letter) const {
    if (letter.isEmpty()) return std::nullopt;
    const char16_t c = letter[0].unicode();
    if (c < u'A' || c > u'U') return std::nullopt;
    return NomEQU[c - u'A'];
}

QStringList Season::fixturesOf(const QString& letter) const {
    QStringList out;
    if (letter.isEmpty()) return out;
    // Only the letters of an entry can hold a letter.
    for (const QString& entry : MatchCAL)
        if (entry.contains(letter)) out << entry;
    return out;
}

bool Season::hasClubsAndDates() const {
    for (int i = 0; i < 20; ++i)
        if (NomEQU[size_t(i)].trimmed().isEmpty()) return false;
    for (int j = 1; j <= 38; ++j)
        if (DateJOU[size_t(j)] == 0) return false;
    return true;
}

bool Season::isWhole() const {
    if (!hasClubsAndDates()) return false;
    const auto isClub = [](QChar c) { return c >= u'A' && c <= u'T'; };
    for (int k = 1; k <= 380; ++k) {
        const QString clubs = MatchCAL[size_t(k)].section(u'|', 2);
        if (clubs.size() != 2 || !isClub(clubs[0]) || !isClub(clubs[1])) return false;
    }
    return true;
}

namespace {

// Field 1 of a fixture line as a match day of at least two digits; a text that
// is no number stays as it is.
QString dayText(const QString& field) {
    long long day = 0;
    if (!platform::toWholeNumber(field, day)) return field;
    return platform::formatNumber(static_cast<double>(day), QStringLiteral("00"));
}

}  // namespace

void ChargeSaison(Season& season, const QString& path) {
    season = Season{};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) ChargeSaison(season, file);
}

void ChargeSaison(Season& season, QIODevice& file) {
    season = Season{};

    int n = 0;  // club lines so far
    int k = 0;  // fixture lines so far
    int m = 0;  // match number within the current run of one match day
    QString p;  // match day text of the previous fixture line

    while (true) {
        QByteArray bytes = file.readLine();
        // An empty read is the end of the file, or a read error: either ends.
        if (bytes.isEmpty()) break;
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        const QString line = platform::fromWindows1252(bytes);
        const QStringList f = line.split(QLatin1Char('|'));

        if (line.startsWith(QLatin1String("EQU"))) {
            if (f.size() > 1 && n <= 20) season.NomEQU[n] = f[1];
            ++n;
        }

        if (line.startsWith(QLatin1String("JOU")) && f.size() > 1) {
            const long long d = platform::roundHalfEven(platform::val(f[1]));
            platform::DateValue date = 0;
            if (d >= 0 && d <= 38 && f.size() > 2 && platform::toDate(f[2], date))
                season.DateJOU[d] = date;
        }

        if (line.startsWith(QLatin1String("CAL"))) {
            const bool hasDay = f.size() > 1;
            const bool hasClubs = f.size() > 2;
            long long j = 0;
            if (hasDay && hasClubs && platform::toWholeNumber(f[1], j) && j >= 0 && j <= 39)
                season.LiMatch[j].append(f[2]);
            ++k;
            m = (!hasDay || f[1] == p) ? m + 1 : 0;
            if (k <= 380 && hasDay && hasClubs)
                season.MatchCAL[k] = dayText(f[1]) + QLatin1Char('|') +
                                     platform::formatNumber(m, QStringLiteral("00")) +
                                     QLatin1Char('|') + f[2];
            if (hasDay) p = f[1];
        }

        if (line.startsWith(QLatin1String("VERSION")) && f.size() > 1) {
            long long version = 0;
            if (platform::toWholeNumber(f[1], version) && version >= -32768 && version <= 32767)
                season.VersionEQU = static_cast<qint16>(version);
        }
    }
}

}  // namespace app
