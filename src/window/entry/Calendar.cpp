/*
 * Lists the match days of the month button under the mouse and opens the one clicked. Two controls
 * hold the state: Label3's caption is the index of the month listed, and Check1 is the lock.
 * Hovering a button lists its month while Check1 is 0, clicking a button sets the lock, and
 * reaching a day label releases it.
 */
#include "entry/Calendar.h"

#include "app/Colours.h"
#include "entry/EntryPanel.h"
#include "entry/Journee.h"
#include "platform/Numbers.h"
#include "state/Main.h"
#include "state/StandingsControls.h"

namespace entry {

namespace {

constexpr int DayLabels = 6;

bool sameMonth(const QDate& a, const QDate& b) {
    // The year counts too, so that the same month of another year does not match.
    return a.month() == b.month() && a.year() == b.year();
}

void listMonth(Main& m, int k, const QDate& month) {
    // All labels are emptied first, since the new month may need fewer than the last one.
    for (int j = 0; j < DayLabels; ++j) {
        m.entryPanel.Label2(j).SetCaption(QString());
        m.entryPanel.Label2(j).SetVisible(false);
    }
    const platform::DateValue now = platform::toDateValue(m.svc.clock->now());
    const QString today = platform::formatDate(now, QStringLiteral("DD MMM YY"));
    int next = 0;
    for (int i = 1; i <= 38; ++i) {
        const platform::DateValue date = m.saison.DateJOU[i];
        if (!sameMonth(platform::fromDateValue(date).date(), month)) continue;
        // Six labels: later match days of a crowded month are not listed.
        if (next < DayLabels) {
            forms::Label& day = m.entryPanel.Label2(next++);
            day.SetCaption(QStringLiteral("Journée ") + QString::number(i) + QStringLiteral(" : ") +
                           platform::formatDate(date, QStringLiteral("DD MMm")));
            day.SetVisible(true);
            // Stored one lower than the match day; Label2_Click adds the 1 back, so match day 6
            // travels as 5.
            day.Tag = QString::number(i - 1);
            // The last test that holds wins. For a match day dated today at midnight, now is
            // already later and gives the past colour, which the comparison of the formatted days
            // then replaces.
            if (now < date) day.SetForeColor(colours::FutureDate);
            if (now > date) day.SetForeColor(colours::PastDate);
            if (platform::formatDate(date, QStringLiteral("DD MMM YY")) == today)
                day.SetForeColor(colours::TodayDate);
        }
    }
    // Also for a month without match days: otherwise hovering back to the
    // month listed before it would leave its labels hidden.
    m.entryPanel.Label3->SetCaption(QString::number(k));
}

}  // namespace

bool monthOfButton(const Main& m, int k, QDate& month) {
    platform::DateValue value = 0;
    // month is written only on success, so a caller must not use it after false.
    if (!m.entryPanel.LabMois.exists(k) || !platform::toDate(m.entryPanel.LabMois(k).Tag, value))
        return false;
    month = platform::fromDateValue(value).date();
    return true;
}

void LabMois_MouseMove(Main& m, int k) {
    if (m.entryPanel.Check1->Value() != 0) return;
    // A month already listed only repaints the buttons.
    if (platform::val(m.entryPanel.Label3->Caption()) != k) {
        QDate month;
        // A button whose tag is no date leaves the present listing and Label3 alone, but is still
        // highlighted below.
        if (monthOfButton(m, k, month)) listMonth(m, k, month);
    }
    for (auto& [index, button] : m.entryPanel.LabMois)
        button->SetBackColor(index == k ? colours::ButtonHover : colours::ButtonNormal);
}

void LabMois_Click(Main& m) { m.entryPanel.Check1->SetValue(1); }

void Label2_MouseMove(Main& m) { m.entryPanel.Check1->SetValue(0); }

void Label2_Click(Main& m, int j) {
    AfficheJournee(m, int(platform::val(m.entryPanel.Label2(j).Tag)) + 1);
    m.standingsUi.Check2->SetValue(0);
}

void wireCalendar(Main& m) {
    m.entryPanel.LabMois.setWiring([&m](forms::Label& button) {
        // Copied, so that the handlers hold the number and not a reference to the button.
        const int k = button.Index;
        QObject::connect(&button, &forms::Label::mouseMoved, &m,
                         [&m, k] { LabMois_MouseMove(m, k); });
        QObject::connect(&button, &forms::Label::clicked, &m, [&m] { LabMois_Click(m); });
    });
    m.entryPanel.Label2.setWiring([&m](forms::Label& day) {
        const int j = day.Index;
        QObject::connect(&day, &forms::Label::mouseMoved, &m, [&m] { Label2_MouseMove(m); });
        QObject::connect(&day, &forms::Label::clicked, &m, [&m, j] { Label2_Click(m, j); });
    });
}

}  // namespace entry
