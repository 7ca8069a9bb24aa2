#include <gtest/gtest.h>

#include "app/terminal/TerminalPlay.h"
#include "support/TestHost.h"

namespace {

class TerminalPlayTest : public qxtest::HostTest {};

// Checked before the terminal is touched, so it holds wherever the tests run.
TEST_F(TerminalPlayTest, WithoutAPictureItDoesNotStartAndSaysWhy) {
    const app::TerminalPlayOptions options;
    EXPECT_EQ(app::TerminalPlay::Run(*host, options), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[terminal] no picture to draw"), 1);
    EXPECT_EQ(host->time().frameCount, 0);
}

// README gives the smallest terminal as 40 x 13: the picture and its help line.
TEST(TerminalPlaySizeTest, TheSmallestTerminalIsTheSmallestPictureAndTheHelpLine) {
    EXPECT_EQ(engine::TextScreen::TooSmallText(app::TerminalPlay::kMinCols, app::TerminalPlay::kMinRows),
              "terminal too small: need at least 40x13");
    EXPECT_FALSE(engine::TextScreen(app::TerminalPlay::kMinCols, app::TerminalPlay::kMinRows - 1).tooSmall());
}

}  // namespace
