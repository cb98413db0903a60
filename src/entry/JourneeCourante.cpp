/*
 * Takes the window and returns at once, leaving its state untouched.
 */
#include "entry/JourneeCourante.h"

#include "app/Main.h"

namespace entry {

void AfficheJourneeCourante(Main& m) { (void)m; }

}  // namespace entry
