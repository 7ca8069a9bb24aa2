/*
 * Works out a reward's amounts and look, opens one of two popups, and turns the player's choice
 * into a credit or a refusal. Setup fixes the type and the video choice; Show copies them into a
 * shared record that both button handlers capture, so they don't need the builder. OnCollect and a
 * paid decline in OnDeclined meet in Credit, where the settled flag keeps a second path from
 * paying. When Show opens the other popup instead, these handlers are not sent along.
 */
#include "game/board/RewardCollect.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "framework/dispatch/Dispatchers.h"
#include "framework/util/device/VibrationUtil.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/LanguageVOSKey.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PassItemData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/KVStrConst.h"
#include "game/net/KVUrlConst.h"
#include "game/net/StatisticCtrl.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/rewards/CommonCongratulationUICtrl.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;

namespace {

// What the popup's buttons share after Show: the reward, the amounts and the
// caller's answer, which they give once.
struct ShownReward {
    GameRewardType type = GameRewardType::rewardGold;
    bool withVideo = false;
    // A paid decline credits this amount; a collect or a watched video credits shownAmount.
    float baseAmount = 0;
    float shownAmount = 0;
    std::function<void(bool)> onResult;
    // Set by the first credit or decline; the popup pays or declines once,
    // even when a late video answer arrives after it was settled.
    bool settled = false;

    // The callback is moved out before it runs, so a second call, even one made from inside the
    // callback, finds it empty and does nothing. An empty callback is allowed.
    void Answer(bool credited) {
        if (std::function<void(bool)> answer = std::exchange(onResult, {})) answer(credited);
    }
};
// Held by both buttons and by the video and interstitial answers, whichever
// of them comes last.
using ShownRewardPtr = std::shared_ptr<ShownReward>;

bool HasBalance(GameRewardType type) {
    return type == GameRewardType::rewardMain || type == GameRewardType::rewardGold ||
           type == GameRewardType::rewardAmazon;
}

void ClosePopup() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulation, Payload{}); }

// Credit calls this only after HasBalance, so gold is the one type left for the default.
VideoRewardType DoubleVideoKind(GameRewardType type) {
    switch (type) {
        case GameRewardType::rewardMain: return VideoRewardType::rewardMainDouble;
        case GameRewardType::rewardAmazon: return VideoRewardType::rewardAmazonDouble;
        default: return VideoRewardType::rewardGoldDouble;
    }
}

// Settling comes before any call out, so a late video answer or a second tap returns at the first
// line. The vibration and the closing of the popup happen even for a type without a balance.
void Credit(ShownReward& reward, float amount) {
    if (reward.settled) return;
    reward.settled = true;
    ZendricCore::VibrationUtil::Vibrate(AppCommonVOStatic::VibrateTime, AppCommonVOStatic::Vibrate);
    ClosePopup();
    if (!HasBalance(reward.type)) {
        // Nothing can be credited, so the caller must not hear of a reward.
        reward.Answer(false);
        return;
    }
    // The caller hears true before the flight is started, so its code must not rely on the flight
    // having begun.
    reward.Answer(true);
    GameFlowHelper& flow = GameFlowHelper::Instance();
    switch (reward.type) {
        case GameRewardType::rewardMain:
            StatisticCtrl::LogPayPalRewardSuccess();
            flow.FlyMainCashReward(amount, false);
            break;
        case GameRewardType::rewardAmazon: flow.FlyAmazonReward(amount); break;
        default: flow.FlyGoldReward(amount); break;
    }
    if (reward.withVideo) {
        KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
        // Without local data the video is reported as the first one.
        RewardPopupServices::RewardedVideo(DoubleVideoKind(reward.type), local ? local->IsFirstVideo() : true);
    }
}

// With a video offered, nothing is credited until the answer comes: an unwatched one leaves the
// record unsettled, so the player can still try again or decline. Without one, the collect updates
// the counters and pays at once.
void OnCollect(const ShownRewardPtr& reward) {
    if (reward->type != GameRewardType::rewardGold) StatisticCtrl::LogPayPalClick();
    if (reward->withVideo) {
        BtnDataServices::RequestRewardVideo(RewardCollect::VideoPlacement, [reward](bool watched) {
            if (watched) Credit(*reward, reward->shownAmount);
        });
        return;
    }
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) {
        // A plain collect ends the run of paid declines.
        local->SetNoThanksTwo(0);
        local->SetFreeRewardCount(local->FreeRewardCount() + 1);
        // Stops at zero: a count of 2 becomes 1, and 0 stays 0.
        local->SetFreeRewardOneCount(std::max(0, local->FreeRewardOneCount() - 1));
    }
    Credit(*reward, reward->shownAmount);
}

