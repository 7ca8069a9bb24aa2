/*
 * Builds a constant table that ties each screen controller's name to the message ids it hears, and
 * checks it while compiling. ScreenIdList stores a few ids in place, ScreenMsgs joins two such
 * lists with a close id, and screens holds one ScreenMsgs for each controller. The static_assert
 * after the table compares the entries with one another; because it rules out shared names and
 * ids, Find and HeardBy can stop at their first match and give a pointer into the table. The data
 * never changes, so the lookups need no setup call.
 */
#pragma once
// Which UICtrlMsg ids each screen controller hears, by the controller's
// registered name: the ids that open its screen (OpenUI with the payload),
// the id that closes it (CloseUI) and the further ids it reacts to. A
// controller's own open id, the one it posts to reopen its screen, is the
// first of its open ids. Every id is named through UICtrlMsg, so this table
// cannot name a number that table does not hold. No id is heard by two
// controllers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

// A short list of ids, at most three.
class ScreenIdList {
public:
    // Sizes the storage of every list; the three open ids of UpdataUICtrl and the three further
    // ids of MainCardRedeemUICtrl fill it. Raise it before giving a controller a fourth id of one
    // kind.
    static constexpr std::size_t capacity = 3;

    constexpr ScreenIdList() = default;
    // More ids than the capacity make the table fail to compile.
    constexpr ScreenIdList(std::initializer_list<uint32_t> ids) {
        // Ids are stored in the order written. Three ids land in slots 0, 1 and 2 and leave size_
        // at 3; a fourth would call at(3), which throws, and a throw cannot be part of a constant
        // expression.
        for (uint32_t id : ids) ids_.at(size_++) = id;
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const uint32_t* begin() const { return ids_.data(); }
    // Ends at size_, not at the capacity, so loops skip the unused slots.
    constexpr const uint32_t* end() const { return ids_.data() + size_; }
    // The bound is the capacity, not size(): in a list of one id, index 1 gives 0 and index 3
    // throws. Check size() first where the index may lie past the last id.
    constexpr uint32_t operator[](std::size_t i) const { return ids_.at(i); }
    constexpr bool Contains(uint32_t id) const {
        // Visits stored ids only, so Contains(0) is false for a list holding one nonzero id,
        // though its unused slots are 0.
        for (uint32_t own : *this) {
            if (own == id) return true;
        }
        return false;
    }

private:
    // The braces zero the slots that no id fills, so reading one through operator[] gives 0 rather
    // than an unset value.
    std::array<uint32_t, capacity> ids_{};
    std::size_t size_ = 0;
};

// The ids of one screen controller.
struct ScreenMsgs {
    // Matched by exact text, so it has to be spelled as the controller is registered,
    // "UpdataUICtrl" included. A table entry must set it: the comparisons turn it into a
    // string_view, which may not be built from null.
    const char* ctrlName = nullptr;
    ScreenIdList openIds;
    uint32_t closeId = 0;
    ScreenIdList furtherIds;

