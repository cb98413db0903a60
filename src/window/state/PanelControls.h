#pragma once
// The controls and window state that this subsystem fills. Any panel reads
// them; panel/PanelDesign.cpp makes and wires them.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace panel {

struct PanelControls {
    // The 40 label-buttons, in the window and in the panels.
    forms::ControlArray<forms::Label> BtN;

    // News banner and update stamp.
    forms::Frame* Frame5 = nullptr;
    forms::Shape* Shape1 = nullptr;
    forms::Label* Label14 = nullptr;
    forms::Label* LabMaj = nullptr;

    // Sending panel "Expédition fichier".
    forms::Frame* Frame6 = nullptr;
    forms::ControlArray<forms::Label> Label15;
    forms::Label* Label21 = nullptr;
    forms::TextBox* Text1 = nullptr;
    forms::ListBox* List7 = nullptr;
    forms::ComboBox* Combo1 = nullptr;
    forms::ControlArray<forms::TextBox> Text3;
    forms::TextBox* MDP = nullptr;
    forms::TextBox* Pseudo = nullptr;
    forms::ControlArray<forms::Label> Label17;
    forms::Shape* Shape2 = nullptr;
    forms::TextBox* Text2 = nullptr;
    forms::Label* Label16 = nullptr;
    // The bonus/malus list of the rankings menu, on the window.
    forms::ListBox* List8 = nullptr;

    // Partners and donors.
    forms::Frame* FraDon = nullptr;
    forms::Image* Image10 = nullptr;
    forms::ControlArray<forms::Label> Label20;
    forms::Label* Label18 = nullptr;
    forms::ControlArray<forms::Shape> Shape7;
    forms::ControlArray<forms::Label> Label22;
    forms::ControlArray<forms::Image> Image18;
    forms::ListBox* List5 = nullptr;
    forms::Timer* Timer1 = nullptr;

    // About.
    forms::Frame* FraAP = nullptr;
    forms::ControlArray<forms::Label> Label24;
    forms::Image* Image8 = nullptr;

    // Configuration.
    forms::Frame* FraCon = nullptr;
    forms::CheckBox* Check4 = nullptr;
    forms::CheckBox* Check5 = nullptr;
    forms::CheckBox* Check6 = nullptr;
    forms::Label* LabEQPref = nullptr;
    forms::ListBox* List6 = nullptr;
    forms::Image* Image9 = nullptr;
};

// Stops the donors ticker. The standings and the club matches stop it too,
// so it stands with the ticker rather than in the donors panel.
inline void StopDefilDon(PanelControls& c) { c.Timer1->SetEnabled(false); }

}  // namespace panel
