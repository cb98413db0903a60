#pragma once
// The favourite club, chosen in the configuration panel's list.

#include <QString>

class Main;

namespace app {

// Writes the favourite club's caption; the tag records the writing, also of
// the caption already shown.
void setFavouriteCaption(Main& m, const QString& caption);

// The List6 Click handler, for the chosen entry.
void List6_Click(Main& m);

// Connects List6 and LabEQPref.
void wireFavourite(Main& m);

}  // namespace app
