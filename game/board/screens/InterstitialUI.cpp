/*
 * Runs a short countdown on a tween and then the actions collected meanwhile. TakeRecord gathers
 * the records, StartCountdown drives remaining_ and the text, and OnCountdownEnd runs the actions
 * and asks for the close. Restart joins a new record to those already waiting and begins the count
 * again.
 */
#include "game/board/screens/InterstitialUI.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "framework/dispatch/Payload.h"
#include "game/ui/BtnDataServices.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace ProjectApp {

void InterstitialUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "G115_interstitialAnim";
    info.componentName = "com_InterstitialAnim";
    info.layer = ZendricCore::UILayer::Tips;
    info.isBlockWorldInput = true;
}

void InterstitialUI::OnSetData(const std::any&) {
    remaining_ = StartValue;
    ShowRemaining();
}

void InterstitialUI::OnOpen(const std::any& data) {
    TakeRecord(data);
    StartCountdown();
}

void InterstitialUI::Restart(const std::any& data) {
    TakeRecord(data);
    remaining_ = StartValue;
    ShowRemaining();
    StartCountdown();
}

// Stops the tween with the screen; records still waiting in callbacks_ are not run.
void InterstitialUI::OnClose() { countdown_.Kill(); }

void InterstitialUI::TakeRecord(const std::any& data) {
    const auto* record = ZendricCore::PayloadAs<ZendricPlugin::InterstitialCallback>(data, ScreenName);
    // Data that holds no record adds nothing; if no other record comes, the count ends in the
    // toast.
    if (!record) return;
    callbacks_.push_back(*record);
}

void InterstitialUI::StartCountdown() {
    // The running tween is stopped first, so that two of them never write remaining_ at once.
    countdown_.Kill();
    // The tween's callbacks hold the screen weakly: they neither keep it alive nor touch it after
    // it is gone.
    std::weak_ptr<BaseUI> self = weak_from_this();
    countdown_ = engine::Tweens::Instance()
                     .To(remaining_, 0.0f, CountdownSeconds,
                         [self](float value) {
                             if (auto ui = std::static_pointer_cast<InterstitialUI>(self.lock())) {
                                 ui->remaining_ = value;
                                 ui->ShowRemaining();
                             }
                         })
                     .OnComplete([self] {
                         // A closed screen may still be held somewhere, so a live pointer is not
                         // enough and isClose is tested too.
                         if (auto ui = std::static_pointer_cast<InterstitialUI>(self.lock()); ui && !ui->isClose)
                             ui->OnCountdownEnd();
                     });
}

void InterstitialUI::ShowRemaining() {
    // Rounding down shows 2.7 as 2 and 0.4 as 0, so the 0 appears shortly before the count is
    // over.
    if (auto* v = binding(); v && v->txt_seconds)
        v->txt_seconds->SetText(std::to_string(static_cast<int>(std::floor(remaining_))));
}

void InterstitialUI::OnCountdownEnd() {
    // Taken out first, so that a step runs at most once whatever it does.
    std::vector<ZendricPlugin::InterstitialCallback> callbacks = std::exchange(callbacks_, {});
    if (!callbacks.empty()) {
        for (ZendricPlugin::InterstitialCallback& callback : callbacks) {
            // A record with an empty action runs nothing, yet it still counts as a record and so
            // prevents the toast.
            if (callback.action) callback.action();
            callback.ClearAction();
        }
    } else if (ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current()) {
        channel->toast(BtnDataServices::TextOf(FailText));
    }
    RequestClose();
}

}  // namespace ProjectApp
