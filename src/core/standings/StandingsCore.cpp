#include "standings/StandingsCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Constants.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace standings {

namespace {

const QString EmptyRecord = QStringLiteral("|||||||");
const QString ResultsSection = QStringLiteral("Resultats");

// A club slot of a letter: 0..20 ("U" reaches 20, which is never listed);
// -1 for anything else, which adds to no club.
int slotOfLetter(QStringView letter) {
    if (letter.isEmpty()) return -1;
    const int i = letter.front().unicode() - 'A';
    return i >= 0 && i <= 20 ? i : -1;
}

// A number read from a field, by the shared reader (plain digits at once).
double number(QStringView text) { return platform::val(text); }

// Adding into a 16-bit cell rounds halves to even, and a sum that leaves the
// cell's range leaves the cell as it was.
void add(qint16& cell, double value) {
    const double s = cell + value;
    if (!(std::fabs(s) < 40000.0)) return;
    const long long r = platform::roundHalfEven(s);
    if (r < -32768 || r > 32767) return;
    cell = static_cast<qint16>(r);
}

// The same for a whole number, which needs no rounding.
inline void add(qint16& cell, int value) {
    const int sum = cell + value;
    if (sum >= -32768 && sum <= 32767) cell = static_cast<qint16>(sum);
}

// A count as its cell shows it. The cells show a few hundred small numbers
// over and over: each text is made once and shared from then on.
QString countText(int n) {
    constexpr int Small = 999;
    if (n < -Small || n > Small) return QString::number(n);
    static std::array<QString, 2 * Small + 1> texts;
    QString& text = texts[size_t(n + Small)];
    if (text.isNull()) text = QString::number(n);
    return text;
}

// Points as the cell shows them: a single-precision value, whole numbers
// plain, others with the decimal comma.
QString pointsText(float points) {
    if (points == std::trunc(points) && std::fabs(points) < 1e6f) return countText(int(points));
    const double rounded = QString::number(double(points), 'g', 7).toDouble();
    return platform::numberText(rounded);
}

// The key as the sorter holds it: twelve digits with leading zeros.
QString keyText(double key) {
    const long long n = platform::roundHalfEven(key);
    // Negated as unsigned: a key beyond the range saturates at its lowest
    // value, which has no signed opposite.
    if (n < 0)
        return QLatin1Char('-') + QString::number(0ULL - static_cast<unsigned long long>(n))
                                      .rightJustified(12, QLatin1Char('0'));
    return QString::number(n).rightJustified(12, QLatin1Char('0'));
}

// The sorter's fields after key and name: fair play before matches played.
constexpr std::array<QString StandingsRow::*, 17> List2Fields = {
    &StandingsRow::TPTS, &StandingsRow::TDelta, &StandingsRow::TBP,  &StandingsRow::TBC,
    &StandingsRow::FP,   &StandingsRow::MJ,     &StandingsRow::TBPD, &StandingsRow::TBPE,
    &StandingsRow::TBCD, &StandingsRow::TBCE,   &StandingsRow::TPD,  &StandingsRow::TPE,
    &StandingsRow::TMD,  &StandingsRow::TME,    &StandingsRow::TMpD, &StandingsRow::TMpE,
    &StandingsRow::TMN};

QString entryTail(const StandingsRow& l) {
    QString s;
    for (auto m : List2Fields) s += QLatin1Char('|') + l.*m;
    return s;
}

struct Entry {
    double key;
    int club;
};

// The sorter keeps ascending text order with case ignored. Every key has
// twelve digits, so the key decides first; it is compared as a number so that
// keys out of their fields' ranges still come in order. Then the name, then
// the rest of the entry; entries that compare equal keep the order in which
// they were added.
class EntryOrder {
  public:
    EntryOrder(const std::array<QString, 21>& names, const std::array<QString, RowCount>& tails)
        : names_(names), tails_(tails) {}

