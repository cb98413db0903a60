#pragma once
// One match day in the entry grid.

class Main;

namespace entry {

// Fills the entry grid with the fixtures of match day J (1..38), their stored
// results, the title with its countdown and the day's totals.
void AfficheJournee(Main& m, int J);

}  // namespace entry
