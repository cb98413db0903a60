#pragma once
// The controls and window state that this subsystem fills. Any panel reads
// them; app/AppDesign.cpp makes and wires them.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace app {

struct AppControls {
    // The title block: the league logo under the edition's title.
    forms::Image* Image6 = nullptr;
    forms::Label* Label8 = nullptr;
};

}  // namespace app
