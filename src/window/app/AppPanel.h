#pragma once
// For now the same group as the shared one, while the access paths move over.

#include "state/AppControls.h"

namespace app {

using AppPanel = AppControls;

}  // namespace app
