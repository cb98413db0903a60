#pragma once
// For now the same group as the shared one, while the access paths move over.

#include "state/StandingsControls.h"

namespace standings {

using StandingsPanel = StandingsControls;

}  // namespace standings
