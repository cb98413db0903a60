/*
 * Creates the entry controls as children of the main window; their pointers stay null until
 * buildEntry has run.
 */
#include "entry/EntryControls.h"

#include "app/Main.h"

namespace entry {

void EntryControls::buildEntry(Main& m) {
    Label1 = new forms::Label(&m);
    Label1->Move(3390, 0, 6585, 255);
    Frame1 = new forms::Frame(&m);
    Frame1->Move(4545, 270, 4980, 8865);
    Frame2 = new forms::Frame(&m);
    Frame2->Move(10020, 15, 4590, 3075);
    Label25 = new forms::Label(&m);
    Label25->Move(3165, 2580, 465, 315);
    // Hidden, yet its caption matters: the standings' status line takes the current match day from
    // it.
    Label25->SetVisible(false);
}

void wireEntry(Main& m) { (void)m; }

}  // namespace entry
