/*
 * Expands one macro list into compile-time text constants and a table of them, pairs eight plain
 * events with their new-user twins, and turns an event into the sequence to send. A request enters
 * at NamesToSend, which puts the given text first and, on a first run, asks NewUserTwinOf to scan
 * the pair table for a match by content. The caller says which run it is, and the functions keep
 * nothing between calls, so they need no set-up and no order. The static assertions guard the data
 * while it compiles: a repeated name or a wrongly built twin stops the build.
 */
#pragma once
// The analytics event names, in their fixed order. Senders use exactly these
// texts: the analytics dashboards count by them, so each is kept as the
// dashboards know it, odd spellings included ("item_tranpositon_use_times",
// "google_card_cancle", "sbasicInfo_cash_btn_click").
//
// Some events have a new-user twin, the same text behind "new_user_". A sender
// of such an event sends the plain event and, on the first run after
// installation, the twin right after it; NamesToSend gives that sequence.
// "new_user_onResume" has no plain form and is sent as it is.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_STATISTIC_EVENT_NAMES(NAME) \
    /* props */ \
    NAME(ItemHammerUseTimes, "item_hammer_use_times") \
    NAME(ItemHammerClickTimes, "item_hammer_click_times") \
    NAME(ItemHammerCoinClick, "item_hammer_coin_click") \
    NAME(ItemHammerAdClick, "item_hammer_ad_click") \
    NAME(ItemBrushUseTimes, "item_brush_use_times") \
    NAME(ItemBrushClickTimes, "item_brush_click_times") \
    NAME(ItemBrushCoinClick, "item_brush_coin_click") \
    NAME(ItemBrushAdClick, "item_brush_ad_click") \
    NAME(ItemTranspositionUseTimes, "item_tranpositon_use_times") \
    NAME(ItemTranspositionClickTimes, "item_tranposition_click_times") \
    NAME(ItemTranspositionCoinClick, "item_tranposition_coin_click") \
    NAME(ItemTranspositionAdClick, "item_tranposition_ad_click") \
    NAME(ItemMeteorUseTimes, "item_meteor_use_times") \
    NAME(ItemMeteorClickTimes, "item_meteor_click_times") \
    NAME(ItemMeteorCoinClick, "item_meteor_coin_click") \
    NAME(ItemMeteorAdClick, "item_meteor_ad_click") \
    /* levels, chests and popups */ \
    NAME(TestTimesEachLevel, "test_times_each_level") \
    NAME(StageClearTimesEachLevel, "stage_clear_times_each_level") \
    NAME(SuperChestAdClick, "super_chest_ad_click") \
    NAME(SuperChestCollectTimes, "super_chest_collect_times") \
    NAME(RandomChestAdClick, "random_chest_ad_click") \
    NAME(RandomChestGiveUpClick, "random_chest_give_up_click") \
    NAME(LevelCompleteChestAdClick, "level_complete_chest_ad_click") \
    NAME(LevelCompleteChestCollectTimes, "level_complete_chest_collect_times") \
    NAME(TipsPopup, "tips_popup") \
    NAME(TipsAdClick, "tips_ad_click") \
    NAME(TipsCloseTimes, "tips_close_times") \
    NAME(FailedPopup, "failed_popup") \
    NAME(FailedAdClick, "failed_ad_click") \
    NAME(FailedCloseTimes, "failed_close_times") \
    NAME(GameOverAdClick, "game_over_ad_click") \
    NAME(GameOverGiveUp, "game_over_give_up") \
    NAME(GoogleCardAdClick, "google_card_ad_click") \
    NAME(GoogleCardCancel, "google_card_cancle") \
    /* reward sources */ \
    NAME(PpMission, "pp_mission") \
    NAME(PpRandom, "pp_random") \
    NAME(VideoChest, "video_chest") \
    NAME(VideoSignUpDouble, "video_signup_double") \
    NAME(VideoSpin, "video_spin") \
    NAME(PpLongTerm, "pp_longterm") \
    NAME(BigCoinGift, "big_coinGift") \
    NAME(BigPpkGift, "big_ppkGift") \
    NAME(DayMission, "day_mission") \
    NAME(CardMission, "card_mission") \
    NAME(CardSignIn, "card_signin") \
    NAME(CardRandom, "card_random") \
    NAME(CardSuperMain, "card_super_main") \
    NAME(CardSuperVice, "card_super_vice") \
    NAME(CardSuperCoin, "card_super_coin") \
    NAME(CardSpin, "card_spin") \
    NAME(CardVideo, "card_video") \
    NAME(CardIphone, "card_iphone") \
    NAME(CardGiftMain, "card_gift_main") \
    NAME(CardGiftVice, "card_gift_vice") \
    NAME(CardGiftCoin, "card_gift_coin") \
    /* reward claims and first times */ \
    NAME(RewardFree, "reward_free") \
    NAME(RewardFreeTwo, "reward_freeTwo") \
    NAME(RewardFreeThree, "reward_freeThree") \
    NAME(RedeemSuccessFirst, "redeem_success_first") \
    NAME(TaskSuccessFirst, "task_success_first") \
    /* start-up and loading */ \
    NAME(OsArch, "os_arch") \
    NAME(InitLauncherPage, "init_launcher_page") \
    NAME(NewUserInitLauncherPage, "new_user_init_launcher_page") \
    NAME(LauncherTime, "launcher_time") \
    NAME(NewUserOnResume, "new_user_onResume") \
    NAME(PushClick, "push_click") \
    NAME(PushReceiver, "push_receiver") \
    NAME(Utm, "utm") \
    NAME(InitLoadingPage, "init_loading_page") \
    NAME(LoginSucceed, "login_succeed") \
    NAME(LoadingTime, "loading_time") \
    NAME(InitMainPage, "init_main_page") \
    NAME(NewUserLoginSucceed, "new_user_login_succeed") \
    NAME(NewUserLoadingTime, "new_user_loading_time") \
    NAME(NewUserInitMainPage, "new_user_init_main_page") \
    NAME(DlldFrameLaunch0, "dlld_framelaunch_0") \
    NAME(DlldConnectLogin1, "dlld_connectlogin_1") \
    NAME(DlldPreferencesInit2, "dlld_preferencesinit_2") \
    NAME(DlldConfigInit3, "dlld_configinit_3") \
    NAME(DlldLoadComplete4, "dlld_loadcomplete_4") \
    NAME(DlldGameStart5, "dlld_gamestart_5") \
    /* network */ \
    NAME(NetworkError, "network_error") \
    NAME(NetworkAvailableConnectError, "networkavailable_connect_error") \
    NAME(NetworkAvailableConnectDelay, "networkavailable_connect_delay") \
    NAME(NetworkAvailableDelay, "networkavailable_delay") \
    NAME(WsBestUrl, "ws_best_url") \
    NAME(GameSettingsUrlRequest, "game_settings_url_request") \
    NAME(GameSettingsUrlSuccess, "game_settings_url_success") \
    NAME(GameSettingsUrlFail, "game_settings_url_fail") \
    NAME(OfflineVideoAdBtnClick, "offline_video_ad_btn_click") \
    NAME(OfflineVideoAdBtnClickSucceed, "offline_video_ad_btn_click_succeed") \
    /* raffle, invitation, wake-up, settings, balances, check-in */ \
    NAME(RaffleBuyTicketBtnClick, "raffle_buy_ticket_btn_click") \
    NAME(RaffleWatchMorePeopleBtnClick, "raffle_watch_more_people_btn_click") \
    NAME(InviteUiInviteBtnClick, "invite_ui_invite_btn_click") \
    NAME(InviteUiInviteCodeCopyBtnClick, "invite_ui_invitecode_copy_btn_click") \
    NAME(InviteUiInviteLinkCopyBtnClick, "invite_ui_invite_link_copy_btn_click") \
    NAME(InviteUiInviteLinkInputBtnClick, "invite_ui_invite_link_input_btn_click") \
    NAME(InviteUiInviteLinkInputSuccess, "invite_ui_invite_link_input_success") \
    NAME(InviteUiDistributionBtnGetClick, "invite_ui_distribution_btn_get_click") \
    NAME(InviteUiDistributionBtnGetSuccess, "invite_ui_distribution_btn_get_success") \
    NAME(WakeUpUiWakeUpBtnClick, "wakeUp_ui_wakeup_btn_click") \
    NAME(WakeUpUiWakeUpBtnClickSuccess, "wakeUp_ui_wakeup_btn_click_success") \
    NAME(SettingUiSignInAccountBtnClick, "setting_ui_signin_account_btn_click") \
    NAME(SettingUiSignInAccountClick, "setting_ui_signin_account_click") \
    NAME(SettingUiRateBtnClick, "setting_ui_rate_btn_click") \
    NAME(SettingUiFeedbackBtnClick, "setting_ui_feedback_btn_click") \
    NAME(BasicInfoCoinBtnClick, "basicInfo_coin_btn_click") \
    NAME(BasicInfoDiamondBtnClick, "basicInfo_diamond_btn_click") \
    NAME(BasicInfoCashBtnClick, "sbasicInfo_cash_btn_click") \
    NAME(CheckInUiCheckInBtnClick, "checkin_ui_checkin_btn_click") \
    NAME(CheckInUiCheckInBtnClickFailed, "checkin_ui_checkin_btn_click_failed") \
    NAME(CheckInUiCheckInBtnClickVideoFailed, "checkin_ui_checkin_btn_click_video_failed") \
    /* ads, sharing, PayPal trial, gift cards */ \
    NAME(NewUserVideoAdPlay, "new_user_video_ad_play") \
    NAME(NewUserVideoAdComplete, "new_user_video_ad_complete") \
    NAME(NewUserInterstitialAdShow, "new_user_interstitial_ad_show") \
    NAME(NewUserShare, "new_user_share") \
    NAME(VideoAdPlay, "video_ad_play") \
    NAME(VideoAdComplete, "video_ad_complete") \
    NAME(InterstitialAdShow, "interstitial_ad_show") \
    NAME(Share, "share") \
    NAME(PayPalTrialShare, "paypaltrial_share") \
    NAME(PayPalTrialAdClick, "paypaltrial_ad_click") \
    NAME(PayPalTrialAdSuccess, "paypaltrial_ad_success") \
    NAME(PayPalTrialEntryClick, "paypaltrial_entry_click") \
    NAME(PayPalTrialRedeem, "paypaltrial_redeem") \
    NAME(GooglePlayCardAdClick, "googleplayCard_ad_click") \
    NAME(GooglePlayCardAdSuccess, "googleplayCard_ad_success") \
    NAME(GooglePlayCardUiPopupLevel, "googleplayCard_ui_popup_level") \
    /* ad network funnel */ \
    NAME(VideoSdkTouchButton, "video_sdk_touch_button") \
    NAME(VideoSdkRequest, "video_sdk_request") \
    NAME(VideoSdkImpression, "video_sdk_impression") \
    NAME(VideoSdkRewarded, "video_sdk_rewarded") \
    NAME(VideoSdkClick, "video_sdk_click") \
    NAME(InterstitialSdkRequest, "interstitial_sdk_request") \
    NAME(InterstitialSdkImpression, "interstitial_sdk_impression") \
    NAME(InterstitialSdkClick, "interstitial_sdk_click") \
    NAME(BannerSdkRequest, "banner_sdk_request") \
    NAME(BannerSdkImpression, "banner_sdk_impression") \
    NAME(BannerSdkClick, "banner_sdk_click") \
    /* gifts switch and PayPal */ \
    NAME(GiftsSwitch, "gifts_switch") \
    NAME(GiftsSwitchOn, "gifts_switch_on") \
    NAME(PayPalTurnOn, "PayPal_turn_on") \
    NAME(GiftsSwitchOpenDuration, "gifts_switch_open_duration") \
    NAME(PayPalHomepage, "Paypal_homepage") \
    NAME(PayPalImpression, "PayPal_impression") \
    NAME(PayPalClick, "PayPal_click") \
    NAME(PayPalRewardSuccess, "PayPal_reward_success") \
    NAME(PpCardRewardDialog, "pp_card_reward_dialog") \
    NAME(PpCardRewardSuccess, "pp_card_reward_success") \
    NAME(PpCardRedeemSuccess, "pp_card_redeem_success") \
    NAME(PpCardRedeemFail, "pp_card_redeem_fail")
