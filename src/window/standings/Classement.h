#pragma once
// The standings computation and its display.

class Main;

namespace standings {

// Computes the standings up to match day JourneeFin (0 for the whole season,
// written back as 38); in display mode fills the standings grid, in
// order-only mode leaves the order in the Tag of the name cells.
void CalculClassement(Main& m, int& JourneeFin, bool OrdreSeul);

// The statistic columns in their own colours, which a ranking by one
// statistic changes.
void resetColumnColours(Main& m);

// Zone colours of the name cells and the favourite club's yellow.
void CouleursClassement(Main& m);

// Form dots of the rows the grid shows, from the last computation's letters.
void AfficheForme(Main& m);

// Draws the evolution arrows of match day J.
void AfficheEvol(Main& m, int J);

// After a save of the entry grid: the season's standings, and the arrows of
// the match day shown.
void recomputeAfterSave(Main& m);

// "Classement Général": the whole season's standings, the arrows of the
// current match day, the form dots shown.
void ClassementGeneral(Main& m);

// "Tableau complet": as above, after choosing the current match day again and
// forgetting the club chosen for the club sheet.
void TableauComplet(Main& m);

}  // namespace standings
