#pragma once
// A half-line in world space: from `origin` along `direction`.

#include "engine/scene/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  // need not be of length 1
};

}  // namespace engine
