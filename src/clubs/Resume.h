#pragma once
// The club summary box.

#include <QString>

class Main;

namespace clubs {

// Fills the summary box with the club's rank, crest, arrow and figures.
void AfficheResumeEquipe(Main& m, const QString& club);

}  // namespace clubs
