#include "standings/Classement.h"

#include <array>
#include <cmath>

#include "app/Colours.h"
#include "clubs/Resume.h"
#include "entry/JourneeCourante.h"
#include "forms/Runtime.h"
#include "platform/Numbers.h"
#include "standings/Possible.h"
#include "standings/StandingsCore.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace standings {

namespace {

using forms::colors::White;
// Matches played below the clubs' average.
constexpr forms::Bgr BelowAverage = 0xC0FFC0;
constexpr int SeasonSides = 760;  // 380 matches, two sides each

int currentMatchDay(const Main& m) {
    return int(platform::roundHalfEven(platform::val(m.entryUi.Label25->Caption())));
}

// A width in twips computed from a count; nothing when it cannot be one.
bool setBarWidth(Main& m, double width) {
    if (!std::isfinite(width) || width < 0 || width > 1e6) return false;
    m.standingsPanel.Label5->SetWidth(int(platform::roundHalfEven(width)));
    return true;
}

// A cell whose text is already the one to show is left alone: nothing to
// lay out again or repaint, and no Change either way.
void showText(forms::TextBox& cell, const QString& text) {
    if (cell.Text() != text) cell.SetText(text);
}

void showGrid(Main& m, const Standings& c) {
    // Rows, in rank order.
    for (int i = 0; i < RowCount; ++i) {
        const StandingsRow& l = c.rows[i];
        forms::Image& evol = m.standingsUi.ImEvol(i);
        if (!evol.Picture().isNull()) evol.SetPicture(QPixmap());
        evol.SetToolTipText(QString());
        showText(m.standingsUi.Tclass(i), l.Tclass);
        m.standingsPanel.EquipeLigne[i] = l.club;
        showText(m.standingsPanel.TPTS(i), l.TPTS);
        showText(m.standingsPanel.TDelta(i), l.TDelta);
        showText(m.standingsPanel.TBP(i), l.TBP);
        showText(m.standingsPanel.TBC(i), l.TBC);
        showText(m.standingsPanel.MJ(i), l.MJ);
        showText(m.standingsPanel.FP(i), l.FP);
        showText(m.standingsPanel.TBPD(i), l.TBPD);
        showText(m.standingsPanel.TBPE(i), l.TBPE);
        showText(m.standingsPanel.TBCD(i), l.TBCD);
        showText(m.standingsPanel.TBCE(i), l.TBCE);
        showText(m.standingsPanel.TPD(i), l.TPD);
        showText(m.standingsPanel.TPE(i), l.TPE);
        showText(m.standingsPanel.TMD(i), l.TMD);
        showText(m.standingsPanel.TME(i), l.TME);
        showText(m.standingsPanel.TMpD(i), l.TMpD);
        showText(m.standingsPanel.TMpE(i), l.TMpE);
        showText(m.standingsPanel.TMN(i), l.TMN);
        m.standingsPanel.MJ(i).SetBackColor(l.belowAverageMJ ? BelowAverage : White);
    }
    m.standingsPanel.Label5->SetLeft(-15);

    // Clubs ahead of or behind the calendar.
    // Shown or hidden once, so that a notice that stays is not redrawn.
    const std::optional<QString> status =
        statusText(c, platform::val(m.entryUi.Label25->Caption()));
    if (status) m.standingsUi.Label28->SetCaption(*status);
    m.standingsPanel.Frame11->SetVisible(status.has_value());

    // Bar of matches played: during the graph's replay against the last
    // season-wide count, which only a display outside the replay updates.
    if (m.standingsUi.Frame4->Visible()) {
        const double T = platform::val(m.standingsPanel.Label6->Tag);
        if (T != 0) setBarWidth(m, double(m.standingsPanel.Picture1->Width()) * c.TotalMJ / T + 15);
        if (const std::optional<QString> text = matchesPlayedReplayText(c, T))
            m.standingsPanel.Label6->SetCaption(*text);
    } else {
        setBarWidth(m, double(m.standingsPanel.Picture1->Width()) * c.TotalMJ / SeasonSides + 15);
        m.standingsPanel.Label6->SetCaption(matchesPlayedText(c));
        m.standingsPanel.Label6->Tag = QString::number(c.TotalMJ);
    }

    // Leader box; without a leader the box and the name colours stay.
    if (c.showsLeader) {
        const StandingsRow& leader = c.rows[0];
        if (forms::Image* crest = m.clubsUi.ImBlas.at(leader.club))
            m.standingsUi.Image1->SetPicture(crest->Picture());
        m.standingsUi.Label9->SetCaption(QStringLiteral("Premier:\r\n") + leader.Tclass);
        for (int i = 1; i <= 16; ++i) m.standingsUi.Tclass(i).SetBackColor(White);
    }

    if (c.TotalMJ > 0) {
        CouleursClassement(m);
        clubs::AfficheResumeEquipe(m, c.rows[0].Tclass);
    }

    m.standingsPanel.Label19->SetCaption(totalsText(c));

    for (int i = 0; i < RowCount; ++i) {
        const QString rank = QString::number(c.rows[i].LabClass);
        if (m.standingsUi.LabClass(i).Caption() != rank) m.standingsUi.LabClass(i).SetCaption(rank);
    }
}

// Arrow of row k: the picture of Image11(image) and its tip; an arrow that
// already shows them is left alone.
void showArrow(Main& m, int k, int image, const QString& tip) {
    forms::Image& f = m.standingsUi.ImEvol(k);
    const QPixmap& picture = m.standingsPanel.Image11(image).Picture();
    if (f.Picture().cacheKey() != picture.cacheKey() || f.Picture().isNull()) f.SetPicture(picture);
    f.SetToolTipText(tip);
}

}  // namespace

