/*
 * Handles the mouse on the standings rows: a click on a name shows that club's matches or marks it
 * as a second club, a click on a rank or a press on an arrow opens the club sheet, and moving over
 * a cell updates the club summary and the guide lines. wireRowInteraction connects the cells to
 * these functions. The chosen club travels in the Tag of button Equipes, and OldOB remembers the
 * column last framed, so that repeated mouse moves cost little.
 */
#include "standings/RowInteraction.h"

#include "clubs/Blasons.h"
#include "clubs/Resume.h"
#include "entry/ClubMatches.h"
#include "entry/ClubMatchesCore.h"
#include "standings/Classement.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace standings {

namespace {

using forms::colors::White;
constexpr forms::Bgr Selected = 0x80FF80;
constexpr forms::Bgr SecondClub = 0x80FFFF;
constexpr int Equipes = 33;
constexpr int ParkedLeft = -10000;
constexpr int LineAboveBottom = 20;
constexpr int BarInset = 15;

// The lock kept: the club's name is picked out among the matches shown.
void pickOutSecondClub(Main& m, const QString& club) {
    for (int i = 0; i <= 37; ++i) {
        for (forms::ControlArray<forms::TextBox>* side : {&m.entryUi.T1, &m.entryUi.T2}) {
            forms::TextBox* name = side->at(i);
            if (!name) continue;
            // Clearing comes before marking: a former second club turns white, while a club
            // clicked twice is cleared and marked again in the same pass.
            if (name->BackColor() == SecondClub) name->SetBackColor(White);
            if (name->Text() == club) name->SetBackColor(SecondClub);
        }
    }
}

// Visibility alone is not enough, because SuiviColonne puts the bars away by moving them to
// ParkedLeft without hiding them.
bool framing(const forms::Frame& bar) { return bar.Visible() && bar.Left() != ParkedLeft; }

}  // namespace

void Tclass_Click(Main& m, int r) {
    const QString club = m.standingsUi.Tclass(r).Text();
    m.panelUi.Frame5->SetVisible(false);
    m.standingsUi.Frame8->SetVisible(false);
    m.standingsPanel.Frame11->SetVisible(false);
    m.panelUi.BtN(Equipes).Tag = club;
    m.standingsUi.Check2->SetVisible(true);

    // With Check2 unticked the click replaces the matches shown and selects row r alone. Ticked,
    // the first club's matches stay and the clicked club is coloured among them and in the grid.
    if (m.standingsUi.Check2->Value() == 0) {
        entry::AfficheMatchesEquipe(m, club);
        for (int i = 0; i < 20; ++i)
            m.standingsUi.Tclass(i).SetBackColor(i == r ? Selected : White);
        m.entryUi.Label1->SetCaption(entry::clubModeTitle(club, r));
    } else {
        pickOutSecondClub(m, club);
        m.standingsUi.Tclass(r).SetBackColor(SecondClub);
    }

    // Once a result counts, the zones win over the selection.
    if (m.standingsPanel.TPTS(0).Text() != u"0") CouleursClassement(m);
}

void Tclass_MouseMove(Main& m, int r) {
    clubs::endStrip(m);
    const QString club = m.standingsUi.Tclass(r).Text();
    // Mouse moves arrive in quick succession; when the summary already names this club, neither it
    // nor the row lines are touched.
    if (club == m.clubsUi.Label11(5).Caption()) return;
    clubs::AfficheResumeEquipe(m, club);

    // The first row has no row above to draw from: its lines stay.
    if (r > 0 && m.panelUi.Check6->Value() == 1) {
        const forms::TextBox& above = m.standingsUi.Tclass(r - 1);
        const forms::TextBox& row = m.standingsUi.Tclass(r);
        // The two lines enclose the row, each 20 above a lower edge. If the row above has Top 600
        // and Height 300, the first line goes to 880.
        m.standingsUi.LinHor(0).SetTop(above.Top() + above.Height() - LineAboveBottom);
        m.standingsUi.LinHor(1).SetTop(row.Top() + row.Height() - LineAboveBottom);
    }
}

