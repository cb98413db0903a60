#pragma once
// Making the controls of this subsystem and wiring their events: what the top
// floor calls once, when it builds the window.

class Main;

namespace entry {

// Makes the controls at their design place and look.
void buildEntry(Main& m);

// Connects the controls' events to their handlers.
void wireEntry(Main& m);

// Tab goes through the rows in order: the two scores, then the card boxes
// from left to right. Called once the rows exist.
void chainTabOrder(Main& m);

}  // namespace entry
