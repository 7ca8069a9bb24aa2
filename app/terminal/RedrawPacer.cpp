#include "app/terminal/RedrawPacer.h"

#include <cmath>

namespace app {

RedrawPacer::RedrawPacer(double perSecond)
    : interval_(1.0 / (std::isfinite(perSecond) && perSecond > 0 ? perSecond : kDefaultPerSecond)) {}

bool RedrawPacer::Due(double nowSeconds) const {
    // A clock that went back (or a first draw) never holds the picture back.
    return !drawnOnce_ || nowSeconds - lastDrawn_ >= interval_ || nowSeconds < lastDrawn_;
}

}  // namespace app
