/*
 * Turns a request's kind into its landing point, counter icon, counter text and picture. The first
 * three are read from the target registry at each call and not stored in the request, so one that
 * waited in a list uses what is recorded when its flight starts.
 */
#include "game/ui/rewards/RewardFlyItem.h"

#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/net/KVUrlConst.h"

namespace ProjectApp {

namespace {
constexpr const char* GpCardIconUrl = KVUrlConst::GpCardSmallIconUrl;
constexpr const char* CardViceIconUrl = KVUrlConst::AmazonIcon;
constexpr const char* CoinIconUrl = KVUrlConst::CoinSmallIconUrl;
}  // namespace

engine::Vec2 RewardFlyItem::GetTargetPosition() const {
    const RewardFlyTargets& targets = RewardFlyTargets::Current();
    switch (kind) {
        case RewardFlyKind::GpCard:
            return targets.gpCardFlyPos;
        case RewardFlyKind::Credits:
            return targets.creditsFlyPos;
        case RewardFlyKind::CardVice:
            return targets.cardViceFlyPos;
        case RewardFlyKind::IPhoneByTopbar:
            return targets.topBarPhonePos;
        case RewardFlyKind::IPhoneByChristmas:
            return targets.seasonalPhonePos;
    }
    return {};
}

// The pointer is borrowed from a weak handle, so a caller that keeps the object past the call must
// take its own ref, as LiftTarget does.
engine::GuiObject* RewardFlyItem::GetTargetObject() const {
    const RewardFlyTargets& targets = RewardFlyTargets::Current();
    switch (kind) {
        case RewardFlyKind::GpCard:
            return targets.gpCardIcon.get();
        case RewardFlyKind::Credits:
            return targets.creditsIcon.get();
        case RewardFlyKind::CardVice:
            return targets.cardViceIcon.get();
        // The registry records no icon for the two phone kinds, so their flights lift nothing.
        case RewardFlyKind::IPhoneByTopbar:
        case RewardFlyKind::IPhoneByChristmas:
            break;
    }
    return nullptr;
}

std::string RewardFlyItem::GetIconUrl() const {
    if (!iconUrl.empty()) return iconUrl;
    switch (kind) {
        case RewardFlyKind::GpCard:
            return GpCardIconUrl;
        case RewardFlyKind::CardVice:
            return CardViceIconUrl;
        // Both phone kinds land here together with Credits, so a phone flight shows the coin
        // picture unless the requester sets iconUrl.
        default:
            return CoinIconUrl;
    }
}

engine::GuiTextField* RewardFlyItem::GetCounterText() const {
    const RewardFlyTargets& targets = RewardFlyTargets::Current();
    switch (kind) {
        case RewardFlyKind::GpCard:
            return targets.gpCardText.get();
        case RewardFlyKind::Credits:
            return targets.creditsText.get();
        case RewardFlyKind::CardVice:
            return targets.cardViceText.get();
        case RewardFlyKind::IPhoneByChristmas:
            return targets.seasonalPhoneText.get();
        // The top bar's item button has a landing point but no value text in the registry, so
        // there is no counter to run up.
        case RewardFlyKind::IPhoneByTopbar:
            break;
    }
    return nullptr;
}

}  // namespace ProjectApp
