#include "clubs/Resume.h"

#include "clubs/Blasons.h"
#include "clubs/ResumeCore.h"
#include "state/Main.h"

namespace clubs {

void AfficheResumeEquipe(Main& m, const QString& club) {
    const QString letter = m.saison.LettreEquipe(club);
    int r = 0;
    while (r < 20 && m.Tclass(r).Text() != club) ++r;

    if (const forms::Image* crest = m.ImBlas.at(m.saison.IndexEquipe(club)))
        m.Image3->SetPicture(crest->Picture());
    // Centred on a line 750 twips from the box's right edge, whatever its width.
    m.Image3->SetLeft(m.Frame3->Width() - m.Image3->Width() - (1500 - m.Image3->Width()) / 2);
    if (r < 20) {
        const QString tip = m.ImEvol(r).ToolTipText();
        m.Label11(7).SetCaption(tip.isEmpty() ? QString() : QStringLiteral(" (") + tip + u')');
        m.Label11(1).SetCaption(QStringLiteral("Classement: ") + m.LabClass(r).Caption());
        m.Image12->SetPicture(m.ImEvol(r).Picture());
    }
    m.Label11(5).SetCaption(club);

    const ClubRecord record = clubRecord(m.saison, m.ini, letter);
    m.Label11(2).SetCaption(winsText(record));
    m.Label11(3).SetCaption(lossesText(record));
    m.Label11(4).SetCaption(drawsText(record));
    m.Label11(6).SetCaption(playedText(record));
    for (int k : {1, 2, 3, 4, 6}) m.Label11(k).SetVisible(true);
}

void showClubHovered(Main& m, const QString& club, bool endsStrip) {
    if (endsStrip) endStrip(m);
    if (club != m.Label11(5).Caption()) AfficheResumeEquipe(m, club);
}

void wireResume(Main& m) {
    const auto leader = [&m] { AfficheResumeEquipe(m, m.Tclass(0).Text()); };
    QObject::connect(m.Image1, &forms::Image::clicked, &m, leader);
    QObject::connect(m.Label9, &forms::Label::clicked, &m, leader);
    const auto refresh = [&m] { AfficheResumeEquipe(m, m.Label11(5).Caption()); };
    QObject::connect(m.Image3, &forms::Image::clicked, &m, refresh);
    for (auto& [k, label] : m.Label11) QObject::connect(label, &forms::Label::clicked, &m, refresh);
}

}  // namespace clubs
