#pragma once
// The common controller of the fly screens. OpenUI takes a RewardFlyRequest
// (other data is ignored, since a screen without a request would never
// close); a free controller opens a new screen for it, a busy one hands it to
// OnBusy, which passes it to another free fly screen or leaves it on a wait
// list. CloseUI closes and forgets the screen and then flies the oldest waiting
// request of the controller's list, if any.
//
// A request whose screen cannot be opened (package or view missing) is
// credited at once without a flight, and Dispose credits the requests still
// waiting: a reward a requester handed over is credited in every case, once.
// Main thread only.

#include <any>
#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/rewards/RewardFlyItem.h"
#include "game/ui/rewards/RewardFlyWaitList.h"

namespace ProjectApp {

template <typename TScreen>
class RewardFlyUICtrl : public ZendricCore::BaseUICtrl {
public:
    void OpenUI(const std::any& data) override {
        const auto* request = ZendricCore::PayloadAs<RewardFlyRequest>(data, TScreen::ScreenName);
        if (!request || !*request) return;
        if (screen_.IsLive()) {
            OnBusy(*request);
            return;
        }
        Fly(*request);
    }

    void CloseUI(const std::any&) override {
        const bool wasLive = screen_.IsLive();
        screen_.CloseAndDrop();
        if (!wasLive) return;
        if (RewardFlyRequest next = waitList().Pop()) Fly(next);
    }

    // The screen in flight, or null.
    TScreen* screen() const { return screen_.get(); }

protected:
    virtual void OnBusy(const RewardFlyRequest& request) = 0;
    virtual RewardFlyWaitList& waitList() = 0;

    void OnInit() override {}
    void OnDispose() override { waitList().CreditAll(); }

private:
    void Fly(const RewardFlyRequest& request) {
        if (screen_.Open(this, request, TScreen::ScreenName)) return;
        // No screen to fly on: the reward still counts. A screen that opened
        // and closed at once has taken the action already.
        if (auto end = request->TakeOnEnd()) end();
    }

    HeldScreen<TScreen> screen_;
};

}  // namespace ProjectApp
