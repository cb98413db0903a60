#pragma once
// The controls of this subsystem that other subsystems read; its own are in
// app/AppPanel.h. app/AppDesign.cpp makes and wires both.

#include "forms/Controls.h"

namespace app {

struct AppControls {
    // The edition's title; the sending panel takes its Click.
    forms::Label* Label8 = nullptr;
};

}  // namespace app
