#pragma once
// What the reward popups need from modules built above the screens: the
// cash-out rules (reward-level rows, reward draws, amount texts, the free
// reward and no-thanks bookkeeping, the main-card progress), the board's
// effects, balance flights and seasonal pieces, and the rewarded-video
// analytics. Their owners install them when they start and clear them when
// they stop (Reset clears all, for tests and shutdown).
//
// Every call below answers a neutral value when its service is missing: no
// reward-level row, draws of 0, a plain number as the amount text, no free
// reward, no decline due, no main card, no seasonal task, amounts and
// balances of 0, and effects and analytics that do nothing. A missing service
// never grants anything; a credit or a balance flight without its service is
// logged as an error, since the reward is then lost.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/net/VideoRewardType.h"

namespace ProjectApp::RewardPopupServices {

// The player's progress towards the current main card, as the card progress
// bar shows it.
struct MainCardProgress {
    double balance = 0;           // the main cash balance
    double target = 0;            // the card's reward
    std::string balanceText;      // the balance in the redeem money form
    std::string targetText;       // the card's reward in the same form
    std::string currencySymbol;   // the money sign written before the card's reward
};

// The card kinds (`cardType`) of the reward-level row for the player's main
// cash; none when no row matches.
inline std::function<std::optional<std::vector<int32_t>>()> MainRewardLevelCardTypes;
// A draw of the reward table of the type (main cash, gold or gift card).
inline std::function<float(GameRewardType type)> RollReward;
// A draw of the final reward's type.
inline std::function<GameRewardType()> RollRewardType;
// Whether a reward may still be claimed without a video.
inline std::function<bool()> HasFreeReward;
// The no-thanks bookkeeping of a declined reward (it may arm an interstitial).
inline std::function<void(int32_t source)> OnNoThanks;
// Whether the declined-reward counter says the decline is paid all the same.
inline std::function<bool()> IsNoThanksDue;
// One collection amount for a seasonal task.
inline std::function<float(const ChristmasTaskDate& task)> RollItemAmount;
// The full-screen celebration effect of a popup.
inline std::function<void()> PlayPanelEffect;
// The cash-reward particle effect of the game canvas.
inline std::function<void()> PlayCashEffect;
// The player's progress towards the current main card; none without a card.
inline std::function<std::optional<MainCardProgress>()> CurrentMainCardProgress;
// The seasonal task a piece is given for; none when there is none.
inline std::function<std::optional<ChristmasTaskDate>()> PickChristmasTask;
// The display name of a seasonal item type.
inline std::function<std::string(int32_t itemType)> ItemName;
// The board glue's balance flights: each shows the reward's floating
// plus-amount, flies it from the top bar's fly point with a flight builder of
// its own (so a mask an earlier flight left on does not dim it; main cash
// flies without one) and credits it when it lands.
inline std::function<void(float amount)> FlyMainCash;
inline std::function<void(float amount)> FlyGold;
inline std::function<void(float amount)> FlyAmazon;
// Shows the seasonal prize and flies its piece from a UI-root point to the top bar.
inline std::function<void(const ChristmasTaskDate& task, engine::Vec2 rootPoint)> FlyPieceToTopBar;
// The rewarded-video analytics event.
inline std::function<void(VideoRewardType kind, bool firstVideo)> LogRewardedVideo;
// The balance a reward of the type adds to (main cash, gold or gift cards).
inline std::function<float(GameRewardType type)> Balance;
// Adds a reward to its balance; a flight calls it once, when it lands.
inline std::function<void(GameRewardType type, float amount)> Credit;

void Reset();

// The calls through the services, with the neutral answers above.
std::optional<std::vector<int32_t>> CardTypesOfRewardLevel();
float Roll(GameRewardType type);
GameRewardType RollFinalType();
// The amount text of the type in the balance forms of RewardMoneyFormat: the
// money sign and the main-card money text for main cash, the gift-card text,
// or the gold text (for any other type).
std::string RewardText(GameRewardType type, float amount);
bool FreeRewardLeft();
void NoThanks(int32_t source);
bool NoThanksDue();
// 0 without the service.
float ItemAmount(const ChristmasTaskDate& task);
void PanelEffect();
void CashEffect();
std::optional<MainCardProgress> MainCard();
std::optional<ChristmasTaskDate> ChristmasTask();
std::string ItemNameOf(int32_t itemType);
void FlyPiece(const ChristmasTaskDate& task, engine::Vec2 rootPoint);
// The balance flight of the type: main cash and gift cards their own, any
// other type the gold flight. Without the service: logged as an error.
void FlyReward(GameRewardType type, float amount);
// The amount a flight of the type pays for `amount`: gold and gift cards
// count whole units, so their fraction is cut off; main cash pays it all.
float PaidAmount(GameRewardType type, float amount);
void RewardedVideo(VideoRewardType kind, bool firstVideo);
float BalanceOf(GameRewardType type);
// Without the credit service the reward cannot be kept: logged as an error.
void CreditReward(GameRewardType type, float amount);

}  // namespace ProjectApp::RewardPopupServices
