/*
 * Fills and shows two reports, the six season records and the cards report. Both are worked out
 * again at each call, so they follow the current data, and nothing is kept here between calls.
 */
#include "standings/Records.h"

#include "forms/Runtime.h"
#include "standings/RecordsCore.h"
#include "standings/StandingsPanel.h"
#include "state/Main.h"
#include "state/StandingsControls.h"

namespace standings {

void CalculLesPlus(Main& m) {
    forms::setScreenPointer(forms::Pointer::Hourglass);
    const std::array<QString, 6> records = seasonRecords(m.saison, m.ini);
    // The position in the array decides the label: record k goes to LesPlus(k), so both must keep
    // the same order.
    for (int k = 0; k < 6; ++k) m.standingsPanel.LesPlus(k).SetCaption(records[size_t(k)]);
    m.standingsUi.FraPlus->SetVisible(true);
    forms::setScreenPointer(forms::Pointer::Default);
}

void CumulCartons(Main& m) {
    m.standingsPanel.Text4->SetVisible(true);
    m.standingsPanel.Text4->SetText(cardsReport(m.ini));
}

void wireRecords(Main& m) {
    QObject::connect(m.standingsPanel.Label19, &forms::Label::clicked, &m,
                     [&m] { CumulCartons(m); });
    QObject::connect(m.standingsPanel.Text4, &forms::TextArea::clicked, &m,
                     [&m] { m.standingsPanel.Text4->SetVisible(false); });
}

}  // namespace standings
