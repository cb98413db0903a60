#include "standings/StandingsCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Constants.h"
#include "platform/Numbers.h"

namespace standings {

namespace {

const QString DefautRecord = QStringLiteral("|||||||");
const QString SectionResultats = QStringLiteral("Resultats");

// A club slot of a letter: 0..20 ("U" reaches 20, which is never listed);
// -1 for anything else, which adds to no club.
int slotDeLettre(QStringView lettre) {
    if (lettre.isEmpty()) return -1;
    const int i = lettre.front().unicode() - 'A';
    return i >= 0 && i <= 20 ? i : -1;
}

// Up to six plain digits, or nothing (which reads 0): the usual field, read
// as a whole number.
bool entier(QStringView texte, int& n) {
    if (texte.size() > 6) return false;
    n = 0;
    for (const QChar c : texte) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        n = n * 10 + (c.unicode() - '0');
    }
    return true;
}

// A number read from a field: plain digits directly, anything else through
// the shared reader.
double nombre(QStringView texte) {
    int n = 0;
    if (entier(texte, n)) return n;
    return platform::val(texte.toString());
}

// Adding into a 16-bit cell rounds halves to even, and a sum that leaves the
// cell's range leaves the cell as it was.
Q_NEVER_INLINE void ajouteFraction(qint16& cellule, double valeur) {
    const double s = cellule + valeur;
    if (!(std::fabs(s) < 40000.0)) return;
    const long long r = platform::roundHalfEven(s);
    if (r < -32768 || r > 32767) return;
    cellule = static_cast<qint16>(r);
}

inline void ajoute(qint16& cellule, int valeur) {
    const int somme = cellule + valeur;
    if (somme >= -32768 && somme <= 32767) cellule = static_cast<qint16>(somme);
}

// Whole numbers, the usual case, are added as such; the rest rounds above.
inline void ajoute(qint16& cellule, double valeur) {
    if (valeur > -65536 && valeur < 65536) {
        const int entier = static_cast<int>(valeur);
        if (entier == valeur) {
            ajoute(cellule, entier);
            return;
        }
    }
    ajouteFraction(cellule, valeur);
}

// Match day and match number, two digits each (more when the day needs them).
QString cleMatch(int journee, int match) {
    QString cle;
    if (journee < 10 && journee >= 0) cle += QLatin1Char('0');
    cle += QString::number(journee);
    cle += QLatin1Char(char('0' + match / 10));
    cle += QLatin1Char(char('0' + match % 10));
    return cle;
}

// The keys of match days 0..40, made once.
const QString& cleMatchCourante(int journee, int match) {
    static const std::array<QString, 41 * 10> cles = [] {
        std::array<QString, 41 * 10> t;
        for (int j = 0; j <= 40; ++j)
            for (int m = 0; m < 10; ++m) t[size_t(j * 10 + m)] = cleMatch(j, m);
        return t;
    }();
    return cles[size_t(journee * 10 + match)];
}

// Points as the cell shows them: a single-precision value, whole numbers
// plain, others with the decimal comma.
QString textePoints(float points) {
    if (points == std::trunc(points) && std::fabs(points) < 1e6f)
        return QString::number(int(points));
    const double arrondi = QString::number(double(points), 'g', 7).toDouble();
    return platform::numberText(arrondi);
}

// The key as the sorter holds it: twelve digits with leading zeros.
QString texteCle(double cle) {
    const long long n = platform::roundHalfEven(cle);
    if (n < 0) return QLatin1Char('-') + QString::number(-n).rightJustified(12, QLatin1Char('0'));
    return QString::number(n).rightJustified(12, QLatin1Char('0'));
}

// The sorter's fields after key and name: fair play before matches played.
constexpr std::array<QString LigneClassement::*, 17> ChampsList2 = {
    &LigneClassement::TPTS, &LigneClassement::TDelta, &LigneClassement::TBP,
    &LigneClassement::TBC,  &LigneClassement::FP,     &LigneClassement::MJ,
    &LigneClassement::TBPD, &LigneClassement::TBPE,   &LigneClassement::TBCD,
    &LigneClassement::TBCE, &LigneClassement::TPD,    &LigneClassement::TPE,
    &LigneClassement::TMD,  &LigneClassement::TME,    &LigneClassement::TMpD,
    &LigneClassement::TMpE, &LigneClassement::TMN};

QString suiteEntree(const LigneClassement& l) {
    QString s;
    for (auto m : ChampsList2) s += QLatin1Char('|') + l.*m;
    return s;
}

struct Entree {
    double cle;
    int equipe;
};

// The sorter keeps ascending text order with case ignored. Every key has
// twelve digits, so the key decides first; it is compared as a number so that
// keys out of their fields' ranges still come in order. Then the name, then
// the rest of the entry; entries that compare equal keep the order in which
// they were added.
class Trieur {
  public:
    Trieur(const std::array<QString, 21>& noms, const std::array<QString, NbLignes>& suites)
        : noms_(noms), suites_(suites) {}

