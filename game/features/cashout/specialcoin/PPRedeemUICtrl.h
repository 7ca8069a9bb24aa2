#pragma once
// The controller of the special-coin redeem screen, switched by
// FeatureSwitches::IsOpenSpecCoinRedeem (off as shipped: then it is not
// initialised, hears nothing and asks the server for nothing).
//
// UICtrlMsg 10074 opens the screen (after asking for the special-coin
// sections), 10075 closes it. When the main scene is shown (CtrlMsg 10) it
// asks for them too: C2S_info with "SPEC_COINs" and "SPEC_COIN_records". A
// new login day (CtrlMsg 190021) sets the day's redeem count of the player
// record to 0.
//
// An S2C_info without an error refreshes the open screen (the information
// controller has merged it first); one with an error does not. An
// S2C_redeem_spec_coin refreshes it whatever its error: a refusal shows its
// text as a tip; a redeem done adds one to the day's count and asks for the
// balance and the sections again.
//
// RequestRedeem is the redeem button's action: with 5 redeems made today it
// shows "Only redeem 5 times a day" and sends nothing; otherwise it asks the
// server for one switch (C2S_redeem_spec_coin of the switch's dollars, type
// "PP"). The server decides whether the friends and the balance cover it.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/specialcoin/PPRedeemUI.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class PPRedeemUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* TAG = "PPRedeemUICtrl";
    static constexpr const char* CoinType = "PP";

    PPRedeemUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // False (logged) when the request could not be written to the connection.
    bool RequestSpecCoinInfo();
    void RequestRedeem();

    // The special-coin records of the player information, or null.
    const Protocol::SPEC_COIN_records_PP* Records() const;
    // The friends one switch costs (0 without the login's configuration).
    int32_t FriendsPerSwitch() const;
    bool IsSwitchOpen() const;
    std::string GetSwitchMaxText() const;
    std::string GetBalanceText() const;
    std::string GetCashText() const;
    // The tip of a pending friend's tile, empty when one more switch needs no friends.
    std::string PendingFriendTip() const;

    PPRedeemUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnDayChange(const ZendricCore::Payload& payload);
    void OnSceneShown(const ZendricCore::Payload& payload);
    void OnServerMsg(const ZendricCore::WSNetDispatcher::Message& message);
    void OnRedeemSpecCoinReply(const ZendricCore::WSNetDispatcher::Message& message);
    void RefreshScreen();
    float Balance() const;
    float SwitchMax() const;

    std::weak_ptr<InfoModel> infoModel_;
    std::weak_ptr<LoginModel> loginModel_;
    HeldScreen<PPRedeemUI> screen_;
    ZendricCore::WSNetDispatcher::Callback infoListener_;
    ZendricCore::WSNetDispatcher::Callback redeemListener_;
};

}  // namespace ProjectApp
