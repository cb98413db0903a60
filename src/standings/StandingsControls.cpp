/*
 * Makes the standings controls, each constructed with the window, and gives them fixed places;
 * five of them start hidden. The wiring step connects nothing.
 */
#include "standings/StandingsControls.h"

#include "app/Main.h"

namespace standings {

// The pointers are null until this has run. It overwrites them without looking at their old
// values, so a second call would make a second set and lose hold of the first.
void StandingsControls::buildStandings(Main& m) {
    Label12 = new forms::Label(&m);
    Label12->Move(570, 2670, 7000, 375);
    Frame7 = new forms::Frame(&m);
    Frame7->Move(3960, 2955, 5565, 5910);
    Frame12 = new forms::Frame(&m);
    Frame12->Move(9300, 3120, 915, 7425);
    Frame12->SetVisible(false);
    Frame11 = new forms::Frame(&m);
    Frame11->Move(300, 8610, 9165, 250);
    Picture1 = new forms::Frame(&m);
    Picture1->Move(10065, 75, 2490, 450);
    Frame8 = new forms::Frame(&m);
    Frame8->Move(10245, 3405, 4305, 2895);
    Frame8->SetVisible(false);
    Frame4 = new forms::Frame(&m);
    Frame4->Move(-1500, -810, 16455, 10605);
    Frame4->SetVisible(false);
    FraPlus = new forms::Frame(&m);
    FraPlus->Move(3960, 0, 5985, 2910);
    FraPlus->SetVisible(false);
    Text4 = new forms::TextArea(&m);
    Text4->Move(9555, 3450, 3045, 5745);
    Text4->SetVisible(false);
    Label9 = new forms::Label(&m);
    Label9->Move(105, 1335, 1815, 795);
    Image1 = new forms::Image(&m);
    Image1->Move(2550, 1290, 1005, 885);
}

void wireStandings(Main& m) { (void)m; }

}  // namespace standings
