/*
 * Builds the panel frames as children of the main window and hides all but Frame5.
 */
#include "panel/PanelControls.h"

#include "app/Main.h"

namespace panel {

void PanelControls::buildPanel(Main& m) {
    Frame5 = new forms::Frame(&m);
    Frame5->Move(720, 2625, 8805, 300);
    FraCon = new forms::Frame(&m);
    // Same place and size as the entry controls' Frame2, so it must start hidden.
    FraCon->Move(10020, 15, 4590, 3075);
    FraCon->SetVisible(false);
    FraDon = new forms::Frame(&m);
    FraDon->Move(4440, 3390, 5670, 5565);
    FraDon->SetVisible(false);
    FraAP = new forms::Frame(&m);
    // Begins where Frame5 ends: 2625 + 300 = 2925.
    FraAP->Move(0, 2925, 9600, 5895);
    FraAP->SetVisible(false);
    Frame6 = new forms::Frame(&m);
    Frame6->Move(4605, 3630, 4965, 3195);
    Frame6->SetVisible(false);
}

void wirePanel(Main& m) { (void)m; }

}  // namespace panel
