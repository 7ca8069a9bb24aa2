/*
 * Answers requests for a combo task and pays out the task's reward. The two halves are joined by
 * the kept request: HandleRequest stores it, and GrantTask takes its answer along on the reward
 * flight. Balances, task count and answer are settled in the callback given to Play, not when
 * GrantTask returns.
 */
#include "game/board/screens/DailyTaskUICtrl.h"

#include <functional>
#include <memory>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;

void DailyTaskUICtrl::OnInit() {
    // Only a weak handle is kept, so each use locks it and copes with a model that is gone.
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<DailyTaskModel>(DailyTaskModel::kModelName);
}

void DailyTaskUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::OpenDailyTask, UICtrlDispatcher::Callback(this, &DailyTaskUICtrl::OpenUI));
    ui.AddListener(UICtrlMsg::CloseDailyTask, UICtrlDispatcher::Callback(this, &DailyTaskUICtrl::CloseUI));
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginDaysChanged,
                                           CtrlDispatcher::Callback(this, &DailyTaskUICtrl::OnLoginDaysChanged));
}

// Mirrors AddListener entry by entry; a listener added there needs its removal here, or the
// dispatcher would keep a callback into this controller.
void DailyTaskUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::OpenDailyTask, UICtrlDispatcher::Callback(this, &DailyTaskUICtrl::OpenUI));
    ui.RemoveListener(UICtrlMsg::CloseDailyTask, UICtrlDispatcher::Callback(this, &DailyTaskUICtrl::CloseUI));
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginDaysChanged,
                                              CtrlDispatcher::Callback(this, &DailyTaskUICtrl::OnLoginDaysChanged));
}

void DailyTaskUICtrl::OnLoginDaysChanged(const Payload&) {
    if (auto model = model_.lock()) model->ResetDaily();
}

void DailyTaskUICtrl::HandleRequest(const Payload& payload) {
    const auto* request = ZendricCore::PayloadAs<DailyTaskRequest>(payload, kCtrlName);
    if (!request) return;
    // The copy is stored before the search, so it stays readable through request() even when the
    // answer is false, until the next request replaces it.
    request_ = *request;
    const auto model = model_.lock();
    // A found task gets no answer yet: the asker hears true only after GrantTask's flight. A
    // missing model is treated like no match and answered false.
    if (model && model->FindTask(*request_)) return;
    if (request_->callback) request_->callback(false);
}

void DailyTaskUICtrl::GrantTask(const DailyTaskVO& task, int multiplier) {
    PreferencesMgr* preferences = PreferencesMgr::HasInstance() ? &PreferencesMgr::Instance() : nullptr;
    const int32_t before = preferences ? preferences->Credit() : 0;
    // A reward of 20 with multiplier 3 flies and credits 60.
    const int32_t amount = task.reward * multiplier;
    const engine::Vec2 start = RewardFlyTargets::Current().topBarFlyPoint;
    // The flight may land after this controller is gone: it keeps copies of
    // the row (the table may be reloaded), the model handle and the answer of
    // the request this grant is for.
    std::weak_ptr<DailyTaskModel> model = model_;
    // Taken now because another request may replace the kept one during the flight. It stays empty
    // when no request came first, and the callback then skips it.
    std::function<void(bool)> answer = request_ ? request_->callback : std::function<void(bool)>{};
    GameFlowHelper::CreateRewardTransition()
        .SetCredits(amount)
        .SetStartPos(start.x, start.y)
        .SetDefaultColor()
        .SetMask(true)
        .Play([task, multiplier, before, amount, model, answer] {
            // The record is looked up again on landing, since it may have gone during the flight.
            if (PreferencesMgr::HasInstance()) {
                PreferencesMgr& record = PreferencesMgr::Instance();
                record.SetCredit(before + amount);
                record.SendUpdateCredit(amount, task, RewardColumn);
            } else {
                LogUtil::LogErrorFormat("[{0}]No player record: the credit of task {1} is lost", kCtrlName, task.id);
            }
            if (GpCardCtrl* cards = GpCardCtrl::Instance()) {
                // The balance is read afresh on each pass, so the steps add up: 20 three times
                // from 100 gives 120, 140, 160.
                for (int i = 0; i < multiplier; ++i) cards->SetGold(cards->GetGold() + task.reward);
            } else {
                LogUtil::LogErrorFormat("[{0}]No card controller: the gold of task {1} is lost", kCtrlName, task.id);
            }
            // The grant is counted before the answer goes out, so an asker that looks for its next
            // task at once sees the new count.
            if (auto tasks = model.lock()) tasks->AddProgress(task.id);
            if (answer) answer(true);
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulation, Payload{});
        });
}

}  // namespace ProjectApp
