/*
 * Turns the colour texts into one array of parsed colours, indexed by Slot, which the named
 * accessors read through Get. Init overwrites the entries in place, so a reference taken before a
 * call shows the new value afterwards.
 */
#include "game/defs/UIColors.h"

#include "framework/util/engineutil/ColorConst.h"

namespace ProjectApp::UIColors {

namespace {

constexpr engine::Color kUnparsed{0, 0, 0, 0};

std::array<engine::Color, count>& Colors() {
    static std::array<engine::Color, count> colors = [] {
        std::array<engine::Color, count> unparsed;
        unparsed.fill(kUnparsed);
        return unparsed;
    }();
    return colors;
}

}  // namespace

engine::Color Parse(std::string_view text) {
    // The parser leaves the colour as it was on failure, so it starts neutral.
    engine::Color color = kUnparsed;
    ZendricCore::ColorConst::ParseHtmlColor(text, color);
    return color;
}

void Init() {
    for (std::size_t i = 0; i < count; ++i) Colors()[i] = Parse(texts[i]);
}

const engine::Color& Get(Slot slot) {
    static constexpr engine::Color kNoSlot = kUnparsed;
    const auto index = static_cast<std::size_t>(slot);
    // Count_ equals count, 6, so this test keeps it from reading past the end of the array.
    return index < count ? Colors()[index] : kNoSlot;
}

#define QX_UI_COLOR_ACCESSOR_DEFINITION_(member, text) \
    const engine::Color& member() { return Get(Slot::member); }
QX_UI_COLORS(QX_UI_COLOR_ACCESSOR_DEFINITION_)
#undef QX_UI_COLOR_ACCESSOR_DEFINITION_

}  // namespace ProjectApp::UIColors
