#pragma once
// The favourite club, chosen in the configuration panel's list.

class Main;

namespace app {

// The List6 Click handler, for the chosen entry.
void List6_Click(Main& m);

// Connects List6 and LabEQPref.
void wireFavourite(Main& m);

}  // namespace app
