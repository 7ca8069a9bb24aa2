/*
 * Reads and writes the three balances in the local save data, sizes rewards from the band that
 * fits the current balance, and counts declined rewards towards an interstitial. Popups and bars
 * come in through function slots that OnInit fills and OnDispose empties; the slots call the same
 * public methods as direct callers, so clamping, change messages and draw bookkeeping apply to
 * both. Balances are fetched from the save data on each call and not cached here, while the reward
 * type and last draws are static and outlast the object.
 */
#include "game/features/cashout/GpCardCtrl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/RandomUtil.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

namespace {

constexpr const char* kRewardFreeEvent = "reward_free";

const KVGpCardVOModel& Bands() { return KVGpCardVOModel::Instance(); }

// Rounds to the nearest unit, halves away from zero: 2.4 gives 2 and 2.5 gives 3. Gold and gift
// cards are whole numbers while the popups credit floats.
int32_t WholeUnits(float amount) { return static_cast<int32_t>(std::lround(amount)); }

// The popups and bars reach the balances and draws through their services;
// they are this controller's while it runs.
void InstallServices(GpCardCtrl& ctrl) {
    // Every slot captures the controller by reference, so ClearServices has to empty them all
    // before it is destroyed. The card types are copied out, so the popup holds no pointer into
    // the table row.
    RewardPopupServices::MainRewardLevelCardTypes = [&ctrl]() -> std::optional<std::vector<int32_t>> {
        const KVGpCardVOModel::VOPtr row = ctrl.GetMainRewardLevelVO();
        if (!row) return std::nullopt;
        return std::vector<int32_t>(row->cardType.begin(), row->cardType.end());
    };
    // Kinds other than main and amazon draw gold here, whereas Balance answers 0 for a kind it
    // doesn't know and Credit only logs it.
    RewardPopupServices::RollReward = [&ctrl](GameRewardType type) -> float {
        switch (type) {
            case GameRewardType::rewardMain: return ctrl.RollMainReward();
            case GameRewardType::rewardAmazon: return static_cast<float>(ctrl.RollAmazonReward());
            default: return static_cast<float>(ctrl.RollGoldReward());
        }
    };
    RewardPopupServices::RollRewardType = [&ctrl] { return GameRewardTypeOf(ctrl.RollRewardType()); };
    RewardPopupServices::HasFreeReward = [&ctrl] { return ctrl.HasFreeReward(); };
    RewardPopupServices::OnNoThanks = [&ctrl](int32_t) { ctrl.OnNoThanks(); };
    RewardPopupServices::IsNoThanksDue = [&ctrl] { return ctrl.IsNoThanksDue(); };
    RewardPopupServices::Balance = [&ctrl](GameRewardType type) -> float {
        switch (type) {
            case GameRewardType::rewardMain: return ctrl.GetMainReward();
            case GameRewardType::rewardAmazon: return static_cast<float>(ctrl.GetAmazon());
            case GameRewardType::rewardGold: return static_cast<float>(ctrl.GetGold());
            default: return 0.0f;
        }
    };
    // Adds to the balance just read and goes through the setter, which clamps and posts the
    // change: 100 gold credited with 2.6 becomes 103.
    RewardPopupServices::Credit = [&ctrl](GameRewardType type, float amount) {
        switch (type) {
            case GameRewardType::rewardMain: ctrl.SetMainReward(ctrl.GetMainReward() + amount); break;
            case GameRewardType::rewardAmazon: ctrl.SetAmazon(ctrl.GetAmazon() + WholeUnits(amount)); break;
            case GameRewardType::rewardGold: ctrl.SetGold(ctrl.GetGold() + WholeUnits(amount)); break;
            default:
                // Seasonal pieces are credited to their task by the flight that carries them.
                LogUtil::LogErrorFormat("{0}Credit: a reward of type {1} has no balance here", GpCardCtrl::tag,
                                        static_cast<int32_t>(type));
                break;
        }
    };
    HudServices::MainReward = [&ctrl] { return static_cast<double>(ctrl.GetMainReward()); };
    // A roll asked for by a bar also replaces the current reward type, just as a popup's roll
    // does.
    HudServices::RollRewardType = [&ctrl] { return static_cast<int32_t>(ctrl.RollRewardType()); };
    HudServices::Random01 = [&ctrl] { return ctrl.random().Value(); };
}

// Keep this in step with InstallServices: a slot filled there but not emptied here would go on
// calling a destroyed controller.
void ClearServices() {
    RewardPopupServices::MainRewardLevelCardTypes = nullptr;
    RewardPopupServices::RollReward = nullptr;
    RewardPopupServices::RollRewardType = nullptr;
    RewardPopupServices::HasFreeReward = nullptr;
    RewardPopupServices::OnNoThanks = nullptr;
    RewardPopupServices::IsNoThanksDue = nullptr;
    RewardPopupServices::Balance = nullptr;
    RewardPopupServices::Credit = nullptr;
    HudServices::MainReward = nullptr;
    HudServices::RollRewardType = nullptr;
    HudServices::Random01 = nullptr;
}

}  // namespace

