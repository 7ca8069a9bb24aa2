#pragma once
// What the seasonal reward popup shows and pays: the won piece's task and
// the piece's record among the owed pieces (OwedSeasonalPieces), which its
// pay settles; none when the piece could not be kept.

#include <cstdint>
#include <optional>

#include "game/data/player/ChristmasTaskDate.h"

namespace ProjectApp {

struct ChristmasRewardPiece {
    ChristmasTaskDate task;
    std::optional<int32_t> owedId;
};

}  // namespace ProjectApp
