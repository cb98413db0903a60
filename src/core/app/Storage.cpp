/*
 * Reads and writes INI files in one folder, turning a base name into a path and leaving the file
 * format to the platform profile routines. It also builds the day-and-match keys, converts result
 * records between text and eight fields, and loads points per club. LireIni is const but updates
 * the remembered path, so a Storage shared between threads needs a lock.
 */
#include "app/Storage.h"

#include <QFileInfo>
#include <array>
#include <utility>

#include "app/Constants.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace app {

Storage::Storage(QString programFolder) : folder_(std::move(programFolder)) {}

QString Storage::path(const QString& name) const { return folder_ + u'/' + name; }

QString Storage::iniPath(const QString& base) const { return folder_ + u'/' + base + ".ini"; }

QString Storage::LireIni(const QString& base, const QString& section, const QString& key,
                         const QString& def) const {
    constexpr int kBuffer = 1024;
    QString buffer;
    // The path is rebuilt only when the base changes. The null test covers the first call, where
    // an empty base would already equal the empty lastBase_.
    if (lastIni_.isNull() || base != lastBase_) {
        lastBase_ = base;
        lastIni_ = iniPath(base);
    }
    if (platform::getPrivateProfileString(section, key, def, buffer, kBuffer, lastIni_) > 0)
        return buffer;
    return QString();
}

void Storage::EcrireIni(const QString& base, const QString& section, const QString& key,
                        const QString& value) const {
    platform::writePrivateProfileString(section, key, value, iniPath(base));
}

namespace {

QString buildKey(int J, int M) {
    QString key;
    // Day 7, match 2 gives "0702"; day 12, match 3 gives "1203". M is written by arithmetic as
    // exactly two characters, so it must lie in 0..99 to give digits.
    if (J < 10 && J >= 0) key += QLatin1Char('0');
    key += QString::number(J);
    key += QLatin1Char(char('0' + M / 10));
    key += QLatin1Char(char('0' + M % 10));
    return key;
}

}  // namespace

QString CleMatch(int J, int M) {
    // Every computation reads the keys of the season over and over: those of
    // match days 0..40 are made once.
    static const std::array<QString, 41 * 10> keys = [] {
        std::array<QString, 41 * 10> t;
        for (int j = 0; j <= 40; ++j)
            for (int m = 0; m < 10; ++m) t[size_t(j * 10 + m)] = buildKey(j, m);
        return t;
    }();
    // Day 7, match 2 is slot 72. Without the check on M, match 10 of day 7 would read slot 80, the
    // key of day 8, match 0.
    if (J >= 0 && J <= 40 && M >= 0 && M <= 9) return keys[size_t(J * 10 + M)];
    return buildKey(J, M);
}

// Skips the bar at position 2, so the entry must start with a two-digit day.
QString CleMatch(const QString& fixture) { return fixture.left(2) + fixture.mid(3, 2); }

bool Storage::EcrireIni(const QString& base,
                        const std::vector<platform::ProfileEntry>& entries) const {
    return platform::writePrivateProfileStrings(entries, iniPath(base));
}

bool FichierExiste(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

QString MajusculeMots(const QString& text) {
    QString spaced = text;
    // The added blanks make the slash a word of its own: "a/b" ends as "A / B". Blanks already
    // around it are kept as well.
    spaced.replace(u'/', QStringLiteral(" / "));
    const QStringList words = spaced.split(u' ', Qt::KeepEmptyParts);
    QString out;
    out.reserve(spaced.size() + 1);
    for (const QString& word : words) {
        if (!word.isEmpty()) {
            // A character stored as a surrogate pair is taken whole, since half a pair has no
            // capital form.
            const qsizetype first = (word.size() > 1 && word[0].isHighSurrogate()) ? 2 : 1;
            out += word.left(first).toUpper();
            out += word.mid(first).toLower();
        }
        out += u' ';
    }
    qsizetype b = 0, e = out.size();
    while (b < e && out[b] == u' ') ++b;
    while (e > b && out[e - 1] == u' ') --e;
    return out.mid(b, e - b);
}

bool ResMatch::parse(const QString& value, ResMatch& out) {
    ResultFields f;
    if (!ResultFields::split(value, f)) return false;
    // The fields are views into value, so each is copied to let the record outlive that text.
    out =
        ResMatch{f.EquDom.toString(),  f.CRDom.toString(), f.CJDom.toString(), f.ButsDom.toString(),
                 f.ButsExt.toString(), f.CJExt.toString(), f.CRExt.toString(), f.EquExt.toString()};
    return true;
}

QString ResMatch::toString() const {
    // A field never holds the separator: a "|" typed into a box would add a
    // field and shift every later one.
    QStringList fields{EquDom, CRDom, CJDom, ButsDom, ButsExt, CJExt, CRExt, EquExt};
    for (QString& f : fields) f.remove(u'|');
    return fields.join(u'|');
}

void ChargeBonMal(const Storage& storage, BonMalTable& BonMalEquipe) {
    for (int i = 0; i < ClubCount; ++i) {
        const QString text =
            storage.LireIni(FichierResultats, QStringLiteral("BonMal"), QString(QChar(u'A' + i)));
        // Keys run from "A" for club 0 to "T" for club 19; slot 20 is not touched here.
        if (!text.isEmpty()) BonMalEquipe[size_t(i)] = float(platform::val(text));
    }
}

}  // namespace app