void resetColumnColours(Main& m) {
    for (int i = 0; i < RowCount; ++i) {
        m.standingsPanel.TBC(i).SetBackColor(colours::GoalsAgainstColumn);
        m.standingsPanel.TMpD(i).SetBackColor(colours::GoalsAgainstColumn);
        m.standingsPanel.TMpE(i).SetBackColor(colours::GoalsAgainstColumn);
        m.standingsPanel.TBP(i).SetBackColor(colours::GoalsForColumn);
        m.standingsPanel.TMD(i).SetBackColor(colours::GoalsForColumn);
        m.standingsPanel.TME(i).SetBackColor(colours::GoalsForColumn);
        m.standingsPanel.FP(i).SetBackColor(White);
        m.standingsPanel.TDelta(i).SetBackColor(White);
        m.standingsPanel.TMN(i).SetBackColor(colours::DrawsColumn);
    }
}

void CalculClassement(Main& m, int& JourneeFin, bool OrdreSeul) {
    forms::setScreenPointer(forms::Pointer::Hourglass);
    const Standings c = computeStandings(m.saison, m.ini, m.BonMalEquipe, JourneeFin);
    m.standingsPanel.TabForme = c.tables.TabForme;
    // The sorter holds the final order, for the summary box's logo to show.
    m.standingsPanel.List2->Clear();
    for (const QString& entry : list2Entries(c)) m.standingsPanel.List2->AddItem(entry);

    m.panelUi.LabMaj->SetCaption(c.lastUpdate);
    m.panelUi.LabMaj->SetToolTipText(c.contributor);
    if (m.standingsPanel.TpoT(0).Visible()) ClassementPossible(m);
    m.entryUi.Label26->SetCaption(QString());
    resetColumnColours(m);
    if (c.clearsTitle) m.standingsPanel.Label12->SetCaption(QString());

    {
        // Clicks that would start another computation wait until this one ends.
        Main::LongWork guard(m);
        forms::DoEvents();
    }

    if (!OrdreSeul) {
        showGrid(m, c);
    } else {
        for (int i = 0; i < RowCount; ++i) m.standingsUi.Tclass(i).Tag = c.rows[i].Tclass;
    }

    AfficheForme(m);
    forms::setScreenPointer(forms::Pointer::Default);
}

