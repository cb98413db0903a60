#pragma once
// The entry grid in match-day mode.

class Main;

namespace entry {

// Shows match day journee (1..38) in the entry grid.
void AfficheJournee(Main& m, int journee);

}  // namespace entry
