#pragma once
// A second set of the board game's tuning constants. Nothing else in the game
// reads the static members (the waits, the difficulty lists, the colours, the
// meteor point); BlockColors is parsed once, on its first use. Main thread only.

#include <array>
#include <cstdint>

#include "engine/media/Render.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"

namespace ProjectApp {

struct GameSettingConst {
    GameSettingConst() = delete;

    static constexpr int EliminateRoutineId = 100;
    static constexpr float BlockUnitSize = 0.715f;
    static constexpr uint8_t BlockColorStart = 1;
    static constexpr uint8_t BlockColorCount = 5;
    static constexpr uint8_t BlockColorEnd = 6;
    static constexpr float BlockStartAniOffset = 10.0f;
    static constexpr float BlockStartAniSpeed = 15.0f;
    static constexpr float BlockEliminateGap = 0.07f;
    static constexpr float ScoreFlySpeed = 1.2f;
    static constexpr float GoldFlySpeed = 1.2f;
    static constexpr int LevelSize = 10;
    static constexpr int TotalBlockCount = 100;
    static constexpr int MaxWalkStep = 100;
    static constexpr float PassRewardMoveDuration = 0.2f;
    static constexpr float PassRewardFadeDuration = 0.1f;
    static constexpr int PassRewardFadeTimes = 3;
    static constexpr float ScoreAniDuration = 2.0f;
    static constexpr float StageClearAniDuration = 2.3f;
    static constexpr float BtnDuration = 1.5f;

    // One wait of the gap between eliminations, shared by every routine that yields it.
    static constexpr engine::WaitSeconds EliminateGapWait{BlockEliminateGap};
    static constexpr std::array<int, 5> NewDiffConfig{1, 2, 3, 3, 4};
    static constexpr std::array<int, 5> NormalDiffConfig{2, 4, 5, 3, 4};
    // White, then the five block colours.
    static const std::array<engine::Color, 6>& BlockColors();
    static constexpr engine::Vec3 MeteorPos{};
};

}  // namespace ProjectApp
