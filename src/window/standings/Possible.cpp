/*
 * Opens or closes a column beside the standings that gives each row the place it can still reach,
 * worked out by reachablePlaces from the grid's texts. ClassementPossible is a toggle whose state
 * is the visibility of TpoT(0), so a caller that wants the column closed must test that cell
 * first. The column describes the rows as they stood when it was opened.
 */
#include "standings/Possible.h"

#include "forms/Runtime.h"
#include "standings/Classement.h"
#include "standings/RankingsCore.h"
#include "standings/StandingsPanel.h"
#include "state/Main.h"
#include "state/StandingsControls.h"

namespace standings {

namespace {

void hideColumn(Main& m) {
    for (auto& [k, cell] : m.standingsPanel.TpoT) cell->SetVisible(false);
    m.standingsPanel.LabPosPoss->SetVisible(false);
}

}  // namespace

void ClassementPossible(Main& m) {
    forms::setScreenPointer(forms::Pointer::Hourglass);
    if (m.standingsPanel.TpoT(0).Visible()) {
        hideColumn(m);
        forms::setScreenPointer(forms::Pointer::Default);
        return;
    }
    // A ranking by one statistic holds other rows: the season's standings first.
    const QString title = m.standingsPanel.Label12->Caption();
    if (!title.isEmpty() && !title.contains(QStringLiteral("Journée"))) {
        int whole = 0;
        CalculClassement(m, whole, false);
    }

    m.standingsPanel.LabPosPoss->SetVisible(true);
    for (int k = 19; k >= 1; --k) {
        forms::TextBox& cell = m.standingsPanel.TpoT.Load(k);
        cell.SetTop(m.standingsPanel.FP(k).Top());
        cell.SetVisible(true);
        cell.ZOrder();
    }
    m.standingsPanel.TpoT(0).SetVisible(true);
    m.standingsPanel.TpoT(0).ZOrder();

    GridCells grid;
    for (int i = 0; i < 20; ++i) {
        RowCells& row = grid[size_t(i)];
        // Four columns are handed to reachablePlaces; the other texts of the grid stay empty.
        row[size_t(Cell::TPTS)] = m.standingsPanel.TPTS(i).Text();
        row[size_t(Cell::TDelta)] = m.standingsPanel.TDelta(i).Text();
        row[size_t(Cell::TBP)] = m.standingsPanel.TBP(i).Text();
        row[size_t(Cell::MJ)] = m.standingsPanel.MJ(i).Text();
    }
    const std::array<int, 20> place = reachablePlaces(grid);
    for (int k = 0; k < 20; ++k) {
        // The place is a row index counted from 0: a 2 is shown as "3" and takes the colour of the
        // name cell in row 2, the third row.
        const int i = place[size_t(k)];
        m.standingsPanel.TpoT(k).SetText(QString::number(i + 1));
        m.standingsPanel.TpoT(k).SetBackColor(m.standingsUi.Tclass(i).BackColor());
    }

    // When the second row cannot reach place 1, the title goes to the club in row 0. The texts
    // must be written before this test.
    if (m.standingsPanel.TpoT(1).Text() != QLatin1String("1"))
        m.svc.dialogs->msgBox(
            m.standingsUi.Tclass(0).Text() + QStringLiteral(" est champion de Vexlo 2 2024 !!!"),
            platform::MsgButtons::Ok, platform::MsgIcon::Information,
            QStringLiteral("Félicitations !!!"));
    forms::setScreenPointer(forms::Pointer::Default);
}

}  // namespace standings
