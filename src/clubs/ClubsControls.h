#pragma once
// The controls and window state that this subsystem fills.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

class Main;

namespace clubs {

struct ClubsControls {
    forms::Frame* Frame3 = nullptr;
    forms::Frame* Frame10 = nullptr;
    forms::Frame* FraPlanning = nullptr;

    // Makes the controls at their design place and look.
    void buildClubs(Main& m);
};

// Connects the controls' events to their handlers.
void wireClubs(Main& m);

}  // namespace clubs
