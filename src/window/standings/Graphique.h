#pragma once
// The standings after a chosen match day, and the rank-evolution graph.

class Main;

namespace standings {

// "Classement par Journée": the column of match-day buttons. Stops the
// command when the column is shown already.
bool openMatchDayColumn(Main& m);

// A match-day button: the standings after match day J.
void Label10_Click(Main& m, int J);

// "Graphiques": the graph panel over the window, then the replay.
void Graphiques(Main& m);
// The graph panel's "Fermer"; a replay under way stops after its day.
void FermerGraphique(Main& m);

// Replays the season day by day into ClassJournee, lays the axis out and
// draws the chosen club.
void ChargeGraphique(Main& m);

// Draws the bars of the club chosen in List4.
void List4_Click(Main& m);

// Connects List4 and Check3.
void wireGraphique(Main& m);

}  // namespace standings
