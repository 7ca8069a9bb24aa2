// The wake-up screen against the player information as InfoCtrl keeps it:
// the summary and the wake-up button's rule, the ranking request and rows,
// the wake-up and collect requests with their replies, the rules popup, and
// the log that never names a friend.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Texture.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/EventChannel.h"
#include "game/features/FeatureScreenTest.h"
#include "game/features/engagement/wakeup/WakeUpRuleUICtrl.h"
#include "game/features/engagement/wakeup/WakeUpUICtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoCtrl.h"
#include "game/net/PlayerInfoHelper.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "platform/Channel.h"
#include "support/LoopbackServer.h"
#include "support/TestPictures.h"

namespace {

using ProjectApp::UICtrlMsg;
using ProjectApp::WakeUpUI;

// Two ranking rows; Ann's picture is served, Bob's is missing.
std::string RankingWithPictures(const qxtest::LoopbackServer& pictures) {
    // Ann's pending commission is split by day, 10 and 15, so her row has to show the sum, 25. Bob
    // has no pending_commission at all, and his row has to read 0.
    return R"({"type":"S2C_info","data":{"rank_commision":[)"
           R"({"uid":"uid-ann-7781","nick":"AnnNick","icon":")" +
           pictures.Url("http", "/friends/ann.png") +
           R"(","commission":40,)"
           R"("pending_commission":{"2026-01-01":10,"2026-01-02":15}},)"
           R"({"uid":"uid-bob-9902","nick":"BobNick","icon":")" +
           pictures.Url("http", "/friends/bob.png") + R"(","commission":7}]}})";
}

// Runs the real InfoCtrl and both wake-up controllers against server messages fed in as JSON. A
// test delivers a message, opens or clicks, then reads the widgets, the sent requests, the channel
// events or the log.
class WakeUpScreenTest : public featuretest::FeatureScreenTest {
protected:
    WakeUpScreenTest() {
        // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(pictures.Start());
        // Only Ann's file is registered, which is what makes Bob's picture missing. The 8 by 6
        // size is how the ranking test recognises her texture.
        pictures.SetFile("/friends/ann.png", qxtest::PngOfOneColour(8, 6, 0x40));
        // Built once the picture server is running, because the rows carry that server's own URLs.
        ranking = RankingWithPictures(pictures);
        RecordClientMessages<ProjectApp::Protocol::C2S_info>();
        // The channel records into the events member, so the destructor disposes it in its body,
        // before the members are destroyed.
        ZendricPlugin::Channel::Init(std::make_unique<featuretest::EventChannel>(events));
        StartLoginModels();
        infoCtrl.Init();
        ProjectApp::PlayerInfoHelper::Instance().Init();
        ProjectApp::GameCommonHelper::Instance().Init();
        ctrl.SetEnabledFlag(true);
        ctrl.Init();
        rules.SetEnabledFlag(true);
        rules.Init();
    }
    // Screens close first, while their controllers are still initialised; the rest is then taken
    // down in the reverse of the constructor's order.
    ~WakeUpScreenTest() override {
        CloseScreens();
        rules.Dispose();
        ctrl.Dispose();
        infoCtrl.Dispose();
        ZendricPlugin::Channel::Dispose();
        pictures.Stop();
    }

    // The arguments are not in the order of the JSON members: active comes second here but last in
    // the message. The credit is fixed at 0 and can_wakeup at true, so the tests vary only the
    // four numbers.
    void DeliverSummary(int count, int active, int total, int pending) {
        Deliver<ProjectApp::Protocol::S2C_info>(
            R"({"type":"S2C_info","data":{"invite_wakeup":{"can_wakeup":true,"summary":{"count":)" +
            std::to_string(count) + R"(,"credit":0,"total":)" + std::to_string(total) + R"(,"pending":)" +
            std::to_string(pending) + R"(,"active":)" + std::to_string(active) + "}}}}");
    }
    // Goes through the dispatcher instead of calling the controller, so it works only after
    // ctrl.Init().
    void Open() { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenWakeUp, std::any{}); }
    // Asks the controller at each call instead of keeping a pointer, as the tests close and reopen
    // the screen.
    WakeUpUI& screen() {
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen();
    }
    // Calls the click listeners directly, with no touch and no look at whether the button is
    // enabled. Tests that care about that check enabled() themselves.
    static void Click(engine::GuiButton* button) {
        engine::GuiEvent event;
        button->onClick().Call(event);
    }
    // The order has to match Case::texts: invited, not active, total, pending.
    std::vector<std::string> Texts() {
        return {screen().friendsText->text(), screen().inactiveFriendsText->text(),
                screen().totalCommissionText->text(), screen().pendingCommissionText->text()};
    }

    std::vector<std::string> events;
    ProjectApp::InfoCtrl infoCtrl;
    ProjectApp::WakeUpUICtrl ctrl;
    ProjectApp::WakeUpRuleUICtrl rules;
    qxtest::LoopbackServer pictures;
    std::string ranking;
};

