/*
 * Fills hooks in HudServices and RewardPopupServices with small functions that forward to
 * GameFlowHelper and the canvas. Install and Clear are a pair over the same six hooks, so a hook
 * added to one needs its line in the other.
 */
#include "game/board/GameFlowRewardServices.h"

#include <functional>
#include <utility>

#include "game/board/GameFlowHelper.h"
#include "game/board/KvCanvas.h"
#include "game/data/player/OwedSeasonalPieces.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp::GameFlowRewardServices {

namespace {

// The phone prize has its own popup, so it leaves before the general one is built. Either way
// onClosed is moved into the popup that opens, and this function must not use it afterwards.
void ShowComboReward(int32_t type, std::function<void(bool)> onClosed) {
    const GameRewardType rewardType = GameRewardTypeOf(type);
    if (rewardType == GameRewardType::iphone) {
        GameFlowHelper::Instance().OpenIPhonePassReward(std::move(onClosed));
        return;
    }
    GameFlowHelper::CreateRewardCollect("")
        .Setup(rewardType, std::move(onClosed), RewardCollect::VideoOffer::Offered)
        .Show(0);
}

}  // namespace

void Install() {
    HudServices::ShowComboReward = ShowComboReward;
    // Record runs while the arguments are built, so the piece is already owed when its flight
    // starts; the flight carries the record's number and settles it on payment.
    RewardPopupServices::FlyPieceToTopBar = [](const ChristmasTaskDate& task, engine::Vec2 rootPoint) {
        GameFlowHelper::Instance().FlyItemRewardToTopBar(task, rootPoint.x, rootPoint.y,
                                                         OwedSeasonalPieces::Record(task.typeByVo));
    };
    RewardPopupServices::PlayCashEffect = [] {
        // The canvas is looked up on each call, so Install does not need it to exist, and without
        // it the effect is skipped.
        if (KvCanvas* canvas = KvCanvas::Instance()) canvas->PlayPPKEffect(0);
    };
    RewardPopupServices::FlyMainCash = [](float amount) { GameFlowHelper::Instance().FlyMainCashReward(amount, false); };
    RewardPopupServices::FlyGold = [](float amount) { GameFlowHelper::Instance().FlyGoldReward(amount); };
    RewardPopupServices::FlyAmazon = [](float amount) { GameFlowHelper::Instance().FlyAmazonReward(amount); };
}

// Leaves the hooks empty, so nothing reaches the game flow through them until Install runs again.
void Clear() {
    HudServices::ShowComboReward = nullptr;
    RewardPopupServices::FlyPieceToTopBar = nullptr;
    RewardPopupServices::PlayCashEffect = nullptr;
    RewardPopupServices::FlyMainCash = nullptr;
    RewardPopupServices::FlyGold = nullptr;
    RewardPopupServices::FlyAmazon = nullptr;
}

}  // namespace ProjectApp::GameFlowRewardServices
