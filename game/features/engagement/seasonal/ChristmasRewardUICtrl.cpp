/*
 * Turns won pieces into a queue and shows them one at a time in the held popup. OpenUI adds a new
 * piece and OnGameStart adds those left owed; both, like CloseUI, finish in OpenNextWaiting, the
 * one place that opens the popup.
 */
#include "game/features/engagement/seasonal/ChristmasRewardUICtrl.h"

#include <optional>
#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/OwedSeasonalPieces.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/engagement/seasonal/ChristmasSpinBoard.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// The task a request shows: its own, or a drawn one for a lucky piece (no payload).
std::optional<ChristmasTaskDate> TaskOf(const std::any& data) {
    if (const auto* task = std::any_cast<ChristmasTaskDate>(&data)) return *task;
    // Separates a wrong payload from an empty one: the empty one is how a spin slot or bubble asks
    // for a lucky piece.
    if (data.has_value()) {
        LogUtil::LogWarning(std::string(ChristmasRewardUICtrl::tag) +
                            "an open with another payload is ignored");
        return std::nullopt;
    }
    KVCtrl* kv = KVCtrl::Instance();
    const ChristmasTaskDate* drawn = kv ? kv->PickChristmasTask() : nullptr;
    if (!drawn) {
        LogUtil::LogError(std::string(ChristmasRewardUICtrl::tag) + "a lucky piece found no task to draw");
        return std::nullopt;
    }
    return *drawn;
}

}  // namespace

ChristmasRewardUICtrl::ChristmasRewardUICtrl() : gameStartListener_(this, &ChristmasRewardUICtrl::OnGameStart) {}

uint32_t ChristmasRewardUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenChristmasReward;
}
uint32_t ChristmasRewardUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseChristmasReward;
}

void ChristmasRewardUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void ChristmasRewardUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void ChristmasRewardUICtrl::OpenUI(const std::any& data) {
    const std::optional<ChristmasTaskDate> task = TaskOf(data);
    if (!task) return;
    // The queue holds a copy of the task, so a new piece that has to wait shows the progress it
    // had on arrival.
    waiting_.push_back(ChristmasRewardPiece{*task, OwedSeasonalPieces::Record(task->typeByVo)});
    OpenNextWaiting();
}

void ChristmasRewardUICtrl::CloseUI(const std::any&) {
    // The popup must be dropped first, since OpenNextWaiting opens nothing while a screen is live.
    screen_.CloseAndDrop();
    OpenNextWaiting();
}

void ChristmasRewardUICtrl::OnGameStart(const ZendricCore::Payload&) {
    if (owedOffered_) return;
    // Set before the records are read, so a first start with nothing owed also uses up the offer
    // until OnInit clears it.
    owedOffered_ = true;
    const std::vector<ChristmasOwedPiece> owed = OwedSeasonalPieces::Owed();
    if (owed.empty()) return;
    LogUtil::LogFormat("{0}{1} seasonal pieces won before are offered again", tag, owed.size());
    for (const ChristmasOwedPiece& piece : owed) {
        // Owed() keeps only records whose task is stored.
        if (std::optional<ChristmasTaskDate> task = ChristmasSpinBoard::FindTask(piece.typeByVo))
            waiting_.push_back(ChristmasRewardPiece{*task, piece.id});
    }
    // Pieces already waiting keep their place ahead of the ones added here.
    OpenNextWaiting();
}

void ChristmasRewardUICtrl::OpenNextWaiting() {
    // With three pieces waiting, the first opens and stays live, which ends the loop with two
    // left. If an open leaves no live screen, the loop goes on to the next piece.
    while (!screen_.IsLive() && !waiting_.empty()) {
        // Copied because pop_front destroys the element. Removing it before the open means that a
        // close during the open cannot show the same piece twice.
        const ChristmasRewardPiece next = waiting_.front();
        waiting_.pop_front();
        screen_.Open(this, next);
    }
}

void ChristmasRewardUICtrl::OnDispose() {
    if (!waiting_.empty())
        LogUtil::LogFormat("{0}{1} seasonal pieces waiting to be shown stay owed for the next start", tag,
                           waiting_.size());
    // Emptied before the drop, so that a close request arriving during it would find no piece to
    // open.
    waiting_.clear();
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
