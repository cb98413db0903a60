#pragma once
// The choice of the current match day and the month calendar.

#include "platform/Dates.h"

class Main;

namespace app {
struct Season;
}

namespace entry {

// The match day reached at now: 0 before the first date, 40 once every date
// is reached (not 38, which the standings read as "season over").
int reachedMatchDay(const app::Season& saison, platform::DateValue now);

// The match day the grid opens on: the first one less than 4 days old, else 38.
int matchDayToShow(const app::Season& saison, platform::DateValue now);

// Sets Label25, shows the current match day in the entry grid and lists its month.
void AfficheJourneeCourante(Main& m);

}  // namespace entry
