/*
 * Connects the redeem screen with the server, the shared models and the day's redeem count.
 * Opening the screen or showing the main scene asks for the special-coin sections, and the
 * S2C_info reply redraws the screen from InfoModel. A successful redeem raises the day's count and
 * asks for fresh sections, whose reply redraws the screen again. The getters read the models anew
 * at every call and fall back to null, false or zero when something is absent, so the screen can
 * be drawn before the data arrives.
 */
#include "game/features/cashout/specialcoin/PPRedeemUICtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/specialcoin/SpecCoinRedeemRules.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
using ZendricCore::WSNetDispatcher;

namespace {
constexpr const char* kInfoReply = "S2C_info";
constexpr const char* kRedeemReply = "S2C_redeem_spec_coin";

// The reply to this request arrives separately in OnServerMsg; the return value tells only whether
// sending worked, and the callers log a failure.
bool SendInfoRequest(std::vector<std::string> fields) {
    Protocol::C2S_info request;
    request.data.emplace().fields = std::move(fields);
    return request.Send();
}
}  // namespace

PPRedeemUICtrl::PPRedeemUICtrl()
    : infoListener_(this, &PPRedeemUICtrl::OnServerMsg), redeemListener_(this, &PPRedeemUICtrl::OnRedeemSpecCoinReply) {
    SetEnabledFlag(FeatureSwitches::IsOpenSpecCoinRedeem);
}

uint32_t PPRedeemUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenPPRedeem;
}
uint32_t PPRedeemUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::ClosePPRedeem;
}

void PPRedeemUICtrl::OnInit() {
    ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
    // The models are held weakly: this controller does not keep them alive, so readers must lock
    // them and accept null.
    infoModel_ = modules.GetModel<InfoModel>(InfoModel::kModelName);
    loginModel_ = modules.GetModel<LoginModel>(LoginModel::kModelName);
}

void PPRedeemUICtrl::OnDispose() {
    // The screen closes while the models are still set, since its drawing reads through them.
    CloseUI({});
    infoModel_.reset();
    loginModel_.reset();
}

void PPRedeemUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::LoginDaysChangedNow, {this, &PPRedeemUICtrl::OnDayChange});
    ctrl.AddListener(CtrlMsg::SceneShown, {this, &PPRedeemUICtrl::OnSceneShown});
}

void PPRedeemUICtrl::RemoveListener() {
    // The base class has listeners of its own, so its call must stay; the pairs below must match
    // those in AddListener.
    BaseUICtrl::RemoveListener();
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::LoginDaysChangedNow, {this, &PPRedeemUICtrl::OnDayChange});
    ctrl.RemoveListener(CtrlMsg::SceneShown, {this, &PPRedeemUICtrl::OnSceneShown});
}

void PPRedeemUICtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) {
        net->AddListener(kInfoReply, infoListener_);
        net->AddListener(kRedeemReply, redeemListener_);
    }
}

void PPRedeemUICtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) {
        net->RemoveListener(kInfoReply, infoListener_);
        net->RemoveListener(kRedeemReply, redeemListener_);
    }
}

void PPRedeemUICtrl::OpenUI(const std::any& data) {
    // The result is ignored: the screen opens with the data already held, and a later reply
    // refreshes it.
    RequestSpecCoinInfo();
    screen_.Open(this, data);
}

void PPRedeemUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

bool PPRedeemUICtrl::RequestSpecCoinInfo() {
    const bool sent =
        SendInfoRequest({Protocol::C2S_info::field_SPEC_COINs, Protocol::C2S_info::field_SPEC_COIN_records});
    if (!sent) LogUtil::LogWarningFormat("[{0}]C2S_info not sent", TAG);
    return sent;
}

void PPRedeemUICtrl::RequestRedeem() {
    // Without the player record the count is taken as 0, so the daily limit does not stop the
    // request here.
    const int32_t today = PreferencesMgr::HasInstance() ? PreferencesMgr::Instance().SpecCoinRedeemTimes() : 0;
    if (!SpecCoinRedeemRules::UnderDailyLimit(today)) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTip,
                                              Payload{std::string(SpecCoinRedeemRules::DailyLimitTip)});
        return;
    }
    Protocol::C2S_redeem_spec_coin request;
    Protocol::C2S_redeem_spec_coin_data& d = *request.data;
    d.amount = SwitchMax();
    d.type = CoinType;
    // This is the count before the present redeem: with 2 redeems done today the request carries
    // 2. The count itself rises only when a reply without an error arrives.
    d.limit_cnt = today;
    if (!request.Send()) LogUtil::LogWarningFormat("[{0}]C2S_redeem_spec_coin not sent", TAG);
}

