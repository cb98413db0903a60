#pragma once
// The controls of this subsystem that no other subsystem reads; those they
// read are in state/EntryControls.h.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace entry {

struct EntryPanel {
    // The grid's frame.
    forms::Frame* Frame1 = nullptr;

    // One grid row per index, beside the clubs of the shared group; row 0 is
    // designed, the start-up makes 1..37.
    forms::ControlArray<forms::TextBox> Nm;
    forms::ControlArray<forms::Label> InfoM;
    forms::ControlArray<forms::TextBox> R1;
    forms::ControlArray<forms::TextBox> R2;
    forms::ControlArray<forms::TextBox> CR1;
    forms::ControlArray<forms::TextBox> CR2;
    forms::ControlArray<forms::TextBox> CJ1;
    forms::ControlArray<forms::TextBox> CJ2;

    // Scratch list of one club's fixtures, for the club's matches in the grid.
    forms::ListBox* List1 = nullptr;

    // Month calendar in Frame2.
    forms::ControlArray<forms::Label> LabMois;
    forms::ControlArray<forms::Label> Label2;
    forms::Label* Label3 = nullptr;  // month button listed, 11 for none
    forms::CheckBox* Check1 = nullptr;
};

}  // namespace entry
