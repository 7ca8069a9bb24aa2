#pragma once
// The kind of a board block. Stored as its int value, also in the saved board,
// so the values never change.

#include <cstdint>

namespace ProjectApp {

enum class BlockType : int32_t {
    Normal = 0,       // ordinary numbered block
    Gold = 1,         // ordinary block that also carries a gold mark
    RandomChest = 2,  // kept for saved data; the game never sets it
    Almighty = 3,     // wildcard: joins any group while its number is 0
};

}  // namespace ProjectApp
