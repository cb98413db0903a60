#pragma once
// What the mouse does on the standings grid: a club name chooses the club of
// the entry grid, a hover shows it in the summary box, and the tracking aid
// frames the hovered row and column.

#include <QString>

class Main;

namespace forms {
class TextBox;
}

namespace standings {

// Click on the club name of row r.
void Tclass_Click(Main& m, int r);

// Hover on the club name, rank number or arrow of row r.
void Tclass_MouseMove(Main& m, int r);

// Hover on a statistic cell of the column array named column; table is 1 for
// the main table, 0 for the home/away table.
void SuiviColonne(Main& m, const forms::TextBox& cell, const QString& column, int table);

// Click on the rank number, or press on the arrow, of row r: the club sheet
// of that row's club.
void openClubSheet(Main& m, int r);

// Connects the grid's rows, the statistic columns and the summary box's logo.
void wireRowInteraction(Main& m);

}  // namespace standings
