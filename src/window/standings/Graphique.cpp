/*
 * Shows the standings after a chosen match day and draws one club's rank over the season as bars.
 * ChargeGraphique computes the standings day by day, stores each day's order of names in
 * ClassJournee and then selects a club in List4; List4_Click turns the stored orders into bars
 * without computing again. The replay works through the same grid the window shows, so the last
 * day computed stays there. Events can run meanwhile, which is why Label10_Click and
 * ChargeGraphique test LongWorkRunning and the replay tests RunOver and Frame4's visibility.
 */
#include "standings/Graphique.h"

#include <QSignalBlocker>

#include "clubs/Blasons.h"
#include "entry/Journee.h"
#include "forms/Runtime.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "standings/Classement.h"
#include "standings/Possible.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace standings {

namespace {

using forms::colors::Yellow;
constexpr forms::Bgr Green = 0x00C000;
using forms::colors::Navy;
using forms::colors::Red;
// Where a bar waits until it is drawn, and its height there: nothing of it
// shows inside the panel.
constexpr int OutOfView = -1800;
constexpr int WaitingHeight = 150;

double currentMatchDay(const Main& m) { return platform::val(m.entryUi.Label25->Caption()); }

}  // namespace

bool openMatchDayColumn(Main& m) {
    clubs::hideFormDots(m);
    m.standingsUi.FraPlus->SetVisible(false);
    m.panelUi.FraDon->SetVisible(false);
    panel::StopDefilDon(m.panelUi);
    // The frames above are put away even when the column is already shown; false tells the caller
    // that no buttons were built.
    if (m.standingsPanel.Label10(1).Visible()) return false;

    const double current = currentMatchDay(m);
    m.standingsPanel.Label10(1).SetVisible(true);
    // Each button is placed 220 below the one before, so the loop must run upwards from button 1.
    // With a current match day of 12, buttons 2 to 12 turn green and 13 to 38 yellow; button 1
    // gets the same test after the loop.
    for (int J = 2; J <= 38; ++J) {
        forms::Label& button = m.standingsPanel.Label10.Load(J);
        button.SetCaption(QString::number(J));
        button.SetVisible(true);
        button.SetTop(m.standingsPanel.Label10(J - 1).Top() + 220);
        button.SetForeColor(J > current ? Yellow : Green);
    }
    m.standingsPanel.Label10(1).SetForeColor(current < 1 ? Yellow : Green);
    return true;
}

void Label10_Click(Main& m, int J) {
    // Another computation lets events run: this one waits for its end.
    if (m.LongWorkRunning() || J < 1 || J > 38) return;
    const bool reachable = m.standingsPanel.LabPosPoss->Visible();
    if (m.standingsUi.Frame7->Visible()) entry::AfficheJournee(m, J);
    m.standingsUi.Frame8->SetVisible(true);
    // CalculClassement takes the day by reference and may write to it, so it gets a copy and J
    // stays fit for the caption and the arrows.
    int day = J;
    CalculClassement(m, day, false);
    // ClassementPossible looks for "Journée" in this caption and would otherwise compute the whole
    // season over day J's rows, so the caption must be set before that call.
    m.standingsPanel.Label12->SetCaption(QStringLiteral("Classement à la Journée N°") +
                                         QString::number(J));
    AfficheEvol(m, J);
    if (reachable) ClassementPossible(m);
}

void Graphiques(Main& m) {
    m.standingsUi.Frame4->SetVisible(true);
    m.standingsUi.Frame4->ZOrder();
    m.standingsPanel.Picture1->ZOrder();
    ChargeGraphique(m);
}

// ChargeGraphique looks at Frame4 after each day, so hiding it is what ends a replay under way.
void FermerGraphique(Main& m) {
    m.standingsUi.Frame4->SetVisible(false);
    m.standingsPanel.Picture1->SetVisible(true);
}

