/*
 * Runs the idle hint as a small cycle: a message schedules a timer task, the task asks the merge
 * system for a useful swap, and the two blocks found start to pulse. Scheduling passes through
 * RestartHint, which first stops the pending task and the current pulse, so two hints never
 * overlap. hintTask is set only while a hint is waiting, and the two block pointers only while a
 * pair is highlighted.
 */
#include "game/board/HintSystem.h"

#include <any>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/Block.h"
#include "game/board/BlockMergeSystem.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/GameWorldMsg.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

namespace {

constexpr const char* kTag = "HintSystem";
constexpr uint32_t kSequenceStart = GameWorldMsg::MoveSequenceStart;
constexpr uint32_t kSequenceEnd = GameWorldMsg::MoveSequenceEnd;
constexpr uint32_t kAlmightyPlaced = GameWorldMsg::AlmightyBlockPlaced;
constexpr uint32_t kNewGame = GameWorldMsg::NewGame;
constexpr uint32_t kBlockPressed = GameWorldMsg::BlockPressed;

// The int a hint message carries, or none. Senders give an int or nothing;
// anything else is logged and read as nothing, so the hint is still scheduled.
std::optional<int> PayloadInt(const ZendricCore::Payload& payload) {
    if (!payload.has_value()) return std::nullopt;
    // any_cast needs the exact type: a payload holding a long or an unsigned value is not
    // converted but ends in the warning below.
    if (const int* value = std::any_cast<int>(&payload)) return *value;
    ZendricCore::LogUtil::LogWarningFormat("[{0}]hint payload is not an int ({1}): taken as none", kTag,
                                           payload.type().name());
    return std::nullopt;
}

}  // namespace

HintSystem::HintSystem(GamePlayWorld& world)
    : BaseECSSystem(&world), gameWorld_(world.refAs<GamePlayWorld>()) {
    auto& game = ZendricCore::GameDispatcher::Instance();
    game.AddListener(kSequenceStart, {this, &HintSystem::OnSequenceStartMsg});
    game.AddListener(kSequenceEnd, {this, &HintSystem::OnScheduleMsg});
    game.AddListener(kAlmightyPlaced, {this, &HintSystem::OnRestartMsg});
    game.AddListener(kNewGame, {this, &HintSystem::OnNewGameMsg});
    game.AddListener(kBlockPressed, {this, &HintSystem::OnBlockPressedMsg});
    listening_ = true;
}

HintSystem::~HintSystem() {
    RemoveListeners();
    // The timer callback captures a raw this, so a pending task must not outlive the system. After
    // Dispose the pointer is already empty and nothing happens here.
    if (hintTask) hintTask->Dispose();
}

void HintSystem::Dispose() {
    RemoveListeners();
    StopHint();
}

void HintSystem::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    if (!ZendricCore::GameDispatcher::HasInstance()) return;
    auto& game = ZendricCore::GameDispatcher::Instance();
    game.RemoveListener(kSequenceStart, {this, &HintSystem::OnSequenceStartMsg});
    game.RemoveListener(kSequenceEnd, {this, &HintSystem::OnScheduleMsg});
    game.RemoveListener(kAlmightyPlaced, {this, &HintSystem::OnRestartMsg});
    game.RemoveListener(kNewGame, {this, &HintSystem::OnNewGameMsg});
    game.RemoveListener(kBlockPressed, {this, &HintSystem::OnBlockPressedMsg});
}

void HintSystem::OnSequenceStartMsg(const ZendricCore::Payload&) {
    StopHint();
}
void HintSystem::OnScheduleMsg(const ZendricCore::Payload& payload) {
    ScheduleHint(PayloadInt(payload));
}
// A new game's payload is the best score of the game before, never a combo,
// so it is not held against combo5: a fresh board always gets its hint.
void HintSystem::OnNewGameMsg(const ZendricCore::Payload&) {
    ScheduleHint();
}
void HintSystem::OnRestartMsg(const ZendricCore::Payload&) {
    RestartHint();
}
void HintSystem::OnBlockPressedMsg(const ZendricCore::Payload&) {
    ClearHighlight();
}

void HintSystem::ScheduleHint(std::optional<int> combo) {
    // A combo that earns a combo reward gets no hint: the reward flow owns the screen.
    if (combo && *combo >= AppCommonVOStatic::combo5 && GameCommonHelper::Instance().IsGiftsSwitchOn())
        return;
    RestartHint();
}

void HintSystem::RestartHint() {
    // Stopping comes before the timer check, so the old hint is gone even when no new one can be
    // scheduled.
    StopHint();
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]no shared timer: hint not scheduled", kTag);
        return;
    }
    hintTask = timer->AddTimer(hintDelay, ZendricCore::TimerTask::Callback([this](ZendricCore::TimerTask&) {
                                   // The task has fired, so the handle is dropped before ShowHint;
                                   // a later StopHint then finds no finished task to dispose.
                                   hintTask.reset();
                                   ShowHint();
                               }));
}

void HintSystem::StopHint() {
    ClearHighlight();
    if (hintTask) {
        hintTask->Dispose();
        hintTask.reset();
    }
}

void HintSystem::ClearHighlight() {
    if (hintBlock) {
        hintBlock->StopHintPulse(hintBlock);
        // Clearing the pointer makes repeated calls harmless and keeps a later call from stopping
        // a pulse on a block that has since been put to another use.
        hintBlock = nullptr;
    }
    if (partnerBlock) {
        partnerBlock->StopHintPulse(partnerBlock);
        partnerBlock = nullptr;
    }
}

void HintSystem::ShowHint() {
    ClearHighlight();
    GamePlayWorld* world = gameWorld_.get();
    if (!world || !world->board || !world->blockMergeSys) return;
    // FindHintSwap names only the cell to move, so the partner is worked out again: the cell above
    // if that swap would merge, else the one to the left. For (2, 1) that is (2, 2) or (1, 1).
    // This holds only while the search offers just those two directions.
    const std::optional<BoardCell> cell = world->blockMergeSys->FindHintSwap();
    if (!cell) return;
    const BoardCell up{cell->x, cell->y + 1};
    const BoardCell partner =
        world->blockMergeSys->SwapWouldMerge(*cell, up) ? up : BoardCell{cell->x - 1, cell->y};
    hintBlock = world->board->GetBlock(cell->x, cell->y);
    partnerBlock = world->board->GetBlock(partner.x, partner.y);
    // Either pointer may be null for a cell without a block; the other block then pulses alone.
    if (hintBlock) hintBlock->StartHintPulse(hintBlock);
    if (partnerBlock) partnerBlock->StartHintPulse(partnerBlock);
}

}  // namespace ProjectApp
