/*
 * Accepts the window and does nothing with it.
 */
#include "standings/Possible.h"

#include "app/Main.h"

namespace standings {

void ClassementPossible(Main& m) { (void)m; }

}  // namespace standings