    bool operator()(const Entry& a, const Entry& b) const {
        if (a.key != b.key) return a.key < b.key;
        const int n = QString::compare(names_[a.club], names_[b.club], Qt::CaseInsensitive);
        if (n != 0) return n < 0;
        return QString::compare(tails_[a.club], tails_[b.club], Qt::CaseInsensitive) < 0;
    }

  private:
    const std::array<QString, 21>& names_;
    const std::array<QString, RowCount>& tails_;
};

std::array<Entry, RowCount> sortEntries(const std::array<double, 21>& keys,
                                        const EntryOrder& order) {
    std::array<Entry, RowCount> list;
    for (int t = 0; t < RowCount; ++t) list[t] = {keys[t], t};
    std::stable_sort(list.begin(), list.end(), order);
    return list;
}

// Counts one stored result into the work tables. Number is int when every
// count of the record is a whole number (the usual case: each cell then
// needs no rounding), double otherwise; both count alike.
template <typename Number>
void countNumbers(Number g1, Number g2, Number fpHome, Number fpAway, int h, int a,
                  bool homePresent, bool awayPresent, StandingsTables& tb, int& TotalMJ,
                  double& TotalButs) {
    const bool draw = g1 == g2 && homePresent && awayPresent;
    auto form = [&](int t, QChar letter) {
        if (t >= 0) tb.TabForme[t] += letter;
    };
    if (g1 > g2) {
        form(h, QLatin1Char('G'));
        form(a, QLatin1Char('P'));
    } else if (g1 < g2) {
        form(h, QLatin1Char('P'));
        form(a, QLatin1Char('G'));
    } else if (draw) {
        form(h, QLatin1Char('N'));
        form(a, QLatin1Char('N'));
    }

    if (h >= 0) {
        add(tb.TabFP[h], fpHome);
        add(tb.TabDelta[h], g1 - g2);
        add(tb.TabBP[h], g1);
        add(tb.TabBC[h], g2);
        add(tb.TabBPD[h], g1);
        add(tb.TabBCD[h], g2);
    }
    if (a >= 0) {
        add(tb.TabFP[a], fpAway);
        add(tb.TabDelta[a], g2 - g1);
        add(tb.TabBP[a], g2);
        add(tb.TabBC[a], g1);
        add(tb.TabBPE[a], g2);
        add(tb.TabBCE[a], g1);
    }
    if (homePresent) {
        if (h >= 0) add(tb.TabMJ[h], 1);
        ++TotalMJ;
    }
    if (awayPresent) {
        if (a >= 0) add(tb.TabMJ[a], 1);
        ++TotalMJ;
    }
    TotalButs += double(g1 + g2);

    if (g1 > g2) {
        if (h >= 0) {
            tb.TabPTS[h] += 3;
            add(tb.TabPD[h], 3);
            add(tb.TabMD[h], 1);
        }
        if (a >= 0) add(tb.TabMpE[a], 1);
    } else if (g1 < g2) {
        if (a >= 0) {
            tb.TabPTS[a] += 3;
            add(tb.TabPE[a], 3);
            add(tb.TabME[a], 1);
        }
        if (h >= 0) add(tb.TabMpD[h], 1);
    } else if (draw) {
        if (h >= 0) {
            tb.TabPTS[h] += 1;
            add(tb.TabPD[h], 1);
            add(tb.TabMN[h], 1);
        }
        if (a >= 0) {
            tb.TabPTS[a] += 1;
            add(tb.TabPE[a], 1);
            add(tb.TabMN[a], 1);
        }
    }
}

void countResult(const app::ResultFields& r, StandingsTables& tb, int& TotalMJ, double& TotalButs) {
    const int h = slotOfLetter(r.EquDom);
    const int a = slotOfLetter(r.EquExt);
    const bool homePresent = app::isScorePresent(r.ButsDom);
    const bool awayPresent = app::isScorePresent(r.ButsExt);
    const double g1 = number(r.ButsDom), g2 = number(r.ButsExt);
    const double fpHome = 3 * number(r.CRDom) + number(r.CJDom);
    const double fpAway = 3 * number(r.CRExt) + number(r.CJExt);
    // Within these bounds a difference or sum of two counts fits an int.
    const auto whole = [](double v) { return v > -65536 && v < 65536 && v == int(v); };
    if (whole(g1) && whole(g2) && whole(fpHome) && whole(fpAway))
        countNumbers(int(g1), int(g2), int(fpHome), int(fpAway), h, a, homePresent, awayPresent, tb,
                     TotalMJ, TotalButs);
    else
        countNumbers(g1, g2, fpHome, fpAway, h, a, homePresent, awayPresent, tb, TotalMJ,
                     TotalButs);
}

// The fixtures of each pair of clubs, read once per computation from the
// letter pairs of the fixture list (after the second "|"), in the list's
// order; an entry of another form or a letter of no club belongs to no pair.
class PairFixtures {
  public:
    explicit PairFixtures(const app::Season& season) {
        std::array<int, app::FixtureCount + 1> pairOf{};
        for (int k = 1; k <= app::FixtureCount; ++k) {
            const QString& e = season.MatchCAL[k];
            const qsizetype bar1 = e.indexOf(QLatin1Char('|'));
            const qsizetype bar2 = bar1 < 0 ? -1 : e.indexOf(QLatin1Char('|'), bar1 + 1);
            pairOf[k] = -1;
            if (bar2 < 0 || e.size() != bar2 + 3) continue;
            const int h = e.at(bar2 + 1).unicode() - 'A';
            const int a = e.at(bar2 + 2).unicode() - 'A';
            if (h < 0 || h >= RowCount || a < 0 || a >= RowCount) continue;
            pairOf[k] = pairIndex(h, a);
            homes_[size_t(k)] = e.at(bar2 + 1).unicode();
            ++start_[size_t(pairOf[k]) + 1];
        }
        for (size_t p = 1; p < start_.size(); ++p) start_[p] += start_[p - 1];
        std::array<int, Pairs + 1> next = start_;
        for (int k = 1; k <= app::FixtureCount; ++k)
            if (pairOf[k] >= 0) fixtures_[size_t(next[size_t(pairOf[k])]++)] = k;
    }

