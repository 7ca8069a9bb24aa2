/*
 * Connects the raffle's screens with the server: internal messages become requests, and replies
 * update RaffleModel and are announced by further messages. The extra info is the common refresh,
 * requested again after each successful purchase, free ticket or claim. Free tickets without a
 * video and prize claims are marked in the model before sending, and the mark is taken back on
 * failure. Entering the raffle runs a two-step queue, first the rules and then the data, which
 * moves on when the rules are closed.
 */
#include "game/features/engagement/raffle/RaffleCtrl.h"

#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/protocol/EngagementMessages.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::DelayAction;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::WSNetDispatcher;

namespace {

using Listener = ZendricCore::Action<const Payload&>;
using ServerListener = WSNetDispatcher::Callback;

constexpr const char* kExtraInfoReply = "S2C_common_raffle_extra_info";
constexpr const char* kHistoryReply = "S2C_common_raffle_history";
constexpr const char* kBuyTicketReply = "S2C_common_raffle_pool_buy_ticket";
constexpr const char* kFreeTicketReply = "S2C_common_raffle_pool_free_ticket";
constexpr const char* kClaimRewardReply = "S2C_get_common_raffle_reward";

// The reply as its record when it carries no error; null otherwise (logged).
template <typename Reply>
const Reply* SuccessOf(const WSNetDispatcher::Message& message, const char* name) {
    // A null message also fails this cast, so it is logged and dropped like a record of another
    // type.
    const auto* reply = dynamic_cast<const Reply*>(message.get());
    if (!reply) {
        LogUtil::LogWarningFormat("{0}{1} of another record: ignored", RaffleCtrl::tag, name);
        return nullptr;
    }
    // The caller gets the same null as for a wrong record, so one test is enough for handlers that
    // have a mark to take back.
    if (!reply->err.empty()) {
        LogUtil::LogWarningFormat("{0}{1} refused: {2}", RaffleCtrl::tag, name, reply->err);
        return nullptr;
    }
    return reply;
}

void Post(uint32_t id, const Payload& payload = {}) { CtrlDispatcher::Instance().Dispatch(id, payload); }

}  // namespace

RaffleCtrl::RaffleCtrl() { SetEnabledFlag(FeatureSwitches::IsOpenRaffle); }

RaffleCtrl::~RaffleCtrl() = default;

void RaffleCtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<RaffleModel>(RaffleModel::kModelName);
    // A missing model does not stop the controller: requests still go out, and each use of the
    // model is skipped while model() is null.
    if (model_.expired()) LogUtil::LogErrorFormat("{0}OnInit: no {1}", tag, RaffleModel::kModelName);
}

void RaffleCtrl::OnDispose() {
    // The steps' callbacks capture this controller, so the queue must not outlive it.
    entryQueue_.reset();
    currentStep_.reset();
    model_.reset();
}

void RaffleCtrl::AddListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    // Each callback is a temporary made from this object and a method. RemoveListener builds the
    // same pairs again, so an entry added here needs its exact counterpart there, with the same
    // message and method.
    ctrl.AddListener(CtrlMsg::RaffleOpened, Listener(this, &RaffleCtrl::OnRaffleOpened));
    ctrl.AddListener(CtrlMsg::RaffleRulesClosed, Listener(this, &RaffleCtrl::OnRulesClosed));
    ctrl.AddListener(CtrlMsg::BuyRaffleTickets, Listener(this, &RaffleCtrl::OnBuyTickets));
    ctrl.AddListener(CtrlMsg::RaffleRewardClosed, Listener(this, &RaffleCtrl::OnFreeTicketRequested));
    ctrl.AddListener(CtrlMsg::RaffleRewardClosedTicket, Listener(this, &RaffleCtrl::OnClaimRewardRequested));
    ctrl.AddListener(CtrlMsg::RequestRaffleData, Listener(this, &RaffleCtrl::OnRequestRaffleData));
    ctrl.AddListener(CtrlMsg::RaffleTimer, Listener(this, &RaffleCtrl::OnRequestExtraInfo));
    ctrl.AddListener(CtrlMsg::RequestRaffleHistory, Listener(this, &RaffleCtrl::OnRequestHistory));
}

void RaffleCtrl::RemoveListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::RaffleOpened, Listener(this, &RaffleCtrl::OnRaffleOpened));
    ctrl.RemoveListener(CtrlMsg::RaffleRulesClosed, Listener(this, &RaffleCtrl::OnRulesClosed));
    ctrl.RemoveListener(CtrlMsg::BuyRaffleTickets, Listener(this, &RaffleCtrl::OnBuyTickets));
    ctrl.RemoveListener(CtrlMsg::RaffleRewardClosed, Listener(this, &RaffleCtrl::OnFreeTicketRequested));
    ctrl.RemoveListener(CtrlMsg::RaffleRewardClosedTicket, Listener(this, &RaffleCtrl::OnClaimRewardRequested));
    ctrl.RemoveListener(CtrlMsg::RequestRaffleData, Listener(this, &RaffleCtrl::OnRequestRaffleData));
    ctrl.RemoveListener(CtrlMsg::RaffleTimer, Listener(this, &RaffleCtrl::OnRequestExtraInfo));
    ctrl.RemoveListener(CtrlMsg::RequestRaffleHistory, Listener(this, &RaffleCtrl::OnRequestHistory));
}

