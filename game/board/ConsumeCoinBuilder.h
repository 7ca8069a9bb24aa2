#pragma once
// A builder of one coin-consumption text: the text, its start point (a UI-root
// point; the text screen ignores z), the drift direction, and optionally its
// colour, font size and duration; the rest keep ConsumeCoinData's defaults.
// It only fills the data: whoever wants the text shown hands data() to the
// consumption screen (UICtrlMsg OpenConsumeCoin). Main thread only.

#include <string>

#include "engine/gui/GuiObject.h"
#include "engine/scene/Math.h"
#include "game/ui/windows/ConsumeCoinData.h"
#include "game/ui/windows/ConsumeCoinDirection.h"

namespace ProjectApp {

class ConsumeCoinBuilder {
public:
    ConsumeCoinBuilder(engine::Vec2 position, const std::string& text, ConsumeCoinDirection direction);

    ConsumeCoinBuilder& SetTextColor(const engine::GuiColor& color);
    ConsumeCoinBuilder& SetSize(int fontSize);
    ConsumeCoinBuilder& SetDuration(float seconds);

    const ConsumeCoinData& data() const { return data_; }

private:
    ConsumeCoinData data_;
};

}  // namespace ProjectApp
