#pragma once
// What a reward flight carries, and so which counter it flies to. The
// numbers are those the request builders pass around; there is no kind 0.

#include <cstdint>

namespace ProjectApp {

enum class RewardFlyKind : int32_t {
    GpCard = 1,             // main cash, to the title bar's cash counter
    Credits = 2,            // gold, to the title bar's gold counter
    CardVice = 3,           // gift card, to the title bar's gift-card counter
    IPhoneByTopbar = 4,     // a seasonal item, to the top bar's item button
    IPhoneByChristmas = 5,  // a seasonal item, to the seasonal screen's counter
};

}  // namespace ProjectApp
