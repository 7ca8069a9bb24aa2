#pragma once
// What the title bar and the top bar need from the modules above them: the
// cash-out rules (main cash balance, the first PayPal card, the next reward
// type) and the reward flow of the board glue that shows a combo reward.
// Their owners install them when they start and clear them when they stop
// (Reset clears all, for tests and shutdown).
//
// Without a service the calls answer neutrally: the main cash balance stored
// in the local data, no card (so no cash guide), gold as the next type, and a
// combo reward that cannot be shown is logged and ends at once, so the board's
// sequence still goes on. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

namespace ProjectApp::HudServices {

// The main cash balance.
inline std::function<double()> MainReward;
// The reward of the first PayPal card row; none without a row.
inline std::function<std::optional<double>()> FirstCardValue;
// The next cash-style combo reward type: 0 main cash, 1 gold, 2 gift card.
inline std::function<int32_t()> RollRewardType;
// Shows the combo reward of the type (3: a seasonal item) and calls
// `onClosed` once when its popup ends.
inline std::function<void(int32_t type, std::function<void(bool)> onClosed)> ShowComboReward;
// A uniform number in [0, 1].
inline std::function<float()> Random01;

void Reset();

double MainRewardBalance();
std::optional<double> FirstCard();
int32_t RollType();
void ShowReward(int32_t type, std::function<void(bool)> onClosed);
float Uniform01();

}  // namespace ProjectApp::HudServices