// clang-format on

// Whether the run is the first one after installation (the stored new-install
// mark was absent at this start).
enum class InstallRun { FirstAfterInstall, Later };

// A new event needs one NAME line in the list above. If it also has a twin, the twin needs its own
// NAME line and the pair a row in newUserTwins; without that row the event goes out alone even on
// a first run, because no code derives a twin from the prefix.
struct StatisticEventNames {
    // This expansion has to come first: the uniqueness assertion reads its names array, and the
    // rows of newUserTwins use its members as constant initialisers, which must be declared before
    // they are used.
    QX_NAME_TABLE(QX_STATISTIC_EVENT_NAMES)
    static_assert(NamesAreUnique(names), "analytics event names must not repeat");

    // Read only by the compile-time check below, not when events are sent, since the twins are
    // spelled out in full in the list. Changing this text without changing the eight twins
    // therefore fails the build.
    static constexpr const char* NewUserPrefix = "new_user_";

    // An event that has a new-user twin, and the twin.
    struct NewUserTwin {
        // The text a lookup is compared with, character by character, so a sender may pass its own
        // copy of the name instead of this constant.
        const char* event;
        // A constant expression can only point at static storage, so a view of this text stays
        // valid for the whole run.
        const char* twin;
    };
    // The 8 must match the rows. A ninth row without a larger count does not compile, and a larger
    // count without a row leaves null pointers that the prefix check cannot evaluate, which also
    // stops the build. Give each event one row, because a lookup stops at the first match.
    static constexpr std::array<NewUserTwin, 8> newUserTwins{{
        {InitLauncherPage, NewUserInitLauncherPage},
        {LoginSucceed, NewUserLoginSucceed},
        {LoadingTime, NewUserLoadingTime},
        {InitMainPage, NewUserInitMainPage},
        {VideoAdPlay, NewUserVideoAdPlay},
        {VideoAdComplete, NewUserVideoAdComplete},
        {InterstitialAdShow, NewUserInterstitialAdShow},
        {Share, NewUserShare},
    }};

