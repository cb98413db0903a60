#pragma once
// The controls of this subsystem that no other subsystem reads; those they
// read are in state/AppControls.h.

#include "forms/Controls.h"

namespace app {

struct AppPanel {
    // The league logo under the edition's title.
    forms::Image* Image6 = nullptr;
};

}  // namespace app
