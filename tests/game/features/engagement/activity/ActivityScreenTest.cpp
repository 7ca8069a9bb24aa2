// The activity list on screen: one row per entry with its blurb, icon and go
// button, the web address a social row opens (and the values it refuses to
// open), and the rows whose screens this client does not have.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ActivityTest.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/activity/ActivityRow.h"
#include "game/features/engagement/activity/ActivityUICtrl.h"

namespace {

using activitytest::ActivityTest;
using ProjectApp::ActivityRow;
using ProjectApp::CS606_sprintActivity::com_sprintActivityList;

// Drives the activity list through its controller and reads the rows back from the open screen.
// Each screen test writes ShareConfig rows with LoadShareRows, calls ReadData on the model and
// then Open, in that order, because the list shows what the model has read by then. Clicks go in
// through the button's own event, and the addresses that were opened come back from the host. The
// fixture enables and initialises the controller when it is built and closes the screens before it
// disposes of it. The last test needs no screen and checks the address rule alone.
class ActivityScreenTest : public ActivityTest {
protected:
    ActivityScreenTest() {
        // The flag is set first so that Init runs on an enabled controller, whatever its default
        // is.
        ctrl.SetEnabledFlag(true);
        ctrl.Init();
    }
    ~ActivityScreenTest() override {
        // The controller is a member of this class, so the screens are closed here while it still
        // exists; the base fixture's destructor runs after it has been destroyed.
        CloseScreens();
        ctrl.Dispose();
    }
    void Open() { ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::OpenActivity, std::any{}); }
    engine::GuiList& list() { return *ctrl.screen()->activityList; }
    // Needs an index below numItems, which the tests assert beforehand: EXPECT_NE records a failed
    // cast but does not leave the function.
    com_sprintActivityList& Item(int i) {
        auto* item = dynamic_cast<com_sprintActivityList*>(list().GetChildAt(i));
        EXPECT_NE(item, nullptr);
        return *item;
    }
    static void Click(engine::GuiButton* button) {
        engine::GuiEvent event;
        button->onClick().Call(event);
    }

    ProjectApp::ActivityUICtrl ctrl;
};

TEST_F(ActivityScreenTest, TheShippedTableListsTheFourNetworksAndEachOpensItsPage) {
    LoadShareRows(R"([{"id":1,"jump":"Facebook","androidLink":"https://www.facebook.com/"},
                      {"id":2,"jump":"Instagram","androidLink":"https://www.instagram.com/"},
                      {"id":3,"jump":"Twitter","androidLink":"https://twitter.com/"},
                      {"id":4,"jump":"Youtube","androidLink":"HTTPS://www.youtube.com/"}])");
    model->ReadData();
    Open();
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("ActivityUI"), 1);
    ASSERT_EQ(list().numItems(), 4);
    EXPECT_EQ(Item(0).txt_title->text(), "Follow Facebook HomePage to Participate in the Lucky Draw");
    EXPECT_EQ(Item(3).txt_title->text(), "Subscribe to Youtube Channel to join Rewards Activites");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Item(i).btn_go->title(), "GO");
        EXPECT_TRUE(Item(i).btn_go->enabled());
        Click(Item(i).btn_go.get());
    }
    // The addresses are compared in click order and byte for byte, so the upper-case scheme of the
    // Youtube row must reach the host unchanged.
    EXPECT_EQ(host->openedUrls(),
              (std::vector<std::string>{"https://www.facebook.com/", "https://www.instagram.com/",
                                        "https://twitter.com/", "HTTPS://www.youtube.com/"}));
    ctrl.CloseUI({});
    EXPECT_EQ(OpenCount("ActivityUI"), 0);
}

TEST_F(ActivityScreenTest, ALinkThatIsNoWebAddressOpensNothingAndItsButtonIsUnavailable) {
    // The raw string has the delimiter json because the first address ends in a bracket followed
    // by a quote, which would close a plain raw string there.
    LoadShareRows(R"json([{"id":1,"jump":"Facebook","androidLink":"javascript:alert(1)"},
                      {"id":2,"jump":"Instagram","androidLink":"file:///data/prefs.db"},
                      {"id":3,"jump":"Twitter","androidLink":"intent://scan/#Intent;end"},
                      {"id":4,"jump":"Youtube","androidLink":"https://yt.example/a b"},
                      {"id":5,"jump":"Discord","androidLink":"https://dc.example/"}])json");
    model->ReadData();
    Open();
    ASSERT_EQ(list().numItems(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The row at index 4 has an https address without spaces and is still unavailable, so a
        // good address alone does not enable a row.
        EXPECT_FALSE(Item(i).btn_go->enabled());
        ActivityRow* row = ctrl.screen()->RowOf(&Item(i));
        ASSERT_NE(row, nullptr);
        // The row's handler is called directly, so the refusal is checked in the row itself and
        // does not lean on the disabled button.
        row->OnActivityClick();
    }
    EXPECT_TRUE(host->openedUrls().empty());
    EXPECT_TRUE(log.Contains("the link of Facebook is not a web address: not opened"));
    for (const engine::LogEntry& line : log.Lines())
        EXPECT_EQ(line.message.find("prefs.db"), std::string::npos) << "the value is not logged";
}

TEST_F(ActivityScreenTest, TheCheckInAndInviteRowsAreDrawnUnavailable) {
    LoadShareRows(R"([{"id":1,"jump":"Facebook","androidLink":"https://fb.example/"}])");
    // The switches are set before ReadData. Both on put two rows ahead of the one share row, which
    // gives the three items below.
    model->SetEntrySwitches({true, true});
    model->ReadData();
    Open();
    ASSERT_EQ(list().numItems(), 3);
    EXPECT_EQ(Item(0).txt_title->text(), "Daily Check in Activity To Win 18000 Diamonds");
    EXPECT_FALSE(Item(0).btn_go->enabled());
    EXPECT_EQ(Item(1).txt_title->text(), "Rewards Activity To Invite Friends");
    EXPECT_FALSE(Item(1).btn_go->enabled());
    EXPECT_TRUE(Item(2).btn_go->enabled());
}

TEST(ActivityRowAddressTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    struct Case {
        const char* address;
        bool web;
    };
    const Case cases[] = {
        {"https://www.facebook.com/", true}, {"http://example.com", true},   {"HtTpS://example.com/x?y=1", true},
        {"https://", false},                 {"ftp://example.com", false},  {"javascript:alert(1)", false},
        {"file:///etc/hosts", false},        {"", false},                   {" https://example.com", false},
        {"https://exa mple.com", false},     {"https://example.com\n", false}, {"market://details?id=x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ActivityRow::IsWebAddress(c.address), c.web) << c.address;
}

}  // namespace
