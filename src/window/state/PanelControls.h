#pragma once
// The controls of this subsystem that other subsystems read; its own are in
// panel/Panels.h. panel/PanelDesign.cpp makes and wires both.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace panel {

struct PanelControls {
    // The 40 label-buttons, in the window and in the panels.
    forms::ControlArray<forms::Label> BtN;

    // News banner and update stamp.
    forms::Frame* Frame5 = nullptr;
    forms::Label* LabMaj = nullptr;

    // Sending panel "Expédition fichier".
    forms::Label* Label21 = nullptr;
    forms::TextBox* MDP = nullptr;

    // Partners and donors.
    forms::Frame* FraDon = nullptr;
    forms::Timer* Timer1 = nullptr;

    // Configuration.
    forms::CheckBox* Check6 = nullptr;
};

// Stops the donors ticker. The standings and the club matches stop it too,
// so it stands with the ticker rather than in the donors panel.
inline void StopDefilDon(PanelControls& c) { c.Timer1->SetEnabled(false); }

}  // namespace panel
