/*
 * Accepts any button index and returns without touching the window.
 */
#include "panel/Dispatcher.h"

#include "app/Main.h"

namespace panel {

void BtN_Click(Main& m, int Index) {
    (void)m;
    (void)Index;
}

}  // namespace panel
