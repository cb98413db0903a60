#pragma once
// The month calendar: month buttons LabMois listing their match days on the
// day labels Label2, and the lock Check1 that lets the mouse reach them.

#include <QDate>

class Main;

namespace entry {

// The month and year button k stands for (its tag read as a date); false when
// the tag is no date.
bool monthOfButton(const Main& m, int k, QDate& month);

// Lists button k's match days and highlights it, unless the calendar is locked.
void LabMois_MouseMove(Main& m, int k);
// Locks the listing so the mouse can cross other buttons to the day labels.
void LabMois_Click(Main& m);
// Reaching a day label unlocks the listing.
void Label2_MouseMove(Main& m);
// Shows the match day of day label j in the entry grid.
void Label2_Click(Main& m, int j);

// Connects the calendar's controls to their handlers.
void wireCalendar(Main& m);

}  // namespace entry
