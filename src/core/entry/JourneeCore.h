#pragma once
// The entry grid's texts that need no window: the match day's title with its
// countdown, and a fixture's info line.

#include <QString>

#include "app/Colours.h"
#include "app/Season.h"
#include "app/Storage.h"
#include "platform/Dates.h"

namespace entry {

struct DayTitle {
    QString caption;
    colours::Bgr colour = colours::PastDate;
};

// "Journée N°J: <weekday day month>. " followed by the countdown: " Dans n
// jour(s)" for a day to come, " Aujourd'hui !" for today, nothing for a past day.
DayTitle dayTitle(const app::Season& season, int J, platform::DateValue now);

// The info line of a fixture of match day J in the first half of the season:
// its return date, "Retour le: dd mm yy". reverse is the reversed fixture's
// entry of MatchCAL.
QString returnDateText(const app::Season& season, const QString& reverse);

// In the second half: the first leg's score, today's home club first; empty
// when the first leg has no score.
QString firstLegText(const app::ResMatch& firstLeg);

// The text without the blanks at both ends; tabs and other spaces stay.
QString trimBlanks(const QString& text);

}  // namespace entry
