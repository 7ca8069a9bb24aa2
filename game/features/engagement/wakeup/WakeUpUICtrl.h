#pragma once
// The wake-up screen's controller, registered as "WakeUpUICtrl". It runs only
// while FeatureSwitches::IsOpenWakeUp is on (on as shipped); while off its
// Init and Dispose do nothing.
//
// Contract:
// - UICtrlMsg OpenWakeUp (10031) opens the screen when none is open and then
//   asks the server for a fresh commission ranking (`C2S_info` with the one
//   field "rank_commision"); a request while it is open does nothing.
//   CloseWakeUp (10032) closes it.
// - CtrlMsg InfoUpdated (8) redraws the open screen's summary;
//   RankCommissionChanged (27) shows the ranking it carries.
// - The wake-up button reports "wakeUp_ui_wakeup_btn_click" and sends
//   `C2S_invite_wakeup`, then `C2S_invite_wakeup_collect`. A collect reply
//   without an error, while commission is pending, reports
//   "wakeUp_ui_wakeup_btn_click_success". Replies with an error are logged
//   and change nothing.
// - The rules button asks for the rules popup (UICtrlMsg OpenWakeUpRule).
// - Other players' uids, nicks and pictures are never logged; a ranking is
//   logged by its count.
// Main thread only.

#include <any>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/wakeup/WakeUpUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class WakeUpUICtrl : public HeldScreenCtrl<WakeUpUISkin, UICtrlMsg::OpenWakeUp, UICtrlMsg::CloseWakeUp> {
public:
    static constexpr const char* tag = "[WakeUpUICtrl]";
    static constexpr const char* kRankingField = "rank_commision";

    enum class Confirmation { Confirmed, Declined };

    WakeUpUICtrl();

    void OpenUI(const std::any& data) override;

    // The wake-up button: reports the click and wakes the friends up.
    void OnClickWakeUp();
    void OnWakeUpConfirmed(Confirmation answer);
    void OpenWakeUpRules();
    bool RequestCommissionRanking() const;

protected:
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void ReportWakeUpClick() const;
    void SendWakeUp() const;
    void OnInfoUpdated(const ZendricCore::Payload& payload);
    void OnRankingReceived(const ZendricCore::Payload& payload);
    void OnWakeUpReply(const ZendricCore::WSNetDispatcher::Message& message);
    void OnCollectReply(const ZendricCore::WSNetDispatcher::Message& message);

    ZendricCore::Action<const ZendricCore::Payload&> infoListener_;
    ZendricCore::Action<const ZendricCore::Payload&> rankingListener_;
    ZendricCore::WSNetDispatcher::Callback wakeUpReplyListener_;
    ZendricCore::WSNetDispatcher::Callback collectReplyListener_;
};

}  // namespace ProjectApp
