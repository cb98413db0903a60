/*
 * Sends a button's index through a table of 40 blocks and resets shared panels between the stages.
 * A block's stage therefore decides which resets happen before it runs, and a result of Stop skips
 * those that would follow. The table is built on first use and is constant afterwards. The second
 * half handles the mouse: it repaints the hovered button, keeps the update button grey while
 * updates are locked, and sets the crest strip moving again when the pointer returns to the
 * background.
 */
#include "panel/Dispatcher.h"

#include <QImage>
#include <QPixmap>

#include "app/Colours.h"
#include "app/Constants.h"
#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "clubs/Sheet.h"
#include "entry/EntryGrid.h"
#include "entry/EntryPanel.h"
#include "forms/Runtime.h"
#include "panel/Community.h"
#include "panel/Donateurs.h"
#include "panel/Panels.h"
#include "panel/Sending.h"
#include "panel/Update.h"
#include "panel/UpdateCore.h"
#include "platform/Dates.h"
#include "standings/Classement.h"
#include "standings/Graphique.h"
#include "standings/Possible.h"
#include "standings/Rankings.h"
#include "standings/Records.h"
#include "standings/StandingsPanel.h"
#include "state/ClubsControls.h"
#include "state/EntryControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace panel {

namespace {

constexpr forms::Bgr Grey = 0xC8C8C8;  // red, green and blue 200

// Returns Stop so that no later stage touches the controls of a window that is closing.
Suite Quitter(Main& m) {
    m.close();
    m.EndWithoutSaving();
    return Suite::Stop;
}

// Works as a toggle: a second press hides the panel instead of computing again. Frame12 is made
// visible in both cases.
Suite LesPlus(Main& m) {
    if (m.standingsUi.FraPlus->Visible())
        m.standingsUi.FraPlus->SetVisible(false);
    else
        standings::CalculLesPlus(m);
    m.standingsUi.Frame12->SetVisible(true);
    return Suite::Continue;
}

Suite FermerLesPlus(Main& m) {
    m.standingsUi.FraPlus->SetVisible(false);
    return Suite::Continue;
}

// Pending events run first, so that the panels just hidden are repainted before the shell opens
// the address.
Suite Aide(Main& m) {
    forms::DoEvents();
    m.svc.shell->open(homeAddress(m.config.UrlServeur));
    return Suite::Continue;
}

// Prints the window as it stands at stage 4: Frame5, Frame11 and FraCon are already hidden, but
// the two horizontal lines have not yet been moved away and can still be in the picture.
Suite Imprimer(Main& m) {
    m.svc.printer->printLandscape(m.grab().toImage());
    return Suite::Continue;
}

Suite Valider(Main& m) {
    entry::ValideResultats(m);
    return Suite::Continue;
}

Suite ClassementGeneral(Main& m) {
    standings::ClassementGeneral(m);
    return Suite::Continue;
}

Suite TableauComplet(Main& m) {
    standings::TableauComplet(m);
    return Suite::Continue;
}

Suite ClassementParJournee(Main& m) {
    return standings::openMatchDayColumn(m) ? Suite::Continue : Suite::Stop;
}

// Each index from 0 to 39 receives a block here. The guarded flags are set on their own, and the
// helper writes only stage and run, so neither step undoes the other.
std::array<Block, 40> makeTable() {
    std::array<Block, 40> t;
    auto at = [&](int index, int stage, std::function<Suite(Main&)> run) {
        t[size_t(index)].stage = stage;
        t[size_t(index)].run = std::move(run);
    };
    for (int k : {1, 2, 3, 4, 5, 8, 9, 12, 14, 18, 19, 21, 22, 23, 25, 29, 30})
        t[size_t(k)].guarded = true;

    at(0, 8, Quitter);
    at(1, 8, Valider);
    at(4, 8, ClassementGeneral);
    at(7, 8, Aide);
    at(9, 8, MiseAJour);
    at(21, 6, TableauComplet);
    at(24, 6, FermerLesPlus);
    // Blocks that always let the sequence go on.
    auto goesOn = [](void (*block)(Main&)) {
        // The function pointer is captured by value, since the returned lambda outlives this call
        // inside the table.
        return [block](Main& m) {
            block(m);
            return Suite::Continue;
        };
    };
    at(11, 8, goesOn(standings::FermerGraphique));
    at(12, 8, goesOn(standings::Graphiques));
    at(19, 6, goesOn(standings::FermerClassements));
    at(20, 6, goesOn(standings::Classements));
    at(29, 6, goesOn(standings::ClassementPossible));
    for (auto [k, code] :
         {std::pair{2, "BC"}, std::pair{3, "BP"}, std::pair{5, "FP"}, std::pair{8, "GA"},
          std::pair{18, "MG"}, std::pair{22, "MP"}, std::pair{23, "MN"}}) {
        // Seven buttons share one block and differ only in the code they pass on: index 8 calls
        // ClasserPar with "GA". The lambda keeps its own copy of the string.
        const QString c = QString::fromLatin1(code);
        at(k, 8, [c](Main& m) {
            standings::ClasserPar(m, c);
            return Suite::Continue;
        });
    }
    at(25, 6, LesPlus);
    for (int k : {35, 36, 37}) at(k, 4, Imprimer);
    at(10, 9, ClassementParJournee);
    // Sending panel, bonus/malus, dated backup, contributor mode.
    at(13, 8, ExpeFichier);
    at(14, 8, Envoyer);
    at(15, 6, FermerExpedition);
    at(30, 8, Inserer);
    at(31, 4, BonusMalus);
    at(32, 4, Sauvegarde);
    at(39, 2, DreamTeam);
    // Partners and donors, about and configuration panels.
    at(6, 7, APropos);
    at(16, 8, Partenaires);
    at(17, 6, FermerPartenaires);
    at(26, 6, FermerAPropos);
    at(27, 3, Configuration);
    at(28, 6, FermerConfiguration);
    // Club sheet.
    at(33, 4, goesOn(clubs::AffichePlanning));
    at(34, 4, [](Main& m) {
        m.clubsUi.FraPlanning->SetVisible(false);
        return Suite::Continue;
    });
    at(38, 4, [](Main& m) {
        // The club chosen in the list travels in the Tag of button 33, so it is written before
        // AffichePlanning is called.
        m.panelUi.BtN(33).Tag = m.standingsPanel.List4->Text();
        clubs::AffichePlanning(m);
        return Suite::Continue;
    });
    return t;
}

// Runs the block of index when it belongs to stage; true when the sequence stops.
bool runStage(Main& m, int stage, int Index) {
    // Index must already be within 0 to 39, which BtN_Click checks. A block has one stage, so one
    // call at most runs it in a sequence. An empty run is tested before the call, because calling
    // an empty std::function throws.
    const Block& block = RoutingTable()[size_t(Index)];
    return block.stage == stage && block.run && block.run(m) == Suite::Stop;
}

// Button 1 is only hidden and stays loaded, while 2 to 38 are unloaded. Code that looks at these
// buttons must therefore test both existence and visibility of button 1.
void removeMatchDayButtons(Main& m) {
    if (m.standingsPanel.Label10.exists(1)) m.standingsPanel.Label10(1).SetVisible(false);
    for (int k = 2; k <= 38; ++k) m.standingsPanel.Label10.Unload(k);
}

}  // namespace