TEST_F(WakeUpScreenTest, TheWakeUpButtonIsLiveWhileAFriendSleepsOrCommissionIsPending) {
    struct Case {
        int count, active, total, pending;
        std::vector<std::string> texts;  // invited, not active, total, pending
        bool live;
    };
    // The second number shown is count minus active: 3 invited with 1 active gives 2. The first
    // two rows differ only in pending, 0 against 5, which shows that a total of 12 alone does not
    // enable the button.
    const Case cases[] = {
        {3, 3, 12, 0, {"3", "0", "12", "0"}, false},
        {3, 3, 12, 5, {"3", "0", "12", "5"}, true},
        {3, 1, 0, 0, {"3", "2", "0", "0"}, true},
        {0, 0, 0, 0, {"0", "0", "0", "0"}, false},
    };
    for (const Case& c : cases) {
        // Pending plus ten times active gives 30, 35, 10 and 0, a different trace number for each
        // row.
        SCOPED_TRACE(c.pending + 10 * c.active);
        // Delivered while the screen is closed, so opening has to draw from the information
        // already held.
        DeliverSummary(c.count, c.active, c.total, c.pending);
        Open();
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(screen().wakeUpButton->enabled(), c.live);
        // Closed so that the next row is drawn by a fresh opening and not by an update to an open
        // screen.
        ctrl.CloseUI({});
    }
    // A summary that arrives while the screen is open is drawn at once.
    Open();
    DeliverSummary(4, 1, 30, 9);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"4", "3", "30", "9"}));
    EXPECT_TRUE(screen().wakeUpButton->enabled());
}

TEST_F(WakeUpScreenTest, WithoutAWakeUpSectionTheCountsReadZero) {
    Open();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_FALSE(screen().wakeUpButton->enabled());
    EXPECT_FALSE(screen().inviteButton->enabled()) << "no invite-friends screen in this client";
    EXPECT_EQ(screen().inviteButton->title(), "INVITE");
}