void ChargeGraphique(Main& m) {
    if (m.LongWorkRunning()) return;
    Main::LongWork guard(m);
    platform::DateValue limit = platform::toDateValue(m.svc.clock->now());
    if (m.standingsPanel.Check3->Value() == 1) limit += 1000;

    m.standingsPanel.Picture1->SetVisible(true);
    forms::DoEvents();
    if (m.RunOver()) return;
    m.standingsPanel.Label13->SetCaption(QStringLiteral("Chargement..."));
    forms::setScreenPointer(forms::Pointer::Hourglass);

    for (int J = 1; J <= 38; ++J) {
        if (m.saison.DateJOU[size_t(J)] <= limit) {
            int day = J;
            CalculClassement(m, day, false);
            // "Quitter" ended the program meanwhile: nothing more of the replay.
            if (m.RunOver()) return;
            QString order;
            // The leading separator makes piece 0 empty when the text is split, so a club's index
            // is its rank: "|A|B|C" puts B at 2.
            for (int i = 0; i < 20; ++i) order += u'|' + m.standingsUi.Tclass(i).Text();
            m.ClassJournee[size_t(J)] = order;
        } else {
            m.ClassJournee[size_t(J)].clear();
        }
        // "Fermer" meanwhile: the replay ends here and leaves the panel as
        // "Fermer" left it, its progress bar shown.
        if (!m.standingsUi.Frame4->Visible()) {
            forms::setScreenPointer(forms::Pointer::Default);
            return;
        }
    }
    // CalculClassement set the normal pointer: the hourglass again until the end.
    forms::setScreenPointer(forms::Pointer::Hourglass);

    if (m.standingsPanel.List4->ListCount() < 10) {
        m.standingsPanel.List4->Clear();
        // Entry i is club i of NomEQU, which lets List4's index serve as the club index below and
        // as the crest index in List4_Click.
        for (int i = 0; i < 20; ++i) m.standingsPanel.List4->AddItem(m.saison.NomEQU[size_t(i)]);
    }
    // Bar 0 stands for match day 1, so bar k is day k + 1. Each control takes its Left from its
    // predecessor, hence the rising order.
    for (int k = 1; k <= 37; ++k) {
        forms::Label& bar = m.standingsPanel.LabGraph.Load(k);
        bar.SetLeft(m.standingsPanel.LabGraph(k - 1).Left() + 310);
        bar.ZOrder();
        bar.SetVisible(true);
        forms::Label& number = m.standingsPanel.LabJR.Load(k);
        number.SetLeft(m.standingsPanel.LabJR(k - 1).Left() + 310);
        number.SetCaption(QString::number(k + 1));
        number.SetVisible(true);
    }
    m.standingsPanel.Picture1->SetVisible(false);

    const int club =
        m.saison.IndexEquipe(m.EqPref.isEmpty() ? m.standingsUi.Tclass(0).Text() : m.EqPref);
    if (club < 20 && m.standingsPanel.List4->ListIndex() == club)
        List4_Click(m);  // the toolkit runs no Click for the entry already chosen
    else
        m.standingsPanel.List4->SetListIndex(club);
    forms::setScreenPointer(forms::Pointer::Default);
}

void List4_Click(Main& m) {
    const QString club = m.standingsPanel.List4->Text();
    for (int J = 1; J <= 38; ++J) {
        forms::Label* bar = m.standingsPanel.LabGraph.at(J - 1);
        if (!bar) continue;
        const QString& order = m.ClassJournee[size_t(J)];
        if (order.isEmpty()) {
            bar->Move(bar->Left(), OutOfView, bar->Width(), WaitingHeight);
            continue;
        }
        const QStringList pieces = order.split(u'|');
        const int p = int(pieces.indexOf(club));
        if (p < 0 || p > 20) continue;
        // The foot stays at 8800 and the top moves: rank 1 gives height 6850 and top 1950, rank 20
        // gives height 200 and top 8600.
        const int height = (20 - p) * 350 + 200;
        bar->Move(bar->Left(), 2000 - height + 6800, bar->Width(), height);
        bar->SetCaption(QString::number(p));
        bar->SetBackColor(p == 1 ? Green : p > 17 ? Red : Navy);
    }
    const int index = m.standingsPanel.List4->ListIndex();
    if (const forms::Image* crest = m.clubsUi.ImBlas.at(index))
        m.standingsPanel.Image4->SetPicture(crest->Picture());
    m.standingsPanel.Label13->SetCaption(QStringLiteral("Evolution du classement de : ") + club);
}

void wireGraphique(Main& m) {
    QObject::connect(m.standingsPanel.List4, &forms::ListBox::clicked, &m,
                     [&m] { List4_Click(m); });
    QObject::connect(m.standingsPanel.Check3, &forms::CheckBox::clicked, &m, [&m] {
        if (m.LongWorkRunning()) {
            // Refused during another computation: the box goes back.
            const QSignalBlocker quiet(m.standingsPanel.Check3);
            // The value is 0 or 1, so 1 minus it undoes the click; the blocker keeps this change
            // from being taken for another click.
            m.standingsPanel.Check3->SetValue(1 - m.standingsPanel.Check3->Value());
            return;
        }
        ChargeGraphique(m);
    });
}

}  // namespace standings
