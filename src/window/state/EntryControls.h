#pragma once
// The controls and window state that this subsystem fills: the entry grid, its
// title and heads, and the month calendar with the current match day. Any panel
// reads them; entry/EntryDesign.cpp makes and wires them.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace entry {

struct EntryControls {
    // Grid title; its tag holds the match day shown, "" in club mode.
    forms::Label* Label1 = nullptr;
    forms::Frame* Frame1 = nullptr;

    // One grid row per index; row 0 is designed, the start-up makes 1..37.
    forms::ControlArray<forms::TextBox> Nm;
    forms::ControlArray<forms::Label> InfoM;
    forms::ControlArray<forms::TextBox> T1;
    forms::ControlArray<forms::TextBox> R1;
    forms::ControlArray<forms::TextBox> T2;
    forms::ControlArray<forms::TextBox> R2;
    forms::ControlArray<forms::TextBox> CR1;
    forms::ControlArray<forms::TextBox> CR2;
    forms::ControlArray<forms::TextBox> CJ1;
    forms::ControlArray<forms::TextBox> CJ2;
    // "Domicile" / "Extérieur" heads below row 9.
    forms::ControlArray<forms::Label> Label27;

    // Scratch list of one club's fixtures, shared with the club views.
    forms::ListBox* List1 = nullptr;

    // Month calendar.
    forms::Frame* Frame2 = nullptr;
    forms::ControlArray<forms::Label> LabMois;
    forms::ControlArray<forms::Label> Label2;
    forms::Label* Label26 = nullptr;  // the day's totals
    forms::Label* Label3 = nullptr;   // month button listed, 11 for none
    forms::CheckBox* Check1 = nullptr;
    forms::Label* Label25 = nullptr;  // current match day
};

}  // namespace entry
