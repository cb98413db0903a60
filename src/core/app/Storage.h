#pragma once
// Access to the INI files of the program's folder (the results file above all):
// every read and write of the results file goes through LireIni and EcrireIni.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

// The profile module's types, declared only: two files call its routines, and
// every reader of the results file would otherwise be rebuilt with it.
namespace platform {
struct ProfileEntry;
class ProfileReadScope;
}  // namespace platform

namespace app {

class Storage {
  public:
    explicit Storage(QString programFolder);

    const QString& folder() const { return folder_; }
    // folder + "/" + name
    QString path(const QString& name) const;
    // The INI file of a base name: folder + "/" + base + ".ini".
    QString iniPath(const QString& base) const;

    // The stored text, the default for a missing file or key, "" for a key
    // present with an empty value; values are cut to 1023 characters.
    QString LireIni(const QString& base, const QString& section, const QString& key,
                    const QString& def = {}) const;
    // Failures are ignored; the file is either the old one or the new one, whole.
    void EcrireIni(const QString& base, const QString& section, const QString& key,
                   const QString& value) const;
    // Several keys in one replacement of the file, so that an interruption
    // leaves all of them or none. False when the file could not be written.
    bool EcrireIni(const QString& base, const std::vector<platform::ProfileEntry>& entries) const;

    // Held around a computation that reads key after key, so that each file
    // is checked for changes once, at its first read (see platform/Profile.h).
    using ReadScope = platform::ProfileReadScope;

  private:
    QString folder_;
    // The last base's path, so that reading key after key builds no string.
    mutable QString lastBase_, lastIni_;
};

// The key of match M (0..9) of match day J in section "Resultats": the day
// in two digits (more when it needs them), then the match in two digits.
QString CleMatch(int J, int M);
// The key of a fixture's MatchCAL entry ("07|02|CK" gives 0702).
QString CleMatch(const QString& fixture);

// Whether a file exists (its date can be read).
bool FichierExiste(const QString& path);

// Capital first letter and lower-case rest for each word, "/" becomes " / ",
// the result trimmed; runs of blanks inside the text survive.
QString MajusculeMots(const QString& text);

// The eight fields of a stored result, as views into the text read, so that
// a computation over every record copies none.
struct ResultFields {
    QStringView EquDom, CRDom, CJDom, ButsDom, ButsExt, CJExt, CRExt, EquExt;

    // A value of fewer than eight fields is no record (out is left as it was);
    // fields past the eighth are ignored.
    static bool split(QStringView value, ResultFields& out);
};

inline bool ResultFields::split(QStringView value, ResultFields& out) {
    // One pass over the characters for the seven bars, then to the end of the
    // eighth field: the fields are a few characters long, too short for a
    // search call per field to pay. Inline: the standings split hundreds of
    // records per computation.
    const QChar* const p = value.data();
    const qsizetype n = value.size();
    qsizetype bar[8];
    int found = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != u'|') continue;
        bar[found++] = i;
        if (found == 7) break;
    }
    if (found < 7) return false;
    bar[7] = bar[6] + 1;
    while (bar[7] < n && p[bar[7]] != u'|') ++bar[7];
    const auto field = [&](int k) {
        const qsizetype start = k == 0 ? 0 : bar[k - 1] + 1;
        return QStringView(p + start, bar[k] - start);
    };
    out = ResultFields{field(0), field(1), field(2), field(3),
                       field(4), field(5), field(6), field(7)};
    return true;
}

// The eight fields of a stored result, as the entry grid keeps them.
struct ResMatch {
    QString EquDom, CRDom, CJDom, ButsDom, ButsExt, CJExt, CRExt, EquExt;

    // As ResultFields::split.
    static bool parse(const QString& value, ResMatch& out);
    // The eight fields joined by "|"; a "|" inside a field is dropped.
    QString toString() const;
};

// A present score: neither empty nor "-".
inline bool isScorePresent(QStringView score) {
    return !score.isEmpty() && !(score.size() == 1 && score.front() == u'-');
}

// Points per club index, added to the standings' points.
using BonMalTable = std::array<float, 21>;

// Reloads the table from section "BonMal"; a club whose key is missing or empty
// keeps its points.
void ChargeBonMal(const Storage& storage, BonMalTable& BonMalEquipe);

}  // namespace app