void CouleursClassement(Main& m) {
    const QString promoted = QStringLiteral("Qualifié en Vexlo 1");
    const QString relegated = QStringLiteral("Relégué en Vexlo nationale");
    m.standingsUi.Tclass(0).SetFontBold(true);
    m.standingsUi.Tclass(0).SetBackColor(colours::Promotion);
    m.standingsUi.Tclass(0).SetToolTipText(promoted);
    m.standingsUi.Tclass(1).SetBackColor(colours::Promotion);
    m.standingsUi.Tclass(1).SetToolTipText(promoted);
    for (int i = 16; i <= 19; ++i) {
        m.standingsUi.Tclass(i).SetBackColor(colours::Relegation);
        m.standingsUi.Tclass(i).SetToolTipText(relegated);
    }
    if (m.EqPref.isEmpty()) return;
    for (int i = 0; i < RowCount; ++i)
        if (m.standingsUi.Tclass(i).Text() == m.EqPref)
            m.standingsUi.Tclass(i).SetBackColor(colours::Favourite);
}

void AfficheForme(Main& m) {
    const forms::Bgr won = m.standingsPanel.ShaFormeex(0).FillColor();
    const forms::Bgr lost = m.standingsPanel.ShaFormeex(1).FillColor();
    const forms::Bgr drawn = m.standingsPanel.ShaFormeex(2).FillColor();

    // Each dot is set once to what it ends showing, so that a redraw with the
    // same form repaints nothing.
    std::array<bool, 100> shown{};
    for (int i = 0; i < RowCount; ++i) {
        const QString name = m.standingsUi.Tclass(i).Text();
        int club = m.standingsPanel.EquipeLigne[i];
        if (club < 0 || club > 20 || m.saison.NomEQU[club] != name)
            club = m.saison.IndexEquipe(name);
        const QString form = recentForm(m.standingsPanel.TabForme[club]);
        for (int k = 0; k < form.size(); ++k) {
            forms::Shape* dot = m.standingsPanel.ShaForme.at(5 * i + k);
            if (!dot) continue;
            const QChar letter = form.at(k);
            dot->SetFillColor(letter == QLatin1Char('G')   ? won
                              : letter == QLatin1Char('N') ? drawn
                                                           : lost);
            shown[size_t(5 * i + k)] = true;
        }
    }
    for (auto& [k, dot] : m.standingsPanel.ShaForme) {
        const bool visible = k >= 0 && k < 100 && shown[size_t(k)];
        if (dot->Visible() != visible) dot->SetVisible(visible);
    }
}

void AfficheEvol(Main& m, int J) {
    if (J < 2) return;
    std::array<QString, RowCount> ClassPrec;
    std::array<QString, RowCount> ClassAct;
    int matchDay = J - 1;
    CalculClassement(m, matchDay, true);
    for (int i = 0; i < RowCount; ++i) ClassPrec[i] = m.standingsUi.Tclass(i).Tag;
    matchDay = J;
    CalculClassement(m, matchDay, true);
    for (int i = 0; i < RowCount; ++i) ClassAct[i] = m.standingsUi.Tclass(i).Tag;

    for (int k = 0; k < RowCount; ++k) {
        int i = 0;
        while (i < RowCount && ClassPrec[i] != ClassAct[k]) ++i;
        if (i == RowCount) continue;
        if (i > k)
            showArrow(m, k, 0, QLatin1Char('+') + QString::number(i - k));
        else if (i < k)
            showArrow(m, k, 1, QLatin1Char('-') + QString::number(k - i));
        else
            showArrow(m, k, 2, QStringLiteral("="));
    }
}

void ClassementGeneral(Main& m) {
    int whole = 0;
    CalculClassement(m, whole, false);
    AfficheEvol(m, currentMatchDay(m));
    m.standingsUi.Frame12->SetVisible(true);
}

void TableauComplet(Main& m) {
    m.panelUi.BtN(33).Tag.clear();
    entry::AfficheJourneeCourante(m);
    ClassementGeneral(m);
}

void recomputeAfterSave(Main& m) {
    int whole = 0;
    CalculClassement(m, whole, false);
    if (!m.entryUi.Label1->Tag.isEmpty())
        AfficheEvol(m, int(platform::roundHalfEven(platform::val(m.entryUi.Label1->Tag))));
}

}  // namespace standings