    // The twin of the event, or null when it has none.
    static constexpr const char* NewUserTwinOf(std::string_view event) {
        // Goes through the rows in order. For "share" it passes seven rows and returns
        // "new_user_share" from the eighth.
        for (const NewUserTwin& pair : newUserTwins) {
            // The match is exact and case-sensitive, so "paypaltrial_share" does not match
            // "share". A twin such as "new_user_share" matches no row either, so it never gets a
            // second prefix.
            if (event == pair.event) return pair.twin;
        }
        // Reached by events without a twin, by texts outside the list and by an empty text.
        // Callers must test for null before making a view of the result.
        return nullptr;
    }

    // What a sender sends for the event, in order: the event itself, then its
    // twin when the event has one and this is the first run after installation.
    // The views refer to the caller's text and to the table.
    static std::vector<std::string_view> NamesToSend(std::string_view event, InstallRun run) {
        // The braces make a vector with one element, so the result is never empty. The event is
        // not checked against the table: an unknown text is passed on as given.
        std::vector<std::string_view> sequence{event};
        // On later runs the pair table is not searched at all; "login_succeed" then yields just
        // itself.
        if (run == InstallRun::FirstAfterInstall) {
            // The null test must stay ahead of emplace_back, because building a string_view from a
            // null pointer is undefined. On a first run "loading_time" gives "loading_time",
            // "new_user_loading_time", while "utm" gives only "utm".
            if (const char* twin = NewUserTwinOf(event)) sequence.emplace_back(twin);
        }
        // The vector owns views, not characters. If the event came from a temporary std::string,
        // the first entry dangles once the calling expression ends, though a twin after it remains
        // valid.
        return sequence;
    }
};

