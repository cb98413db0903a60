#pragma once
// The controls and window state that this subsystem fills.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

class Main;

namespace standings {

struct StandingsControls {
    forms::Label* Label12 = nullptr;
    forms::Frame* Frame7 = nullptr;
    forms::Frame* Frame12 = nullptr;
    forms::Frame* Frame11 = nullptr;
    forms::Frame* Picture1 = nullptr;
    forms::Frame* Frame8 = nullptr;
    forms::Frame* Frame4 = nullptr;
    forms::Frame* FraPlus = nullptr;
    forms::TextArea* Text4 = nullptr;
    forms::Label* Label9 = nullptr;
    forms::Image* Image1 = nullptr;

    // Makes the controls at their design place and look.
    void buildStandings(Main& m);
};

// Connects the controls' events to their handlers.
void wireStandings(Main& m);

}  // namespace standings
