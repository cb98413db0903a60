#pragma once
// For now the same group as the shared one, while the access paths move over.

#include "state/EntryControls.h"

namespace entry {

using EntryPanel = EntryControls;

}  // namespace entry