TEST_F(WakeUpScreenTest, OpeningAsksForTheRankingOnceAndTheRowsShowIt) {
    Open();
    // Opening an open screen must neither send a second request nor add a second screen.
    Open();
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"type":"C2S_info","data":{"fields":["rank_commision"]}})"});
    EXPECT_EQ(OpenCount("WakeUpUI"), 1);
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kEmptyPage);

    Deliver<ProjectApp::Protocol::S2C_info>(ranking);
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kRankedPage);
    // This reference is used only while this screen stays open; after CloseUI the list is fetched
    // again through screen().
    engine::GuiList& list = *screen().commissionList;
    ASSERT_EQ(list.numItems(), 2);
    struct Row {
        std::string nick, commission, pending;
    };
    const Row rows[] = {{"AnnNick", "40", "25"}, {"BobNick", "7", "0"}};
    for (int i = 0; i < 2; ++i) {
        auto* item = dynamic_cast<ProjectApp::C502_wakeUp::com_wakeUpItem*>(list.GetChildAt(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->txt_nick->text(), rows[i].nick);
        EXPECT_EQ(item->txt_commission->text(), rows[i].commission);
        EXPECT_EQ(item->txt_pending->text(), rows[i].pending);
    }
    // Ann's picture arrives in her row; Bob's is missing, so his row keeps the default head.
    auto* ann = dynamic_cast<ProjectApp::C502_wakeUp::com_wakeUpItem*>(list.GetChildAt(0));
    // No null check is needed on either row, as the loop above has already asserted the same
    // casts.
    auto* bob = dynamic_cast<ProjectApp::C502_wakeUp::com_wakeUpItem*>(list.GetChildAt(1));
    const std::string defaultHead = ProjectApp::GameCommonHelper::Instance().GetDefaultAvatar();
    EXPECT_EQ(ann->ldr_avatar->url(), defaultHead) << "until the picture arrives";
    // The picture loads while frames are pumped. The ASSERT keeps the size checks below from
    // reading a null texture.
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return ann->ldr_avatar->texture() != nullptr; }));
    EXPECT_EQ(ann->ldr_avatar->texture()->width(), 8);
    EXPECT_EQ(ann->ldr_avatar->texture()->height(), 6);
    // Waits until both picture requests have reached the server, then pumps 50 ms more so that the
    // failed one can be handled. Checked earlier, Bob's null texture would prove nothing.
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return pictures.httpCount() == 2; }));
    qxtest::PumpFor(*host, std::chrono::milliseconds(50));
    EXPECT_EQ(bob->ldr_avatar->texture(), nullptr);
    EXPECT_EQ(bob->ldr_avatar->url(), defaultHead);

    // An empty ranking turns the page back and leaves the rows as they were.
    Deliver<ProjectApp::Protocol::S2C_info>(R"({"type":"S2C_info","data":{"rank_commision":[]}})");
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kEmptyPage);
    EXPECT_EQ(list.numItems(), 2);

    // A new opening shows the kept ranking and asks again.
    ctrl.CloseUI({});
    // Arrives while the screen is closed, replacing the empty ranking, so the two rows on
    // reopening come from the held data.
    Deliver<ProjectApp::Protocol::S2C_info>(ranking);
    Open();
    EXPECT_EQ(screen().commissionList->numItems(), 2);
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kRankedPage);
    // One request from the first opening and one from this one; the repeated Open() added none.
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(WakeUpScreenTest, WakingUpSendsBothRequestsAndACollectWithPendingCommissionReportsSuccess) {
    // Two sleeping friends make the button live, and the pending 5 is what later turns an accepted
    // collect into a success.
    DeliverSummary(3, 1, 12, 5);
    Open();
    // Drops the ranking request that opening sent, leaving only what the click sends.
    Sent().clear();
    Click(screen().wakeUpButton.get());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"C2S_invite_wakeup", "C2S_invite_wakeup_collect"}));
    EXPECT_EQ(events, std::vector<std::string>{"wakeUp_ui_wakeup_btn_click"});

    Deliver<ProjectApp::Protocol::S2C_invite_wakeup>(R"({"type":"S2C_invite_wakeup","data":{}})");
    Deliver<ProjectApp::Protocol::S2C_invite_wakeup_collect>(
        R"({"type":"S2C_invite_wakeup_collect","err":"TRY LATER","data":{}})");
    EXPECT_EQ(events.size(), 1u) << "a refused collect reports nothing";
    EXPECT_TRUE(log.Contains("S2C_invite_wakeup_collect refused"));
    // The same reply without err is accepted. Pending is still 5 from the last summary, so the
    // success event follows.
    Deliver<ProjectApp::Protocol::S2C_invite_wakeup_collect>(R"({"type":"S2C_invite_wakeup_collect","data":{}})");
    EXPECT_EQ(events, (std::vector<std::string>{"wakeUp_ui_wakeup_btn_click", "wakeUp_ui_wakeup_btn_click_success"}));

    // With nothing pending a collect is no success.
    DeliverSummary(3, 3, 17, 0);
    EXPECT_FALSE(screen().wakeUpButton->enabled());
    // The same accepted reply as before, but pending is now 0, so the event count stays at 2.
    Deliver<ProjectApp::Protocol::S2C_invite_wakeup_collect>(R"({"type":"S2C_invite_wakeup_collect","data":{}})");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WakeUpScreenTest, TheRulesOpenFromTheHelpButtonAndCloseByButtonOrMask) {
    Open();
    EXPECT_EQ(screen().helpButton->title(), "RULES");
    Click(screen().helpButton.get());
    ASSERT_NE(rules.screen(), nullptr);
    EXPECT_EQ(OpenCount("WakeUpRuleUI"), 1);
    // Checks only the flag that lets a click on the mask close the popup; the closing itself is
    // tested through the button.
    EXPECT_TRUE(rules.screen()->uiInfo.isMaskClickClose);
    Click(rules.screen()->binding()->btn_close.get());
    EXPECT_EQ(rules.screen(), nullptr);
    EXPECT_EQ(OpenCount("WakeUpRuleUI"), 0);
    EXPECT_EQ(OpenCount("WakeUpUI"), 1) << "the wake-up screen stays";
    Click(screen().closeButton.get());
    EXPECT_EQ(OpenCount("WakeUpUI"), 0);
}

TEST_F(WakeUpScreenTest, NoFriendsUidNickOrPictureReachesTheLog) {
    Open();
    Deliver<ProjectApp::Protocol::S2C_info>(ranking);
    // Proves that the ranking was logged at all, so the search below has something to find.
    EXPECT_TRUE(log.Contains("ranking entries: 2"));
    // Bob's missing picture is logged, by the server's address only.
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] { return log.Contains("[HttpMgr] image download of"); }));
    // Partial uids are enough to catch the full ones, and the file names catch a logged picture
    // URL. The search runs only after the failed download has been logged, as that line could
    // carry Bob's path.
    for (const engine::LogEntry& line : log.Lines())
        for (const char* personal : {"uid-ann", "uid-bob", "AnnNick", "BobNick", "ann.png", "bob.png"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
}

}  // namespace
