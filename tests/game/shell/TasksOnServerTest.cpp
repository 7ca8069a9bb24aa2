// The tasks and achievements in the whole game logged in to the development
// peer with the reward economy on, played as a player plays them: rewarded
// videos reported by the native layer (each twice) count once each, the
// settings window's TASKS opens the screen, the finished task's claim pays
// its gold once, its next step takes its place, and the screen closes.

#include <gtest/gtest.h>

#include <string>

#include "BoardOnServerTest.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/ui/UIMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/features/cashout/GpCardCtrl.h"

namespace {

using namespace ProjectApp;

class TasksOnServerTest : public qxtest::BoardOnServerTest {
protected:
    static int Videos(const Preferences::CounterMap& counters) {
        const auto found = counters.find("Watch_N_videos");
        return found == counters.end() ? 0 : found->second;
    }
    static bool IsOpen(const char* name) {
        const ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance();
        return ui && ui->IsExistUI(name);
    }
};

TEST_F(TasksOnServerTest, VideosCountOnceTheSettingsOpenTheTasksAndAClaimPaysOnce) {
    Enter();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    const int dailyBefore = Videos(prefs.Record().daily);
    const int lifeBefore = Videos(prefs.Record().life);
    // Five videos watched to the end, each reported twice by the native layer.
    for (int video = 0; video < 5; ++video) {
        for (int report = 0; report < 2; ++report)
            ZendricCore::ChannelDispatcher::Instance()->Dispatch(
                ZendricCore::ChannelRawMsg::VideoAdRewarded,
                ZendricCore::Payload{std::string("INDEX_REWARD")});
        Advance(3.0f);
    }
    EXPECT_EQ(Videos(prefs.Record().daily), dailyBefore + 5);
    EXPECT_EQ(Videos(prefs.Record().life), lifeBefore + 5);
    ASSERT_EQ(dailyBefore, 0) << "a new player's first day";

    GpCardCtrl& cards = *GpCardCtrl::Instance();
    const int32_t goldBefore = cards.GetGold();
    ASSERT_EQ(
        Play("tap Normal/TopBarUI/btn_settings\nexpect-screen GameSettingUI\ntap-button \"TASKS\"\nwait 1\n"
             "expect-screen TaskAchievenmentUI\n"),
        ScriptRunner::State::Finished)
        << error;
    EXPECT_FALSE(IsOpen("GameSettingUI"));
    ASSERT_EQ(Play("tap-button \"CLAIM\"\nwait 3\n"), ScriptRunner::State::Finished) << error;
    EXPECT_EQ(cards.GetGold(), goldBefore + 100) << "the first daily video step pays 100 gold";
    ASSERT_TRUE(prefs.Record().claim_dailytasks.contains("Watch_N_videos"));
    EXPECT_TRUE(prefs.Record().claim_dailytasks.at("Watch_N_videos").contains("5"));
    // The next step (10 videos) is not done: every claim button is drawn unavailable and takes no tap.
    EXPECT_EQ(Play("tap-button \"CLAIM\"\n"), ScriptRunner::State::Failed);
    EXPECT_NE(error.find("takes no touch now"), std::string::npos) << error;
    Advance(3.0f);
    EXPECT_EQ(cards.GetGold(), goldBefore + 100);
    ASSERT_EQ(Play("tap Top/TaskAchievenmentUI/btn_close\nwait 1\n"), ScriptRunner::State::Finished) << error;
    EXPECT_FALSE(IsOpen("TaskAchievenmentUI"));
}

}  // namespace
