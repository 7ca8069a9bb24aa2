/*
 * Fills the data of one coin text: the constructor takes what each text must have, and the chained
 * setters overwrite the defaults of the rest, storing values as given.
 */
#include "game/board/ConsumeCoinBuilder.h"

namespace ProjectApp {

ConsumeCoinBuilder::ConsumeCoinBuilder(engine::Vec2 position, const std::string& text,
                                       ConsumeCoinDirection direction) {
    data_.text = text;
    // The data holds a three-part position, so the flat point gets a z of 0.
    data_.position = engine::Vec3{position.x, position.y, 0};
    data_.direction = direction;
}

ConsumeCoinBuilder& ConsumeCoinBuilder::SetTextColor(const engine::GuiColor& color) {
    data_.color = color;
    return *this;
}

ConsumeCoinBuilder& ConsumeCoinBuilder::SetSize(int fontSize) {
    data_.fontSize = fontSize;
    return *this;
}

ConsumeCoinBuilder& ConsumeCoinBuilder::SetDuration(float seconds) {
    data_.duration = seconds;
    return *this;
}

}  // namespace ProjectApp
