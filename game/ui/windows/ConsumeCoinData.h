#pragma once
// What a caller hands to the coin-consumption text (UICtrlMsg::OpenConsumeCoin):
// the text, its start point in UI-root space (z ignored), font size, the
// seconds of the drift and fade (also the time until the screen closes), the
// drift direction and the text colour.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/gui/GuiObject.h"
#include "engine/scene/Math.h"
#include "game/ui/windows/ConsumeCoinDirection.h"

namespace ProjectApp {

struct ConsumeCoinData {
    std::optional<std::string> text;
    engine::Vec3 position{0, 0, 0};
    int32_t fontSize = 32;
    float duration = 1.5f;
    ConsumeCoinDirection direction = ConsumeCoinDirection::Down;
    engine::GuiColor color{0.8f, 0.16f, 0.16f, 1};
};

}  // namespace ProjectApp
