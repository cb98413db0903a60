#include "app/Favourite.h"

#include "entry/JourneeCourante.h"
#include "standings/Classement.h"
#include "state/ClubsControls.h"
#include "state/Main.h"
#include "state/PanelControls.h"

namespace app {

void setFavouriteCaption(Main& m, const QString& caption) {
    m.panelUi.LabEQPref->SetCaption(caption);
    m.panelUi.LabEQPref->Tag = QStringLiteral("T");
}

void List6_Click(Main& m) {
    // The choice ends with a standings computation: refused while an update or
    // another computation lets events run.
    if (m.LongWorkRunning()) return;
    const int entry = m.panelUi.List6->ListIndex();
    if (entry < 0) return;
    setFavouriteCaption(m, m.panelUi.List6->List(entry));
    m.settings.setFavouriteClub(m.panelUi.LabEQPref->Caption());
    m.EqPref = entry == 0 ? QString() : m.panelUi.LabEQPref->Caption();
    m.panelUi.Image9->SetPicture(QPixmap());
    if (entry >= 1) {
        if (m.clubsUi.ImBlas.exists(entry - 1))
            m.panelUi.Image9->SetPicture(m.clubsUi.ImBlas(entry - 1).Picture());
        m.panelUi.Check5->SetValue(1);
    } else {
        m.panelUi.Check5->SetValue(0);
    }
    entry::AfficheJourneeCourante(m);
    int whole = 0;
    standings::CalculClassement(m, whole, false);
}

void wireFavourite(Main& m) {
    QObject::connect(m.panelUi.List6, &forms::ListBox::clicked, &m, [&m] { List6_Click(m); });
    QObject::connect(m.panelUi.LabEQPref, &forms::Label::changed, &m,
                     [&m] { m.panelUi.LabEQPref->Tag = QStringLiteral("T"); });
}

}  // namespace app