const std::array<Block, 40>& RoutingTable() {
    static const std::array<Block, 40> table = makeTable();
    return table;
}

void BtN_Click(Main& m, int Index) {
    if (Index < 0 || Index >= 40) return;
    // Tested before the first reset, so a refused click leaves the window exactly as it was.
    if (RoutingTable()[size_t(Index)].guarded && m.LongWorkRunning()) return;

    // 1. Opening steps.
    m.panelUi.Frame5->SetVisible(false);
    m.entryUi.Label27(0).SetVisible(true);
    m.entryUi.Label27(1).SetVisible(true);
    m.standingsUi.Label28->SetCaption(QString());
    m.standingsPanel.Frame11->SetVisible(false);
    clubs::endStrip(m);

    // 2-3.
    if (runStage(m, 2, Index)) return;
    if (runStage(m, 3, Index)) return;
    // Index 27 ran its block at stage 3, just above; hiding FraCon now would undo it. The test for
    // index 6 and FraAP after stage 7 follows the same pattern.
    if (Index != 27) m.panels.FraCon->SetVisible(false);

    // 4-5.
    if (runStage(m, 4, Index)) return;
    // The lines are moved above the window's top edge rather than hidden. This comes before stage
    // 6, so a standings block that runs later can put them back in place.
    m.standingsUi.LinHor(0).SetTop(-1000);
    m.standingsUi.LinHor(1).SetTop(-1000);

    // 6-7.
    if (runStage(m, 6, Index)) return;
    if (runStage(m, 7, Index)) return;
    if (Index != 6) m.panels.FraAP->SetVisible(false);

    // 8-9.
    if (runStage(m, 8, Index)) return;
    if (runStage(m, 9, Index)) return;
    // Reached only when no block has returned Stop. The three indexes listed keep the match day
    // buttons.
    if (Index != 10 && Index != 19 && Index != 29) removeMatchDayButtons(m);
}