    bool operator()(const Entree& a, const Entree& b) const {
        if (a.cle != b.cle) return a.cle < b.cle;
        const int n = QString::compare(noms_[a.equipe], noms_[b.equipe], Qt::CaseInsensitive);
        if (n != 0) return n < 0;
        return QString::compare(suites_[a.equipe], suites_[b.equipe], Qt::CaseInsensitive) < 0;
    }

  private:
    const std::array<QString, 21>& noms_;
    const std::array<QString, NbLignes>& suites_;
};

std::array<Entree, NbLignes> trie(const std::array<double, 21>& cles, const Trieur& trieur) {
    std::array<Entree, NbLignes> liste;
    for (int t = 0; t < NbLignes; ++t) liste[t] = {cles[t], t};
    std::stable_sort(liste.begin(), liste.end(), trieur);
    return liste;
}

// Counts one stored result into the work tables.
void compte(const app::ResultFields& r, TablesClassement& tb, int& totalMJ, double& totalButs) {
    const double g1 = nombre(r.ButsDom);
    const double g2 = nombre(r.ButsExt);
    const double fpDom = 3 * nombre(r.CRDom) + nombre(r.CJDom);
    const double fpExt = 3 * nombre(r.CRExt) + nombre(r.CJExt);
    const int h = slotDeLettre(r.EquDom);
    const int a = slotDeLettre(r.EquExt);
    const bool presentDom = app::ScorePresent(r.ButsDom);
    const bool presentExt = app::ScorePresent(r.ButsExt);
    const bool nul = g1 == g2 && presentDom && presentExt;

    auto forme = [&](int t, QChar lettre) {
        if (t >= 0) tb.TabForme[t] += lettre;
    };
    if (g1 > g2) {
        forme(h, QLatin1Char('G'));
        forme(a, QLatin1Char('P'));
    } else if (g1 < g2) {
        forme(h, QLatin1Char('P'));
        forme(a, QLatin1Char('G'));
    } else if (nul) {
        forme(h, QLatin1Char('N'));
        forme(a, QLatin1Char('N'));
    }

    if (h >= 0) {
        ajoute(tb.TabFP[h], fpDom);
        ajoute(tb.TabDelta[h], g1 - g2);
        ajoute(tb.TabBP[h], g1);
        ajoute(tb.TabBC[h], g2);
        ajoute(tb.TabBPD[h], g1);
        ajoute(tb.TabBCD[h], g2);
    }
    if (a >= 0) {
        ajoute(tb.TabFP[a], fpExt);
        ajoute(tb.TabDelta[a], g2 - g1);
        ajoute(tb.TabBP[a], g2);
        ajoute(tb.TabBC[a], g1);
        ajoute(tb.TabBPE[a], g2);
        ajoute(tb.TabBCE[a], g1);
    }
    if (presentDom) {
        if (h >= 0) ajoute(tb.TabMJ[h], 1);
        ++totalMJ;
    }
    if (presentExt) {
        if (a >= 0) ajoute(tb.TabMJ[a], 1);
        ++totalMJ;
    }
    totalButs += g1 + g2;

    if (g1 > g2) {
        if (h >= 0) {
            tb.TabPTS[h] += 3;
            ajoute(tb.TabPD[h], 3);
            ajoute(tb.TabMD[h], 1);
        }
        if (a >= 0) ajoute(tb.TabMpE[a], 1);
    } else if (g1 < g2) {
        if (a >= 0) {
            tb.TabPTS[a] += 3;
            ajoute(tb.TabPE[a], 3);
            ajoute(tb.TabME[a], 1);
        }
        if (h >= 0) ajoute(tb.TabMpD[h], 1);
    } else if (nul) {
        if (h >= 0) {
            tb.TabPTS[h] += 1;
            ajoute(tb.TabPD[h], 1);
            ajoute(tb.TabMN[h], 1);
        }
        if (a >= 0) {
            tb.TabPTS[a] += 1;
            ajoute(tb.TabPE[a], 1);
            ajoute(tb.TabMN[a], 1);
        }
    }
}

// The letter pairs of the fixture list (after the second "|"), read once per
// computation; a null pair for an entry of another form.
struct Affiche {
    QChar dom;
    QChar ext;
};
using Affiches = std::array<Affiche, app::NbMatches + 1>;

void litAffiches(const app::Season& season, Affiches& affiches) {
    for (int k = 1; k <= app::NbMatches; ++k) {
        const QString& e = season.MatchCAL[k];
        const qsizetype barre1 = e.indexOf(QLatin1Char('|'));
        const qsizetype barre2 = barre1 < 0 ? -1 : e.indexOf(QLatin1Char('|'), barre1 + 1);
        if (barre2 >= 0 && e.size() == barre2 + 3)
            affiches[k] = {e.at(barre2 + 1), e.at(barre2 + 2)};
        else
            affiches[k] = {};
    }
}

// Goals of C minus goals of P in their mutual fixtures up to JourneeFin, each
// record counted in the orientation of the fixture it is stored under.
double confrontation(const app::Season& season, const Affiches& affiches,
                     const app::Storage& storage, QChar P, QChar C, int JourneeFin) {
    double butsP = 0;
    double butsC = 0;
    for (int k = 1; k <= app::NbMatches; ++k) {
        const Affiche& a = affiches[k];
        if (!((a.dom == P && a.ext == C) || (a.dom == C && a.ext == P))) continue;
        const QString& e = season.MatchCAL[k];
        if (platform::val(e.left(2)) > JourneeFin) continue;
        const QString valeur = storage.LireIni(app::FichierResultats, SectionResultats,
                                               e.left(2) + e.mid(3, 2), DefautRecord);
        app::ResultFields r;
        if (!app::ResultFields::split(valeur, r) || r.EquDom.isEmpty()) continue;
        const double g1 = nombre(r.ButsDom);
        const double g2 = nombre(r.ButsExt);
        if (a.dom == C) {
            butsC += g1;
            butsP += g2;
        } else {
            butsP += g1;
            butsC += g2;
        }
    }
    return butsC - butsP;
}

}  // namespace

