/*
 * Checks that stepping through quality levels stops at both ends, that an index out of range is
 * logged and changes nothing, and that an empty name list becomes a single default level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/QualityLevels.h"

namespace {

using engine::QualityLevels;

TEST(QualityLevelsTest, StepsStopAtEitherEnd) {
    QualityLevels levels;
    levels.SetNames({"Fast", "Good", "Beautiful"});
    // Three names on a fresh object leave the last one current, at index 2.
    EXPECT_EQ(levels.current(), 2);
    EXPECT_TRUE(levels.atHighest());
    levels.StepUp();
    EXPECT_EQ(levels.currentName(), "Beautiful");
    levels.StepDown();
    levels.StepDown();
    EXPECT_EQ(levels.currentName(), "Fast");
    EXPECT_TRUE(levels.atLowest());
    levels.StepDown();
    EXPECT_EQ(levels.current(), 0);
}

TEST(QualityLevelsTest, ALevelOutOfRangeIsRefusedAndAnEmptyListKeepsOneLevel) {
    std::vector<std::string> errors;
    const int hook = engine::EngineLog::AddThreadedListener([&](const engine::LogEntry& line) {
        if (line.type == engine::LogType::Error) errors.push_back(line.message);
    });
    QualityLevels levels;
    levels.SetNames({"Fast", "Good"});
    levels.SetCurrent(0);
    // With two names the valid indices are 0 and 1, so 2 is the first one too high.
    levels.SetCurrent(2);
    levels.SetCurrent(-1);
    EXPECT_EQ(levels.current(), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"[QualityLevels] level refused: 2", "[QualityLevels] level refused: -1"}));

    levels.SetNames({});
    EXPECT_EQ(levels.names(), (std::vector<std::string>{"Default"}));
    EXPECT_TRUE(levels.atLowest() && levels.atHighest());
    // The listener writes to a local vector by reference, so it must be gone before the test
    // returns.
    engine::EngineLog::RemoveListener(hook);
}

}  // namespace
