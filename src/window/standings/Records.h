#pragma once
// The records panel and the cards report.

class Main;

namespace standings {

// Fills the records panel FraPlus from the results file and shows it.
void CalculLesPlus(Main& m);

// Fills the cards report Text4 and shows it.
void CumulCartons(Main& m);

// Connects the season totals line (opens the report) and the report (a click hides it).
void wireRecords(Main& m);

}  // namespace standings