namespace {

// Repaints the whole set, so the button hovered before needs no remembering. Passing -1 matches no
// index and clears the highlight; 0 would not do, as it is a real button.
void paintButtons(Main& m, int hovered) {
    for (auto& [k, button] : m.panelUi.BtN)
        button->SetBackColor(k == hovered ? colours::ButtonHover : colours::ButtonNormal);
}

// Must come after paintButtons, which would paint over the grey.
void paintUpdateGrey(Main& m) {
    if (UpdateLocked(m)) m.panelUi.BtN(9).SetBackColor(Grey);
}

// These buttons start at 1, so here 0 means that none is hovered. Nothing is painted while button
// 1 is missing or hidden, and gaps among the others are skipped.
void paintMatchDayButtons(Main& m, int hovered) {
    if (!m.standingsPanel.Label10.exists(1) || !m.standingsPanel.Label10(1).Visible()) return;
    for (int k = 1; k <= 38; ++k)
        if (forms::Label* b = m.standingsPanel.Label10.at(k))
            b->SetBackColor(k == hovered ? colours::ButtonHover : colours::ButtonNormal);
}

void windowBackground(Main& m) {
    paintButtons(m, -1);
    paintUpdateGrey(m);
    paintMatchDayButtons(m, 0);
    for (auto& [k, button] : m.entryPanel.LabMois) button->SetBackColor(colours::ButtonNormal);
    for (auto& [k, bar] : m.standingsPanel.FraLIM) bar->SetVisible(false);
    // Hovering a crest stops the timer; this starts it again, provided that part of the strip is
    // still to the right of its exit point. With a width of 9000, a strip at -8000 resumes and one
    // at -30000 does not.
    if (m.clubsPanel.Frame9->Left() > -m.clubsPanel.Frame9->Width())
        m.clubsPanel.Timer2->SetEnabled(true);
}

}  // namespace

void wireDispatcher(Main& m) {
    m.panelUi.BtN.setWiring([&m](forms::Label& button) {
        // The index is captured by value, so the handlers do not refer back to the button. Passing
        // m as context ends the connections when the window is destroyed.
        const int k = button.Index;
        QObject::connect(&button, &forms::Label::clicked, &m, [&m, k] { BtN_Click(m, k); });
        QObject::connect(&button, &forms::Label::mouseMoved, &m, [&m, k] {
            paintButtons(m, k);
            paintUpdateGrey(m);
        });
    });
    m.standingsPanel.Label10.setWiring([&m](forms::Label& button) {
        const int k = button.Index;
        QObject::connect(&button, &forms::Label::mouseMoved, &m,
                         [&m, k] { paintMatchDayButtons(m, k); });
        QObject::connect(&button, &forms::Label::clicked, &m,
                         [&m, k] { standings::Label10_Click(m, k); });
    });
    QObject::connect(&m, &Main::mouseMoved, &m, [&m] { windowBackground(m); });
    QObject::connect(m.entryPanel.Frame1, &forms::Frame::mouseMoved, &m,
                     [&m] { paintMatchDayButtons(m, 0); });
    QObject::connect(m.panelUi.FraDon, &forms::Frame::mouseMoved, &m, [&m] {
        paintUpdateGrey(m);
        paintMatchDayButtons(m, 0);
        FraDon_MouseMove(m);
    });
    // The pointer can go from a button straight onto one of these frames, so they clear the
    // highlight as the window's background does.
    for (forms::Frame* frame : {m.standingsUi.Frame4, m.panels.Frame6, m.panels.FraCon,
                                m.standingsUi.FraPlus, m.clubsUi.FraPlanning}) {
        QObject::connect(frame, &forms::Frame::mouseMoved, &m, [&m] {
            paintButtons(m, -1);
            paintUpdateGrey(m);
        });
    }
}

}  // namespace panel
