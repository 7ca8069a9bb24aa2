#pragma once
// The seasonal reward popup's controller, registered as
// "ChristmasRewardUICtrl": UICtrlMsg OpenChristmasReward (10083) with a
// ChristmasTaskDate, or with none for a lucky piece, opens the popup;
// CloseChristmasReward (10084) closes it. The task of a lucky piece is drawn
// here (KVCtrl::PickChristmasTask), so it is never the lucky puzzle itself;
// when no task can be drawn, or the payload is of another type, nothing
// opens (logged).
//
// A won piece is never dropped: an open request that comes while a popup is
// showing leaves that popup as it is and waits, in arrival order, until the
// popup closes; then the next waiting piece opens. Requests still waiting
// when the controller stops are dropped with an error line naming how many.
// Main thread only.

#include <any>
#include <cstdint>
#include <deque>

#include "framework/module/ModuleBases.h"
#include "game/features/engagement/seasonal/ChristmasRewardUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class ChristmasRewardUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[ChristmasRewardUICtrl] ";

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The open popup, or null.
    ChristmasRewardUI* screen() const { return screen_.get(); }
    size_t waitingCount() const { return waiting_.size(); }

protected:
    void OnInit() override {}
    void OnDispose() override;

private:
    void OpenNextWaiting();

    HeldScreen<ChristmasRewardUI> screen_;
    std::deque<std::any> waiting_;
};

}  // namespace ProjectApp
