#include "entry/JourneeCourante.h"

#include <QDate>

#include "entry/Calendar.h"
#include "entry/EntryPanel.h"
#include "entry/Journee.h"
#include "state/EntryControls.h"
#include "state/Main.h"

namespace entry {

namespace {

constexpr int DaysShownAfter = 4;

}  // namespace

int reachedMatchDay(const app::Season& saison, platform::DateValue now) {
    for (int i = 1; i <= 38; ++i)
        if (saison.DateJOU[i] > now) return i - 1;
    return 40;
}

int matchDayToShow(const app::Season& saison, platform::DateValue now) {
    for (int i = 1; i <= 38; ++i)
        if (now < saison.DateJOU[i] + DaysShownAfter) return i;
    return 38;
}

void AfficheJourneeCourante(Main& m) {
    const QDateTime clock = m.svc.clock->now();
    const platform::DateValue now = platform::toDateValue(clock);
    m.entryUi.Label25->SetCaption(QString::number(reachedMatchDay(m.saison, now)));
    AfficheJournee(m, matchDayToShow(m.saison, now));

    // Every button of the current month lists it, in order, so the last one
    // ends highlighted; before the season, the first month of the same year.
    const QDate today = clock.date();
    for (int k = 0; k <= 10; ++k) {
        QDate month;
        if (m.entryPanel.LabMois.exists(k) && monthOfButton(m, k, month) &&
            month.month() == today.month() && month.year() == today.year())
            LabMois_MouseMove(m, k);
    }
    QDate first;
    if (m.entryPanel.LabMois.exists(0) && monthOfButton(m, 0, first) &&
        first.year() == today.year() && today.month() < first.month())
        LabMois_MouseMove(m, 0);
}

}  // namespace entry
