#pragma once
// Making the controls of this subsystem and wiring their events: what the top
// floor calls once, when it builds the window.

class Main;

namespace standings {

// Makes the controls at their design place and look.
void buildStandings(Main& m);
// Lays the panels over those of the subsystems built after this one.
void stackStandings(Main& m);

// Connects the controls' events to their handlers.
void wireStandings(Main& m);

}  // namespace standings
