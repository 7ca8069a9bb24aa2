/*
 * Pins the text tables of events, sounds, task types and tab titles to exact spellings, positions
 * and sizes, because lookups go by the text itself. The tables share one shape (names, count,
 * IndexOf, Contains), which lets the template helpers and SampleName run the same checks over
 * different table types. Two tables add a rule on top: an event can have a new-user twin that is
 * sent after it on the first run after install, and a combo count selects one of seven merge
 * sounds.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/defs/GameSoundNames.h"
#include "game/defs/StatisticEventNames.h"
#include "game/defs/TaskTabTitles.h"
#include "game/defs/TaskTypeNames.h"

namespace {

using namespace ProjectApp;

// Views compare by text, so two array slots holding equal names collapse into one and the set
// comes out smaller than the table. The characters are not copied.
template <typename Table>
std::set<std::string_view> DistinctNames() {
    return std::set<std::string_view>(Table::names.begin(), Table::names.end());
}

TEST(TextTablesTest, TablesHoldTheirFixedNumberOfNames) {
    EXPECT_EQ(StatisticEventNames::count, 151u);
    EXPECT_EQ(GameSoundNames::count, 35u);
    EXPECT_EQ(TaskTypeNames::count, 13u);
    EXPECT_EQ(TaskTabTitles::count, 2u);
    EXPECT_EQ(StatisticEventNames::names.size(), StatisticEventNames::count);
}

// A constant of a table, the text that stored data and dashboards know, and
// its place in the table's fixed order.
struct SampleName {
    const char* constant;
    std::string_view spelled;
    std::size_t position;
    // Plain pointers to the table's static lookup and to its first name let samples from tables of
    // different types and lengths sit in one vector.
    std::optional<std::size_t> (*indexOf)(std::string_view);
    // Carries no length, so position must be below the table's count.
    const char* const* names;
};

template <typename Table>
SampleName Sample(const char* constant, std::string_view spelled, std::size_t position) {
    return SampleName{constant, spelled, position, &Table::IndexOf, Table::names.data()};
}

TEST(TextTablesTest, SampleNamesKeepTheirExactSpellingAndPlace) {
    using E = StatisticEventNames;
    using S = GameSoundNames;
    using T = TaskTypeNames;
    using Tab = TaskTabTitles;
    // Spellings are compared letter by letter, slips included: position 8 has "tranpositon" and
    // position 9 "tranposition". Each table is sampled at its first and last place, such as 0 and
    // 150 of 151 events, so a name inserted or removed in between shifts the last one and fails
    // the test.
    const std::vector<SampleName> samples = {
        Sample<E>(E::ItemHammerUseTimes, "item_hammer_use_times", 0),
        Sample<E>(E::ItemTranspositionUseTimes, "item_tranpositon_use_times", 8),
        Sample<E>(E::ItemTranspositionClickTimes, "item_tranposition_click_times", 9),
        Sample<E>(E::GoogleCardCancel, "google_card_cancle", 33),
        Sample<E>(E::BigCoinGift, "big_coinGift", 40),
        Sample<E>(E::RewardFreeTwo, "reward_freeTwo", 56),
        Sample<E>(E::NewUserOnResume, "new_user_onResume", 64),
        Sample<E>(E::LoginSucceed, "login_succeed", 69),
        Sample<E>(E::NewUserLoginSucceed, "new_user_login_succeed", 72),
        Sample<E>(E::DlldGameStart5, "dlld_gamestart_5", 80),
        Sample<E>(E::NetworkAvailableConnectError, "networkavailable_connect_error", 82),
        Sample<E>(E::WakeUpUiWakeUpBtnClick, "wakeUp_ui_wakeup_btn_click", 100),
        Sample<E>(E::BasicInfoCashBtnClick, "sbasicInfo_cash_btn_click", 108),
        Sample<E>(E::NewUserVideoAdPlay, "new_user_video_ad_play", 112),
        Sample<E>(E::Share, "share", 119),
        Sample<E>(E::GooglePlayCardUiPopupLevel, "googleplayCard_ui_popup_level", 127),
        Sample<E>(E::PayPalTurnOn, "PayPal_turn_on", 141),
        Sample<E>(E::PayPalHomepage, "Paypal_homepage", 143),
        Sample<E>(E::PpCardRedeemFail, "pp_card_redeem_fail", 150),
        Sample<S>(S::AddBlock, "add_block", 0),
        Sample<S>(S::BgmMainScene, "bgm_MainScene", 3),
        Sample<S>(S::ChristmasSpin, "Christmas_Spin", 5),
        Sample<S>(S::GetIphone, "getIphone", 7),
        Sample<S>(S::LongTargetSource, "longTargetSource", 9),
        Sample<S>(S::MusicAmazing20, "music_Amazing_20", 11),
        Sample<S>(S::MusicGood5, "music_good_5", 13),
        Sample<S>(S::OpenPanel, "openPanel", 15),
        Sample<S>(S::ReadyGo, "readygo", 22),
        Sample<S>(S::SoundMerge00, "sound_merge_00", 23),
        Sample<S>(S::SoundMerge06, "sound_merge_06", 29),
        Sample<S>(S::UiButtonDefault, "ui_ButtonDefault", 34),
        Sample<T>(T::ScoreReach2200PointsNTimes, "Score_Reach_2200_Points_N_Times", 0),
        Sample<T>(T::WinNTimesInCommonMode, "Win_N_Times_in_Common_Mode", 2),
        Sample<T>(T::GetNFreeMagicWands, "Get_N_Free_Magic_wands", 5),
        Sample<T>(T::PlayNFreeLuckySpin, "play_N_Free_Lucky_Spin", 6),
        Sample<T>(T::HaveNShare, "Have_N_share", 8),
        Sample<T>(T::InviteNFriends, "Invite_N_Friends", 9),
        Sample<T>(T::WatchNVideos, "Watch_N_videos", 10),
        Sample<T>(T::LandingAccount, "Landing_account", 11),
        Sample<T>(T::BindingPhone, "Binding_phone", 12),
        Sample<Tab>(Tab::DailyTask, "DAILY TASK", 0),
        Sample<Tab>(Tab::Achievement, "ACHIEVEMENT", 1),
    };
    for (const SampleName& sample : samples) {
        SCOPED_TRACE(std::string(sample.spelled));
        EXPECT_EQ(std::string_view(sample.constant), sample.spelled);
        EXPECT_EQ(std::string_view(sample.names[sample.position]), sample.spelled);
        // An empty optional never equals a position, so a text that is not found fails here
        // without being dereferenced.
        EXPECT_EQ(sample.indexOf(sample.spelled), sample.position);
    }
}

TEST(TextTablesTest, LookupsMissTextsOutsideTheTable) {
    // Corrected spellings are not the keys the dashboards and clip files know.
    EXPECT_FALSE(StatisticEventNames::Contains("item_transposition_use_times"));
    EXPECT_FALSE(StatisticEventNames::Contains("google_card_cancel"));
    // Whole names are matched: this is just the tail of "new_user_onResume".
    EXPECT_FALSE(StatisticEventNames::Contains("onResume"));
    // A miss is an empty optional, which keeps it apart from position 0.
    EXPECT_FALSE(StatisticEventNames::IndexOf("").has_value());
    EXPECT_FALSE(GameSoundNames::Contains("ready_go"));
    EXPECT_FALSE(GameSoundNames::Contains("sound_merge_07"));
    EXPECT_FALSE(TaskTypeNames::Contains("win_n_times_in_common_mode"));
    EXPECT_FALSE(TaskTabTitles::Contains("Daily Task"));
}

// With a repeated text, IndexOf could report just one of the two positions.
TEST(TextTablesTest, EventSoundAndTabNamesNeverRepeat) {
    EXPECT_EQ(DistinctNames<StatisticEventNames>().size(), 151u);
    EXPECT_EQ(DistinctNames<GameSoundNames>().size(), 35u);
    EXPECT_EQ(DistinctNames<TaskTabTitles>().size(), 2u);
}

TEST(TextTablesTest, TaskTypesRepeatOnlyTheCommonModeWinKey) {
    std::vector<std::pair<std::size_t, std::size_t>> repeats;
    for (std::size_t i = 0; i < TaskTypeNames::count; ++i) {
        // Starting after i reports a pair once, lower position first, and never pairs a name with
        // itself.
        for (std::size_t j = i + 1; j < TaskTypeNames::count; ++j) {
            // One side is a view so that the text is compared; two const char* would compare
            // addresses.
            if (std::string_view(TaskTypeNames::names[i]) == TaskTypeNames::names[j]) repeats.emplace_back(i, j);
        }
    }
    // Positions 2 and 3 hold the same key, hence 12 distinct texts among 13 names. The sample test
    // expects IndexOf to give 2 for it, so position 3 is not reached by text.
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{2, 3}};
    EXPECT_EQ(repeats, expected);
    EXPECT_EQ(std::string_view(TaskTypeNames::WinNTimesInCommonModeAlias), "Win_N_Times_in_Common_Mode");
    EXPECT_EQ(DistinctNames<TaskTypeNames>().size(), 12u);
}

TEST(TextTablesTest, EightEventsHaveNewUserTwinsAndOneTwinStandsAlone) {
    const std::vector<std::pair<std::string_view, std::string_view>> twins = {
        {"init_launcher_page", "new_user_init_launcher_page"},
        {"login_succeed", "new_user_login_succeed"},
        {"loading_time", "new_user_loading_time"},
        {"init_main_page", "new_user_init_main_page"},
        {"video_ad_play", "new_user_video_ad_play"},
        {"video_ad_complete", "new_user_video_ad_complete"},
        {"interstitial_ad_show", "new_user_interstitial_ad_show"},
        {"share", "new_user_share"},
    };
    for (const auto& [event, twin] : twins) {
        SCOPED_TRACE(std::string(event));
        EXPECT_TRUE(StatisticEventNames::Contains(event));
        // A twin must be a table name in its own right, not just a value in the pairing.
        EXPECT_TRUE(StatisticEventNames::Contains(twin));
        const char* found = StatisticEventNames::NewUserTwinOf(event);
        // Stops before the view below is built, as making a string_view from a null pointer is
        // undefined behaviour.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(std::string_view(found), twin);
    }
    EXPECT_EQ(StatisticEventNames::newUserTwins.size(), 8u);
    // A twin has no twin of its own, and the stand-alone resume event has no plain form.
    EXPECT_EQ(StatisticEventNames::NewUserTwinOf("new_user_login_succeed"), nullptr);
    EXPECT_EQ(StatisticEventNames::NewUserTwinOf("new_user_onResume"), nullptr);
    EXPECT_EQ(StatisticEventNames::NewUserTwinOf("network_error"), nullptr);

    // Every "new_user_" event of the table is one of the eight twins or the resume event.
    std::size_t prefixed = 0;
    for (const char* name : StatisticEventNames::names) {
        if (std::string_view(name).starts_with("new_user_")) ++prefixed;
    }
    // Eight twins plus the resume event. A further twin changes this number as well as the size of
    // newUserTwins above.
    EXPECT_EQ(prefixed, 9u);
}

TEST(TextTablesTest, FirstRunAfterInstallSendsTheTwinRightAfterThePlainEvent) {
    struct Case {
        std::string_view event;
        InstallRun run;
        // The full list in sending order, so a swapped or doubled name fails too.
        std::vector<std::string_view> sent;
    };
    const std::vector<Case> cases = {
        {"login_succeed", InstallRun::FirstAfterInstall, {"login_succeed", "new_user_login_succeed"}},
        {"login_succeed", InstallRun::Later, {"login_succeed"}},
        {"share", InstallRun::FirstAfterInstall, {"share", "new_user_share"}},
        {"network_error", InstallRun::FirstAfterInstall, {"network_error"}},
        {"new_user_onResume", InstallRun::FirstAfterInstall, {"new_user_onResume"}},
        {"new_user_onResume", InstallRun::Later, {"new_user_onResume"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.run == InstallRun::FirstAfterInstall ? " first run" : " later run"));
        // The run matters only for an event with a twin: "network_error" gives one name even on
        // the first run, and "new_user_onResume" goes out alone on both.
        EXPECT_EQ(StatisticEventNames::NamesToSend(c.event, c.run), c.sent);
    }
}

// The choice wraps for negative counts too. In C++ -1 % 7 is -1, which is no clip number, so -1
// has to be brought up to 6, while -7 lands on 0. Upwards, 9 leaves 2 and 13 leaves 6.
TEST(TextTablesTest, MergeSoundFollowsComboCountModuloSeven) {
    const std::vector<std::pair<int, std::string_view>> cases = {
        {0, "sound_merge_00"}, {1, "sound_merge_01"}, {6, "sound_merge_06"}, {7, "sound_merge_00"},
        {9, "sound_merge_02"}, {13, "sound_merge_06"}, {-1, "sound_merge_06"}, {-7, "sound_merge_00"},
    };
    for (const auto& [combo, sound] : cases) {
        SCOPED_TRACE(combo);
        EXPECT_EQ(std::string_view(GameSoundNames::MergeSoundFor(combo)), sound);
    }
}

}  // namespace
