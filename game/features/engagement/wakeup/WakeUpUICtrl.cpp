/*
 * Runs the wake-up screen's traffic with the server and the rest of the client. Opening the screen
 * requests a fresh ranking, which comes back as a RankCommissionChanged message and is passed to
 * the open screen. A click on the wake-up button goes through OnClickWakeUp and OnWakeUpConfirmed
 * to SendWakeUp, which sends two requests. Their replies are only checked, logged and counted; the
 * summary is redrawn by InfoUpdated.
 */
#include "game/features/engagement/wakeup/WakeUpUICtrl.h"

#include <optional>
#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/PlayerInfoHelper.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
using ZendricCore::WSNetDispatcher;
using ZendricPlugin::ChannelMgr;

namespace {

// Each name is both the key its listener is added and removed under and the text shown in the
// refusal log.
constexpr const char* kWakeUpReply = "S2C_invite_wakeup";
constexpr const char* kCollectReply = "S2C_invite_wakeup_collect";

// Whether the reply is the expected record without an error (a refusal is logged).
template <typename Reply>
bool Accepted(const WSNetDispatcher::Message& message, const char* name) {
    // A null message or one of another type gives null here and is rejected without a log line;
    // only a reply with a non-empty err is logged.
    const auto* reply = dynamic_cast<const Reply*>(message.get());
    if (!reply) return false;
    if (!reply->err.empty()) {
        LogUtil::LogWarningFormat("{0}{1} refused: ignored", WakeUpUICtrl::tag, name);
        return false;
    }
    return true;
}

}  // namespace

WakeUpUICtrl::WakeUpUICtrl()
    : HeldScreenCtrl(WakeUpUI::ScreenName),
      infoListener_(this, &WakeUpUICtrl::OnInfoUpdated),
      rankingListener_(this, &WakeUpUICtrl::OnRankingReceived),
      wakeUpReplyListener_(this, &WakeUpUICtrl::OnWakeUpReply),
      collectReplyListener_(this, &WakeUpUICtrl::OnCollectReply) {
    SetEnabledFlag(FeatureSwitches::IsOpenWakeUp);
}

void WakeUpUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    // Add and remove must name the same message and the same listener member, so a listener added
    // here needs its counterpart in RemoveListener.
    CtrlDispatcher::Instance().AddListener(CtrlMsg::InfoUpdated, infoListener_);
    CtrlDispatcher::Instance().AddListener(CtrlMsg::RankCommissionChanged, rankingListener_);
}

void WakeUpUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::InfoUpdated, infoListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::RankCommissionChanged, rankingListener_);
}

void WakeUpUICtrl::AddServerListener() {
    WSNetDispatcher* net = WSNetDispatcher::Instance();
    if (!net) return;
    net->AddListener(kWakeUpReply, wakeUpReplyListener_);
    net->AddListener(kCollectReply, collectReplyListener_);
}

void WakeUpUICtrl::RemoveServerListener() {
    // Detaching asks for Existing() where AddServerListener asks for Instance(); without a
    // dispatcher there is nothing to detach from.
    WSNetDispatcher* net = WSNetDispatcher::Existing();
    if (!net) return;
    net->RemoveListener(kWakeUpReply, wakeUpReplyListener_);
    net->RemoveListener(kCollectReply, collectReplyListener_);
}

void WakeUpUICtrl::OpenUI(const std::any& data) {
    // The request goes out only if this call opened the screen. Opening comes first because
    // OnRankingReceived passes a ranking on only to an open screen.
    if (!held().Open(this, data, shownName())) return;
    RequestCommissionRanking();
}

bool WakeUpUICtrl::RequestCommissionRanking() const {
    Protocol::C2S_info request;
    // data is optional, so it has to be created before its field list can be set.
    request.data.emplace().fields = {kRankingField};
    return request.Send();
}

void WakeUpUICtrl::ReportWakeUpClick() const {
    ChannelMgr::Instance().OnEvent(StatisticEventNames::WakeUpUiWakeUpBtnClick);
}

void WakeUpUICtrl::OnClickWakeUp() {
    // The click is reported before anything is sent, so it counts even if both sends fail.
    ReportWakeUpClick();
    // The button is live only while there is someone to wake or commission to
    // collect, so the click itself is the player's confirmation.
    OnWakeUpConfirmed(Confirmation::Confirmed);
}

void WakeUpUICtrl::OnWakeUpConfirmed(Confirmation answer) {
    if (answer == Confirmation::Confirmed) SendWakeUp();
}

void WakeUpUICtrl::SendWakeUp() const {
    Protocol::C2S_invite_wakeup wakeUp;
    wakeUp.data.emplace();
    // A failed send is logged and does not stop the collect request below; the two are
    // independent.
    if (!wakeUp.Send()) LogUtil::LogWarningFormat("{0}C2S_invite_wakeup not sent", tag);
    Protocol::C2S_invite_wakeup_collect collect;
    collect.data.emplace();
    if (!collect.Send()) LogUtil::LogWarningFormat("{0}C2S_invite_wakeup_collect not sent", tag);
}

void WakeUpUICtrl::OpenWakeUpRules() {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenWakeUpRule, Payload{});
}

void WakeUpUICtrl::OnInfoUpdated(const Payload&) {
    // Only the summary is redrawn. The ranking list changes through OnRankingReceived.
    if (WakeUpUI* open = screen()) open->RefreshSummary();
}

void WakeUpUICtrl::OnRankingReceived(const Payload& payload) {
    // A payload of another type gives null: it is logged as 0 entries and passed on as no ranking,
    // which turns the screen to its empty page.
    const auto* ranking = std::any_cast<std::vector<Protocol::WakeUpCommission>>(&payload);
    // The entries are other players': only their number is logged.
    LogUtil::LogFormat("{0} ranking entries: {1}", tag, ranking ? ranking->size() : 0);
    if (WakeUpUI* open = screen()) {
        open->RefreshCommissionList(ranking ? std::optional(*ranking) : std::nullopt);
    }
}

void WakeUpUICtrl::OnWakeUpReply(const WSNetDispatcher::Message& message) {
    // The result is dropped on purpose: the call is made for its log line on a refusal.
    Accepted<Protocol::S2C_invite_wakeup>(message, kWakeUpReply);
}

void WakeUpUICtrl::OnCollectReply(const WSNetDispatcher::Message& message) {
    if (!Accepted<Protocol::S2C_invite_wakeup_collect>(message, kCollectReply)) return;
    // The amount is read from the player information when the reply arrives, not from the reply
    // itself. With 120 still pending there the event is sent; with 0 it is not.
    if (PlayerInfoHelper::Instance().GetWakeUpPending() > 0)
        ChannelMgr::Instance().OnEvent(StatisticEventNames::WakeUpUiWakeUpBtnClickSuccess);
}

}  // namespace ProjectApp
