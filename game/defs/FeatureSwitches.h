#pragma once
// The on/off switches of the game's features, fixed at build time. A
// controller gated by a switch passes it to BaseCtrl::SetEnabledFlag in its
// constructor: while it is off the controller's Init and Dispose do nothing
// (no references, no listeners, no OnInit or OnDispose), so its screen never
// opens. Some models and requests also read a switch, as their own headers say.

namespace ProjectApp::FeatureSwitches {

// ActivityUICtrl; ActivityModel builds its entry list only when on.
inline constexpr bool IsOpenActivity = true;
// BroadcastUICtrl.
inline constexpr bool IsOpenBroadcast = false;
// The "CheckIn" entry of the activity list.
inline constexpr bool IsOpenCheckInActivity = false;
// The "Invite" entry of the activity list.
inline constexpr bool IsOpenInviteActivity = false;
// LoadingUICtrl.
inline constexpr bool IsOpenLoading = true;
// RaffleCtrl, RaffleUICtrl, TicketBannerUICtrl, LotteryRankUICtrl,
// RaffleRewardPopUICtrl, RaffleRulesUICtrl.
inline constexpr bool IsOpenRaffle = true;
// GameLoadingUICtrl.
inline constexpr bool IsOpenGameLoading = true;
// LoginUICtrl.
inline constexpr bool IsOpenLogin = true;
// ReconnectUICtrl.
inline constexpr bool IsOpenReconnect = true;
// UpdataUICtrl.
inline constexpr bool IsOpenUpdate = true;
// WaterMaskUICtrl.
inline constexpr bool IsOpenWaterMask = true;
// TaskAchievementCtrl, TaskAchievenmentUICtrl; TaskAchievementConfigModel
// reads its tables only when on.
inline constexpr bool IsOpenTaskAchievement = true;
// WakeUpUICtrl, WakeUpRuleUICtrl.
inline constexpr bool IsOpenWakeUp = true;
// PayPalTrialUICtrl, PayPalTrialFriendsUICtrl.
inline constexpr bool IsOpenPayPalTrial = false;
// GPCardExchangeUICtrl, GPCardCongratulationUICtrl; GPCardExchangeModel
// grants no further gift card while off.
inline constexpr bool IsOpenGPCardExchange = false;
// PPRedeemUICtrl; the login request carries the special-coin fields only when on.
inline constexpr bool IsOpenSpecCoinRedeem = false;

}  // namespace ProjectApp::FeatureSwitches
