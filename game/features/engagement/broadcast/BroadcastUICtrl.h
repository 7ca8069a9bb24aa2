#pragma once
// The broadcast banner's controller, registered as "BroadcastUICtrl". It
// runs only while FeatureSwitches::IsOpenBroadcast is on, which it is not as
// shipped: then nothing is queued and the banner never shows.
//
// Contract:
// - `S2C_broadcast` without an error, and CtrlMsg LocalBroadcast (190012)
//   with a Protocol::S2C_broadcast_data, queue their record in BroadcastModel.
//   A reply with an error, one without data, a record without a text and a
//   local post of another payload are logged and change nothing.
// - A queued record opens the banner when none is held, while the banner
//   switch (CommonUIConst::IsBroadcastOn) is on and the application has
//   focus; a banner that is showing takes the text when a field is free. One
//   that arrives while the held banner plays its hide transition opens a new
//   banner kReopenSeconds later; each such record puts that one timer off
//   again, so the banner opens kReopenSeconds after the last of them.
// - CtrlMsg UpdateScreenClosed (190014) and regained focus (MainThreadMsg
//   ApplicationFocusGained) open the banner for texts that wait.
// - UICtrlMsg OpenBroadcast (10001) opens the banner when none is held;
//   CloseBroadcast (10002) closes it.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/broadcast/BroadcastModel.h"
#include "game/features/engagement/broadcast/BroadcastUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class BroadcastUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[BroadcastUICtrl]";
    static constexpr float kReopenSeconds = 1.5f;

    BroadcastUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // Queues the record and shows the banner as the contract says.
    void PostBroadcast(const Protocol::S2C_broadcast_data& record);
    void ShowIfPending();

    // The held banner, or null.
    BroadcastUI* screen() const { return screen_.get(); }
    std::shared_ptr<BroadcastModel> model() const { return model_.lock(); }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    static bool MayShow();
    void OnLocalBroadcast(const ZendricCore::Payload& payload);
    void OnWaitingTextsMayShow(const ZendricCore::Payload& payload);
    void OnBroadcastReply(const ZendricCore::WSNetDispatcher::Message& message);
    void OpenAfterHide();

    HeldScreen<BroadcastUISkin> screen_;
    std::weak_ptr<BroadcastModel> model_;
    ZendricCore::Action<const ZendricCore::Payload&> localListener_;
    ZendricCore::Action<const ZendricCore::Payload&> updateClosedListener_;
    ZendricCore::Action<const ZendricCore::Payload&> focusListener_;
    ZendricCore::WSNetDispatcher::Callback replyListener_;
    ZendricCore::Action<> reopenTimer_;
};

}  // namespace ProjectApp