void SuiviColonne(Main& m, const forms::TextBox& cell, const QString& column, int table) {
    if (m.panelUi.Check6->Value() != 1) {
        for (int k = 0; k <= 3; ++k) m.standingsPanel.FraLIM(k).SetLeft(ParkedLeft);
        return;
    }
    Tclass_MouseMove(m, cell.Index);

    // Each table has its own pair of bars: 2 and 3 for table 1, 0 and 1 for table 0. The other
    // table's pair is hidden below, so one column at a time is framed.
    const int first = table == 1 ? 2 : 0;
    const int other = table == 1 ? 0 : 2;
    // OldOB keeps its value when the bars are parked. Without the framing tests, coming back to
    // the same column after Check6 is ticked again would leave them out of view.
    if (column == m.OldOB && framing(m.standingsPanel.FraLIM(first)) &&
        framing(m.standingsPanel.FraLIM(first + 1)))
        return;
    m.standingsPanel.FraLIM(other).SetVisible(false);
    m.standingsPanel.FraLIM(other + 1).SetVisible(false);
    // The bars are moved before they are shown, so they do not appear at the former column first.
    m.standingsPanel.FraLIM(first).SetLeft(cell.Left());
    m.standingsPanel.FraLIM(first + 1).SetLeft(cell.Left() + cell.Width() - BarInset);
    m.standingsPanel.FraLIM(first).SetVisible(true);
    m.standingsPanel.FraLIM(first + 1).SetVisible(true);
    m.OldOB = column;
}

void openClubSheet(Main& m, int r) {
    // The Tag must be set before the signal, since directly connected handlers run before the
    // emission returns.
    m.panelUi.BtN(Equipes).Tag = m.standingsUi.Tclass(r).Text();
    // The button's Click: the dispatcher opens the club sheet.
    Q_EMIT m.panelUi.BtN(Equipes).clicked();
}

void wireRowInteraction(Main& m) {
    m.standingsUi.Tclass.setWiring([&m](forms::TextBox& name) {
        const int r = name.Index;
        QObject::connect(&name, &forms::TextBox::clicked, &m, [&m, r] { Tclass_Click(m, r); });
        QObject::connect(&name, &forms::TextBox::mouseMoved, &m,
                         [&m, r] { Tclass_MouseMove(m, r); });
    });
    m.standingsUi.LabClass.setWiring([&m](forms::Label& rank) {
        const int r = rank.Index;
        QObject::connect(&rank, &forms::Label::clicked, &m, [&m, r] { openClubSheet(m, r); });
        QObject::connect(&rank, &forms::Label::mouseMoved, &m, [&m, r] { Tclass_MouseMove(m, r); });
    });
    m.standingsUi.ImEvol.setWiring([&m](forms::Image& arrow) {
        const int r = arrow.Index;
        QObject::connect(&arrow, &forms::Image::mouseDown, &m, [&m, r] { openClubSheet(m, r); });
        QObject::connect(&arrow, &forms::Image::mouseMoved, &m,
                         [&m, r] { Tclass_MouseMove(m, r); });
    });

    struct Column {
        forms::ControlArray<forms::TextBox>* cells;
        const char* name;
        int table;
    };
    // The names must differ from one another, as SuiviColonne tells columns apart by them. A move
    // over an MJ cell passes "MJ" and 1, which frames it with bars 2 and 3.
    const Column columns[] = {
        {&m.standingsPanel.TPTS, "TPTS", 1}, {&m.standingsPanel.TDelta, "TDelta", 1},
        {&m.standingsPanel.TBP, "TBP", 1},   {&m.standingsPanel.TBC, "TBC", 1},
        {&m.standingsPanel.MJ, "MJ", 1},     {&m.standingsPanel.FP, "FP", 1},
        {&m.standingsPanel.TBPD, "TBPD", 0}, {&m.standingsPanel.TBPE, "TBPE", 0},
        {&m.standingsPanel.TBCD, "TBCD", 0}, {&m.standingsPanel.TBCE, "TBCE", 0},
        {&m.standingsPanel.TPD, "TPD", 0},   {&m.standingsPanel.TPE, "TPE", 0},
        {&m.standingsPanel.TMD, "TMD", 0},   {&m.standingsPanel.TME, "TME", 0},
        {&m.standingsPanel.TMpD, "TMpD", 0}, {&m.standingsPanel.TMpE, "TMpE", 0},
        {&m.standingsPanel.TMN, "TMN", 0}};
    for (const Column& c : columns) {
        const QString name = QString::fromLatin1(c.name);
        const int table = c.table;
        // The name and table number are copied into the handlers, because the columns array ends
        // with this function while the handlers live on. The cell is held by reference, so its
        // position is read at the time of the move.
        c.cells->setWiring([&m, name, table](forms::TextBox& cell) {
            QObject::connect(&cell, &forms::TextBox::mouseMoved, &m,
                             [&m, &cell, name, table] { SuiviColonne(m, cell, name, table); });
        });
    }

    // The sorter of the last computation, below the window's lower edge.
    QObject::connect(m.clubsUi.Image2, &forms::Image::clicked, &m,
                     [&m] { m.standingsPanel.List2->SetVisible(true); });
}

}  // namespace standings