void RaffleCtrl::AddServerListener() {
    WSNetDispatcher* net = WSNetDispatcher::Instance();
    // Without a dispatcher no reply handler is registered.
    if (!net) return;
    net->AddListener(kHistoryReply, ServerListener(this, &RaffleCtrl::OnHistory));
    net->AddListener(kExtraInfoReply, ServerListener(this, &RaffleCtrl::OnExtraInfo));
    net->AddListener(kBuyTicketReply, ServerListener(this, &RaffleCtrl::OnBuyTicket));
    net->AddListener(kClaimRewardReply, ServerListener(this, &RaffleCtrl::OnClaimReward));
    net->AddListener(kFreeTicketReply, ServerListener(this, &RaffleCtrl::OnFreeTicket));
}

void RaffleCtrl::RemoveServerListener() {
    // The dispatcher may already be gone at teardown; then nothing is left to remove.
    WSNetDispatcher* net = WSNetDispatcher::Existing();
    if (!net) return;
    net->RemoveListener(kHistoryReply, ServerListener(this, &RaffleCtrl::OnHistory));
    net->RemoveListener(kExtraInfoReply, ServerListener(this, &RaffleCtrl::OnExtraInfo));
    net->RemoveListener(kBuyTicketReply, ServerListener(this, &RaffleCtrl::OnBuyTicket));
    net->RemoveListener(kClaimRewardReply, ServerListener(this, &RaffleCtrl::OnClaimReward));
    net->RemoveListener(kFreeTicketReply, ServerListener(this, &RaffleCtrl::OnFreeTicket));
}

// ---- requests ----

void RaffleCtrl::RequestRaffleData() {
    // Skips a request whose reply is still awaited, each kind on its own. Direct calls of
    // RequestExtraInfo and RequestHistory are not held back by these flags, so a refresh after a
    // purchase goes out even while an older one is pending.
    if (!extraInfoPending_) RequestExtraInfo();
    if (!historyPending_) RequestHistory();
}

void RaffleCtrl::RequestExtraInfo() {
    // The flag takes the result of the send: a failed send leaves it false, so the next
    // RequestRaffleData tries again instead of waiting for a reply that cannot come.
    extraInfoPending_ = Protocol::C2S_common_raffle_extra_info().Send();
    if (!extraInfoPending_) LogUtil::LogWarningFormat("{0}the extra info request was not sent", tag);
}

void RaffleCtrl::RequestHistory() {
    Protocol::C2S_common_raffle_history request;
    // The request has no fields to fill in, but its optional data must be engaged to be present.
    request.data.emplace();
    historyPending_ = request.Send();
    if (!historyPending_) LogUtil::LogWarningFormat("{0}the history request was not sent", tag);
}

void RaffleCtrl::BuyTickets(int index) {
    // Remembered for OnBuyTicket, which needs the index to look up the number of tickets for the
    // banner. It is stored before the range check, so a refused index lands here too and
    // OnBuyTicket checks the range again.
    selectedOffer_ = index;
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    const std::vector<Protocol::RaffleTicket> none;
    // A reference into conf, or to the empty none when there is no shop; both locals must
    // therefore live as long as shop is used. With no shop each index is out of range and ends in
    // the warning below.
    const std::vector<Protocol::RaffleTicket>& shop = conf && conf->shop ? *conf->shop : none;
    // With three offers, 0 to 2 pass, while -1 and 3 are refused. The cast keeps the comparison
    // signed.
    if (index < 0 || index >= static_cast<int>(shop.size())) {
        LogUtil::LogWarningFormat("{0}no shop offer {1}: ignored", tag, index);
        return;
    }
    const Protocol::RaffleTicket& offer = shop[static_cast<size_t>(index)];
    // Reported before the price is compared, so a tap that the player cannot afford is counted as
    // well. The parameter is the offer's ticket count, not its index.
    ZendricPlugin::ChannelMgr::Instance().OnEventParam(StatisticEventNames::RaffleBuyTicketBtnClick,
                                                       std::to_string(offer.tickets));
    const std::shared_ptr<RaffleModel> raffle = model();
    // The model may set a price that differs from the configured one; without a model the
    // configured price applies.
    const double price = raffle ? raffle->OfferPrice(index, offer) : offer.price;
    // Exactly enough is enough: with a price of 500, a credit of 500 goes on to the request and
    // 499 shows the tip.
    if (GameCommonHelper::Instance().GetCredit() < price) {
        GameCommonHelper::Instance().ShowTip(kNotEnoughDiamondsTip);
        return;
    }
    Protocol::C2S_common_raffle_pool_buy_ticket request;
    // The server is told which offer was chosen, by its index in the shop, and not the price
    // worked out above.
    request.data.emplace().price_type = index;
    if (!request.Send()) LogUtil::LogWarningFormat("{0}the buy request was not sent", tag);
}

