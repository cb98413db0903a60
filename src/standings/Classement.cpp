#include "standings/Classement.h"

#include <array>
#include <cmath>

#include "app/Colours.h"
#include "app/Main.h"
#include "clubs/Resume.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "platform/Numbers.h"
#include "standings/Possible.h"
#include "standings/StandingsCore.h"

namespace standings {

namespace {

constexpr forms::Bgr Blanc = 0xFFFFFF;
// Matches played below the clubs' average.
constexpr forms::Bgr SousMoyenne = 0xC0FFC0;
constexpr int SaisonCotes = 760;  // 380 matches, two sides each

int currentMatchDay(const Main& m) {
    return int(platform::roundHalfEven(platform::val(m.Label25->Caption())));
}

// A ranking by one statistic may have painted these columns yellow.
void resetColumnColours(Main& m) {
    for (int i = 0; i < NbLignes; ++i) {
        m.TBC(i).SetBackColor(colours::GoalsAgainstColumn);
        m.TMpD(i).SetBackColor(colours::GoalsAgainstColumn);
        m.TMpE(i).SetBackColor(colours::GoalsAgainstColumn);
        m.TBP(i).SetBackColor(colours::GoalsForColumn);
        m.TMD(i).SetBackColor(colours::GoalsForColumn);
        m.TME(i).SetBackColor(colours::GoalsForColumn);
        m.FP(i).SetBackColor(Blanc);
        m.TDelta(i).SetBackColor(Blanc);
        m.TMN(i).SetBackColor(colours::DrawsColumn);
    }
}

// A width in twips computed from a count; nothing when it cannot be one.
bool setBarWidth(Main& m, double width) {
    if (!std::isfinite(width) || width < 0 || width > 1e6) return false;
    m.Label5->SetWidth(int(platform::roundHalfEven(width)));
    return true;
}

// A cell whose text is already the one to show is left alone: nothing to
// lay out again or repaint, and no Change either way.
void ecrit(forms::TextBox& cellule, const QString& texte) {
    if (cellule.Text() != texte) cellule.SetText(texte);
}

void afficheGrille(Main& m, const Classement& c) {
    // Rows, in rank order.
    for (int i = 0; i < NbLignes; ++i) {
        const LigneClassement& l = c.Lignes[i];
        forms::Image& evol = m.ImEvol(i);
        if (!evol.Picture().isNull()) evol.SetPicture(QPixmap());
        evol.SetToolTipText(QString());
        ecrit(m.Tclass(i), l.Tclass);
        m.EquipeLigne[i] = l.equipe;
        ecrit(m.TPTS(i), l.TPTS);
        ecrit(m.TDelta(i), l.TDelta);
        ecrit(m.TBP(i), l.TBP);
        ecrit(m.TBC(i), l.TBC);
        ecrit(m.MJ(i), l.MJ);
        ecrit(m.FP(i), l.FP);
        ecrit(m.TBPD(i), l.TBPD);
        ecrit(m.TBPE(i), l.TBPE);
        ecrit(m.TBCD(i), l.TBCD);
        ecrit(m.TBCE(i), l.TBCE);
        ecrit(m.TPD(i), l.TPD);
        ecrit(m.TPE(i), l.TPE);
        ecrit(m.TMD(i), l.TMD);
        ecrit(m.TME(i), l.TME);
        ecrit(m.TMpD(i), l.TMpD);
        ecrit(m.TMpE(i), l.TMpE);
        ecrit(m.TMN(i), l.TMN);
        m.MJ(i).SetBackColor(l.MJSousMoyenne ? SousMoyenne : Blanc);
    }
    m.Label5->SetLeft(-15);

    // Clubs ahead of or behind the calendar.
    // Shown or hidden once, so that a notice that stays is not redrawn.
    const std::optional<QString> statut = TexteStatut(c, platform::val(m.Label25->Caption()));
    if (statut) m.Label28->SetCaption(*statut);
    m.Frame11->SetVisible(statut.has_value());

    // Bar of matches played: during the graph's replay against the last
    // season-wide count, which only a display outside the replay updates.
    if (m.Frame4->Visible()) {
        const double T = platform::val(m.Label6->Tag);
        if (T != 0) setBarWidth(m, double(m.Picture1->Width()) * c.TotalMJ / T + 15);
        if (const std::optional<QString> texte = TexteMatchesJouesReplay(c, T))
            m.Label6->SetCaption(*texte);
    } else {
        setBarWidth(m, double(m.Picture1->Width()) * c.TotalMJ / SaisonCotes + 15);
        m.Label6->SetCaption(TexteMatchesJoues(c));
        m.Label6->Tag = QString::number(c.TotalMJ);
    }

    // Leader box; without a leader the box and the name colours stay.
    if (c.MontrePremier) {
        const LigneClassement& premier = c.Lignes[0];
        if (forms::Image* blason = m.ImBlas.at(premier.equipe))
            m.Image1->SetPicture(blason->Picture());
        m.Label9->SetCaption(QStringLiteral("Premier:\r\n") + premier.Tclass);
        for (int i = 1; i <= 16; ++i) m.Tclass(i).SetBackColor(Blanc);
    }

    if (c.TotalMJ > 0) {
        CouleursClassement(m);
        clubs::AfficheResumeEquipe(m, c.Lignes[0].Tclass);
    }

    m.Label19->SetCaption(TexteTotaux(c));

    for (int i = 0; i < NbLignes; ++i) {
        const QString rang = QString::number(c.Lignes[i].LabClass);
        if (m.LabClass(i).Caption() != rang) m.LabClass(i).SetCaption(rang);
    }
}

// Arrow of row k: the picture of Image11(image) and its tip; an arrow that
// already shows them is left alone.
void fleche(Main& m, int k, int image, const QString& tip) {
    forms::Image& f = m.ImEvol(k);
    const QPixmap& picture = m.Image11(image).Picture();
    if (f.Picture().cacheKey() != picture.cacheKey() || f.Picture().isNull()) f.SetPicture(picture);
    f.SetToolTipText(tip);
}

}  // namespace

void CalculClassement(Main& m, int& JourneeFin, bool OrdreSeul) {
    forms::setScreenPointer(forms::Pointer::Hourglass);
    const Classement c = CalculeClassement(m.saison, m.ini, m.BonMalEquipe, JourneeFin);
    m.TabForme = c.Tables.TabForme;
    // The sorter holds the final order, for the summary box's logo to show.
    m.List2->Clear();
    for (const QString& entree : EntreesList2(c)) m.List2->AddItem(entree);

    m.LabMaj->SetCaption(c.Maj);
    m.LabMaj->SetToolTipText(c.Pseudo);
    if (m.TpoT(0).Visible()) ClassementPossible(m);
    m.Label26->SetCaption(QString());
    resetColumnColours(m);
    if (c.EffaceTitre) m.Label12->SetCaption(QString());

    {
        // Clicks that would start another computation wait until this one ends.
        Main::LongWork guard(m);
        forms::DoEvents();
    }

    if (!OrdreSeul) {
        afficheGrille(m, c);
    } else {
        for (int i = 0; i < NbLignes; ++i) m.Tclass(i).Tag = c.Lignes[i].Tclass;
    }

    AfficheForme(m);
    forms::setScreenPointer(forms::Pointer::Default);
}

void CouleursClassement(Main& m) {
    const QString qualifie = QStringLiteral("Qualifié en Vexlo 1");
    const QString relegue = QStringLiteral("Relégué en Vexlo nationale");
    m.Tclass(0).SetFontBold(true);
    m.Tclass(0).SetBackColor(colours::Promotion);
    m.Tclass(0).SetToolTipText(qualifie);
    m.Tclass(1).SetBackColor(colours::Promotion);
    m.Tclass(1).SetToolTipText(qualifie);
    for (int i = 16; i <= 19; ++i) {
        m.Tclass(i).SetBackColor(colours::Relegation);
        m.Tclass(i).SetToolTipText(relegue);
    }
    if (m.EqPref.isEmpty()) return;
    for (int i = 0; i < NbLignes; ++i)
        if (m.Tclass(i).Text() == m.EqPref) m.Tclass(i).SetBackColor(colours::Favourite);
}

void AfficheForme(Main& m) {
    const forms::Bgr gagne = m.ShaFormeex(0).FillColor();
    const forms::Bgr perdu = m.ShaFormeex(1).FillColor();
    const forms::Bgr nul = m.ShaFormeex(2).FillColor();

    // Each dot is set once to what it ends showing, so that a redraw with the
    // same form repaints nothing.
    std::array<bool, 100> montre{};
    for (int i = 0; i < NbLignes; ++i) {
        const QString nom = m.Tclass(i).Text();
        int equipe = m.EquipeLigne[i];
        if (equipe < 0 || equipe > 20 || m.saison.NomEQU[equipe] != nom)
            equipe = m.saison.IndexEquipe(nom);
        const QString forme = DerniersResultats(m.TabForme[equipe]);
        for (int k = 0; k < forme.size(); ++k) {
            forms::Shape* point = m.ShaForme.at(5 * i + k);
            if (!point) continue;
            const QChar lettre = forme.at(k);
            point->SetFillColor(lettre == QLatin1Char('G')   ? gagne
                                : lettre == QLatin1Char('N') ? nul
                                                             : perdu);
            montre[size_t(5 * i + k)] = true;
        }
    }
    for (auto& [k, point] : m.ShaForme) {
        const bool visible = k >= 0 && k < 100 && montre[size_t(k)];
        if (point->Visible() != visible) point->SetVisible(visible);
    }
}

void AfficheEvol(Main& m, int J) {
    if (J < 2) return;
    std::array<QString, NbLignes> ClassPrec;
    std::array<QString, NbLignes> ClassAct;
    int journee = J - 1;
    CalculClassement(m, journee, true);
    for (int i = 0; i < NbLignes; ++i) ClassPrec[i] = m.Tclass(i).Tag;
    journee = J;
    CalculClassement(m, journee, true);
    for (int i = 0; i < NbLignes; ++i) ClassAct[i] = m.Tclass(i).Tag;

    for (int k = 0; k < NbLignes; ++k) {
        int i = 0;
        while (i < NbLignes && ClassPrec[i] != ClassAct[k]) ++i;
        if (i == NbLignes) continue;
        if (i > k)
            fleche(m, k, 0, QLatin1Char('+') + QString::number(i - k));
        else if (i < k)
            fleche(m, k, 1, QLatin1Char('-') + QString::number(k - i));
        else
            fleche(m, k, 2, QStringLiteral("="));
    }
}

void ClassementGeneral(Main& m) {
    int whole = 0;
    CalculClassement(m, whole, false);
    AfficheEvol(m, currentMatchDay(m));
    m.Frame12->SetVisible(true);
}

void TableauComplet(Main& m) {
    m.BtN(33).Tag.clear();
    entry::AfficheJourneeCourante(m);
    ClassementGeneral(m);
}

}  // namespace standings
