#pragma once
// The controls and window state that this subsystem fills.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

class Main;

namespace panel {

struct PanelControls {
    forms::Frame* Frame5 = nullptr;
    forms::Frame* FraCon = nullptr;
    forms::Frame* FraDon = nullptr;
    forms::Frame* FraAP = nullptr;
    forms::Frame* Frame6 = nullptr;
    forms::ControlArray<forms::Label> BtN;

    // Makes the controls at their design place and look.
    void buildPanel(Main& m);
};

// Connects the controls' events to their handlers.
void wirePanel(Main& m);

}  // namespace panel
