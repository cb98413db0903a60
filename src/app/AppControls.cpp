/*
 * Creates two labels and an image on the main window, one label starting hidden and without size;
 * wireApp connects nothing.
 */
#include "app/AppControls.h"

#include "app/Main.h"

namespace app {

void AppControls::buildApp(Main& m) {
    Label8 = new forms::Label(&m);
    Label8->Move(270, 165, 2955, 1185);
    Image6 = new forms::Image(&m);
    Image6->Move(990, 75, 2385, 2370);
    Label21 = new forms::Label(&m);
    Label21->Move(0, 0, 0, 0);
    Label21->SetVisible(false);
}

void wireApp(Main& m) { (void)m; }

}  // namespace app
