#pragma once
// The PayPal trial's screen controller, registered as "PayPalTrialUICtrl".
// It runs only while FeatureSwitches::IsOpenPayPalTrial is on; while off its
// Init and Dispose do nothing, so no listener is added, nothing is sent and
// the screen never opens.
//
// Contract:
// - UICtrlMsg OpenPayPalTrial (10059) opens the screen (once; a second
//   request reports the entry event and asks for the friends again), only
//   while the server's gifts switch is on; ClosePayPalTrial (10060) closes it.
// - At game start (CtrlMsg SceneShownAfter, after PayPalTrialModel took the
//   limits) the trial state is asked for with `C2S_info`.
// - `S2C_info` with `paypal_trial` updates the model, refreshes an open
//   screen and posts UICtrlMsg PayPalTrialUpdated; with `invite` the invited
//   friends' uids are kept (replaced, also by an empty or missing list).
// - A friends reply replaces the model's friends and refreshes an open
//   screen. Replies with an error are ignored (PayPalTrialNet).
// - The redeem button is live only while the trial can be redeemed; no
//   request claims the amount, so a click reports its event and says so in
//   a tip.
// - The ad button plays a rewarded video; a watched one asks the server to
//   reduce the missing time and starts the video cooldown at once; a done
//   reduction refreshes the screen and asks for the trial state again.
// - Another player's uid, nick or picture address is never logged: lists are
//   logged by their count.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/trial/PayPalTrialModel.h"
#include "game/features/cashout/trial/PayPalTrialNet.h"
#include "game/features/cashout/trial/PayPalTrialUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_info_data;
struct S2C_friends_info_data;
struct S2C_paypaltrial_reduce_time_data;
}  // namespace Protocol

class PayPalTrialUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[PayPalTrialUICtrl]";
    static constexpr const char* kNoFriendsTip = "You haven't invited friends yet.";
    static constexpr const char* kRedeemNotOfferedTip = "The trial cash-out is not offered yet.";
    static constexpr const char* kNoAdScene = "";

    enum class VideoOutcome { Watched, NotWatched };

    PayPalTrialUICtrl();
    ~PayPalTrialUICtrl() override;

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    void OnInfo(const Protocol::S2C_info_data& data);
    void OnFriendInfoRespond(const Protocol::S2C_friends_info_data& data);
    void OnReduceTimeResult(const Protocol::S2C_paypaltrial_reduce_time_data& data);
    void OnReduceVideoResult(VideoOutcome outcome);

    void OnClickClose();
    void OnClickAd();
    void OnClickRedeem();
    void OnClickShare();
    void OnClickFriends();

    // The bound model; null before Init or once it is gone.
    std::shared_ptr<PayPalTrialModel> model() const { return model_.lock(); }
    // The open screen, or null.
    PayPalTrialUI* screen() const { return screen_.get(); }
    // The invited friends' uids of the last `S2C_info` with `invite`; none before.
    const std::optional<std::vector<std::string>>& invitedUids() const { return invitedUids_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnGameStart(const ZendricCore::Payload& payload);
    void OnPayPalTrialInfoUpdate(const Protocol::S2C_info_data& data);
    void OnInviteInfoUpdate(const Protocol::S2C_info_data& data);
    void RefreshScreen() const;

    std::weak_ptr<PayPalTrialModel> model_;
    std::unique_ptr<PayPalTrialNet> net_;
    HeldScreen<PayPalTrialUI> screen_;
    std::optional<std::vector<std::string>> invitedUids_;
    ZendricCore::Action<const ZendricCore::Payload&> gameStartListener_;
    // Read by a video's answer: the answer of a video whose controller is gone does nothing.
    std::shared_ptr<PayPalTrialUICtrl*> self_;
};

}  // namespace ProjectApp