    // Fixture numbers of clubs p and c (0..19), either at home.
    template <typename F>
    void forEach(int p, int c, F&& f) const {
        const int i = pairIndex(p, c);
        for (int n = start_[size_t(i)]; n < start_[size_t(i) + 1]; ++n) {
            const int k = fixtures_[size_t(n)];
            f(k, QChar(homes_[size_t(k)]));
        }
    }

  private:
    static constexpr int Pairs = RowCount * RowCount;
    static int pairIndex(int x, int y) { return std::min(x, y) * RowCount + std::max(x, y); }
    std::array<int, Pairs + 1> start_{};
    std::array<int, app::FixtureCount> fixtures_{};
    std::array<char16_t, app::FixtureCount + 1> homes_{};
};

// Goals of C minus goals of P in their mutual fixtures up to JourneeFin, each
// record counted in the orientation of the fixture it is stored under.
double headToHead(const app::Season& season, const PairFixtures& pairs, const app::Storage& storage,
                  int P, int C, int JourneeFin) {
    double goalsP = 0;
    double goalsC = 0;
    pairs.forEach(P, C, [&](int k, QChar home) {
        const QString& e = season.MatchCAL[k];
        if (platform::val(QStringView(e).left(2)) > JourneeFin) return;
        const QString value =
            storage.LireIni(app::FichierResultats, ResultsSection, app::CleMatch(e), EmptyRecord);
        // Every stored record of eight fields counts here, also one without
        // its home letter, which the counting of the table skipped.
        app::ResultFields r;
        if (!app::ResultFields::split(value, r)) return;
        const double g1 = number(r.ButsDom);
        const double g2 = number(r.ButsExt);
        if (home == QChar('A' + C)) {
            goalsC += g1;
            goalsP += g2;
        } else {
            goalsP += g1;
            goalsC += g2;
        }
    });
    return goalsC - goalsP;
}

}  // namespace

