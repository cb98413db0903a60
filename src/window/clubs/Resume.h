#pragma once
// The club summary box.

#include <QString>

class Main;

namespace clubs {

// Fills the summary box with the club's rank, crest, arrow and figures.
void AfficheResumeEquipe(Main& m, const QString& club);

// A hover that chooses a club: the box shows it unless it shows it already.
// A hover on a club name of the entry grid first ends a running crest strip.
void showClubHovered(Main& m, const QString& club, bool endsStrip);

// Connects the box's own clicks and the leader box's.
void wireResume(Main& m);

}  // namespace clubs