GpCardCtrl::GpCardCtrl()
    : random_(engine::Random::EntropySeed()), gameStartListener_(this, &GpCardCtrl::OnGameStart) {}

void GpCardCtrl::OnInit() {
    instance_ = this;
    InstallServices(*this);
}

void GpCardCtrl::OnDispose() {
    // Cleared, not kept: callers that outlive the controller must find nothing
    // rather than a destroyed object.
    if (instance_ != this) return;
    // Reached only by the controller that still owns the instance; an older one disposed after its
    // successor started leaves the successor's slots in place.
    instance_ = nullptr;
    ClearServices();
}

void GpCardCtrl::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void GpCardCtrl::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownAfter, gameStartListener_);
}

void GpCardCtrl::OnGameStart(const Payload&) { LogUtil::Log(std::string(tag) + " OnGameStart"); }

KVLocalDataCtrl* GpCardCtrl::LocalData(const char* operation) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!local) LogUtil::LogErrorFormat("{0}{1}: the local save data is not running", tag, operation);
    return local;
}

// ---- balances ----

float GpCardCtrl::GetMainReward() const {
    KVLocalDataCtrl* local = LocalData("GetMainReward");
    return local ? local->CurMainReward() : 0.0f;
}

int32_t GpCardCtrl::GetGold() const {
    KVLocalDataCtrl* local = LocalData("GetGold");
    return local ? local->CurGold() : 0;
}

int32_t GpCardCtrl::GetAmazon() const {
    KVLocalDataCtrl* local = LocalData("GetAmazon");
    return local ? local->CurAmazon() : 0;
}

// The value is stored before the message goes out, so a listener that calls GetMainReward sees the
// new balance; the payload is empty and carries no amount.
void GpCardCtrl::SetMainReward(float value) {
    KVLocalDataCtrl* local = LocalData("SetMainReward");
    if (!local) return;
    local->SetCurMainReward(std::max(value, 0.0f));
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainRewardChanged, Payload{});
}

void GpCardCtrl::SetGold(int32_t value) {
    KVLocalDataCtrl* local = LocalData("SetGold");
    if (!local) return;
    local->SetCurGold(std::max(value, 0));
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GoldChanged, Payload{});
}

void GpCardCtrl::SetAmazon(int32_t value) {
    KVLocalDataCtrl* local = LocalData("SetAmazon");
    if (!local) return;
    local->SetCurAmazon(std::max(value, 0));
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::AmazonChanged, Payload{});
}

// ---- bands and draws ----

const std::vector<KVGpCardVOModel::VOPtr>& GpCardCtrl::GetKVGpCardList() const { return Bands().GetVOList(); }

KVGpCardVOModel::VOPtr GpCardCtrl::GetMainRewardLevelVO() const { return Bands().FindMainBand(GetMainReward()); }

KVGpCardVOModel::VOPtr GpCardCtrl::GetAmazonRewardLevelVO() const {
    return Bands().FindAmazonBand(GetAmazon());
}

KVGpCardVOModel::VOPtr GpCardCtrl::GetGoldRewardLevelVO() const { return Bands().FindGoldBand(GetGold()); }

float GpCardCtrl::RollMainReward() { return Bands().DrawMainReward(GetMainReward(), random_); }

