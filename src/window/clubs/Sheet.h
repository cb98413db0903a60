#pragma once
// The club sheet.

class Main;

namespace clubs {

// Opens the sheet on the club asked for in BtN(33).Tag, else the favourite,
// else the club on the standings grid's first row.
void AffichePlanning(Main& m);

// Builds the sheet for the club chosen in List9 (its Click handler).
void List9_Click(Main& m);

// Hover over a name box of row k: every box holding that name turns yellow,
// every other white.
void T1P_MouseMove(Main& m, int k);
void T2P_MouseMove(Main& m, int k);

// Connects the list and the name boxes, rows made later included.
void wireSheet(Main& m);

}  // namespace clubs
