/*
 * Slides a strip of club crests to the left and shows the summary of the club that crosses the
 * middle or lies under the pointer. AfficheBlasons lines the crests up in standings order and
 * starts Timer2, whose ticks move Frame9 until it has left. The caption of Label11(5) is compared
 * with the club's name before a summary is requested.
 */
#include "clubs/Blasons.h"

#include "clubs/ClubsPanel.h"
#include "clubs/Resume.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"
#include "state/StandingsControls.h"

namespace clubs {

namespace {

constexpr int Step = 25;         // twips a tick
constexpr int Gap = 200;         // between two crests
constexpr int ZoneLeft = 1000;   // the middle of the window, where a crest
constexpr int ZoneRight = 1500;  // passing shows its club

}  // namespace

void AfficheBlasons(Main& m) {
    AfficheResumeEquipe(m, m.standingsUi.Tclass(0).Text());
    int x = 0;
    const forms::Image* last = nullptr;
    for (int i = 0; i < 20; ++i) {
        forms::Image* crest =
            m.clubsUi.ImBlas.at(m.saison.IndexEquipe(m.standingsUi.Tclass(i).Text()));
        // A name without a crest is skipped and leaves no hole in the strip.
        if (!crest) continue;
        crest->SetLeft(x);
        x += crest->Width() + Gap;
        last = crest;
    }
    if (last) m.clubsPanel.Frame9->SetWidth(last->Left() + last->Width() + 10);
    m.clubsPanel.Frame9->SetLeft(3000);
    m.clubsPanel.dotsHiddenByCommand = false;
    m.clubsPanel.Timer2->SetEnabled(true);
}

void Timer2_Timer(Main& m) {
    m.clubsPanel.Frame9->SetLeft(m.clubsPanel.Frame9->Left() - Step);
    // With a width of 5000, the strip goes from 3000 to -5000 in 320 ticks, and the next one stops
    // the timer.
    if (m.clubsPanel.Frame9->Left() < -m.clubsPanel.Frame9->Width()) {
        m.clubsPanel.Timer2->SetEnabled(false);
        m.clubsPanel.Frame10->SetVisible(false);
    }
    // Frame12 shows whenever Frame10 is hidden, unless a command hid it during this run of the
    // strip. That exception ends with the timer.
    if (!(m.clubsPanel.dotsHiddenByCommand && !m.clubsPanel.Frame10->Visible()))
        m.standingsUi.Frame12->SetVisible(!m.clubsPanel.Frame10->Visible());
    if (!m.clubsPanel.Timer2->Enabled()) m.clubsPanel.dotsHiddenByCommand = false;
    for (int k = 0; k < 20; ++k) {
        const forms::Image* crest = m.clubsUi.ImBlas.at(k);
        if (!crest) continue;
        const int x = m.clubsPanel.Frame9->Left() + crest->Left();
        if (x > ZoneLeft && x < ZoneRight &&
            m.saison.NomEQU[size_t(k)] != m.clubsUi.Label11(5).Caption())
            AfficheResumeEquipe(m, m.saison.NomEQU[size_t(k)]);
    }
}

void ImBlas_MouseMove(Main& m, int club) {
    m.clubsPanel.Timer2->SetEnabled(false);
    if (club < 0 || club >= 20) return;
    if (m.saison.NomEQU[size_t(club)] != m.clubsUi.Label11(5).Caption())
        AfficheResumeEquipe(m, m.saison.NomEQU[size_t(club)]);
}

void LabMaj_Click(Main& m) {
    AfficheBlasons(m);
    m.clubsPanel.Frame10->SetVisible(true);
    m.standingsUi.Frame12->SetVisible(!m.clubsPanel.Frame10->Visible());
}

void endStrip(Main& m) {
    // Only moves the strip far away; the next tick finds it past its exit and does the closing
    // steps.
    if (m.clubsPanel.Timer2->Enabled()) m.clubsPanel.Frame9->SetLeft(-30000);
}

void hideFormDots(Main& m) {
    m.standingsUi.Frame12->SetVisible(false);
    if (m.clubsPanel.Timer2->Enabled()) m.clubsPanel.dotsHiddenByCommand = true;
}

void wireBlasons(Main& m) {
    QObject::connect(m.clubsPanel.Timer2, &forms::Timer::timer, &m, [&m] { Timer2_Timer(m); });
    for (auto& [k, crest] : m.clubsUi.ImBlas) {
        const int club = k;
        QObject::connect(crest, &forms::Image::mouseMoved, &m,
                         [&m, club] { ImBlas_MouseMove(m, club); });
    }
    QObject::connect(m.panelUi.LabMaj, &forms::Label::clicked, &m, [&m] { LabMaj_Click(m); });
}

}  // namespace clubs
