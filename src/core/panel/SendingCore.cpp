/*
 * Covers the sending panel's work on text, numbers and files: plain letters for the news,
 * bonus/malus points for display and storage, the sending address and a dated backup. Numbers take
 * two paths: pointsText uses the locale's decimal sign for people to read, while plainNumber keeps
 * "." for the results file. Both go through shortestFixed, which never writes an exponent.
 */
#include "panel/SendingCore.h"

#include <QFile>
#include <QUrl>
#include <charconv>
#include <cmath>

#include "app/Constants.h"
#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace panel {

namespace {

// The shortest fixed-point text that reads back as the same value ("2.5", "-2").
template <class Number>
QString shortestFixed(Number value) {
    // std::to_chars adds no closing zero, so the length is taken from the end pointer it returns.
    char buffer[1100];  // room for every double written in full
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, int(end.ptr - buffer));
}

QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QString withoutAccents(const QString& text) {
    QString s = text;
    // The loop edits the copy, one character for one, so the length stays the same. Only the
    // single-code letters match; an "e" followed by a separate combining accent is left alone.
    for (QChar& c : s) {
        switch (c.unicode()) {
            case 0x00E9:  // é
            case 0x00E8:  // è
            case 0x00EA:  // ê
            case 0x00EB:  // ë
                c = u'e';
                break;
            case 0x00E7:  // ç
                c = u'c';
                break;
            case 0x00E0:  // à
                c = u'a';
                break;
            default:
                break;
        }
    }
    return s;
}

QString pointsText(float points, const QLocale& locale) {
    // Adding 0 turns -0 into 0. The value stays a float on purpose of the shortest text: 0.1f
    // gives "0.1", but widened to double it would give "0.10000000149011612".
    QString s = shortestFixed(points + 0.0f);
    s.replace(QLatin1Char('.'), locale.decimalPoint());
    return s;
}

QStringList bonMalEntries(const app::Season& season, const app::BonMalTable& points,
                          const QLocale& locale, BonMalList list) {
    QStringList entries;
    for (int i = 0; i < app::ClubCount; ++i) {
        // points and NomEQU share the club index, so both must be in the same order.
        const float p = points[size_t(i)];
        if (p == 0) continue;
        const QString value = pointsText(p, locale);
        entries << (list == BonMalList::Panel
                        ? season.NomEQU[size_t(i)] + QStringLiteral(": [") + value + u']'
                        : season.NomEQU[size_t(i)] + QStringLiteral(": [ ") +
                              (p > 0 ? QStringLiteral("+") : QString()) + value +
                              QStringLiteral(" ]"));
    }
    return entries;
}

std::optional<double> floorOfNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // "inf" and "nan" read as numbers but are no points.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    // Rounding goes down, not towards 0: 2.5 gives 2 and -2.5 gives -3.
    return std::floor(value) + 0.0;  // no "-0"
}

QString plainNumber(double value) { return shortestFixed(value + 0.0); }

void writeBonMal(const app::Storage& storage, const app::Season& season, const QString& chooser,
                 const QString& pointsBoxText) {
    if (chooser.isEmpty()) return;
    // A 0 is written as "0"; the key is not removed.
    storage.EcrireIni(app::FichierResultats, QStringLiteral("BonMal"), season.LettreEquipe(chooser),
                      plainNumber(platform::val(pointsBoxText)));
}

QString sendingAddress(const QString& UrlServeur, const QString& titreSaison, const QString& pseudo,
                       const QString& password) {
    const QString page = titreSaison.contains(app::NomEdition)
                             ? QStringLiteral("/EXPEQ2.php?pseudo=")
                             : QStringLiteral("/EXPEQ1.php?pseudo=");
    // Encoding keeps the two values apart from the address itself: an "&" in one of them becomes
    // "%26" and cannot start another parameter.
    return UrlServeur + app::DossierWeb + page + encoded(pseudo) + QStringLiteral("&mdp=") +
           encoded(password);
}

QString backupName(const QDateTime& now) {
    // The name depends on the day alone, so a second backup on the same day gets the same name and
    // replaces the first.
    return app::FichierResultats + u'-' +
           platform::formatDate(platform::toDateValue(now), QStringLiteral("DDMMYY")) +
           QStringLiteral(".ini");
}

bool makeDatedBackup(const QString& folder, const QDateTime& now) {
    QFile source(resultsPath(folder));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = source.readAll();
    // readAll can return part of the file when reading fails, and without this test that part
    // would replace a good copy. An empty results file is no error and gives an empty copy.
    if (source.error() != QFileDevice::NoError) return false;
    // Written beside it, then renamed over it: the copy of the same day goes
    // only once the new one is whole.
    return platform::replaceFile(folder + u'/' + backupName(now), content);
}

}  // namespace panel
