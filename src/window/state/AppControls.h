#pragma once
// The controls and window state that this subsystem fills.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

class Main;

namespace app {

struct AppControls {
    // The title block: the league logo under the edition's title.
    forms::Image* Image6 = nullptr;
    forms::Label* Label8 = nullptr;

    // Makes the controls at their design place and look.
    void buildApp(Main& m);
};

// Connects the controls' events to their handlers.
void wireApp(Main& m);

}  // namespace app
