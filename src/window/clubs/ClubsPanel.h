#pragma once
// The controls and window state of this subsystem that no other subsystem
// reads; those they read are in state/ClubsControls.h.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace clubs {

struct ClubsPanel {
    // Club summary box.
    forms::Frame* Frame3 = nullptr;
    forms::Image* Image3 = nullptr;   // the club's crest
    forms::Image* Image12 = nullptr;  // the club's standings arrow

    // Crest strip: Frame9 moves through the window Frame10.
    forms::Frame* Frame10 = nullptr;
    forms::Frame* Frame9 = nullptr;
    forms::Timer* Timer2 = nullptr;
    // A command hid the form dots while the strip was ending: the tick that
    // stops the strip leaves them hidden.
    bool dotsHiddenByCommand = false;

    // Club sheet, in FraPlanning.
    forms::Image* Image13 = nullptr;
    forms::ControlArray<forms::Label> Label29;
    forms::ListBox* List9 = nullptr;
    // Result bars: (0..3) the quadrants, (4) the season; each holds three segments.
    forms::ControlArray<forms::Frame> Pic;
    forms::ControlArray<forms::Label> LabVic;
    forms::ControlArray<forms::Label> LabNUL;
    forms::ControlArray<forms::Label> LabDEF;
    // Fixture rows: row 0 is designed, the first opening makes 1..37.
    forms::ControlArray<forms::Shape> ShaRes;
    forms::ControlArray<forms::TextBox> T1P;
    forms::ControlArray<forms::TextBox> CR1P;
    forms::ControlArray<forms::TextBox> CJ1P;
    forms::ControlArray<forms::TextBox> NmP;
    forms::ControlArray<forms::TextBox> R1P;
    forms::ControlArray<forms::TextBox> R2P;
    forms::ControlArray<forms::TextBox> T2P;
    forms::ControlArray<forms::TextBox> CJ2P;
    forms::ControlArray<forms::TextBox> CR2P;
    forms::ControlArray<forms::Label> InfoMP;
};

}  // namespace clubs
