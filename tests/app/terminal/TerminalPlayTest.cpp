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

}  // namespace
