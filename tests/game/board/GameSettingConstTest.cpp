/*
 * Pins the board's tuning numbers and its block colour table to fixed values, so that a change to
 * either shows up as a failing test. Numbers are compared directly, while the colours are compared
 * with what the colour parser makes of their hex texts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/util/engineutil/ColorConst.h"
#include "game/board/GameSettingConst.h"

using namespace ProjectApp;
using ZendricCore::ColorConst;

namespace {

TEST(GameSettingConstTest, Numbers) {
    using G = GameSettingConst;
    EXPECT_EQ(G::EliminateRoutineId, 100);
    EXPECT_FLOAT_EQ(G::BlockUnitSize, 0.715f);
    EXPECT_EQ(G::BlockColorStart, 1);
    EXPECT_EQ(G::BlockColorCount, 5);
    EXPECT_EQ(G::BlockColorEnd, 6);
    EXPECT_FLOAT_EQ(G::BlockStartAniOffset, 10.0f);
    EXPECT_FLOAT_EQ(G::BlockStartAniSpeed, 15.0f);
    EXPECT_FLOAT_EQ(G::BlockEliminateGap, 0.07f);
    EXPECT_FLOAT_EQ(G::ScoreFlySpeed, 1.2f);
    EXPECT_FLOAT_EQ(G::GoldFlySpeed, 1.2f);
    EXPECT_EQ(G::LevelSize, 10);
    EXPECT_EQ(G::TotalBlockCount, 100);
    EXPECT_EQ(G::MaxWalkStep, 100);
    EXPECT_FLOAT_EQ(G::PassRewardMoveDuration, 0.2f);
    EXPECT_FLOAT_EQ(G::PassRewardFadeDuration, 0.1f);
    EXPECT_EQ(G::PassRewardFadeTimes, 3);
    EXPECT_FLOAT_EQ(G::ScoreAniDuration, 2.0f);
    EXPECT_FLOAT_EQ(G::StageClearAniDuration, 2.3f);
    EXPECT_FLOAT_EQ(G::BtnDuration, 1.5f);

    EXPECT_FLOAT_EQ(G::EliminateGapWait.seconds, 0.07f);
    // Both ranges are copied into vectors, so the check covers length, content and order whatever
    // container the constant itself uses.
    EXPECT_EQ(std::vector<int>(G::NewDiffConfig.begin(), G::NewDiffConfig.end()), (std::vector<int>{1, 2, 3, 3, 4}));
    EXPECT_EQ(std::vector<int>(G::NormalDiffConfig.begin(), G::NormalDiffConfig.end()),
              (std::vector<int>{2, 4, 5, 3, 4}));
    EXPECT_EQ(G::MeteorPos, engine::Vec3::Zero());
}

TEST(GameSettingConstTest, BlockColoursAreWhiteThenFiveTexts) {
    const auto& colors = GameSettingConst::BlockColors();
    // The size is asserted because the code below reads up to index 5; a shorter table would be
    // read out of range.
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors[0], (engine::Color{1, 1, 1, 1}));
    const char* texts[] = {"2b9fffff", "54eb2eff", "fec808ff", "cd33ffff", "ff2961ff"};
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        // Index 0 is white, so text i belongs to colour i + 1.
        EXPECT_EQ(colors[i + 1], ColorConst::ParseHexRGBA(texts[i]));
    }
    EXPECT_FLOAT_EQ(colors[5].r, 1.0f);  // "ff2961ff"
    // Hex 29 is 2 * 16 + 9 = 41, a value worked by hand and so independent of the parser.
    EXPECT_FLOAT_EQ(colors[5].g, 41.0f / 255.0f);
}

}  // namespace