Classement CalculeClassement(const app::Season& season, const app::Storage& storage,
                             const app::BonMalTable& BonMalEquipe, int& JourneeFin) {
    // One look at the results file for the whole computation.
    const app::Storage::ReadScope scope;
    Classement c;
    TablesClassement& tb = c.Tables;

    c.Maj = storage.LireIni(app::FichierResultats, QStringLiteral("Maj"), QStringLiteral("Maj"));
    c.Pseudo =
        storage.LireIni(app::FichierResultats, QStringLiteral("Pseudo"), QStringLiteral("Pseudo"));
    if (JourneeFin == 0) {
        JourneeFin = app::NbJournees;
        c.EffaceTitre = true;
    }
    c.JourneeFin = JourneeFin;
    for (QString& forme : tb.TabForme) forme.reserve(std::clamp(JourneeFin, 0, 40));

    // Counting: keys generated from the match days and match numbers 00..09.
    for (int J = 1; J <= JourneeFin; ++J) {
        for (int M = 0; M < app::NbMatchesJournee; ++M) {
            // Both branches name a string, so the usual key is passed without a copy.
            QString autre;
            const QString& cle = J <= 40 ? cleMatchCourante(J, M) : (autre = cleMatch(J, M));
            const QString valeur =
                storage.LireIni(app::FichierResultats, SectionResultats, cle, DefautRecord);
            app::ResultFields r;
            if (!app::ResultFields::split(valeur, r) || r.EquDom.isEmpty()) continue;
            compte(r, tb, c.TotalMJ, c.TotalButs);
        }
    }

    // The cells' texts; the sorter's entries carry them after key and name.
    std::array<QString, NbLignes> suites;
    for (int t = 0; t < NbLignes; ++t) {
        tb.TabPTS[t] += BonMalEquipe[t];
        LigneClassement& l = c.Lignes[t];
        l.equipe = t;
        l.Tclass = season.NomEQU[t];
        l.TPTS = textePoints(tb.TabPTS[t]);
        l.TDelta = QString::number(tb.TabDelta[t]);
        l.TBP = QString::number(tb.TabBP[t]);
        l.TBC = QString::number(tb.TabBC[t]);
        l.FP = QString::number(tb.TabFP[t]);
        l.MJ = QString::number(tb.TabMJ[t]);
        l.TBPD = QString::number(tb.TabBPD[t]);
        l.TBPE = QString::number(tb.TabBPE[t]);
        l.TBCD = QString::number(tb.TabBCD[t]);
        l.TBCE = QString::number(tb.TabBCE[t]);
        l.TPD = QString::number(tb.TabPD[t]);
        l.TPE = QString::number(tb.TabPE[t]);
        l.TMD = QString::number(tb.TabMD[t]);
        l.TME = QString::number(tb.TabME[t]);
        l.TMpD = QString::number(tb.TabMpD[t]);
        l.TMpE = QString::number(tb.TabMpE[t]);
        l.TMN = QString::number(tb.TabMN[t]);
        l.Forme = DerniersResultats(tb.TabForme[t]);
        l.MJSousMoyenne = 20.0 * tb.TabMJ[t] < c.TotalMJ;
    }
    // The rest of an entry only decides between names equal but for case.
    bool nomsEgaux = false;
    for (int t = 0; t < NbLignes && !nomsEgaux; ++t)
        for (int u = t + 1; u < NbLignes && !nomsEgaux; ++u)
            // Case folding keeps each character in its plane, so names of
            // different lengths differ.
            nomsEgaux =
                season.NomEQU[t].size() == season.NomEQU[u].size() &&
                QString::compare(season.NomEQU[t], season.NomEQU[u], Qt::CaseInsensitive) == 0;
    if (nomsEgaux)
        for (int t = 0; t < NbLignes; ++t) suites[t] = suiteEntree(c.Lignes[t]);
    const Trieur trieur(season.NomEQU, suites);

    // First key: points + 10, goal difference + 200, goals for, three digits each.
    std::array<double, 21> premiere{};
    for (int t = 0; t < NbLignes; ++t) {
        premiere[t] = double(platform::roundHalfEven(double(tb.TabPTS[t]) + 10)) * 1e6 +
                      (tb.TabDelta[t] + 200) * 1e3 + tb.TabBP[t];
        tb.TabCle[t] = premiere[t];
    }
    std::array<Entree, NbLignes> liste = trie(premiere, trieur);

    // Head-to-head: each entry against the previous one when their first keys
    // are equal; the first of a group keeps its key.
    Affiches affiches;
    bool affichesLues = false;
    for (int p = 1; p < NbLignes; ++p) {
        if (liste[p].cle != liste[p - 1].cle) continue;
        if (!affichesLues) {
            litAffiches(season, affiches);
            affichesLues = true;
        }
        const QChar P = QChar('A' + liste[p - 1].equipe);
        const QChar C = QChar('A' + liste[p].equipe);
        const double d = confrontation(season, affiches, storage, P, C, JourneeFin);
        if (d != 0) tb.TabCle[liste[p].equipe] += d;
    }

    // Final key: the corrected number followed by 999 - fair play.
    for (int t = 0; t < NbLignes; ++t) tb.TabCle[t] = tb.TabCle[t] * 1000 + (999 - tb.TabFP[t]);
    liste = trie(tb.TabCle, trieur);

    // Each club's row is moved once into its place.
    std::array<LigneClassement, NbLignes> parEquipe = std::move(c.Lignes);
    for (int i = 0; i < NbLignes; ++i) {
        LigneClassement& l = c.Lignes[i];
        l = std::move(parEquipe[liste[NbLignes - 1 - i].equipe]);
        l.CleRang = texteCle(tb.TabCle[l.equipe]);
        l.LabClass =
            (i > 0 && l.CleRang == c.Lignes[i - 1].CleRang) ? c.Lignes[i - 1].LabClass : i + 1;
    }
    c.MontrePremier = platform::val(c.Lignes[0].TPTS) > 0;
    return c;
}

