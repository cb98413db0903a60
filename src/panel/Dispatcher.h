#pragma once
// The label-buttons' dispatcher.

class Main;

namespace panel {

// The BtN Click handler: runs the whole sequence for the button's index, from
// a click or from code.
void BtN_Click(Main& m, int Index);

}  // namespace panel
