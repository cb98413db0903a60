#include "entry/ClubMatches.h"

#include "clubs/Blasons.h"
#include "entry/ClubMatchesCore.h"
#include "entry/EntryGrid.h"
#include "entry/EntryPanel.h"
#include "forms/Runtime.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace entry {

namespace {

using forms::colors::Black;
using forms::colors::Red;
using forms::colors::White;
constexpr forms::Bgr ClubColour = 0x80FF80;
constexpr forms::Bgr FavouriteColour = 0x00FFFF;

void setChanged(forms::TextBox& box, const QString& text) {
    if (box.Text() != text) box.SetText(text);
}

void fillRow(Main& m, int i, const ClubMatchRow& row, const QString& club) {
    for (auto* array : {&m.entryUi.T1, &m.entryPanel.R1, &m.entryUi.T2, &m.entryPanel.R2})
        (*array)(i).SetVisible(true);
    m.entryPanel.InfoM(i).SetVisible(true);
    // The key box is hidden and has no rule: it takes the key at once.
    setChanged(m.entryPanel.Nm(i), row.key);

    // A card box's rule only keeps one character and shows "Valider": each
    // box goes straight to its stored count.
    const app::ResMatch& r = row.record;
    setChanged(m.entryPanel.CR1(i), r.CRDom);
    setChanged(m.entryPanel.CJ1(i), r.CJDom);
    setChanged(m.entryPanel.CJ2(i), r.CJExt);
    setChanged(m.entryPanel.CR2(i), r.CRExt);
    m.entryPanel.R1(i).SetText({});
    m.entryPanel.R2(i).SetText({});
    m.entryUi.T1(i).SetText(row.homeName);
    m.entryUi.T2(i).SetText(row.awayName);
    m.entryUi.T1(i).Tag = row.homeLetter;
    m.entryUi.T2(i).Tag = row.awayLetter;
    // Emptying a score left the base colour: a match without a score is plain.
    for (forms::TextBox* name : {&m.entryUi.T1(i), &m.entryUi.T2(i)}) {
        name->SetForeColor(Black);
        name->SetFontBold(false);
    }

    // Each set runs the score rule: result colours and bold names. Blanks are kept.
    m.entryPanel.R1(i).SetText(r.ButsDom);
    m.entryPanel.R2(i).SetText(r.ButsExt);
    if (m.entryPanel.R1(i).Text() == u"-") m.entryPanel.R1(i).SetText({});
    if (m.entryPanel.R2(i).Text() == u"-") m.entryPanel.R2(i).SetText({});

    // Cards show whenever they hold a count, with or without a score.
    ShowFilledCards(m, i);

    for (forms::TextBox* name : {&m.entryUi.T1(i), &m.entryUi.T2(i)})
        name->SetBackColor(name->Text() == club ? ClubColour : White);

    forms::Label& info = m.entryPanel.InfoM(i);
    info.SetCaption(row.dateText);
    info.SetForeColor(row.overdue ? Red : Black);
    info.SetFontBold(row.overdue);

    if (m.EqPref != club && !m.EqPref.isEmpty())
        for (forms::TextBox* name : {&m.entryUi.T1(i), &m.entryUi.T2(i)})
            if (name->Text() == m.EqPref) name->SetBackColor(FavouriteColour);
}

}  // namespace

void AfficheMatchesEquipe(Main& m, const QString& club) {
    forms::setScreenPointer(forms::Pointer::Hourglass);
    m.panelUi.FraDon->SetVisible(false);
    panel::StopDefilDon(m.panelUi);

    // Club mode: the grid's 38 rows, no home/away table over them.
    m.standingsUi.Frame7->SetVisible(false);
    clubs::hideFormDots(m);
    standings::fitRowLines(m.standingsUi, false);
    m.entryUi.Label26->SetCaption(QString());
    m.entryUi.Label1->Tag.clear();

    const ClubMatches matches =
        clubMatches(m.saison, m.ini, club, platform::toDateValue(m.svc.clock->now()));
    m.entryPanel.List1->Clear();
    for (const QString& fixture : matches.fixtures) m.entryPanel.List1->AddItem(fixture);
    // Rows beyond the club's fixtures are left as they were.
    for (int i = 0; i < int(matches.rows.size()) && m.entryUi.T1.exists(i); ++i)
        fillRow(m, i, matches.rows[size_t(i)], club);

    // The sets above showed "Valider"; only an edit shows it again.
    m.panelUi.BtN(1).SetVisible(false);
    forms::setScreenPointer(forms::Pointer::Default);
}

}  // namespace entry
