#pragma once
// The toolkit's run-time services: letting pending window events run and the
// screen's mouse pointer.

#include <QCursor>

namespace forms {

// Lets pending window events run (painting, timers, the pointer, clicks).
void DoEvents();

enum class Pointer { Default, Hourglass };

// The pointer shown over the whole program; setting Default ends the hourglass
// however many times it was set.
void setScreenPointer(Pointer pointer);
Pointer screenPointer();

}  // namespace forms
