/*
 * Maps a reward kind to its icon, its amount text and its video report kind through plain switches
 * that keep no state. An unknown kind gets an empty icon, which SignInUICtrl also reads as the
 * sign that there is no video reward to report.
 */
#include "game/features/engagement/signin/SignInRewards.h"

#include "game/features/cashout/KVCtrl.h"
#include "game/features/engagement/signin/SignInModel.h"
#include "game/ui/rewards/RewardMoneyFormat.h"

namespace ProjectApp::SignInRewards {

std::string IconOf(int32_t type) {
    switch (type) {
        case SignInModel::kGold: return GoldIcon;
        case SignInModel::kGiftCards: return GiftCardsIcon;
        case SignInModel::kMainCash: return MainCashIcon;
        default: return {};
    }
}

std::string AmountText(int32_t type, int32_t amount) {
    const float value = static_cast<float>(amount);
    switch (type) {
        case SignInModel::kGold: return KVCtrl::FormatLong(value) + " gold";
        case SignInModel::kGiftCards: return KVCtrl::FormatLong(value) + " gift cards";
        case SignInModel::kMainCash:
            // Main cash alone puts its currency before the number; the other known kinds put a
            // word after it.
            return RewardMoneyFormat::CurrencySymbolText() + KVCtrl::FormatMainCardMoney(value);
        default: return KVCtrl::FormatLong(value);
    }
}

VideoRewardType VideoKindOf(int32_t type) {
    switch (type) {
        case SignInModel::kGiftCards: return VideoRewardType::rewardAmazon;
        case SignInModel::kMainCash: return VideoRewardType::rewardMain;
        // Gold shares this branch with unknown kinds, so a caller has to sort those out
        // beforehand.
        default: return VideoRewardType::rewardGold;
    }
}

}  // namespace ProjectApp::SignInRewards
