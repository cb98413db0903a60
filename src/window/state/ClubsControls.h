#pragma once
// The controls of this subsystem that other subsystems read: parts of the
// club summary box, the crests of the strip and the club sheet's frame; its
// own are in clubs/ClubsPanel.h. clubs/ClubsDesign.cpp makes and wires both.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace clubs {

struct ClubsControls {
    // Club summary box.
    forms::ControlArray<forms::Label> Label11;  // (5) holds the club shown
    forms::Image* Image2 = nullptr;             // the league logo

    // Crest strip.
    forms::ControlArray<forms::Image> ImBlas;  // by club index

    // Club sheet.
    forms::Frame* FraPlanning = nullptr;
};

}  // namespace clubs
