/*
 * Reorders the standings grid by one statistic and opens or closes the menu that offers this.
 * ClasserPar reads the grid's texts into memory, lets rankBy sort them and writes the rows back,
 * then repaints what depends on a row's club: colours, crest, rank numbers and form dots. No
 * result is computed anew, so the figures are those of the last computation; FermerClassements
 * brings the season's standings back.
 */
#include "standings/Rankings.h"

#include "app/Colours.h"
#include "standings/Classement.h"
#include "standings/Possible.h"
#include "standings/RankingsCore.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace standings {

namespace {

using forms::colors::White;

// The grid's cell of row i for each entry field.
forms::TextBox& cellOf(Main& m, Cell c, int i) {
    // The arrays must stand in the order of the Cell values, because the field is used directly as
    // an index. A swapped pair would read and write the wrong column.
    forms::ControlArray<forms::TextBox>* const arrays[CellCount] = {
        &m.standingsUi.Tclass,  &m.standingsPanel.TPTS, &m.standingsPanel.TDelta,
        &m.standingsPanel.TBP,  &m.standingsPanel.TBC,  &m.standingsPanel.FP,
        &m.standingsPanel.MJ,   &m.standingsPanel.TBPD, &m.standingsPanel.TBPE,
        &m.standingsPanel.TBCD, &m.standingsPanel.TBCE, &m.standingsPanel.TPD,
        &m.standingsPanel.TPE,  &m.standingsPanel.TMD,  &m.standingsPanel.TME,
        &m.standingsPanel.TMpD, &m.standingsPanel.TMpE, &m.standingsPanel.TMN};
    return (*arrays[int(c)])(i);
}

}  // namespace

void ClasserPar(Main& m, const QString& code) {
    const RankingCode* ranking = rankingCode(code);
    if (!ranking) return;
    m.standingsPanel.List3->Clear();
    // The reachable places belong to the old order of rows; with the column visible, this call
    // hides it and returns.
    if (m.standingsPanel.TpoT(0).Visible()) ClassementPossible(m);

    GridCells grid;
    for (int i = 0; i < 20; ++i)
        for (int c = 0; c < CellCount; ++c)
            grid[size_t(i)][size_t(c)] = cellOf(m, Cell(c), i).Text();
    const Ranking r = rankBy(*ranking, grid);
    for (const QString& e : r.entries) m.standingsPanel.List3->AddItem(e);

    // The highlight of an earlier ranking must go before the new sorted columns are painted.
    resetColumnColours(m);
    for (int i = 0; i < 20; ++i) {
        m.standingsUi.ImEvol(i).SetPicture(QPixmap());
        m.standingsUi.ImEvol(i).SetToolTipText(QString());
        for (int c = 0; c < CellCount; ++c) {
            forms::TextBox& cell = cellOf(m, Cell(c), i);
            const QString& text = r.rows[size_t(i)][size_t(c)];
            if (cell.Text() != text) cell.SetText(text);
        }
        // White comes before the highlight, so that MJ keeps the highlight when it is itself a
        // sorted column.
        m.standingsPanel.MJ(i).SetBackColor(White);
        for (const Cell sorted : ranking->columns)
            cellOf(m, sorted, i).SetBackColor(colours::Favourite);
    }
    // The favourite is found by name, so this must follow the writing of the new rows.
    for (int i = 0; i < 20; ++i)
        m.standingsUi.Tclass(i).SetBackColor(
            m.standingsUi.Tclass(i).Text() == m.EqPref ? colours::Favourite : White);

    const int leader = m.saison.IndexEquipe(m.standingsUi.Tclass(0).Text());
    if (forms::Image* crest = m.clubsUi.ImBlas.at(leader))
        m.standingsUi.Image1->SetPicture(crest->Picture());
    m.standingsUi.Label9->SetCaption(m.standingsUi.Tclass(0).Text());
    // ClassementPossible reads this title to decide whether it must compute the standings again
    // before using the rows.
    m.standingsPanel.Label12->SetCaption(ranking->title);

    for (int i = 0; i < 20; ++i)
        m.standingsUi.LabClass(i).SetCaption(QString::number(r.LabClass[size_t(i)]));
    AfficheForme(m);
    m.standingsUi.Frame12->SetVisible(true);
}

void Classements(Main& m) {
    m.standingsUi.Frame8->SetVisible(!m.standingsUi.Frame8->Visible());
    panel::StopDefilDon(m.panelUi);
    m.standingsUi.Frame12->SetVisible(true);
}

void FermerClassements(Main& m) {
    int whole = 0;
    CalculClassement(m, whole, false);
    m.standingsUi.Frame8->SetVisible(false);
    panel::StopDefilDon(m.panelUi);
}

}  // namespace standings
