#pragma once
// The optional open data of the gift-card congratulation popup: a fixed value
// to offer instead of the next GPCard row (granting it then keeps the card
// id), and the callbacks of its close, its video button and a granted video.

#include <functional>

namespace ProjectApp {

struct GPCardCongratulationArgs {
    bool useFixedValue = false;
    float fixedValue = 0;
    std::function<void()> onClose;
    std::function<void()> onWatchVideo;
    std::function<void()> onRewarded;
};

}  // namespace ProjectApp
