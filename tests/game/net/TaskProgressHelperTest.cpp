/*
 * Checks how task progress and claimed rewards get into the player record and when they are saved.
 * The helper writes to a daily and a lifetime map of the shared preferences object, and each save
 * shows as a message on the field dispatcher, which the tests count. Both the helper and the
 * preferences are single instances, so the fixture loads a new record for each test. The helper
 * must be initialised before it accepts anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/net/TaskProgressHelper.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::PreferencesMgr;
using ProjectApp::TaskProgressHelper;
using ZendricCore::Payload;

constexpr const char* kKey = "Invite_N_Friends";

class TaskProgressHelperTest : public qxtest::FrameworkTest {
protected:
    // Loading from no login data gives a record without entries, which the tests on absent
    // counters and claims build on.
    TaskProgressHelperTest() { PreferencesMgr::Instance().InitFromLogin(nullptr); }

    // Tells an absent entry from a stored zero, which the rows with a value below zero need: there
    // the entry must not even be created.
    static std::optional<int32_t> Entry(const ProjectApp::Preferences::CounterMap& counters) {
        const auto found = counters.find(kKey);
        if (found == counters.end()) return std::nullopt;
        return found->second;
    }
};

TEST_F(TaskProgressHelperTest, ProgressOnlyRisesAndIsSavedWhenReported) {
    // An empty optional means no entry, both in the starting state and in the wanted one.
    struct Case {
        const char* name;
        std::optional<int32_t> daily;
        std::optional<int32_t> life;
        int32_t value;
        std::optional<int32_t> wantDaily;
        std::optional<int32_t> wantLife;
        int wantSaves;  // one per map
    };
    // In the first row the value 3 meets 5 and 2: the daily entry stays 5, the lifetime entry
    // rises to 3, and both maps are saved although only one changed. Zero and negative values stop
    // before either map is touched.
    const Case cases[] = {
        {"each entry keeps the larger", 5, 2, 3, 5, 3, 2},
        {"absent entries take the value", std::nullopt, std::nullopt, 4, 4, 4, 2},
        {"zero changes and saves nothing", 5, 2, 0, 5, 2, 0},
        {"below zero changes and saves nothing", std::nullopt, std::nullopt, -1, std::nullopt, std::nullopt, 0},
    };
    TaskProgressHelper::Instance().Init();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    int saves = 0;
    // The action is kept in a variable because the same object is needed to remove it again. It
    // refers to a local counter, so it must be off the dispatcher before the test returns.
    ZendricCore::Action<const Payload&> onSave([&saves](const Payload&) { ++saves; });
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_daily", onSave);
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_life", onSave);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The maps are shared by the rows, so entries of the row before have to go first.
        prefs.Daily().clear();
        prefs.Life().clear();
        // Writes only when the row has a value, as the index operator alone would create an entry
        // of zero.
        if (c.daily) prefs.Daily()[kKey] = *c.daily;
        if (c.life) prefs.Life()[kKey] = *c.life;
        // Set back after the preparation, so that only saves made by the update are counted.
        saves = 0;
        TaskProgressHelper::Instance().UpdateTaskProgress(kKey, c.value);
        EXPECT_EQ(Entry(prefs.Record().daily), c.wantDaily);
        EXPECT_EQ(Entry(prefs.Record().life), c.wantLife);
        EXPECT_EQ(saves, c.wantSaves);
    }
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_daily", onSave);
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_life", onSave);
}

TEST_F(TaskProgressHelperTest, AddedProgressCountsOnFromWhatIsStoredInBothMaps) {
    TaskProgressHelper::Instance().Init();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    int saves = 0;
    ZendricCore::Action<const Payload&> onSave([&saves](const Payload&) { ++saves; });
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_daily", onSave);
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_life", onSave);
    // An absent entry becomes the amount in both maps.
    TaskProgressHelper::Instance().AddTaskProgress(kKey, 1);
    EXPECT_EQ(Entry(prefs.Record().daily), 1);
    EXPECT_EQ(Entry(prefs.Record().life), 1);
    EXPECT_EQ(saves, 2);
    // A stored entry counts on from its own value.
    prefs.Daily()[kKey] = 4;
    prefs.Life()[kKey] = 40;
    TaskProgressHelper::Instance().AddTaskProgress(kKey, 2);
    EXPECT_EQ(Entry(prefs.Record().daily), 6);
    EXPECT_EQ(Entry(prefs.Record().life), 42);
    EXPECT_EQ(saves, 4);
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_daily", onSave);
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_life", onSave);
}

// A claim is filed by kind, then task name, then target, and the first reward under such a path is
// never replaced. The return value tells whether the claim was added.
TEST_F(TaskProgressHelperTest, AClaimIsRecordedOncePerTargetInItsKindsMapAndSavedEachTime) {
    using ProjectApp::TaskKind;
    using ProjectApp::TaskReward;
    TaskProgressHelper::Instance().Init();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    int dailySaves = 0, achievementSaves = 0;
    ZendricCore::Action<const Payload&> onDaily([&dailySaves](const Payload&) { ++dailySaves; });
    ZendricCore::Action<const Payload&> onAchievement([&achievementSaves](const Payload&) { ++achievementSaves; });
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_claim_dailytasks", onDaily);
    ZendricCore::DataFieldDispatcher::Instance().AddListener("Preferences_claim_achievements", onAchievement);
    TaskProgressHelper& helper = TaskProgressHelper::Instance();
    EXPECT_TRUE(helper.RecordClaimedReward(TaskKind::Daily, "Have_N_share", "1", TaskReward(1, 100)));
    // The same target with another reward is refused, so the amount 100 checked below stays and
    // 999 is dropped.
    EXPECT_FALSE(helper.RecordClaimedReward(TaskKind::Daily, "Have_N_share", "1", TaskReward(2, 999)));
    EXPECT_TRUE(helper.RecordClaimedReward(TaskKind::Daily, "Have_N_share", "3", TaskReward(1, 300)));
    // The same name and target are accepted here because achievements have a map of their own.
    EXPECT_TRUE(helper.RecordClaimedReward(TaskKind::Achievement, "Have_N_share", "1", TaskReward(1, 500)));
    EXPECT_EQ(prefs.Record().claim_dailytasks.at("Have_N_share").at("1"), TaskReward(1, 100)) << "the first stays";
    EXPECT_EQ(prefs.Record().claim_dailytasks.at("Have_N_share").size(), 2u);
    EXPECT_EQ(prefs.Record().claim_achievements.at("Have_N_share").at("1"), TaskReward(1, 500));
    // Three daily calls give three saves, the refused one included, so the count of saves says
    // nothing about how many claims were added.
    EXPECT_EQ(dailySaves, 3) << "saved also when nothing was added";
    EXPECT_EQ(achievementSaves, 1);
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_claim_dailytasks", onDaily);
    ZendricCore::DataFieldDispatcher::Instance().RemoveListener("Preferences_claim_achievements", onAchievement);
}

// Leaves out Init. The helper is shared by the whole process, so this holds only as long as the
// Init of another test does not carry over. Calls made too early are lost and not kept for later,
// and a claim answers false without creating an entry.
TEST_F(TaskProgressHelperTest, BeforeInitProgressIsDropped) {
    TaskProgressHelper::Instance().UpdateTaskProgress(kKey, 3);
    TaskProgressHelper::Instance().AddTaskProgress(kKey, 3);
    EXPECT_FALSE(Entry(PreferencesMgr::Instance().Record().daily));
    EXPECT_FALSE(TaskProgressHelper::Instance().RecordClaimedReward(ProjectApp::TaskKind::Daily, kKey, "3",
                                                                    ProjectApp::TaskReward(1, 1)));
    EXPECT_TRUE(PreferencesMgr::Instance().Record().claim_dailytasks.empty());
}

}  // namespace
