#pragma once
// For now the same group as the shared one, while the access paths move over.

#include "state/ClubsControls.h"

namespace clubs {

using ClubsPanel = ClubsControls;

}  // namespace clubs
