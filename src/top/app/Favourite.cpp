#include "app/Favourite.h"

#include "entry/JourneeCourante.h"
#include "standings/Classement.h"
#include "state/Main.h"

namespace app {

void setFavouriteCaption(Main& m, const QString& caption) {
    m.LabEQPref->SetCaption(caption);
    m.LabEQPref->Tag = QStringLiteral("T");
}

void List6_Click(Main& m) {
    // The choice ends with a standings computation: refused while an update or
    // another computation lets events run.
    if (m.LongWorkRunning()) return;
    const int entry = m.List6->ListIndex();
    if (entry < 0) return;
    setFavouriteCaption(m, m.List6->List(entry));
    m.settings.setFavouriteClub(m.LabEQPref->Caption());
    m.EqPref = entry == 0 ? QString() : m.LabEQPref->Caption();
    m.Image9->SetPicture(QPixmap());
    if (entry >= 1) {
        if (m.ImBlas.exists(entry - 1)) m.Image9->SetPicture(m.ImBlas(entry - 1).Picture());
        m.Check5->SetValue(1);
    } else {
        m.Check5->SetValue(0);
    }
    entry::AfficheJourneeCourante(m);
    int whole = 0;
    standings::CalculClassement(m, whole, false);
}

void wireFavourite(Main& m) {
    QObject::connect(m.List6, &forms::ListBox::clicked, &m, [&m] { List6_Click(m); });
    QObject::connect(m.LabEQPref, &forms::Label::changed, &m,
                     [&m] { m.LabEQPref->Tag = QStringLiteral("T"); });
}

}  // namespace app