Standings computeStandings(const app::Season& season, const app::Storage& storage,
                           const app::BonMalTable& BonMalEquipe, int& JourneeFin) {
    // One look at the results file for the whole computation.
    const app::Storage::ReadScope scope;
    Standings c;
    StandingsTables& tb = c.tables;

    c.lastUpdate =
        storage.LireIni(app::FichierResultats, QStringLiteral("Maj"), QStringLiteral("Maj"));
    c.contributor =
        storage.LireIni(app::FichierResultats, QStringLiteral("Pseudo"), QStringLiteral("Pseudo"));
    if (JourneeFin == 0) {
        JourneeFin = app::MatchDayCount;
        c.clearsTitle = true;
    }
    c.JourneeFin = JourneeFin;

    // Counting: keys generated from the match days and match numbers 00..09.
    {
        app::ResultFields r;  // filled by each split: cleared once, not per record
        for (int J = 1; J <= JourneeFin; ++J) {
            for (int M = 0; M < app::MatchesPerDay; ++M) {
                const QString value = storage.LireIni(app::FichierResultats, ResultsSection,
                                                      app::CleMatch(J, M), EmptyRecord);
                // A record without its home letter counts nothing.
                if (app::ResultFields::split(value, r) && !r.EquDom.isEmpty())
                    countResult(r, tb, c.TotalMJ, c.TotalButs);
            }
        }
    }

    // The cells' texts; the sorter's entries carry them after key and name.
    for (int t = 0; t < RowCount; ++t) {
        tb.TabPTS[t] += BonMalEquipe[t];
        StandingsRow& l = c.rows[t];
        l.club = t;
        l.Tclass = season.NomEQU[t];
        l.TPTS = pointsText(tb.TabPTS[t]);
        l.TDelta = countText(tb.TabDelta[t]);
        l.TBP = countText(tb.TabBP[t]);
        l.TBC = countText(tb.TabBC[t]);
        l.FP = countText(tb.TabFP[t]);
        l.MJ = countText(tb.TabMJ[t]);
        l.TBPD = countText(tb.TabBPD[t]);
        l.TBPE = countText(tb.TabBPE[t]);
        l.TBCD = countText(tb.TabBCD[t]);
        l.TBCE = countText(tb.TabBCE[t]);
        l.TPD = countText(tb.TabPD[t]);
        l.TPE = countText(tb.TabPE[t]);
        l.TMD = countText(tb.TabMD[t]);
        l.TME = countText(tb.TabME[t]);
        l.TMpD = countText(tb.TabMpD[t]);
        l.TMpE = countText(tb.TabMpE[t]);
        l.TMN = countText(tb.TabMN[t]);
        l.form = recentForm(tb.TabForme[t]);
        l.belowAverageMJ = 20.0 * tb.TabMJ[t] < c.TotalMJ;
    }
    // The rest of an entry only decides between names equal but for case.
    bool namesEqualButCase = false;
    for (int t = 0; t < RowCount && !namesEqualButCase; ++t)
        for (int u = t + 1; u < RowCount && !namesEqualButCase; ++u)
            // Case folding keeps each character in its plane, so names of
            // different lengths differ.
            namesEqualButCase =
                season.NomEQU[t].size() == season.NomEQU[u].size() &&
                QString::compare(season.NomEQU[t], season.NomEQU[u], Qt::CaseInsensitive) == 0;
    std::array<QString, RowCount> tails;
    if (namesEqualButCase)
        for (int t = 0; t < RowCount; ++t) tails[t] = entryTail(c.rows[t]);
    const EntryOrder order(season.NomEQU, tails);

    // First key: points + 10, goal difference + 200, goals for, three digits each.
    std::array<double, 21> firstKeys{};
    for (int t = 0; t < RowCount; ++t) {
        firstKeys[t] = double(platform::roundHalfEven(double(tb.TabPTS[t]) + 10)) * 1e6 +
                       (tb.TabDelta[t] + 200) * 1e3 + tb.TabBP[t];
        tb.TabCle[t] = firstKeys[t];
    }
    std::array<Entry, RowCount> list = sortEntries(firstKeys, order);

    // Head-to-head: each entry against the previous one when their first keys
    // are equal; the first of a group keeps its key.
    std::optional<PairFixtures> pairs;
    for (int p = 1; p < RowCount; ++p) {
        if (list[p].key != list[p - 1].key) continue;
        if (!pairs) pairs.emplace(season);
        const double d =
            headToHead(season, *pairs, storage, list[p - 1].club, list[p].club, JourneeFin);
        if (d != 0) tb.TabCle[list[p].club] += d;
    }

    // Final key: the corrected number followed by 999 - fair play.
    for (int t = 0; t < RowCount; ++t) tb.TabCle[t] = tb.TabCle[t] * 1000 + (999 - tb.TabFP[t]);
    list = sortEntries(tb.TabCle, order);

    // Each club's row is moved once into its place.
    std::array<StandingsRow, RowCount> byClub = std::move(c.rows);
    for (int i = 0; i < RowCount; ++i) {
        StandingsRow& l = c.rows[i];
        l = std::move(byClub[list[RowCount - 1 - i].club]);
        l.CleRang = keyText(tb.TabCle[l.club]);
        l.LabClass = (i > 0 && l.CleRang == c.rows[i - 1].CleRang) ? c.rows[i - 1].LabClass : i + 1;
    }
    c.showsLeader = platform::val(c.rows[0].TPTS) > 0;
    return c;
}

