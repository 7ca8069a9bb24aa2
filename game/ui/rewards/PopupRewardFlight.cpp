/*
 * Turns a reward type and amount into a fly request and posts it to the reward transition
 * controller. The kind picks the counter, and the cut amount feeds both the counter's end value
 * and the credit action.
 */
#include "game/ui/rewards/PopupRewardFlight.h"

#include <cmath>
#include <memory>

#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardFlyItem.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardPopupServices.h"

namespace ProjectApp::PopupRewardFlight {

RewardFlyKind KindOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::rewardMain: return RewardFlyKind::GpCard;
        case GameRewardType::rewardAmazon: return RewardFlyKind::CardVice;
        case GameRewardType::iphone: return RewardFlyKind::IPhoneByTopbar;
        case GameRewardType::rewardGold: break;
    }
    return RewardFlyKind::Credits;
}

float CreditedAmount(GameRewardType type, float amount) {
    if (type == GameRewardType::rewardMain) return amount;
    return std::floor(amount);
}

void Fly(GameRewardType type, float amount) {
    if (type == GameRewardType::iphone) return;
    // The cut comes before the sum: 7.9 gold on a balance of 100 flies from 100 to 107 and credits
    // 7.
    const float credited = CreditedAmount(type, amount);
    const float balance = RewardPopupServices::BalanceOf(type);
    // The action captures the amount and not the end value, so a balance that changes during the
    // flight is not overwritten by the figure read here.
    auto item = std::make_shared<RewardFlyItem>(
        balance, balance + credited, [type, credited] { RewardPopupServices::CreditReward(type, credited); });
    item->kind = KindOf(type);
    item->hasStartPos = true;
    item->startPos = RewardFlyTargets::Current().topBarFlyPoint;
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRewardTransition,
                                                       RewardFlyRequest(std::move(item)));
}

}  // namespace ProjectApp::PopupRewardFlight
