#pragma once
// Making the controls of this subsystem and wiring their events: what the top
// floor calls once, when it builds the window.

class Main;

namespace panel {

// Makes the controls at their design place and look.
void buildPanel(Main& m);

// Connects the controls' events to their handlers.
void wirePanel(Main& m);

}  // namespace panel
