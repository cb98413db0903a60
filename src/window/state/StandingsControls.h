#pragma once
// The controls of this subsystem that other subsystems read; its own are in
// standings/StandingsPanel.h. standings/StandingsDesign.cpp makes and wires both.

#include "forms/ControlArray.h"
#include "forms/Controls.h"

namespace standings {

struct StandingsControls {
    // Standings grid: one row per rank, row 0 designed, rows 1..19 made at
    // start-up. Main table on the window.
    forms::ControlArray<forms::Image> ImEvol;
    forms::ControlArray<forms::Label> LabClass;
    forms::ControlArray<forms::TextBox> Tclass;

    // Home/away table, continuing the rows.
    forms::Frame* Frame7 = nullptr;

    // Around the grid.
    forms::Label* Label9 = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Label* Label28 = nullptr;

    // Form dots.
    forms::Frame* Frame12 = nullptr;

    // Rankings menu (its buttons belong to the command panel).
    forms::Frame* Frame8 = nullptr;

    // Rank-evolution graph.
    forms::Frame* Frame4 = nullptr;

    // Records panel and cards report.
    forms::Frame* FraPlus = nullptr;

    // Tracking aid: row lines, and the second-club lock.
    forms::ControlArray<forms::Frame> LinHor;
    forms::CheckBox* Check2 = nullptr;
};

// The tracking aid's row lines span the main table alone, or with Frame7 when
// it is shown. The entry and the panels that cover Frame7 fit them too.
constexpr int RowLinesMainWidth = 3645;
constexpr int RowLinesBothWidth = 8975;
inline void fitRowLines(StandingsControls& c, bool withFrame7) {
    for (int k : {0, 1})
        if (c.LinHor.exists(k))
            c.LinHor(k).SetWidth(withFrame7 ? RowLinesBothWidth : RowLinesMainWidth);
}

}  // namespace standings
