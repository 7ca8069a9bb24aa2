#pragma once
// The six named interface colours, each kept as its HTML colour text (for rich
// text markup) and as the parsed colour (for components). Init parses the texts
// once, at the application's enabling and before any screen opens; until then,
// and for a text that does not parse, a colour reads as transparent black, so a
// broken colour shows nothing rather than a wrong colour. A six-digit text
// means full opacity. Main thread only.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/media/Render.h"

namespace ProjectApp {

// clang-format off
#define QX_UI_COLORS(COLOR) \
    COLOR(White, "#FFFFFFFF") \
    COLOR(WhiteHalf, "#FFFFFF80") /* white at half opacity */ \
    COLOR(Black, "#000000FF") \
    COLOR(Red, "#ff4348") \
    COLOR(Green, "#7dfc46") \
    COLOR(Blue, "#27bbe5FF")
// clang-format on

namespace UIColors {

#define QX_UI_COLOR_TEXT_(member, text) inline constexpr const char* member##Text = text;
#define QX_UI_COLOR_SLOT_(member, text) member,
#define QX_UI_COLOR_TEXT_ENTRY_(member, text) text,
#define QX_UI_COLOR_ACCESSOR_(member, text) const engine::Color& member();

QX_UI_COLORS(QX_UI_COLOR_TEXT_)

// The colours in their fixed order.
enum class Slot : std::size_t { QX_UI_COLORS(QX_UI_COLOR_SLOT_) Count_ };
inline constexpr std::size_t count = static_cast<std::size_t>(Slot::Count_);
inline constexpr std::array<const char*, count> texts{QX_UI_COLORS(QX_UI_COLOR_TEXT_ENTRY_)};

// Parses every text into its colour, in order; a text that does not parse is
// logged by the colour parser and its colour reads transparent black.
void Init();

// The colour of a slot as last parsed by Init (transparent black for Count_).
const engine::Color& Get(Slot slot);
// White(), WhiteHalf(), Black(), Red(), Green(), Blue().
QX_UI_COLORS(QX_UI_COLOR_ACCESSOR_)

// An HTML colour text ("#" and six or eight hex digits) as a colour; for a
// text that does not parse, the colour parser's logged error and transparent
// black.
engine::Color Parse(std::string_view text);

}  // namespace UIColors
}  // namespace ProjectApp
