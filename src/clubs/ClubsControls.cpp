/*
 * Creates three frames on the main window; the largest sits at the origin and stays hidden until
 * other code shows it.
 */
#include "clubs/ClubsControls.h"

#include "app/Main.h"

namespace clubs {

void ClubsControls::buildClubs(Main& m) {
    Frame3 = new forms::Frame(&m);
    Frame3->Move(10245, 3405, 4305, 2550);
    Frame10 = new forms::Frame(&m);
    Frame10->Move(9585, 7335, 2985, 1545);
    FraPlanning = new forms::Frame(&m);
    FraPlanning->Move(0, 0, 15450, 10140);
    FraPlanning->SetVisible(false);
}

void wireClubs(Main& m) { (void)m; }

}  // namespace clubs
