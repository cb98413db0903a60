#pragma once
// The label-buttons' dispatcher: a fixed sequence of stages, each running the
// block of the button's index when that block belongs to the stage.

#include <array>
#include <functional>

#include "panel/Block.h"

class Main;

namespace panel {

// The BtN Click handler: runs the whole sequence for the button's index, from
// a click or from code.
void BtN_Click(Main& m, int Index);

struct Block {
    int stage = 8;  // 2..9
    std::function<Suite(Main&)> run;
    // Writes the results file or starts a standings computation: refused while
    // other such work lets window events run.
    bool guarded = false;
};

// The routing table from index to block; an index without a block runs only
// the common steps.
const std::array<Block, 40>& RoutingTable();

// Connects the label-buttons to the dispatcher, and the hover colours of the
// buttons and of the backgrounds.
void wireDispatcher(Main& m);

}  // namespace panel
