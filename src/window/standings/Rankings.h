#pragma once
// The rankings menu: the standings grid reordered by one statistic.

#include <QString>

class Main;

namespace standings {

// Reorders the grid's rows as they stand by the statistic of code ("BC",
// "BP", "FP", "GA", "MG", "MP", "MN").
void ClasserPar(Main& m, const QString& code);

// "Classements": the menu shown or hidden.
void Classements(Main& m);

// The menu's "Fermer": the season standings back, the menu hidden.
void FermerClassements(Main& m);

}  // namespace standings
