#pragma once
// The controller of the combo tasks. It has no screen: UICtrlMsg 300237 and
// 300238 (open and close) and ShowTask do nothing, and CtrlMsg 190022 (a new login day)
// resets the day's task counts. A caller that wants the feature hands a
// request to HandleRequest and, for the task it found, calls GrantTask.
//
// HandleRequest keeps the request and looks for its task; without one the
// request is answered false at once. GrantTask flies the task's reward
// (reward x multiplier) as gold from the top bar, dimming the game; when the
// flight lands the player's credit balance rises by the amount through the
// player record's setter and the rise is reported to the server, the gold
// balance rises by the reward `multiplier` times, the task counts one grant,
// the kept request is answered true and the common congratulation popup is
// closed. The model is the registered "DailyTaskModel", looked up at Init;
// without it nothing is found and nothing is granted. Main thread only.

#include <any>
#include <memory>
#include <optional>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/board/screens/DailyTaskModel.h"
#include "game/board/screens/DailyTaskRequest.h"
#include "game/data/DailyTaskVOModel.h"

namespace ProjectApp {

class DailyTaskUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* kCtrlName = "DailyTaskUICtrl";
    // The configuration column the granted credit comes from, named in its server report.
    static constexpr const char* RewardColumn = "reward";

    void OpenUI(const std::any&) override {}
    void CloseUI(const std::any&) override {}
    // The screen's showing of one task: there is no screen, so nothing.
    void ShowTask(const DailyTaskVO&) {}
    // The payload is a DailyTaskRequest; anything else is ignored (logged).
    void HandleRequest(const ZendricCore::Payload& payload);
    void GrantTask(const DailyTaskVO& task, int multiplier);
    void OnLoginDaysChanged(const ZendricCore::Payload& payload);

    const std::optional<DailyTaskRequest>& request() const { return request_; }

protected:
    void OnInit() override;
    void OnDispose() override { model_.reset(); }
    void AddListener() override;
    void RemoveListener() override;

private:
    std::weak_ptr<DailyTaskModel> model_;
    std::optional<DailyTaskRequest> request_;
};

}  // namespace ProjectApp
