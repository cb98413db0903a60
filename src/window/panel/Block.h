#pragma once
// What a block of the label-buttons' dispatcher tells the sequence after it.

namespace panel {

enum class Suite { Continue, Stop };

}  // namespace panel
