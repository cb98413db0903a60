#pragma once
// Making the controls of this subsystem and wiring their events: what the top
// floor calls once, when it builds the window.

class Main;

namespace clubs {

// Makes the controls at their design place and look.
void buildClubs(Main& m);

// Connects the controls' events to their handlers.
void wireClubs(Main& m);

}  // namespace clubs
