#pragma once
// One club's season in the entry grid (club mode).

#include <QString>

class Main;

namespace entry {

// Fills the entry grid with the 38 fixtures of club, their stored results and
// date lines; the grid's title is the caller's.
void AfficheMatchesEquipe(Main& m, const QString& club);

}  // namespace entry
