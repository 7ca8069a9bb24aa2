/*
 * Feeds server replies into InfoModel and turns the MergeReport of each merge into dispatcher
 * messages. S2C_info and S2C_invited arrive through two priority listeners, while the login reply
 * is passed in by a direct call. The model is written before anything is announced, so listeners
 * already read the merged data. For a login or S2C_info the section messages go out first and the
 * general update after them. The models are held weakly and locked on use, so a reply that finds
 * no InfoModel is dropped.
 */
#include "game/net/InfoCtrl.h"

#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/net/PushTokenSender.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;
using ZendricCore::WSNetDispatcher;

namespace {
constexpr const char* kInfoMessage = "S2C_info";
constexpr const char* kInvitedMessage = "S2C_invited";
}  // namespace

InfoCtrl::InfoCtrl() : infoListener_(this, &InfoCtrl::OnInfo), invitedListener_(this, &InfoCtrl::OnInvited) {}

void InfoCtrl::OnInit() {
    instance_ = this;
    firstUpdatePending_ = true;
    ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
    infoModel_ = modules.GetModel<InfoModel>(InfoModel::kModelName);
    loginModel_ = modules.GetModel<LoginModel>(LoginModel::kModelName);
}

void InfoCtrl::OnDispose() {
    // The check leaves the pointer alone when another controller has taken it over since.
    if (instance_ == this) instance_ = nullptr;
}

void InfoCtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) {
        // The same names and member callbacks are used in RemoveServerListener; a listener added
        // here needs its removal there.
        net->AddPriorityListener(kInfoMessage, infoListener_);
        net->AddPriorityListener(kInvitedMessage, invitedListener_);
    }
}

void InfoCtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) {
        net->RemovePriorityListener(kInfoMessage, infoListener_);
        net->RemovePriorityListener(kInvitedMessage, invitedListener_);
    }
}

void InfoCtrl::ApplyLoginInfo(const Protocol::S2C_reg_login& reply) {
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!info || !reply.data) return;
    // A login report can carry only the commission list, so RankCommissionChanged is the one
    // section message a login sends.
    AnnounceSections(info->ApplyLogin(*reply.data));
    AnnounceUpdate(Payload{reply});
}

bool InfoCtrl::SendPushToken() const {
    return PushTokenSender::SendPushToken();
}

void InfoCtrl::OnInfo(const WSNetDispatcher::Message& message) {
    // The cast gives null for a null message as well as for one of another type, and both end at
    // the check below.
    const auto* reply = dynamic_cast<const Protocol::S2C_info*>(message.get());
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!reply || !info) return;
    const InfoModel::MergeReport report = info->ApplyInfo(*reply);
    if (!report.applied) return;
    AnnounceSections(report);
    AnnounceUpdate(Payload{});
}

void InfoCtrl::OnInvited(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_invited*>(message.get());
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!reply || !info) return;
    if (!info->ApplyInvited(*reply).applied) return;
    // Sent directly and not through AnnounceUpdate, so an invitation reply never uses up the
    // pending InfoFirstUpdated.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::InfoUpdated, Payload{});
}

void InfoCtrl::AnnounceUpdate(const Payload& payload) {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.Dispatch(CtrlMsg::InfoUpdated, payload);
    if (!firstUpdatePending_) return;
    // Cleared before the dispatch: a listener that causes another update must not see it again.
    firstUpdatePending_ = false;
    ctrl.Dispatch(CtrlMsg::InfoFirstUpdated, payload);
}

void InfoCtrl::AnnounceSections(const InfoModel::MergeReport& report) {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    // The test is for presence, not value: a count of 0 is announced too.
    if (report.inviteCount) ctrl.Dispatch(CtrlMsg::InviteCountChanged, Payload{*report.inviteCount});
    if (report.giftsSwitchChanged) ctrl.Dispatch(CtrlMsg::GiftsSwitchChanged, Payload{});
    if (report.specCoinChanged)
        ZendricCore::ModelDispatcher::Instance().Dispatch(ModelMsg::SpecCoinChanged, Payload{});
    if (report.rankCommission) ctrl.Dispatch(CtrlMsg::RankCommissionChanged, Payload{*report.rankCommission});
}

}  // namespace ProjectApp
