#pragma once
// Writes the player information (InfoModel) from the login reply and from
// every S2C_info and S2C_invited reply, whoever asked for it, and announces
// what changed:
//   CtrlMsg::InviteCountChanged (int count)  an S2C_info carried `invite`
//   CtrlMsg::GiftsSwitchChanged              an S2C_info changed `basic.gifts_switch`
//   ModelMsg::SpecCoinChanged                an S2C_info carried `basic.SPEC_COIN`
//   CtrlMsg::RankCommissionChanged (list)    `rank_commision` arrived
//   CtrlMsg::InfoUpdated                     after every update; the login reply
//                                            (Protocol::S2C_reg_login) after a login
//   CtrlMsg::InfoFirstUpdated                once, right after the InfoUpdated of the
//                                            first login or S2C_info update since the
//                                            controller's init, with the same payload
// Replies with an error change and announce nothing. It also hands the
// device's push token to the server (PushTokenSender).
//
// Registered as "InfoCtrl"; binds "InfoModel" and "LoginModel" in its init.
// Main thread only.

#include <memory>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

class InfoCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "InfoCtrl";

    InfoCtrl();

    // The controller while it is initialised, else null.
    static InfoCtrl* Instance() { return instance_; }

    // The login's sections (InfoModel::ApplyLogin), then the announcements.
    void ApplyLoginInfo(const Protocol::S2C_reg_login& reply);
    // True when the token was written to the server.
    bool SendPushToken() const;

    std::shared_ptr<InfoModel> infoModel() const { return infoModel_.lock(); }
    std::shared_ptr<LoginModel> loginModel() const { return loginModel_.lock(); }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnInfo(const ZendricCore::WSNetDispatcher::Message& message);
    void OnInvited(const ZendricCore::WSNetDispatcher::Message& message);
    // The section messages of a merge; InfoUpdated is the caller's.
    static void AnnounceSections(const InfoModel::MergeReport& report);
    // InfoUpdated of a login or S2C_info update, and InfoFirstUpdated after the first.
    void AnnounceUpdate(const ZendricCore::Payload& payload);

    static inline InfoCtrl* instance_ = nullptr;
    std::weak_ptr<InfoModel> infoModel_;
    std::weak_ptr<LoginModel> loginModel_;
    // Whether InfoFirstUpdated is still owed; set at init.
    bool firstUpdatePending_ = true;
    ZendricCore::WSNetDispatcher::Callback infoListener_;
    ZendricCore::WSNetDispatcher::Callback invitedListener_;
};

}  // namespace ProjectApp
