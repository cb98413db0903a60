#pragma once
// The controls and window state of this subsystem that no other subsystem
// reads; those they read are in state/StandingsControls.h.

#include <QString>
#include <array>

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace standings {

struct StandingsPanel {
    // Standings grid, beside the rank, arrow and name columns of the shared
    // group. Main table on the window.
    forms::ControlArray<forms::TextBox> TPTS;
    forms::ControlArray<forms::TextBox> TDelta;
    forms::ControlArray<forms::TextBox> TBP;
    forms::ControlArray<forms::TextBox> TBC;
    forms::ControlArray<forms::TextBox> MJ;
    forms::ControlArray<forms::TextBox> FP;
    // Column heads of both tables: 0..6 and 24 on the window, the others in Frame7.
    forms::ControlArray<forms::Label> Label4;

    // Home/away table in Frame7, continuing the rows.
    forms::ControlArray<forms::TextBox> TBPD;
    forms::ControlArray<forms::TextBox> TBPE;
    forms::ControlArray<forms::TextBox> TBCD;
    forms::ControlArray<forms::TextBox> TBCE;
    forms::ControlArray<forms::TextBox> TPD;
    forms::ControlArray<forms::TextBox> TPE;
    forms::ControlArray<forms::TextBox> TMD;
    forms::ControlArray<forms::TextBox> TME;
    forms::ControlArray<forms::TextBox> TMpD;
    forms::ControlArray<forms::TextBox> TMpE;
    forms::ControlArray<forms::TextBox> TMN;

    // Around the grid.
    forms::Label* Label12 = nullptr;
    forms::Frame* Picture1 = nullptr;
    forms::Label* Label5 = nullptr;
    forms::Label* Label6 = nullptr;
    forms::Line* Line1 = nullptr;
    forms::Label* Label19 = nullptr;  // in the calendar panel Frame2
    forms::Frame* Frame11 = nullptr;
    forms::Shape* Shape3 = nullptr;
    // Rise, fall and no change: the pictures the arrows copy.
    forms::ControlArray<forms::Image> Image11;
    // Sorter of the standings computation.
    forms::ListBox* List2 = nullptr;

    // Form dots in Frame12: five per row (row 0's designed), legend dots G, P, N.
    forms::ControlArray<forms::Shape> ShaForme;
    forms::ControlArray<forms::Shape> ShaFormeex;
    forms::ControlArray<forms::Label> LabFormeex;
    // Form letters of the last standings computation, by club index 0..20.
    std::array<QString, 21> TabForme;
    // Club index of each row as the last display wrote it; a row whose name
    // has changed since (a ranking) is looked up by its name.
    std::array<int, 20> EquipeLigne{20, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                    20, 20, 20, 20, 20, 20, 20, 20, 20, 20};

    // Rankings menu in Frame8 (its buttons belong to the command panel).
    forms::Image* Image5 = nullptr;
    forms::ListBox* List3 = nullptr;

    // Reachable places column.
    forms::Label* LabPosPoss = nullptr;
    forms::ControlArray<forms::TextBox> TpoT;

    // Match-day buttons, indexed by match day from 1.
    forms::ControlArray<forms::Label> Label10;

    // Rank-evolution graph in Frame4.
    forms::Label* Label13 = nullptr;
    forms::Image* Image4 = nullptr;
    forms::Image* Image7 = nullptr;
    forms::ListBox* List4 = nullptr;
    forms::ControlArray<forms::Label> LabGraph;
    forms::ControlArray<forms::Label> LabJR;
    forms::Frame* Picture2 = nullptr;
    forms::CheckBox* Check3 = nullptr;

    // Records panel FraPlus and cards report.
    forms::ControlArray<forms::Label> Label23;
    forms::ControlArray<forms::Label> LesPlus;
    forms::TextArea* Text4 = nullptr;

    // Tracking aid: column bars (0, 1 in Frame7; 2, 3 on the window).
    forms::ControlArray<forms::Frame> FraLIM;
};

}  // namespace standings
