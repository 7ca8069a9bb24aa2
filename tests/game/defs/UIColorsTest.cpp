/*
 * Checks that UIColors::Init turns six colour texts into colours that read the same by slot and by
 * named accessor, and that bad input gives transparent black. Init comes before the colours are
 * read, and both tests that read slots call it themselves, so neither depends on the other having
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/defs/UIColors.h"
#include "support/TestHost.h"

namespace {

using namespace ProjectApp;

// Scales a colour byte to the range 0 to 1: 0x80 is 128 / 255, about 0.502.
constexpr float Byte(int value) { return static_cast<float>(value) / 255.0f; }

void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    // The tolerance absorbs float rounding and stays far below one byte step, 1 / 255 or about
    // 0.0039.
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(UIColorsTest, InitParsesTheSixColoursInOrder) {
    qxtest::LogRecorder log;
    UIColors::Init();

    struct Case {
        UIColors::Slot slot;
        std::string_view text;
        const engine::Color& (*named)();
        engine::Color expected;
    };
    const std::vector<Case> cases = {
        {UIColors::Slot::White, "#FFFFFFFF", &UIColors::White, {1, 1, 1, 1}},
        {UIColors::Slot::WhiteHalf, "#FFFFFF80", &UIColors::WhiteHalf, {1, 1, 1, Byte(0x80)}},
        {UIColors::Slot::Black, "#000000FF", &UIColors::Black, {0, 0, 0, 1}},
        // Six digits: fully opaque.
        {UIColors::Slot::Red, "#ff4348", &UIColors::Red, {1, Byte(0x43), Byte(0x48), 1}},
        {UIColors::Slot::Green, "#7dfc46", &UIColors::Green, {Byte(0x7d), Byte(0xfc), Byte(0x46), 1}},
        {UIColors::Slot::Blue, "#27bbe5FF", &UIColors::Blue, {Byte(0x27), Byte(0xbb), Byte(0xe5), 1}},
    };
    ASSERT_EQ(UIColors::count, 6u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.text));
        // The loop index also picks the entry in texts, so the rows must stay in slot order.
        EXPECT_EQ(static_cast<std::size_t>(c.slot), i);
        EXPECT_EQ(std::string_view(UIColors::texts[i]), c.text);
        ExpectColor(UIColors::Get(c.slot), c.expected);
        ExpectColor(c.named(), c.expected);
    }
    EXPECT_EQ(std::string_view(UIColors::RedText), "#ff4348");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST(UIColorsTest, TextThatDoesNotParseIsLoggedAndReadsTransparentBlack) {
    // Wrong in different ways: no digits, letters outside hex, five or nine digits, no leading
    // '#', a space inside.
    const std::vector<std::string_view> badTexts = {"", "#", "#GG0000", "#12345", "#FFFFFFFFF", "ff4348", "#ff 348"};
    for (std::string_view text : badTexts) {
        SCOPED_TRACE(std::string(text));
        qxtest::LogRecorder log;
        ExpectColor(UIColors::Parse(text), engine::Color{0, 0, 0, 0});
        EXPECT_EQ(log.Count(engine::LogType::Error, "[ColorConst]Parse Html String Fairly: " + std::string(text)), 1);
    }
}

TEST(UIColorsTest, SlotPastTheEndReadsTransparentBlack) {
    UIColors::Init();
    // Alpha 0 sets this result apart from the Black slot, whose alpha is 1.
    ExpectColor(UIColors::Get(UIColors::Slot::Count_), engine::Color{0, 0, 0, 0});
}

}  // namespace
