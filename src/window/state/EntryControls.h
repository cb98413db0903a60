#pragma once
// The controls of this subsystem that other subsystems read; its own are in
// entry/EntryPanel.h. entry/EntryDesign.cpp makes and wires both.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace entry {

struct EntryControls {
    // Grid title; its tag holds the match day shown, "" in club mode.
    forms::Label* Label1 = nullptr;

    // Home and away clubs of each grid row; row 0 is designed, the start-up
    // makes 1..37.
    forms::ControlArray<forms::TextBox> T1;
    forms::ControlArray<forms::TextBox> T2;
    // "Domicile" / "Extérieur" heads below row 9.
    forms::ControlArray<forms::Label> Label27;

    // Month calendar.
    forms::Frame* Frame2 = nullptr;
    forms::Label* Label26 = nullptr;  // the day's totals
    forms::Label* Label25 = nullptr;  // current match day
};

}  // namespace entry
