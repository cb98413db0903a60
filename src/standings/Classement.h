#pragma once
// The standings computation and its display.

class Main;

namespace standings {

// Computes the standings up to match day JourneeFin (0 for the whole season);
// in display mode fills the standings grid, in order-only mode leaves the
// order in the Tag of the name cells.
void CalculClassement(Main& m, int& JourneeFin, bool OrdreSeul);

// Draws the evolution arrows of match day J.
void AfficheEvol(Main& m, int J);

}  // namespace standings
