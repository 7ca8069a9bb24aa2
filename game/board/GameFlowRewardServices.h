#pragma once
// Installs the game flow's reward side into the services the bars and popups
// call, which cannot include the board glue themselves:
// - HudServices::ShowComboReward, the top bar's combo reward: the phone
//   prize popup for type 3, else the game reward popup of the type, offering
//   a video, with an amount drawn for it;
// - RewardPopupServices::FlyPieceToTopBar: a seasonal piece flying from a
//   UI-root point to the top bar, owed (OwedSeasonalPieces) from the grant
//   until it lands, so a quit during the flight does not lose it;
// - RewardPopupServices::PlayCashEffect: the cash particle effect of the game
//   canvas, when the canvas exists;
// - RewardPopupServices::FlyMainCash, FlyGold and FlyAmazon: the game flow's
//   balance flights (GameFlowHelper::FlyMainCashReward without a mask,
//   FlyGoldReward, FlyAmazonReward), each with its floating plus-amount.
// Clear takes them out again. Main thread only.

namespace ProjectApp::GameFlowRewardServices {

void Install();
void Clear();

}  // namespace ProjectApp::GameFlowRewardServices
