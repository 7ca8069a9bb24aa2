/*
 * Stands between the reward popups and the modules that install the function hooks. Each wrapper
 * tests its hook first, because calling an empty std::function throws. Queries without a hook
 * answer with a neutral value such as zero, false, an empty text or gold, and effects and notices
 * do nothing. The two calls that pay a reward, FlyReward and CreditReward, log an error instead,
 * so a lost reward leaves a trace.
 */
#include "game/ui/rewards/RewardPopupServices.h"

#include <cmath>

#include "framework/core/LogUtil.h"
#include "game/ui/rewards/RewardMoneyFormat.h"

namespace ProjectApp::RewardPopupServices {

// A hook left out of this list would stay callable after its owner stopped, along with whatever it
// captured, so a new hook needs its line here too.
void Reset() {
    MainRewardLevelCardTypes = nullptr;
    RollReward = nullptr;
    RollRewardType = nullptr;
    HasFreeReward = nullptr;
    OnNoThanks = nullptr;
    IsNoThanksDue = nullptr;
    RollItemAmount = nullptr;
    PlayPanelEffect = nullptr;
    PlayCashEffect = nullptr;
    CurrentMainCardProgress = nullptr;
    PickChristmasTask = nullptr;
    ItemName = nullptr;
    FlyMainCash = nullptr;
    FlyGold = nullptr;
    FlyAmazon = nullptr;
    FlyPieceToTopBar = nullptr;
    LogRewardedVideo = nullptr;
    Balance = nullptr;
    Credit = nullptr;
}

// nullopt can mean that no provider is installed; an empty list can only come from the provider
// itself.
std::optional<std::vector<int32_t>> CardTypesOfRewardLevel() {
    return MainRewardLevelCardTypes ? MainRewardLevelCardTypes() : std::nullopt;
}

float Roll(GameRewardType type) {
    return RollReward ? RollReward(type) : 0.0f;
}

bool NoThanksDue() { return IsNoThanksDue && IsNoThanksDue(); }

float ItemAmount(const ChristmasTaskDate& task) { return RollItemAmount ? RollItemAmount(task) : 0.0f; }

GameRewardType RollFinalType() {
    return RollRewardType ? RollRewardType() : GameRewardType::rewardGold;
}

// Only main cash keeps its fraction and gets the currency symbol here. Other amounts are floored
// before formatting, so 12.7 gold is written from 12, and the phone prize uses the gold text.
std::string RewardText(GameRewardType type, float amount) {
    switch (type) {
        case GameRewardType::rewardMain:
            return RewardMoneyFormat::CurrencySymbolText() + RewardMoneyFormat::MainCardMoneyText(amount);
        case GameRewardType::rewardAmazon:
            return RewardMoneyFormat::AmazonMoneyText(static_cast<int64_t>(std::floor(amount)));
        case GameRewardType::rewardGold:
        case GameRewardType::iphone: break;
    }
    return RewardMoneyFormat::GoldText(static_cast<int64_t>(std::floor(amount)));
}

bool FreeRewardLeft() {
    return HasFreeReward && HasFreeReward();
}

void NoThanks(int32_t source) {
    if (OnNoThanks) OnNoThanks(source);
}

void PanelEffect() {
    if (PlayPanelEffect) PlayPanelEffect();
}

void CashEffect() {
    if (PlayCashEffect) PlayCashEffect();
}

std::optional<MainCardProgress> MainCard() {
    return CurrentMainCardProgress ? CurrentMainCardProgress() : std::nullopt;
}

std::optional<ChristmasTaskDate> ChristmasTask() {
    return PickChristmasTask ? PickChristmasTask() : std::nullopt;
}

std::string ItemNameOf(int32_t itemType) {
    return ItemName ? ItemName(itemType) : std::string{};
}

void FlyPiece(const ChristmasTaskDate& task, engine::Vec2 rootPoint) {
    if (FlyPieceToTopBar) FlyPieceToTopBar(task, rootPoint);
}

void FlyReward(GameRewardType type, float amount) {
    // All three choices are variables of one type, so the reference binds to the chosen hook
    // without copying it. Gold and the phone prize both take FlyGold.
    const std::function<void(float)>& flight = type == GameRewardType::rewardMain     ? FlyMainCash
                                               : type == GameRewardType::rewardAmazon ? FlyAmazon
                                                                                      : FlyGold;
    if (flight) {
        flight(amount);
        return;
    }
    ZendricCore::LogUtil::LogError("[RewardPopupServices] no balance flight: a reward of type " +
                                   std::to_string(static_cast<int>(type)) + " was not paid");
}

float PaidAmount(GameRewardType type, float amount) {
    // Main cash passes unchanged, while 12.9 of another type becomes 12.
    return type == GameRewardType::rewardMain ? amount : std::trunc(amount);
}

void RewardedVideo(VideoRewardType kind, bool firstVideo) {
    if (LogRewardedVideo) LogRewardedVideo(kind, firstVideo);
}

float BalanceOf(GameRewardType type) {
    // With no balance hook a popup flight starts its counter at 0, so 5 gold runs from 0 to 5.
    return Balance ? Balance(type) : 0.0f;
}

// Popup flights reach this from their end action, after the amount has been cut, so it is passed
// on as it comes.
void CreditReward(GameRewardType type, float amount) {
    if (Credit) {
        Credit(type, amount);
        return;
    }
    ZendricCore::LogUtil::LogError("[RewardPopupServices] no balance service: a reward of type " +
                       std::to_string(static_cast<int>(type)) + " was not credited");
}

}  // namespace ProjectApp::RewardPopupServices
