/*
 * Both calls return at once and leave the window unchanged.
 */
#include "panel/Donateurs.h"

#include "app/Main.h"

namespace panel {

void MajDonateurs(Main& m) { (void)m; }

void StopDefilDon(Main& m) { (void)m; }

}  // namespace panel
