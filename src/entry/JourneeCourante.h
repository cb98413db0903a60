#pragma once
// The choice of the current match day and the month calendar.

class Main;

namespace entry {

// Sets Label25, shows the current match day in the entry grid and lists its month.
void AfficheJourneeCourante(Main& m);

}  // namespace entry
