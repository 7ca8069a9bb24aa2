/*
 * Keeps the registry in a function-local static built on first use; resetting assigns over it, so
 * references from Current() stay valid.
 */
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

namespace {
RewardFlyTargets& Registry() {
    static RewardFlyTargets registry;
    return registry;
}
}  // namespace

RewardFlyTargets& RewardFlyTargets::Current() {
    return Registry();
}

void RewardFlyTargets::Reset() {
    Registry() = RewardFlyTargets{};
}

}  // namespace ProjectApp
