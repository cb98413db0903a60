#pragma once
// The reachable places: the column of the places each club can still reach.

class Main;

namespace standings {

// Shows the reachable-places column, or hides it with its heading when shown.
void ClassementPossible(Main& m);

}  // namespace standings