QStringList EntreesList2(const Classement& c) {
    QStringList entrees;
    for (int i = NbLignes - 1; i >= 0; --i) {
        const LigneClassement& l = c.Lignes[i];
        entrees << l.CleRang + QLatin1Char('|') + l.Tclass + suiteEntree(l);
    }
    return entrees;
}

QString DerniersResultats(const QString& forme) { return forme.right(5); }

Decalages CalculeDecalages(const Classement& c, double D) {
    Decalages d;
    if (c.JourneeFin != app::NbJournees) return d;
    for (const LigneClassement& l : c.Lignes) {
        const double m = platform::val(l.MJ);
        if (m > D) d.EnAvance += QLatin1Char('|') + l.Tclass;
        if (m < D) d.EnRetard += QLatin1Char('|') + l.Tclass;
    }
    return d;
}

std::optional<QString> TexteStatut(const Classement& c, double D) {
    const Decalages d = CalculeDecalages(c, D);
    auto partie = [](const QString& noms, const QString& quoi, const QString& fin) {
        const QStringList liste = noms.mid(1).split(QLatin1Char('|'));
        const double nombre = liste.size() / 2.0;
        if (nombre >= 10) return QString();
        return platform::numberText(nombre) + QStringLiteral(" Match") +
               (nombre > 1 ? QStringLiteral("es") : QString()) + quoi +
               liste.join(QStringLiteral(", ")) + fin;
    };
    QString avance;
    QString retard;
    if (!d.EnAvance.isEmpty())
        avance = partie(d.EnAvance, QStringLiteral(" en avance pour: "), QStringLiteral(". "));
    if (!d.EnRetard.isEmpty())
        retard = partie(d.EnRetard, QStringLiteral(" en retard pour : "), QStringLiteral("."));
    if (avance.isEmpty() && retard.isEmpty()) return std::nullopt;
    return avance + retard;
}

QString TexteTotaux(const Classement& c) {
    QString texte = QStringLiteral("Nombre de buts au total: ") + platform::numberText(c.TotalButs);
    if (c.TotalMJ > 0)
        texte += QStringLiteral("\r\nMoyenne de buts par match :") +
                 platform::formatNumber(c.TotalButs / (c.TotalMJ / 2.0), QStringLiteral("0.00"));
    return texte;
}

QString TexteMatchesJoues(const Classement& c) {
    return platform::formatNumber(100.0 * c.TotalMJ / 760, QStringLiteral("0")) +
           QStringLiteral("% des Matches joués");
}

std::optional<QString> TexteMatchesJouesReplay(const Classement& c, double T) {
    if (T == 0) return std::nullopt;
    return platform::formatNumber(100.0 * c.TotalMJ / T, QStringLiteral("0")) + QStringLiteral("%");
}

}  // namespace standings