// Closes the popup even when the reward is already settled; only then does it return early,
// without the final NoThanks call.
void OnDeclined(const ShownRewardPtr& reward) {
    ClosePopup();
    if (reward->settled) return;
    if (RewardPopupServices::NoThanksDue()) {
        Credit(*reward, reward->baseAmount);
        if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance()) {
            const int32_t inARow = local->NoThanksTwo() + 1;
            local->SetNoThanksTwo(inARow);
            // The run is not reset here, so each further paid decline sets the count again while
            // the run stays at or above noThanksTwo.
            if (inARow >= AppCommonVOStatic::noThanksTwo) local->SetFreeRewardOneCount(AppCommonVOStatic::freeRewardOne);
        }
    } else {
        reward->settled = true;
        reward->Answer(false);
    }
    RewardPopupServices::NoThanks(0);
}

void OnNoThanks(const ShownRewardPtr& reward) {
    // The popup closes whatever the interstitial answers.
    ZendricPlugin::ChannelMgr::Instance().ShowBackInterstitial(
        ZendricPlugin::ChannelMgr::ResultCallback([reward](bool) { OnDeclined(reward); }));
}

struct RewardLook {
    const char* bigIcon;
    std::string amountText;
    std::string buttonText;
};

// With a video, the top line shows the base amount and the button the multiplied one: a base of 5
// and a multiplier of 3 would give +5 above and 15 on the button. Without one, the top line
// already shows the multiplied amount and the button carries the Collect text.
RewardLook LookOf(const ShownReward& reward) {
    const float topAmount = reward.withVideo ? reward.baseAmount : reward.shownAmount;
    const std::string collect = BtnDataServices::TextOf(LanguageVOSKey::Collect);
    switch (reward.type) {
        case GameRewardType::rewardMain: {
            const std::string currency = KVStrConst::Money();
            return {KVUrlConst::MainCardBig, "+" + currency + KVStrConst::ConverByMainCard(topAmount),
                    reward.withVideo ? currency + KVStrConst::ConverByMainCard(reward.shownAmount) : collect};
        }
        case GameRewardType::rewardGold:
            return {KVUrlConst::GoldBig, "+" + KVStrConst::ConverByGold(topAmount),
                    reward.withVideo ? KVStrConst::ConverByGold(reward.shownAmount) : collect};
        case GameRewardType::rewardAmazon:
            return {KVUrlConst::AmazonCardBig, "+" + KVStrConst::ConverByAmazon(topAmount),
                    reward.withVideo ? KVStrConst::ConverByAmazon(reward.shownAmount) : collect};
        case GameRewardType::iphone: break;
    }
    // Show recognises a type without a look by this null icon.
    return {nullptr, {}, {}};
}

}  // namespace

RewardCollect::RewardCollect(std::string amountText) { data_.amountText = std::move(amountText); }

// The gifts switch and the free rewards are read here, not in Show, so a later change does not
// reach a builder already set up.
RewardCollect& RewardCollect::Setup(GameRewardType type, std::function<void(bool)> onResult, VideoOffer offer) {
    onResult_ = std::move(onResult);
    rewardType_ = GameCommonHelper::Instance().IsGiftsSwitchOn() ? type : GameRewardType::rewardGold;
    withVideo_ = offer == VideoOffer::Offered && !RewardPopupServices::FreeRewardLeft();
    return *this;
}

void RewardCollect::Show(float amount) {
    data_.ClearButtons();
    auto reward = std::make_shared<ShownReward>();
    reward->type = rewardType_;
    reward->withVideo = withVideo_;
    reward->onResult = onResult_;
    reward->baseAmount = amount != 0 ? amount : RewardPopupServices::Roll(rewardType_);
    reward->shownAmount = reward->baseAmount * (withVideo_ ? AppCommonVOStatic::haveADReward
                                                           : static_cast<float>(AppCommonVOStatic::noADReward));

    const RewardLook look = LookOf(*reward);
    // A type without a balance keeps the preset text and no picture of its own.
    data_.iconUrl = look.bigIcon ? look.bigIcon : "";
    if (look.bigIcon) data_.amountText = look.amountText;
    const engine::Color color = KVStrConst::GetRewardColor(static_cast<int32_t>(rewardType_));
    data_.amountColor = engine::GuiColor{color.r, color.g, color.b, color.a};
    data_.videoFlag = withVideo_;

    if (rewardType_ != GameRewardType::rewardGold) StatisticCtrl::LogPayPalImpression();
    data_.firstButton.emplace(look.bigIcon ? std::optional<std::string>(look.buttonText) : std::nullopt,
                              [reward](CommonCongratulationUICtrl&) { OnCollect(reward); });
    data_.secondButton.emplace(std::nullopt, [reward](CommonCongratulationUICtrl&) { OnNoThanks(reward); });

    // OnDeclined asks NoThanksDue again, so the choice of popup and the payment of a decline are
    // decided at separate moments.
    if (!withVideo_ || RewardPopupServices::NoThanksDue()) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonCongratulation, Payload{data_});
        return;
    }
    PassItemData pass;
    if (onResult_) pass.cb = ZendricCore::Action<bool>(onResult_);
    pass.reward = reward->baseAmount;
    pass.type = static_cast<int32_t>(rewardType_);
    pass.hasVideo = true;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCongratulationReward, Payload{std::move(pass)});
}

}  // namespace ProjectApp