    // Needs at least one open id, which the check below ensures for the entries of screens.
    // UpdataUICtrl lists OpenUpdate, OpenUpdatePrompt and OpenForcedUpdate, so it gives
    // OpenUpdate; putting another first would change the result.
    constexpr uint32_t OpenId() const { return openIds[0]; }
    constexpr bool Hears(uint32_t id) const {
        // ReconnectUICtrl, for example, hears five ids: CloseReconnect by the first test,
        // ShowReconnect and OpenReconnect by the second, EnableReconnect and DisableReconnect by
        // the third.
        return id == closeId || openIds.Contains(id) || furtherIds.Contains(id);
    }
};

namespace ScreenMsgIds {

using Msg = UICtrlMsg;

// clang-format off
inline constexpr std::array screens{
    ScreenMsgs{"TopBarUICtrl", {Msg::OpenTopBar}, Msg::CloseTopBar, {Msg::SetTopBarFlag}},
    ScreenMsgs{"GameSettingUICtrl", {Msg::OpenGameSetting}, Msg::CloseGameSetting, {Msg::ShowRestartConfirm}},
    ScreenMsgs{"EncourageUICtrl", {Msg::OpenEncourage}, Msg::CloseEncourage, {}},
    ScreenMsgs{"ConsumeCoinUICtrl", {Msg::OpenConsumeCoin}, Msg::CloseConsumeCoin, {}},
    ScreenMsgs{"CommonWindowUICtrl", {Msg::OpenCommonWindow}, Msg::CloseCommonWindow, {}},
    ScreenMsgs{"SignInUICtrl", {Msg::OpenSignIn}, Msg::CloseSignIn, {}},
    ScreenMsgs{"TitleBarUICtrl", {Msg::OpenTitleBar}, Msg::CloseTitleBar, {}},
    ScreenMsgs{"CommonMaskUICtrl", {Msg::OpenCommonMask}, Msg::CloseCommonMask, {}},
    ScreenMsgs{"FlightItemUICtrl", {Msg::OpenFlightItem}, Msg::CloseFlightItem,
               {Msg::RestartFlightGiftTimer}},
    ScreenMsgs{"ChristmasActivityUICtrl", {Msg::OpenChristmasActivity}, Msg::CloseChristmasActivity,
               {Msg::RefreshChristmasTasks, Msg::ShowChristmasReward}},
    ScreenMsgs{"TipsUICtrl", {Msg::ShowTip}, Msg::CloseTip, {Msg::UpdateTip}},
    ScreenMsgs{"InterstitialUICtrl", {Msg::OpenInterstitial}, Msg::CloseInterstitial, {}},
    ScreenMsgs{"PassLevelRewardUICtrl", {Msg::OpenPassLevelReward}, Msg::ClosePassLevelReward, {}},
    ScreenMsgs{"KvToolsUICtrl", {Msg::OpenKvTools}, Msg::CloseKvTools, {}},
    ScreenMsgs{"GuideUICtrl", {Msg::OpenGuide}, Msg::CloseGuide, {Msg::NextGuideStep}},
    ScreenMsgs{"PaypalRedeemUICtrl", {Msg::OpenPaypalRedeem}, Msg::ClosePaypalRedeem,
               {Msg::RefreshPaypalRedeem}},
    ScreenMsgs{"PaypalInputGameIDUICtrl", {Msg::OpenPaypalInputGameID}, Msg::ClosePaypalInputGameID, {}},
    ScreenMsgs{"PaypalInfoUICtrl", {Msg::OpenPaypalInfo}, Msg::ClosePaypalInfo, {}},
    ScreenMsgs{"PaypalDescUICtrl", {Msg::OpenPaypalDesc}, Msg::ClosePaypalDesc, {}},
    ScreenMsgs{"PaypalBalanceUICtrl", {Msg::OpenPaypalBalance}, Msg::ClosePaypalBalance, {}},
    ScreenMsgs{"PaypalCongratulationsUICtrl",
               {Msg::OpenPaypalCongratulations}, Msg::ClosePaypalCongratulations, {}},
    ScreenMsgs{"CharacterBalanceUICtrl", {Msg::OpenCharacterBalance}, Msg::CloseCharacterBalance, {}},
    ScreenMsgs{"CharacterDescUICtrl", {Msg::OpenCharacterDesc}, Msg::CloseCharacterDesc, {}},
    ScreenMsgs{"CharacterGameIDUICtrl", {Msg::OpenCharacterGameID}, Msg::CloseCharacterGameID, {}},
    ScreenMsgs{"CharacterInfoUICtrl", {Msg::OpenCharacterInfo}, Msg::CloseCharacterInfo, {}},
    ScreenMsgs{"CharacterRewardUICtrl", {Msg::OpenCharacterReward}, Msg::CloseCharacterReward, {}},
    ScreenMsgs{"CharactorRedeemUICtrl", {Msg::OpenCharacterRedeem}, Msg::CloseCharacterRedeem,
               {Msg::RefreshCharacterRedeem}},
    ScreenMsgs{"RateUICtrl", {Msg::OpenRate}, Msg::CloseRate, {}},
    ScreenMsgs{"PropWindowUICtrl", {Msg::OpenPropWindow}, Msg::ClosePropWindow, {}},
    ScreenMsgs{"DailyTaskUICtrl", {Msg::OpenDailyTask}, Msg::CloseDailyTask, {}},
    ScreenMsgs{"TutorialUICtrl", {Msg::OpenTutorial}, Msg::CloseTutorial, {}},
    ScreenMsgs{"RevivalUICtrl", {Msg::OpenRevival}, Msg::CloseRevival, {}},
    ScreenMsgs{"CongratulationRewardUICtrl",
               {Msg::OpenCongratulationReward}, Msg::CloseCongratulationReward, {}},
    ScreenMsgs{"UpdataUICtrl",
               {Msg::OpenUpdate, Msg::OpenUpdatePrompt, Msg::OpenForcedUpdate}, Msg::CloseUpdate, {}},
    ScreenMsgs{"GameLoadingUICtrl", {Msg::ShowGameLoading, Msg::OpenGameLoading}, Msg::CloseGameLoading, {}},
    ScreenMsgs{"ReconnectUICtrl", {Msg::ShowReconnect, Msg::OpenReconnect}, Msg::CloseReconnect,
               {Msg::EnableReconnect, Msg::DisableReconnect}},
    ScreenMsgs{"BroadcastUICtrl", {Msg::OpenBroadcast}, Msg::CloseBroadcast, {}},
    ScreenMsgs{"RaffleUICtrl", {Msg::OpenRaffle}, Msg::CloseRaffle, {}},
    ScreenMsgs{"LotteryRankUICtrl", {Msg::OpenLotteryRank}, Msg::CloseLotteryRank, {}},
    ScreenMsgs{"RaffleRewardPopUICtrl", {Msg::OpenRaffleRewardPop}, Msg::CloseRaffleRewardPop, {}},
    ScreenMsgs{"LoginUICtrl", {Msg::OpenLogin}, Msg::CloseLogin, {}},
    ScreenMsgs{"TaskAchievenmentUICtrl", {Msg::OpenTaskAchievement}, Msg::CloseTaskAchievement, {}},
    ScreenMsgs{"RewardTrasitionUICtrl", {Msg::OpenRewardTransition}, Msg::CloseRewardTransition, {}},
    ScreenMsgs{"WakeUpUICtrl", {Msg::OpenWakeUp}, Msg::CloseWakeUp, {}},
    ScreenMsgs{"WakeUpRuleUICtrl", {Msg::OpenWakeUpRule}, Msg::CloseWakeUpRule, {}},
    ScreenMsgs{"ActivityUICtrl", {Msg::OpenActivity}, Msg::CloseActivity, {}},
    ScreenMsgs{"CommonCongratulationUICtrl",
               {Msg::OpenCommonCongratulation}, Msg::CloseCommonCongratulation, {}},
    ScreenMsgs{"LoadingUICtrl", {Msg::OpenLoading}, Msg::CloseLoading, {}},
    ScreenMsgs{"WaterMaskUICtrl", {Msg::OpenWaterMask}, Msg::CloseWaterMask, {}},
    ScreenMsgs{"TicketBannerUICtrl", {Msg::OpenTicketBanner}, Msg::CloseTicketBanner, {}},
    ScreenMsgs{"RaffleRulesUICtrl", {Msg::OpenRaffleRules}, Msg::CloseRaffleRules, {}},
    ScreenMsgs{"PayPalTrialUICtrl", {Msg::OpenPayPalTrial}, Msg::ClosePayPalTrial, {}},
    ScreenMsgs{"PayPalTrialFriendsUICtrl", {Msg::OpenPayPalTrialFriends}, Msg::ClosePayPalTrialFriends, {}},
    ScreenMsgs{"GPCardCongratulationUICtrl",
               {Msg::OpenGPCardCongratulation}, Msg::CloseGPCardCongratulation, {}},
    ScreenMsgs{"GPCardExchangeUICtrl", {Msg::OpenGPCardExchange}, Msg::CloseGPCardExchange, {}},
    ScreenMsgs{"GetVerifyCodeUICtrl", {Msg::OpenGetVerifyCode}, Msg::CloseGetVerifyCode,
               {Msg::CountrySelected}},
    ScreenMsgs{"CountryListDialogUICtrl", {Msg::OpenCountryListDialog}, Msg::CloseCountryListDialog, {}},
    ScreenMsgs{"VerifyCodeUICtrl", {Msg::OpenVerifyCode}, Msg::CloseVerifyCode, {}},
    ScreenMsgs{"PPRedeemUICtrl", {Msg::OpenPPRedeem}, Msg::ClosePPRedeem, {}},
    ScreenMsgs{"RewardTrasitionCloneUICtrl",
               {Msg::OpenRewardTransitionClone}, Msg::CloseRewardTransitionClone, {}},
    ScreenMsgs{"RewardTrasitionByIPoneUICtrl",
               {Msg::OpenRewardTransitionByIPhone}, Msg::CloseRewardTransitionByIPhone, {}},
    ScreenMsgs{"ItemInfoUICtrl", {Msg::OpenItemInfo}, Msg::CloseItemInfo, {}},
    ScreenMsgs{"ChristmasRewardUICtrl", {Msg::OpenChristmasReward}, Msg::CloseChristmasReward, {}},
    ScreenMsgs{"MainCardRedeemUICtrl", {Msg::OpenMainCardRedeem}, Msg::CloseMainCardRedeem,
               {Msg::RefreshMainCardList, Msg::KeepMainCardCloseAction, Msg::ScrollMainCardListToEnd}},
    ScreenMsgs{"MainCardnputEmailUICtrl", {Msg::OpenMainCardInputEmail}, Msg::CloseMainCardInputEmail, {}},
    ScreenMsgs{"MainCardPrivacyUICtrl", {Msg::OpenMainCardPrivacy}, Msg::CloseMainCardPrivacy, {}},
};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            // Concerns one entry on its own, so it stands outside the inner loop and also covers
            // the last entry, which has no later one to be compared with.
            if (screens[i].openIds.empty() || screens[i].closeId == Msg::StartValue) return false;
            // Starting at i + 1 takes each pair once: three entries give (0,1), (0,2) and (1,2).
            // One direction is enough, since an id shared by two entries is the same clash seen
            // from either side.
            for (std::size_t j = i + 1; j < screens.size(); ++j) {
                const ScreenMsgs& other = screens[j];
                // Compares the text; two const char* compared directly would compare addresses.
                if (std::string_view(screens[i].ctrlName) == other.ctrlName) return false;
                // Hears covers all of the other entry's ids, so an id that closes one screen
                // cannot open another or be a further id there.
                if (other.Hears(screens[i].closeId)) return false;
                for (uint32_t id : screens[i].openIds) {
                    if (other.Hears(id)) return false;
                }
                for (uint32_t id : screens[i].furtherIds) {
                    if (other.Hears(id)) return false;
                }
            }
        }
        // Reached only when no pair clashes; the whole walk happens in the compiler and costs
        // nothing at run time.
        return true;
    }(),
    "every screen controller has its own name, an open and a close id, and no id is heard by two of them");

// The entry of the controller registered under that name, or nullptr with a
// logged error naming it.
const ScreenMsgs* Find(std::string_view ctrlName);

// The controller that hears the id, or nullptr when no screen controller does.
const ScreenMsgs* HeardBy(uint32_t id);

}  // namespace ScreenMsgIds
}  // namespace ProjectApp
