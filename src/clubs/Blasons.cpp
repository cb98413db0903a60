/*
 * A call returns at once and leaves the main window unchanged.
 */
#include "clubs/Blasons.h"

#include "app/Main.h"

namespace clubs {

void AfficheBlasons(Main& m) { (void)m; }

}  // namespace clubs