void RaffleCtrl::RequestFreeTicket(bool byVideo) {
    const std::shared_ptr<RaffleModel> raffle = model();
    Protocol::C2S_common_raffle_pool_free_ticket request;
    request.data.emplace().ad = byVideo;
    // Marked before the send, so the model already counts the ticket as taken while the reply is
    // on its way. A ticket earned by a video does not set the mark, and so a failed send has
    // nothing to take back for it.
    if (!byVideo && raffle) raffle->MarkFreeTicketTaken();
    if (request.Send()) return;
    LogUtil::LogWarningFormat("{0}the free ticket request was not sent", tag);
    if (!byVideo && raffle) raffle->ForgetFreeTicketTaken();
}

void RaffleCtrl::ClaimReward() {
    const std::shared_ptr<RaffleModel> raffle = model();
    // Stops a claim when the model knows of no waiting prize. Without a model this cannot be told,
    // and the claim is sent for the server to decide.
    if (raffle && !raffle->IsPrizeWaiting()) {
        LogUtil::LogFormat("{0}no unclaimed prize waits: the claim is not sent", tag);
        return;
    }
    // As with the free ticket, the mark comes before the send. It is taken back below if the send
    // fails, or in OnClaimReward if the reply is no success, so that the prize can be claimed
    // again.
    if (raffle) raffle->MarkPrizeClaimed();
    Protocol::C2S_get_common_raffle_reward request;
    request.data.emplace();
    if (request.Send()) return;
    LogUtil::LogWarningFormat("{0}the claim was not sent", tag);
    if (raffle) raffle->ForgetPrizeClaim();
}

void RaffleCtrl::ShowTicketBanner(int tickets) const {
    // The payload holds a plain int, the number of tickets to show.
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTicketBanner, Payload{tickets});
}

// ---- CtrlMsg listeners ----

void RaffleCtrl::OnRaffleOpened(const Payload&) { StartEntrySequence(); }
// Also arrives when the rules were opened outside the entry sequence; with no current step it then
// changes nothing.
void RaffleCtrl::OnRulesClosed(const Payload&) { ContinueEntrySequence(); }
void RaffleCtrl::OnRequestRaffleData(const Payload&) { RequestRaffleData(); }
void RaffleCtrl::OnRequestExtraInfo(const Payload&) { RequestExtraInfo(); }
void RaffleCtrl::OnRequestHistory(const Payload&) { RequestHistory(); }
void RaffleCtrl::OnClaimRewardRequested(const Payload&) { ClaimReward(); }

void RaffleCtrl::OnBuyTickets(const Payload& payload) {
    // The payload is the offer's index in the shop; 0 is a valid choice, so the pointer is tested
    // and not the value.
    const int* index = ZendricCore::PayloadAs<int>(payload, tag);
    if (!index) {
        LogUtil::LogWarningFormat("{0}a buy without a shop index: ignored", tag);
        return;
    }
    BuyTickets(*index);
}

void RaffleCtrl::OnFreeTicketRequested(const Payload& payload) {
    // An empty payload means a ticket without a video. It has to be told apart from a payload of
    // the wrong type, which is refused below instead of being taken as false.
    if (!payload.has_value()) {
        RequestFreeTicket(false);
        return;
    }
    const bool* byVideo = ZendricCore::PayloadAs<bool>(payload, tag);
    if (!byVideo) {
        LogUtil::LogWarningFormat("{0}a free ticket with a payload that is no flag: ignored", tag);
        return;
    }
    RequestFreeTicket(*byVideo);
}

// ---- entry sequence ----

void RaffleCtrl::StartEntrySequence() {
    // Entering again starts over: the old step is forgotten and its queue replaced, so closing the
    // rules moves the new sequence and not the old one.
    currentStep_.reset();
    entryQueue_ = std::make_unique<ZendricCore::DelayActionQueue>();
    // The first step waits for RaffleRulesClosed, whose handler calls Next; that starts the
    // second.
    entryQueue_
        ->Add(true, DelayAction::Callback([this](DelayAction& step) { EntryStepShowRules(step); }))
        .Add(true, DelayAction::Callback([this](DelayAction& step) { EntryStepLoadData(step); }));
    entryQueue_->Run();
}

