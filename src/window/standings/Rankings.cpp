#include "standings/Rankings.h"

#include "app/Colours.h"
#include "standings/Classement.h"
#include "standings/Possible.h"
#include "standings/RankingsCore.h"
#include "state/Main.h"

namespace standings {

namespace {

using forms::colors::White;

// The grid's cell of row i for each entry field.
forms::TextBox& cellOf(Main& m, Cell c, int i) {
    forms::ControlArray<forms::TextBox>* const arrays[CellCount] = {
        &m.Tclass, &m.TPTS, &m.TDelta, &m.TBP, &m.TBC, &m.FP,  &m.MJ,   &m.TBPD, &m.TBPE,
        &m.TBCD,   &m.TBCE, &m.TPD,    &m.TPE, &m.TMD, &m.TME, &m.TMpD, &m.TMpE, &m.TMN};
    return (*arrays[int(c)])(i);
}

}  // namespace

void ClasserPar(Main& m, const QString& code) {
    const RankingCode* ranking = rankingCode(code);
    if (!ranking) return;
    m.List3->Clear();
    if (m.TpoT(0).Visible()) ClassementPossible(m);

    GridCells grid;
    for (int i = 0; i < 20; ++i)
        for (int c = 0; c < CellCount; ++c)
            grid[size_t(i)][size_t(c)] = cellOf(m, Cell(c), i).Text();
    const Ranking r = rankBy(*ranking, grid);
    for (const QString& e : r.entries) m.List3->AddItem(e);

    resetColumnColours(m);
    for (int i = 0; i < 20; ++i) {
        m.ImEvol(i).SetPicture(QPixmap());
        m.ImEvol(i).SetToolTipText(QString());
        for (int c = 0; c < CellCount; ++c) {
            forms::TextBox& cell = cellOf(m, Cell(c), i);
            const QString& text = r.rows[size_t(i)][size_t(c)];
            if (cell.Text() != text) cell.SetText(text);
        }
        m.MJ(i).SetBackColor(White);
        for (const Cell sorted : ranking->columns)
            cellOf(m, sorted, i).SetBackColor(colours::Favourite);
    }
    for (int i = 0; i < 20; ++i)
        m.Tclass(i).SetBackColor(m.Tclass(i).Text() == m.EqPref ? colours::Favourite : White);

    const int leader = m.saison.IndexEquipe(m.Tclass(0).Text());
    if (forms::Image* crest = m.ImBlas.at(leader)) m.Image1->SetPicture(crest->Picture());
    m.Label9->SetCaption(m.Tclass(0).Text());
    m.Label12->SetCaption(ranking->title);

    for (int i = 0; i < 20; ++i) m.LabClass(i).SetCaption(QString::number(r.LabClass[size_t(i)]));
    AfficheForme(m);
    m.Frame12->SetVisible(true);
}

void Classements(Main& m) {
    m.Frame8->SetVisible(!m.Frame8->Visible());
    panel::StopDefilDon(m);
    m.Frame12->SetVisible(true);
}

void FermerClassements(Main& m) {
    int whole = 0;
    CalculClassement(m, whole, false);
    m.Frame8->SetVisible(false);
    panel::StopDefilDon(m);
}

}  // namespace standings