// The pointer leads into the model's own data and the lock ends with this call, so callers should
// use it at once and fetch it again later instead of storing it.
const Protocol::SPEC_COIN_records_PP* PPRedeemUICtrl::Records() const {
    const std::shared_ptr<InfoModel> info = infoModel_.lock();
    if (!info) return nullptr;
    const auto& records = info->infoData().SPEC_COIN_records;
    return records && records->PP ? &*records->PP : nullptr;
}

int32_t PPRedeemUICtrl::FriendsPerSwitch() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    const Protocol::Conf* conf = login ? login->GetConf() : nullptr;
    // Each optional level is checked before it is read. The fallback of 0 makes CanRedeem false
    // and FriendsStillNeeded 0, so the redeem button stays disabled and no tip is due.
    if (!conf || !conf->spec_coins || !conf->spec_coins->PP || !conf->spec_coins->PP->switch_pre) return 0;
    return conf->spec_coins->PP->switch_pre->friends;
}

float PPRedeemUICtrl::SwitchMax() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    const Protocol::Conf* conf = login ? login->GetConf() : nullptr;
    if (!conf || !conf->spec_coins || !conf->spec_coins->PP) return 0;
    return conf->spec_coins->PP->switch_max;
}

float PPRedeemUICtrl::Balance() const {
    const std::shared_ptr<InfoModel> info = infoModel_.lock();
    const Protocol::Basic* basic = info ? info->Basic() : nullptr;
    // The balance comes from the basic section, not from the special-coin records, so a new
    // balance needs that section too.
    return basic && basic->SPEC_COIN ? basic->SPEC_COIN->PP : 0;
}

bool PPRedeemUICtrl::IsSwitchOpen() const {
    const Protocol::SPEC_COIN_records_PP* records = Records();
    return records && records->switch_open;
}

std::string PPRedeemUICtrl::GetSwitchMaxText() const {
    return SpecCoinRedeemRules::SwitchMaxText(SwitchMax());
}

std::string PPRedeemUICtrl::GetBalanceText() const {
    return SpecCoinRedeemRules::BalanceText(Balance());
}

std::string PPRedeemUICtrl::GetCashText() const {
    return SpecCoinRedeemRules::CashText(Balance());
}

std::string PPRedeemUICtrl::PendingFriendTip() const {
    const Protocol::SPEC_COIN_records_PP* records = Records();
    if (!records) return {};
    // With 5 friends per switch and 2 unspent, 3 are needed and the tip names 3; with 5 or more
    // unspent the result is empty and the tile sends its invitation request without a tip.
    const int32_t needed = SpecCoinRedeemRules::FriendsStillNeeded(*records, FriendsPerSwitch());
    return needed > 0 ? SpecCoinRedeemRules::NeedFriendsTip(needed, GetSwitchMaxText()) : std::string();
}

void PPRedeemUICtrl::OnDayChange(const Payload&) {
    if (PreferencesMgr::HasInstance()) PreferencesMgr::Instance().SetSpecCoinRedeemTimes(0);
}

void PPRedeemUICtrl::OnSceneShown(const Payload&) {
    RequestSpecCoinInfo();
}

void PPRedeemUICtrl::RefreshScreen() {
    // Replies can arrive while no screen is held, in which case there is nothing to redraw.
    if (PPRedeemUI* screen = screen_.get()) screen->UpdateView();
}

void PPRedeemUICtrl::OnServerMsg(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_info*>(message.get());
    // A message of another type gives null from the cast and is ignored, as is a reply with an
    // error text.
    if (reply && reply->err.empty()) RefreshScreen();
}

void PPRedeemUICtrl::OnRedeemSpecCoinReply(const WSNetDispatcher::Message& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_redeem_spec_coin*>(message.get());
    if (!reply) return;
    // The redraw comes before the error check, so the buttons and tiles are set again after a
    // refusal too.
    RefreshScreen();
    if (!reply->err.empty()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTip, Payload{reply->err});
        // Returning here keeps a refused redeem from using up one of the day's redeems.
        return;
    }
    if (PreferencesMgr::HasInstance()) {
        PreferencesMgr& record = PreferencesMgr::Instance();
        record.SetSpecCoinRedeemTimes(record.SpecCoinRedeemTimes() + 1);
    }
    // The basic section is requested as well because Balance reads it; without it the balance
    // shown could stay at the amount before the redeem.
    if (!SendInfoRequest({Protocol::C2S_info::field_basic, Protocol::C2S_info::field_SPEC_COINs,
                          Protocol::C2S_info::field_SPEC_COIN_records}))
        LogUtil::LogWarningFormat("[{0}]C2S_info not sent", TAG);
}

}  // namespace ProjectApp
