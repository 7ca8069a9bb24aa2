/*
 * Turns a macro list of class names into compile-time string members of a struct, so that code can
 * name a screen controller through a checked identifier instead of a loose string. The list macro
 * takes another macro as its parameter and calls it once per entry with the class token and its
 * text, so whoever expands the list decides what an entry becomes. Nothing runs here and no state
 * is kept; a repeated entry stops the build. The list of screens in UINames is separate and not a
 * mirror of this one: DailyTaskUICtrl, for instance, has no DailyTaskUI there.
 */
#pragma once
// The game's screen controllers by registration name. Every screen controller
// is registered under its class name, so each member holds its own name
// ("TipsUICtrl" in UICtrlNames::TipsUICtrl).
//
// QX_UI_CTRL_NAMES is the one list of the game's screen controllers, in
// registration order, one NAME(Class, "Class") line per controller: this table
// and the start-up registration are both expanded from it, so a name and its
// registration cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_UI_CTRL_NAMES(NAME) \
    NAME(CharacterBalanceUICtrl, "CharacterBalanceUICtrl") \
    NAME(CharacterDescUICtrl, "CharacterDescUICtrl") \
    NAME(CharacterGameIDUICtrl, "CharacterGameIDUICtrl") \
    NAME(CharacterInfoUICtrl, "CharacterInfoUICtrl") \
    NAME(CharacterRewardUICtrl, "CharacterRewardUICtrl") \
    NAME(CharactorRedeemUICtrl, "CharactorRedeemUICtrl") \
    NAME(ChristmasRewardUICtrl, "ChristmasRewardUICtrl") \
    NAME(ItemInfoUICtrl, "ItemInfoUICtrl") \
    NAME(ChristmasActivityUICtrl, "ChristmasActivityUICtrl") \
    NAME(CommonMaskUICtrl, "CommonMaskUICtrl") \
    NAME(CommonWindowUICtrl, "CommonWindowUICtrl") \
    NAME(CommonCongratulationUICtrl, "CommonCongratulationUICtrl") \
    NAME(ConsumeCoinUICtrl, "ConsumeCoinUICtrl") \
    NAME(DailyTaskUICtrl, "DailyTaskUICtrl") \
    NAME(EncourageUICtrl, "EncourageUICtrl") \
    NAME(FlightItemUICtrl, "FlightItemUICtrl") \
    NAME(GameSettingUICtrl, "GameSettingUICtrl") \
    NAME(GuideUICtrl, "GuideUICtrl") \
    NAME(InterstitialUICtrl, "InterstitialUICtrl") \
    NAME(MainCardnputEmailUICtrl, "MainCardnputEmailUICtrl") \
    NAME(MainCardPrivacyUICtrl, "MainCardPrivacyUICtrl") \
    NAME(MainCardRedeemUICtrl, "MainCardRedeemUICtrl") \
    NAME(KvToolsUICtrl, "KvToolsUICtrl") \
    NAME(PassLevelRewardUICtrl, "PassLevelRewardUICtrl") \
    NAME(CongratulationRewardUICtrl, "CongratulationRewardUICtrl") \
    NAME(PaypalBalanceUICtrl, "PaypalBalanceUICtrl") \
    NAME(PaypalCongratulationsUICtrl, "PaypalCongratulationsUICtrl") \
    NAME(PaypalDescUICtrl, "PaypalDescUICtrl") \
    NAME(PaypalInfoUICtrl, "PaypalInfoUICtrl") \
    NAME(PaypalInputGameIDUICtrl, "PaypalInputGameIDUICtrl") \
    NAME(PaypalRedeemUICtrl, "PaypalRedeemUICtrl") \
    NAME(PropWindowUICtrl, "PropWindowUICtrl") \
    NAME(RateUICtrl, "RateUICtrl") \
    NAME(RevivalUICtrl, "RevivalUICtrl") \
    NAME(RewardTrasitionByIPoneUICtrl, "RewardTrasitionByIPoneUICtrl") \
    NAME(RewardTrasitionCloneUICtrl, "RewardTrasitionCloneUICtrl") \
    NAME(RewardTrasitionUICtrl, "RewardTrasitionUICtrl") \
    NAME(SignInUICtrl, "SignInUICtrl") \
    NAME(TipsUICtrl, "TipsUICtrl") \
    NAME(TitleBarUICtrl, "TitleBarUICtrl") \
    NAME(TopBarUICtrl, "TopBarUICtrl") \
    NAME(TutorialUICtrl, "TutorialUICtrl") \
    NAME(ActivityUICtrl, "ActivityUICtrl") \
    NAME(GetVerifyCodeUICtrl, "GetVerifyCodeUICtrl") \
    NAME(CountryListDialogUICtrl, "CountryListDialogUICtrl") \
    NAME(VerifyCodeUICtrl, "VerifyCodeUICtrl") \
    NAME(BroadcastUICtrl, "BroadcastUICtrl") \
    NAME(GameLoadingUICtrl, "GameLoadingUICtrl") \
    NAME(LoginUICtrl, "LoginUICtrl") \
    NAME(ReconnectUICtrl, "ReconnectUICtrl") \
    NAME(UpdataUICtrl, "UpdataUICtrl") \
    NAME(WaterMaskUICtrl, "WaterMaskUICtrl") \
    NAME(GPCardCongratulationUICtrl, "GPCardCongratulationUICtrl") \
    NAME(GPCardExchangeUICtrl, "GPCardExchangeUICtrl") \
    NAME(LoadingUICtrl, "LoadingUICtrl") \
    NAME(NetworkErrorUICtrl, "NetworkErrorUICtrl") \
    NAME(PayPalTrialUICtrl, "PayPalTrialUICtrl") \
    NAME(PayPalTrialFriendsUICtrl, "PayPalTrialFriendsUICtrl") \
    NAME(PPRedeemUICtrl, "PPRedeemUICtrl") \
    NAME(LotteryRankUICtrl, "LotteryRankUICtrl") \
    NAME(RaffleRewardPopUICtrl, "RaffleRewardPopUICtrl") \
    NAME(RaffleRulesUICtrl, "RaffleRulesUICtrl") \
    NAME(TicketBannerUICtrl, "TicketBannerUICtrl") \
    NAME(RaffleUICtrl, "RaffleUICtrl") \
    NAME(TaskAchievenmentUICtrl, "TaskAchievenmentUICtrl") \
    NAME(WakeUpRuleUICtrl, "WakeUpRuleUICtrl") \
    NAME(WakeUpUICtrl, "WakeUpUICtrl")
// clang-format on

struct UICtrlNames {
    // Both table macros are handed QX_UI_CTRL_NAMES without arguments, so each can run through the
    // list with a NAME of its own. The names read by the assertion below come from these
    // expansions, so they have to stay above it. When the list is edited, every entry but the last
    // needs its trailing backslash: to append after WakeUpUICtrl, give that line one first. A note
    // inside the list must be a block comment, since a line comment would swallow the entries
    // joined on after it. Spellings such as CharactorRedeemUICtrl are part of the name, so change
    // token and text together.
    QX_NAME_TABLE(QX_UI_CTRL_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_UI_CTRL_NAMES)
    static_assert(NamesAreUnique(names), "a screen controller is registered once");
};

}  // namespace ProjectApp
