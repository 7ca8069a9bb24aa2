/*
 * Answers the bars' questions by calling an installed function object, or a local fallback when
 * that one is empty, so callers need no check of their own.
 */
#include "game/ui/bars/HudServices.h"

#include <random>
#include <utility>

#include "framework/core/LogUtil.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp::HudServices {

namespace {
constexpr int32_t kGoldType = 1;
}  // namespace

void Reset() {
    MainReward = nullptr;
    FirstCardValue = nullptr;
    RollRewardType = nullptr;
    ShowComboReward = nullptr;
    Random01 = nullptr;
}

double MainRewardBalance() {
    if (MainReward) return MainReward();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    return local ? local->CurMainReward() : 0.0;
}

std::optional<double> FirstCard() {
    return FirstCardValue ? FirstCardValue() : std::nullopt;
}

int32_t RollType() {
    return RollRewardType ? RollRewardType() : kGoldType;
}

// Without a flow, onClosed(false) runs before this returns, so callers must have their state ready
// before the call.
void ShowReward(int32_t type, std::function<void(bool)> onClosed) {
    if (ShowComboReward) {
        ShowComboReward(type, std::move(onClosed));
        return;
    }
    ZendricCore::LogUtil::LogError("[HudServices]no reward flow to show the combo reward");
    if (onClosed) onClosed(false);
}

float Uniform01() {
    if (Random01) return Random01();
    // Static, so the generator is seeded once and later calls continue its sequence.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine);
}

}  // namespace ProjectApp::HudServices
