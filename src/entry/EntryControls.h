#pragma once
// The controls and window state that this subsystem fills.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

class Main;

namespace entry {

struct EntryControls {
    forms::Label* Label1 = nullptr;
    forms::Frame* Frame1 = nullptr;
    forms::Frame* Frame2 = nullptr;
    forms::Label* Label25 = nullptr;

    // Makes the controls at their design place and look.
    void buildEntry(Main& m);
};

// Connects the controls' events to their handlers.
void wireEntry(Main& m);

}  // namespace entry
