#pragma once
// A guide step's count and its two scene positions. Kept in memory only.

#include <cstdint>

#include "engine/scene/Math.h"

namespace ProjectApp {

struct GuideData {
    int32_t curCount = 0;
    engine::Vec3 pos1;
    engine::Vec3 pos2;
};

}  // namespace ProjectApp
