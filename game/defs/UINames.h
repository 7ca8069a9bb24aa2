#pragma once
// The game's screen types by registration name. Every screen class is
// registered under its class name, so each member holds its own name
// ("TipsUI" in UINames::TipsUI).
//
// QX_UI_NAMES is the one list of the game's screen classes, in registration
// order, one NAME(Class, "Class") line per screen: this table and the start-up
// registration are both expanded from it, so a name and its registration
// cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_UI_NAMES(NAME) \
    NAME(CharacterBalanceUI, "CharacterBalanceUI") \
    NAME(CharacterDescUI, "CharacterDescUI") \
    NAME(CharacterGameIDUI, "CharacterGameIDUI") \
    NAME(CharacterInfoUI, "CharacterInfoUI") \
    NAME(CharacterRewardUI, "CharacterRewardUI") \
    NAME(CharactorRedeemUI, "CharactorRedeemUI") \
    NAME(ChristmasRewardUI, "ChristmasRewardUI") \
    NAME(ItemInfoUI, "ItemInfoUI") \
    NAME(ChristmasActivityUI, "ChristmasActivityUI") \
    NAME(CommonMaskUI, "CommonMaskUI") \
    NAME(CommonWindowUI, "CommonWindowUI") \
    NAME(CommonCongratulationUI, "CommonCongratulationUI") \
    NAME(ConsumeCoinUI, "ConsumeCoinUI") \
    NAME(EncourageUI, "EncourageUI") \
    NAME(FlightItemUI, "FlightItemUI") \
    NAME(GameSettingUI, "GameSettingUI") \
    NAME(GuideUI, "GuideUI") \
    NAME(InterstitialUI, "InterstitialUI") \
    NAME(MainCardnputEmailUI, "MainCardnputEmailUI") \
    NAME(MainCardPrivacyUI, "MainCardPrivacyUI") \
    NAME(MainCardRedeemUI, "MainCardRedeemUI") \
    NAME(KvToolsUI, "KvToolsUI") \
    NAME(PassLevelRewardUI, "PassLevelRewardUI") \
    NAME(CongratulationRewardUI, "CongratulationRewardUI") \
    NAME(PaypalBalanceUI, "PaypalBalanceUI") \
    NAME(PaypalCongratulationsUI, "PaypalCongratulationsUI") \
    NAME(PaypalDescUI, "PaypalDescUI") \
    NAME(PaypalInfoUI, "PaypalInfoUI") \
    NAME(PaypalInputGameIDUI, "PaypalInputGameIDUI") \
    NAME(PaypalRedeemUI, "PaypalRedeemUI") \
    NAME(PropWindowUI, "PropWindowUI") \
    NAME(RateUI, "RateUI") \
    NAME(RevivalUI, "RevivalUI") \
    NAME(RewardTrasitionByIPoneUI, "RewardTrasitionByIPoneUI") \
    NAME(RewardTrasitionCloneUI, "RewardTrasitionCloneUI") \
    NAME(RewardTrasitionUI, "RewardTrasitionUI") \
    NAME(SignInUI, "SignInUI") \
    NAME(TipsUI, "TipsUI") \
    NAME(TitleBarUI, "TitleBarUI") \
    NAME(TopBarUI, "TopBarUI") \
    NAME(TutorialUI, "TutorialUI") \
    NAME(ActivityUI, "ActivityUI") \
    NAME(GetVerifyCodeUI, "GetVerifyCodeUI") \
    NAME(CountryListDialogUI, "CountryListDialogUI") \
    NAME(VerifyCodeUI, "VerifyCodeUI") \
    NAME(BroadcastUI, "BroadcastUI") \
    NAME(GameLoadingUI, "GameLoadingUI") \
    NAME(LoginUI, "LoginUI") \
    NAME(ReconnectUI, "ReconnectUI") \
    NAME(UpdataUI, "UpdataUI") \
    NAME(WaterMaskUI, "WaterMaskUI") \
    NAME(GPCardCongratulationUI, "GPCardCongratulationUI") \
    NAME(GPCardExchangeUI, "GPCardExchangeUI") \
    NAME(LoadingUI, "LoadingUI") \
    NAME(NetworkErrorUI, "NetworkErrorUI") \
    NAME(PayPalTrialUI, "PayPalTrialUI") \
    NAME(PayPalTrialFriendsUI, "PayPalTrialFriendsUI") \
    NAME(PPRedeemUI, "PPRedeemUI") \
    NAME(LotteryRankUI, "LotteryRankUI") \
    NAME(RaffleRewardPopUI, "RaffleRewardPopUI") \
    NAME(RaffleRulesUI, "RaffleRulesUI") \
    NAME(TicketBannerUI, "TicketBannerUI") \
    NAME(RaffleUI, "RaffleUI") \
    NAME(TaskAchievenmentUI, "TaskAchievenmentUI") \
    NAME(WakeUpRuleUI, "WakeUpRuleUI") \
    NAME(WakeUpUI, "WakeUpUI")
// clang-format on

struct UINames {
    QX_NAME_TABLE(QX_UI_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_UI_NAMES)
    static_assert(NamesAreUnique(names), "a screen type is registered once");
};

}  // namespace ProjectApp
