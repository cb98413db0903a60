/*
 * Shows the main window on load and does nothing on unload.
 */
#include "app/Startup.h"

#include "app/Main.h"

namespace app {

void MainLoad(Main& m) { m.show(); }

void MainUnload(Main& m) { (void)m; }

}  // namespace app
