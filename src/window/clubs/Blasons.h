#pragma once
// The crest strip.

class Main;

namespace clubs {

// Lays the crests out in standings order and starts the strip.
void AfficheBlasons(Main& m);

// One step of the strip (Timer2's tick).
void Timer2_Timer(Main& m);

// A crest hovered: the strip stops and the box shows its club.
void ImBlas_MouseMove(Main& m, int club);

// The update stamp clicked: the strip starts again in the rows' present order.
void LabMaj_Click(Main& m);

// Ends a running strip: moved out of view, its next tick stops it.
void endStrip(Main& m);

// Hides the form dots for a command: they stay hidden when the strip the
// command ended stops.
void hideFormDots(Main& m);

// Connects the timer, the crests and the update stamp.
void wireBlasons(Main& m);

}  // namespace clubs
