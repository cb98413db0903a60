#pragma once
// The panels that the label-buttons open, as far as no other subsystem reads
// them; what they read is in state/PanelControls.h.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace panel {

struct Panels {
    // News banner.
    forms::Shape* Shape1 = nullptr;
    forms::Label* Label14 = nullptr;

    // Sending panel "Expédition fichier".
    forms::Frame* Frame6 = nullptr;
    forms::ControlArray<forms::Label> Label15;
    forms::TextBox* Text1 = nullptr;
    forms::ListBox* List7 = nullptr;
    forms::ComboBox* Combo1 = nullptr;
    forms::ControlArray<forms::TextBox> Text3;
    forms::TextBox* Pseudo = nullptr;
    forms::ControlArray<forms::Label> Label17;
    forms::Shape* Shape2 = nullptr;
    forms::TextBox* Text2 = nullptr;
    forms::Label* Label16 = nullptr;
    // The bonus/malus list of the rankings menu, on the window.
    forms::ListBox* List8 = nullptr;

    // Partners and donors.
    forms::Image* Image10 = nullptr;
    forms::ControlArray<forms::Label> Label20;
    forms::Label* Label18 = nullptr;
    forms::ControlArray<forms::Shape> Shape7;
    forms::ControlArray<forms::Label> Label22;
    forms::ControlArray<forms::Image> Image18;
    forms::ListBox* List5 = nullptr;

    // About.
    forms::Frame* FraAP = nullptr;
    forms::ControlArray<forms::Label> Label24;
    forms::Image* Image8 = nullptr;

    // Configuration.
    forms::Frame* FraCon = nullptr;
    forms::CheckBox* Check4 = nullptr;
    forms::CheckBox* Check5 = nullptr;
    forms::Label* LabEQPref = nullptr;
    forms::ListBox* List6 = nullptr;
    forms::Image* Image9 = nullptr;
};

}  // namespace panel