void RaffleCtrl::EntryStepShowRules(DelayAction& step) {
    // Kept before the post, so that a RaffleRulesClosed sent while the post is still being handled
    // already finds its step. The member is a weak pointer and does not prolong the step's life.
    currentStep_ = step.shared_from_this();
    Post(CtrlMsg::OpenRaffleRules);
}

void RaffleCtrl::EntryStepLoadData(DelayAction& step) {
    currentStep_ = step.shared_from_this();
    // Sends the requests without waiting for them: RaffleRefresh goes out at once, and the new
    // data is announced later by RaffleExtraInfo and RaffleHistory.
    RequestRaffleData();
    Post(CtrlMsg::RaffleRefresh);
}

void RaffleCtrl::ContinueEntrySequence() {
    // The locked pointer keeps the step alive during Next, which can run the following step and
    // overwrite currentStep_. It is null before the first entry and after disposal.
    const std::shared_ptr<DelayAction> step = currentStep_.lock();
    if (step) step->Next();
}

// ---- replies ----

void RaffleCtrl::OnExtraInfo(const WSNetDispatcher::Message& message) {
    // Cleared before the reply is judged: a refused or empty one also ends the wait, and otherwise
    // RequestRaffleData would never ask again.
    extraInfoPending_ = false;
    const auto* reply = SuccessOf<Protocol::S2C_common_raffle_extra_info>(message, kExtraInfoReply);
    if (!reply) return;
    if (!reply->data) {
        LogUtil::LogWarningFormat("{0}{1} without data: ignored", tag, kExtraInfoReply);
        return;
    }
    // The model is updated before the message goes out, so listeners that read it see the new
    // values.
    if (const std::shared_ptr<RaffleModel> raffle = model()) raffle->ApplyExtraInfo(*reply->data);
    Post(CtrlMsg::RaffleExtraInfo);
}

void RaffleCtrl::OnHistory(const WSNetDispatcher::Message& message) {
    // Cleared first for the same reason as in OnExtraInfo.
    historyPending_ = false;
    const auto* reply = SuccessOf<Protocol::S2C_common_raffle_history>(message, kHistoryReply);
    if (!reply) return;
    if (!reply->data) {
        LogUtil::LogWarningFormat("{0}{1} without data: ignored", tag, kHistoryReply);
        return;
    }
    const size_t rows = reply->data->history ? reply->data->history->size() : 0;
    // The rows are other players' names and pictures: only their number is logged.
    LogUtil::LogFormat("{0}history rows: {1}", tag, rows);
    // Replaces the whole history instead of adding to it; LotteryRankUI reads its rows from here.
    // A reply without a list is stored as well and shows as zero rows.
    if (const std::shared_ptr<RaffleModel> raffle = model()) raffle->historyData = *reply->data;
    Post(CtrlMsg::RaffleHistory);
}

void RaffleCtrl::OnBuyTicket(const WSNetDispatcher::Message& message) {
    // A refused purchase has nothing to undo, because BuyTickets changes no model state before
    // sending.
    if (!SuccessOf<Protocol::S2C_common_raffle_pool_buy_ticket>(message, kBuyTicketReply)) return;
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    // The configuration is read afresh and may differ from the one at the time of the purchase,
    // hence the full check. If the offer cannot be found the banner is left out, but the refresh
    // below still runs.
    if (conf && conf->shop && selectedOffer_ >= 0 && selectedOffer_ < static_cast<int>(conf->shop->size()))
        ShowTicketBanner((*conf->shop)[static_cast<size_t>(selectedOffer_)].tickets);
    RequestExtraInfo();
}

void RaffleCtrl::OnFreeTicket(const WSNetDispatcher::Message& message) {
    if (!SuccessOf<Protocol::S2C_common_raffle_pool_free_ticket>(message, kFreeTicketReply)) {
        // Takes back the mark that RequestFreeTicket set before sending, so the free ticket is
        // offered again.
        if (const std::shared_ptr<RaffleModel> raffle = model()) raffle->ForgetFreeTicketTaken();
        return;
    }
    // The reply's own content is not read: the banner shows the model's fixed count, and the new
    // totals come with the extra info.
    ShowTicketBanner(RaffleModel::freeTicketCount);
    RequestExtraInfo();
}

void RaffleCtrl::OnClaimReward(const WSNetDispatcher::Message& message) {
    if (!SuccessOf<Protocol::S2C_get_common_raffle_reward>(message, kClaimRewardReply)) {
        // The prize counts as unclaimed again, so a later ClaimReward is not stopped by the mark.
        if (const std::shared_ptr<RaffleModel> raffle = model()) raffle->ForgetPrizeClaim();
        return;
    }
    // A successful claim shows no banner here; the refreshed extra info brings the model up to
    // date.
    RequestExtraInfo();
}

}  // namespace ProjectApp
