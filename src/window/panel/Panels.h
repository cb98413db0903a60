#pragma once
// For now the same group as the shared one, while the access paths move over.

#include "state/PanelControls.h"

namespace panel {

using Panels = PanelControls;

}  // namespace panel
