#pragma once
// The idle hint: 1.5 s of scaled time after a move sequence ends (or a new
// game starts, or the post-combo Almighty block is placed), two neighbouring
// blocks whose swap would complete a group start to pulse.
//
// Listeners on GameDispatcher, added when built and removed when disposed:
// 6882 StopHint, 6883 ScheduleHint with its combo count, 6888 (a new game)
// ScheduleHint without one, 6885 RestartHint, 6884 ClearHighlight. The 6888
// payload is the previous game's best score, which says nothing about a
// combo, so it is never compared with combo5. A 6883 payload must be an int
// or empty; anything else is logged and taken as empty.
// No hint is scheduled after a combo of AppCommonVOStatic::combo5 or more
// while the gifts switch is on. At most one hint task exists: every schedule
// disposes the pending one first. A press clears the pulsing pair but keeps
// the pending task. The pair points into the block pool, which lives as long
// as the world, and is cleared whenever a sequence starts, so it never names
// a block a merge has taken. The swap search only tests: it never lets an
// Almighty block take a number. Main thread only.

#include <optional>

#include "engine/scene/Ref.h"
#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/time/Timer.h"

namespace ProjectApp {

class Block;
class GamePlayWorld;

class HintSystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr float hintDelay = 1.5f;

    explicit HintSystem(GamePlayWorld& world);
    ~HintSystem() override;
    void Dispose() override;

    // Schedules the hint unless the combo count reaches combo5 with gifts on.
    void ScheduleHint(std::optional<int> combo = std::nullopt);
    // Schedules the hint without the combo test.
    void RestartHint();
    void StopHint();
    void ClearHighlight();
    void ShowHint();

    ZendricCore::TimerTaskPtr hintTask;
    Block* hintBlock = nullptr;     // the block that would move
    Block* partnerBlock = nullptr;  // the neighbour it would swap with

private:
    void OnSequenceStartMsg(const ZendricCore::Payload& payload);
    void OnScheduleMsg(const ZendricCore::Payload& payload);
    void OnNewGameMsg(const ZendricCore::Payload& payload);
    void OnRestartMsg(const ZendricCore::Payload& payload);
    void OnBlockPressedMsg(const ZendricCore::Payload& payload);
    void RemoveListeners();

    engine::Ref<GamePlayWorld> gameWorld_;
    bool listening_ = false;
};

}  // namespace ProjectApp
