#pragma once
// The about and configuration panels.

#include "panel/Block.h"

class Main;

namespace panel {

// Block 6, "A Propos": opens the about panel, or closes it and stops.
Suite APropos(Main& m);
// Block 26, its "Fermer".
Suite FermerAPropos(Main& m);

// Block 27, "Configuration": opens the configuration panel, or closes it and stops.
Suite Configuration(Main& m);
// Block 28, its "Fermer" (the panel is hidden already): a new favourite club
// chooses the current match day again.
Suite FermerConfiguration(Main& m);

// Connects the about panel's labels.
void wireCommunity(Main& m);

}  // namespace panel