QStringList list2Entries(const Standings& c) {
    QStringList entries;
    for (int i = RowCount - 1; i >= 0; --i) {
        const StandingsRow& l = c.rows[i];
        entries << l.CleRang + QLatin1Char('|') + l.Tclass + entryTail(l);
    }
    return entries;
}

QString recentForm(const QString& form) { return form.right(5); }

CalendarGaps calendarGaps(const Standings& c, double D) {
    CalendarGaps d;
    if (c.JourneeFin != app::MatchDayCount) return d;
    for (const StandingsRow& l : c.rows) {
        const double m = platform::val(l.MJ);
        if (m > D) d.EnAvance += QLatin1Char('|') + l.Tclass;
        if (m < D) d.EnRetard += QLatin1Char('|') + l.Tclass;
    }
    return d;
}

std::optional<QString> statusText(const Standings& c, double D) {
    const CalendarGaps d = calendarGaps(c, D);
    auto part = [](const QString& names, const QString& what, const QString& ending) {
        const QStringList list = names.mid(1).split(QLatin1Char('|'));
        const double matches = list.size() / 2.0;
        if (matches >= 10) return QString();
        return platform::numberText(matches) + QStringLiteral(" Match") +
               (matches > 1 ? QStringLiteral("es") : QString()) + what +
               list.join(QStringLiteral(", ")) + ending;
    };
    QString aheadText;
    QString behindText;
    if (!d.EnAvance.isEmpty())
        aheadText = part(d.EnAvance, QStringLiteral(" en avance pour: "), QStringLiteral(". "));
    if (!d.EnRetard.isEmpty())
        behindText = part(d.EnRetard, QStringLiteral(" en retard pour : "), QStringLiteral("."));
    if (aheadText.isEmpty() && behindText.isEmpty()) return std::nullopt;
    return aheadText + behindText;
}

QString totalsText(const Standings& c) {
    QString text = QStringLiteral("Nombre de buts au total: ") + platform::numberText(c.TotalButs);
    if (c.TotalMJ > 0)
        text += QStringLiteral("\r\nMoyenne de buts par match :") +
                platform::formatNumber(c.TotalButs / (c.TotalMJ / 2.0), QStringLiteral("0.00"));
    return text;
}

QString matchesPlayedText(const Standings& c) {
    return platform::formatNumber(100.0 * c.TotalMJ / 760, QStringLiteral("0")) +
           QStringLiteral("% des Matches joués");
}

std::optional<QString> matchesPlayedReplayText(const Standings& c, double T) {
    if (T == 0) return std::nullopt;
    return platform::formatNumber(100.0 * c.TotalMJ / T, QStringLiteral("0")) + QStringLiteral("%");
}

}  // namespace standings
