// Temporary stand-ins for the storage routines until their
// real implementations are merged; to be deleted then.
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>

#include "app/Season.h"
#include "app/Storage.h"
#include "platform/Numbers.h"

namespace app {

// The folder is only stored; each read or write opens its ini file anew, so changes made on disk
// between calls are seen.
Storage::Storage(QString folder) : folder_(std::move(folder)) {}
QString Storage::iniPath(const QString& base) const {
    return folder_ + QLatin1Char('/') + base + QStringLiteral(".ini");
}

// The first matching key in a section of that name wins, and case does not matter for either. The
// default stands in for a missing file or key, whereas a key present with nothing after "=" gives
// an empty string.
QString Storage::LireIni(const QString& base, const QString& section, const QString& key,
                         const QString& def) const {
    QFile f(iniPath(base));
    if (!f.open(QIODevice::ReadOnly)) return def;
    bool in = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            in = line.mid(1, line.indexOf(QLatin1Char(']')) - 1)
                     .trimmed()
                     .compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Splitting at the first "=" keeps later ones in the value: "k=a=b" gives "a=b". Lines
        // that start with "=" are skipped, and so is everything before the first section.
        const int eq = line.indexOf(QLatin1Char('='));
        if (in && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed().left(1023);
    }
    return def;
}

// Rebuilds the file line by line and puts the key in one of three places: over its old line, at
// the end of its section, or at the end of the file. Blank lines are dropped on the way.
void Storage::EcrireIni(const QString& base, const QString& section, const QString& key,
                        const QString& value) const {
    QStringList out;
    QFile f(iniPath(base));
    bool in = false, done = false;
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw).trimmed();
            if (line.isEmpty()) continue;
            if (line.startsWith(QLatin1Char('['))) {
                // Checked before "in" moves on to the new section: writing y=2 to [A] in "[A] x=1
                // [B]" must put it after x=1 and before [B].
                if (in && !done) out << key + QLatin1Char('=') + value, done = true;
                in = line.mid(1, line.indexOf(QLatin1Char(']')) - 1)
                         .compare(section, Qt::CaseInsensitive) == 0;
            } else if (in && !done &&
                       line.section(QLatin1Char('='), 0, 0).compare(key, Qt::CaseInsensitive) ==
                           0) {
                out << key + QLatin1Char('=') + value;
                done = true;
                continue;
            }
            out << line;
        }
        f.close();
    }
    if (!done) {
        // If the file ended inside the wanted section, its header is already there and only the
        // key is missing.
        if (!in) out << QLatin1Char('[') + section + QLatin1Char(']');
        out << key + QLatin1Char('=') + value;
    }
    // QSaveFile replaces the old file only on commit, so a failed write leaves the previous
    // contents in place.
    QSaveFile s(iniPath(base));
    if (!s.open(QIODevice::WriteOnly)) return;
    s.write(out.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    s.commit();
}

bool ResMatch::parse(const QString& value, ResMatch& r) {
    const QStringList f = value.split(QLatin1Char('|'));
    // Fewer than 8 fields leave r untouched; fields past the eighth are ignored.
    if (f.size() < 8) return false;
    r = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    return true;
}

bool ScorePresent(const QString& s) { return !s.isEmpty() && s != QLatin1String("-"); }

// Reads the keys A to T into entries 0 to 19, so "C" fills t[2]. Entries with a missing or empty
// key keep the value the caller gave them.
void ChargeBonMal(const Storage& storage, BonMalTable& t) {
    for (int i = 0; i < 20; ++i) {
        const QString v = storage.LireIni(QStringLiteral("ResultatsQ22024"),
                                          QStringLiteral("BonMal"), QString(QChar('A' + i)));
        if (!v.isEmpty()) t[i] = float(platform::val(v));
    }
}

}  // namespace app
