#include "clubs/Blasons.h"

#include "clubs/Resume.h"
#include "state/Main.h"

namespace clubs {

namespace {

constexpr int Step = 25;         // twips a tick
constexpr int Gap = 200;         // between two crests
constexpr int ZoneLeft = 1000;   // the middle of the window, where a crest
constexpr int ZoneRight = 1500;  // passing shows its club

}  // namespace

void AfficheBlasons(Main& m) {
    AfficheResumeEquipe(m, m.Tclass(0).Text());
    int x = 0;
    const forms::Image* last = nullptr;
    for (int i = 0; i < 20; ++i) {
        forms::Image* crest = m.ImBlas.at(m.saison.IndexEquipe(m.Tclass(i).Text()));
        if (!crest) continue;
        crest->SetLeft(x);
        x += crest->Width() + Gap;
        last = crest;
    }
    if (last) m.Frame9->SetWidth(last->Left() + last->Width() + 10);
    m.Frame9->SetLeft(3000);
    m.dotsHiddenByCommand = false;
    m.Timer2->SetEnabled(true);
}

void Timer2_Timer(Main& m) {
    m.Frame9->SetLeft(m.Frame9->Left() - Step);
    if (m.Frame9->Left() < -m.Frame9->Width()) {
        m.Timer2->SetEnabled(false);
        m.Frame10->SetVisible(false);
    }
    if (!(m.dotsHiddenByCommand && !m.Frame10->Visible()))
        m.Frame12->SetVisible(!m.Frame10->Visible());
    if (!m.Timer2->Enabled()) m.dotsHiddenByCommand = false;
    for (int k = 0; k < 20; ++k) {
        const forms::Image* crest = m.ImBlas.at(k);
        if (!crest) continue;
        const int x = m.Frame9->Left() + crest->Left();
        if (x > ZoneLeft && x < ZoneRight && m.saison.NomEQU[size_t(k)] != m.Label11(5).Caption())
            AfficheResumeEquipe(m, m.saison.NomEQU[size_t(k)]);
    }
}

void ImBlas_MouseMove(Main& m, int club) {
    m.Timer2->SetEnabled(false);
    if (club < 0 || club >= 20) return;
    if (m.saison.NomEQU[size_t(club)] != m.Label11(5).Caption())
        AfficheResumeEquipe(m, m.saison.NomEQU[size_t(club)]);
}

void LabMaj_Click(Main& m) {
    AfficheBlasons(m);
    m.Frame10->SetVisible(true);
    m.Frame12->SetVisible(!m.Frame10->Visible());
}

void endStrip(Main& m) {
    if (m.Timer2->Enabled()) m.Frame9->SetLeft(-30000);
}

void hideFormDots(Main& m) {
    m.Frame12->SetVisible(false);
    if (m.Timer2->Enabled()) m.dotsHiddenByCommand = true;
}

void wireBlasons(Main& m) {
    QObject::connect(m.Timer2, &forms::Timer::timer, &m, [&m] { Timer2_Timer(m); });
    for (auto& [k, crest] : m.ImBlas) {
        const int club = k;
        QObject::connect(crest, &forms::Image::mouseMoved, &m,
                         [&m, club] { ImBlas_MouseMove(m, club); });
    }
    QObject::connect(m.LabMaj, &forms::Label::clicked, &m, [&m] { LabMaj_Click(m); });
}

}  // namespace clubs
