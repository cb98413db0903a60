/*
 * Turns a click in the club list into the favourite's caption, stored setting, picture and check
 * box, then refreshes the current match day and the standings.
 */
#include "app/Favourite.h"

#include "entry/JourneeCourante.h"
#include "panel/Panels.h"
#include "standings/Classement.h"
#include "state/ClubsControls.h"
#include "state/Main.h"

namespace app {

void setFavouriteCaption(Main& m, const QString& caption) {
    m.panels.LabEQPref->SetCaption(caption);
    m.panels.LabEQPref->Tag = QStringLiteral("T");
}

void List6_Click(Main& m) {
    // The choice ends with a standings computation: refused while an update or
    // another computation lets events run.
    if (m.LongWorkRunning()) return;
    const int entry = m.panels.List6->ListIndex();
    if (entry < 0) return;
    setFavouriteCaption(m, m.panels.List6->List(entry));
    m.settings.setFavouriteClub(m.panels.LabEQPref->Caption());
    // Entry 0 means no favourite: EqPref becomes empty, while the setting above still receives
    // that entry's caption.
    m.EqPref = entry == 0 ? QString() : m.panels.LabEQPref->Caption();
    m.panels.Image9->SetPicture(QPixmap());
    if (entry >= 1) {
        // Pictures are numbered one below the entries, so entry 3 takes ImBlas(2); where none
        // exists, the picture cleared above stays empty.
        if (m.clubsUi.ImBlas.exists(entry - 1))
            m.panels.Image9->SetPicture(m.clubsUi.ImBlas(entry - 1).Picture());
        m.panels.Check5->SetValue(1);
    } else {
        m.panels.Check5->SetValue(0);
    }
    entry::AfficheJourneeCourante(m);
    // Zero asks for the whole season; the parameter is a non-const reference, so a literal cannot
    // be passed.
    int whole = 0;
    standings::CalculClassement(m, whole, false);
}

void wireFavourite(Main& m) {
    QObject::connect(m.panels.List6, &forms::ListBox::clicked, &m, [&m] { List6_Click(m); });
    QObject::connect(m.panels.LabEQPref, &forms::Label::changed, &m,
                     [&m] { m.panels.LabEQPref->Tag = QStringLiteral("T"); });
}

}  // namespace app
