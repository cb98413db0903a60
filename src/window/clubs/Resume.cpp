/*
 * Shows one club in the summary box. Hovers and clicks lead to AfficheResumeEquipe, which takes
 * rank and arrow from the standings grid and the figures from the stored results. The caption of
 * Label11(5) is the record of which club is on display: showClubHovered compares with it and a
 * refresh click reads it back, so it must hold the bare club name.
 */
#include "clubs/Resume.h"

#include "clubs/Blasons.h"
#include "clubs/ClubsPanel.h"
#include "clubs/ResumeCore.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/StandingsControls.h"

namespace clubs {

void AfficheResumeEquipe(Main& m, const QString& club) {
    const QString letter = m.saison.LettreEquipe(club);
    // r ends at 20 when no grid row bears the name; rank, evolution and arrow then keep what they
    // showed before.
    int r = 0;
    while (r < 20 && m.standingsUi.Tclass(r).Text() != club) ++r;

    // Comes before the placing below, which reads the image's width: at 900 wide it goes to 4305 -
    // 900 - 300 = 3105, with its middle at 3555.
    if (const forms::Image* crest = m.clubsUi.ImBlas.at(m.saison.IndexEquipe(club)))
        m.clubsPanel.Image3->SetPicture(crest->Picture());
    // Centred on a line 750 twips from the box's right edge, whatever its width.
    m.clubsPanel.Image3->SetLeft(m.clubsPanel.Frame3->Width() - m.clubsPanel.Image3->Width() -
                                 (1500 - m.clubsPanel.Image3->Width()) / 2);
    if (r < 20) {
        const QString tip = m.standingsUi.ImEvol(r).ToolTipText();
        m.clubsUi.Label11(7).SetCaption(tip.isEmpty() ? QString()
                                                      : QStringLiteral(" (") + tip + u')');
        m.clubsUi.Label11(1).SetCaption(QStringLiteral("Classement: ") +
                                        m.standingsUi.LabClass(r).Caption());
        m.clubsPanel.Image12->SetPicture(m.standingsUi.ImEvol(r).Picture());
    }
    m.clubsUi.Label11(5).SetCaption(club);

    const ClubRecord record = clubRecord(m.saison, m.ini, letter);
    m.clubsUi.Label11(2).SetCaption(winsText(record));
    m.clubsUi.Label11(3).SetCaption(lossesText(record));
    m.clubsUi.Label11(4).SetCaption(drawsText(record));
    m.clubsUi.Label11(6).SetCaption(playedText(record));
    for (int k : {1, 2, 3, 4, 6}) m.clubsUi.Label11(k).SetVisible(true);
}

void showClubHovered(Main& m, const QString& club, bool endsStrip) {
    if (endsStrip) endStrip(m);
    // Without this test, repeated hovers over one name would each refill the box.
    if (club != m.clubsUi.Label11(5).Caption()) AfficheResumeEquipe(m, club);
}

void wireResume(Main& m) {
    // The name is read at the click, so it follows the standings as they change.
    const auto leader = [&m] { AfficheResumeEquipe(m, m.standingsUi.Tclass(0).Text()); };
    QObject::connect(m.standingsUi.Image1, &forms::Image::clicked, &m, leader);
    QObject::connect(m.standingsUi.Label9, &forms::Label::clicked, &m, leader);
    const auto refresh = [&m] { AfficheResumeEquipe(m, m.clubsUi.Label11(5).Caption()); };
    QObject::connect(m.clubsPanel.Image3, &forms::Image::clicked, &m, refresh);
    for (auto& [k, label] : m.clubsUi.Label11)
        QObject::connect(label, &forms::Label::clicked, &m, refresh);
}

}  // namespace clubs