int32_t GpCardCtrl::RollGoldReward() {
    // Zeroed first so that a fallback draw can't leave the previous one standing: after a band
    // draw of 40, a fallback draw of 7 returns 7 and keeps 0.
    lastGoldDraw_ = 0;
    const int32_t balance = GetGold();
    // The model doesn't tell whether it used a row, so the band is looked up here too, with the
    // one balance read above so that both calls judge the same number.
    const KVGpCardVOModel::VOPtr band = Bands().FindGoldBand(balance);
    const int32_t drawn = Bands().DrawGoldReward(balance, random_);
    // The model falls back when the band row has no range; such a draw is not kept either.
    if (band && !band->goldRewardRange.empty()) lastGoldDraw_ = drawn;
    return drawn;
}

int32_t GpCardCtrl::RollAmazonReward() {
    lastGiftDraw_ = 0;
    const int32_t balance = GetAmazon();
    const KVGpCardVOModel::VOPtr band = Bands().FindAmazonBand(balance);
    const int32_t drawn = Bands().DrawAmazonReward(balance, random_);
    if (band && !band->amazonRewardRange.empty()) lastGiftDraw_ = drawn;
    return drawn;
}

// Balances, counters and the random source are left as they are.
void GpCardCtrl::ResetDrawState() {
    currentRewardType_ = GameRewardType::rewardGold;
    lastGoldDraw_ = 0;
    lastGiftDraw_ = 0;
}

int GpCardCtrl::PickRewardTypeByWeight() {
    // Values and weights are paired by position, so kRewardTypeValues and the weight table must
    // keep the same order and length. The current reward type isn't touched; RollRewardType does
    // that.
    const int picked = RandomUtil::RandomByWeight<int>(random_, std::span<const int>(kRewardTypeValues),
                                                       std::span<const int>(AppCommonVOStatic::rewardType));
    return std::clamp(picked, 0, 3);
}

int GpCardCtrl::RollRewardType() {
    const int picked = PickRewardTypeByWeight();
    currentRewardType_ = GameRewardTypeOf(picked);
    return picked;
}

// ---- free and declined rewards ----

bool GpCardCtrl::HasFreeReward() {
    KVLocalDataCtrl* local = LocalData("HasFreeReward");
    if (!local) return false;
    // With freeReward at 3, a count of 2 answers true silently; at 3 the one-off count decides,
    // and each true answer from it sends the event again. Neither counter is used up by asking.
    if (local->FreeRewardCount() < AppCommonVOStatic::freeReward) return true;
    if (local->FreeRewardOneCount() > 0) {
        ZendricPlugin::ChannelMgr::Instance().OnEvent(kRewardFreeEvent);
        return true;
    }
    return false;
}

bool GpCardCtrl::IsNoThanksDue() const {
    KVLocalDataCtrl* local = LocalData("IsNoThanksDue");
    if (!local) return false;
    return local->FreeRewardOneCount() <= 0 && local->NoThanksThree() >= 1.0f;
}

// The counter gains noThanksThree per decline until it reaches 1, then pays 1 back. With a step of
// 0.4 it runs 0, 0.4, 0.8, 1.2, and the decline made at 1.2 counts towards the interstitial and
// leaves 0.2.
void GpCardCtrl::OnNoThanks() {
    KVLocalDataCtrl* local = LocalData("OnNoThanks");
    if (!local) return;
    const float noThanks = local->NoThanksThree();
    // Declines count only in mode 1; in the other modes KVCtrl raises the same flag by time.
    if (AppCommonVOStatic::showInterstitialAdChoose == 1 && noThanks >= 1.0f) {
        const int32_t declines = local->ShowInterstitial() + 1;
        local->SetShowInterstitial(declines);
        // Equality, so with a limit of 3 the third decline raises the flag and a fourth does not,
        // unless the count was set back meanwhile.
        if (declines == AppCommonVOStatic::interstitialAdCount) {
            if (KVCtrl* kv = GetKVCtrl()) kv->SetInterstitialDue(true);
            local->SetShowInterstitialTimes(AppCommonVOStatic::showInterstitialAdCount);
        }
    }
    // Works from the value read at the top, the one the interstitial test used.
    local->SetNoThanksThree(noThanks < 1.0f ? noThanks + AppCommonVOStatic::noThanksThree : noThanks - 1.0f);
}

KVCtrl* GpCardCtrl::GetKVCtrl() const { return KVCtrl::Instance(); }

}  // namespace ProjectApp
