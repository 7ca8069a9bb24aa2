#include "game/features/engagement/seasonal/ChristmasRewardUICtrl.h"

#include <optional>

#include "framework/core/LogUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

// The task a request shows: its own, or a drawn one for a lucky piece (no payload).
std::optional<ChristmasTaskDate> TaskOf(const std::any& data) {
    if (const auto* task = std::any_cast<ChristmasTaskDate>(&data)) return *task;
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

uint32_t ChristmasRewardUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenChristmasReward;
}
uint32_t ChristmasRewardUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseChristmasReward;
}

void ChristmasRewardUICtrl::OpenUI(const std::any& data) {
    waiting_.push_back(data);
    OpenNextWaiting();
}

void ChristmasRewardUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
    OpenNextWaiting();
}

void ChristmasRewardUICtrl::OpenNextWaiting() {
    while (!screen_.IsLive() && !waiting_.empty()) {
        const std::any next = std::move(waiting_.front());
        waiting_.pop_front();
        if (const std::optional<ChristmasTaskDate> task = TaskOf(next)) screen_.Open(this, *task);
    }
}

void ChristmasRewardUICtrl::OnDispose() {
    if (!waiting_.empty())
        LogUtil::LogErrorFormat("{0}{1} seasonal pieces still waited to be shown", tag, waiting_.size());
    waiting_.clear();
    screen_.CloseAndDrop();
}

}  // namespace ProjectApp
