// The activity list's entries and blurbs from the ShareConfig table and the
// entry switches, and the check-in blurb that follows the gifts switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityTest.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/activity/ActivityUICtrl.h"

namespace {

using activitytest::ActivityTest;
using ProjectApp::ActivityModel;

// One table and switch setting with the list it must produce. The three vectors run in parallel,
// one element per entry in display order.
struct EntryCase {
    const char* name;
    const char* rows;
    // The first value turns on the check-in entry and the second the invite entry.
    ActivityModel::EntrySwitches switches;
    std::vector<int> ids;
    std::vector<std::string> jumps;
    std::vector<std::string> blurbs;
};

// Table rows keep the order of the table and are not sorted by id, as 7 before 3 shows. The
// built-in entries have ids from 1000001 up and still stand in front of the rows.
const EntryCase kEntryCases[] = {
    {"TwoNetworksInTableOrder",
     R"([{"id":7,"jump":"Youtube","androidLink":"https://yt.example/"},
         {"id":3,"jump":"Facebook","androidLink":"https://fb.example/"}])",
     {false, false},
     {7, 3},
     {"Youtube", "Facebook"},
     {"Subscribe to Youtube Channel to join Rewards Activites",
      "Follow Facebook HomePage to Participate in the Lucky Draw"}},
    {"AnUnknownNameHasNoBlurb",
     R"([{"id":1,"jump":"Discord","androidLink":"https://dc.example/"},
         {"id":2,"jump":"Instagram","androidLink":"https://ig.example/"}])",
     {false, false},
     {1, 2},
     {"Discord", "Instagram"},
     {"", "Follow Instagram HomePage to Join Activities to Win Rewards"}},
    {"TheBuiltInEntriesComeFirst",
     R"([{"id":4,"jump":"Twitter","androidLink":"https://tw.example/"}])",
     {true, true},
     {1000001, 1000002, 4},
     {"CheckIn", "Invite", "Twitter"},
     {"Daily Check in Activity To Win 18000 Diamonds", "Rewards Activity To Invite Friends",
      "Follow Twitter HomePage to Participate in Rewards Activites"}},
    {"OnlyTheCheckIn", R"([])", {true, false}, {1000001}, {"CheckIn"},
     {"Daily Check in Activity To Win 18000 Diamonds"}},
};

class ActivityEntriesTest : public ActivityTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ActivityEntriesTest, EntriesAndBlurbsFollowTheTableAndTheSwitches) {
    const EntryCase& c = GetParam();
    LoadShareRows(c.rows);
    model->SetEntrySwitches(c.switches);
    // The list is built here from the rows and switches as they are now, so both have to be set
    // first.
    model->ReadData();
    std::vector<int> ids;
    std::vector<std::string> jumps;
    std::vector<std::string> blurbs;
    for (const ActivityModel::Entry& entry : model->entries()) {
        ids.push_back(entry->id);
        jumps.push_back(entry->jump);
        blurbs.push_back(model->BlurbOf(entry->jump));
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(jumps, c.jumps);
    EXPECT_EQ(blurbs, c.blurbs);
}

// The case name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Tables, ActivityEntriesTest, ::testing::ValuesIn(kEntryCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(ActivityTest, TheCheckInBlurbPromisesCashOnceTheGiftsSwitchIsOn) {
    LoadShareRows("[]");
    model->SetEntrySwitches({true, false});
    SetGiftsSwitch(true);
    model->ReadData();
    EXPECT_EQ(model->BlurbOf("CheckIn"), "Daily Check in Activity To Win $1 Cash");

    // Off at the build, on later: the player-information update turns it.
    SetGiftsSwitch(false);
    // The blurb is fixed when the list is built, so the changed switch shows only after another
    // build.
    model->ReadData();
    EXPECT_EQ(model->BlurbOf("CheckIn"), "Daily Check in Activity To Win 18000 Diamonds");
    ProjectApp::ActivityUICtrl ctrl;
    ctrl.SetEnabledFlag(true);
    // Once initialised, the controller reacts to the player-information message, and the blurb
    // turns without a further ReadData().
    ctrl.Init();
    SetGiftsSwitch(true);
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::InfoUpdated, ZendricCore::Payload{});
    EXPECT_EQ(model->BlurbOf("CheckIn"), "Daily Check in Activity To Win $1 Cash");
    // Switched off again, the blurb stays until the next build.
    SetGiftsSwitch(false);
    // The message works in one direction only: it brings the cash promise in but does not take it
    // back.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::InfoUpdated, ZendricCore::Payload{});
    EXPECT_EQ(model->BlurbOf("CheckIn"), "Daily Check in Activity To Win $1 Cash");
    // The controller is local to this test while the dispatcher is shared, so it is disposed
    // before it goes out of scope.
    ctrl.Dispose();
}

}  // namespace