namespace detail {

// True when the twin is exactly the prefix followed by the event. For "share" the lengths are 9 +
// 5 = 14, the length of "new_user_share", and then both parts are compared.
constexpr bool IsNewUserTwin(std::string_view twin, std::string_view event) {
    // As a view the prefix has a size, 9, without the terminating null.
    const std::string_view prefix = StatisticEventNames::NewUserPrefix;
    // The length test comes first so that the last substr cannot start past the end of a short
    // twin, which would throw.
    return twin.size() == prefix.size() + event.size() && twin.substr(0, prefix.size()) == prefix &&
           twin.substr(prefix.size()) == event;
}

// Checks just the listed pairs. A new-user name without a row, such as NewUserOnResume, is not
// looked at.
constexpr bool NewUserTwinsArePrefixed() {
    for (const auto& pair : StatisticEventNames::newUserTwins) {
        // One bad pair is enough to fail the whole table.
        if (!IsNewUserTwin(pair.twin, pair.event)) return false;
    }
    // An empty table would also end here and pass.
    return true;
}

}  // namespace detail

// Stands after the struct because the check needs the complete type. Pairing LoadingTime with
// NewUserLoginSucceed, for example, would fail on length: 9 + 12 = 21 against 22.
static_assert(detail::NewUserTwinsArePrefixed(), "a new-user twin is its event behind the new-user prefix");

}  // namespace ProjectApp
