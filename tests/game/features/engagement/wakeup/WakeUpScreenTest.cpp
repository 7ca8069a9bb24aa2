// The wake-up screen against the player information as InfoCtrl keeps it:
// the summary and the wake-up button's rule, the ranking request and rows,
// the wake-up and collect requests with their replies, the rules popup, and
// the log that never names a friend.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

namespace {

using ProjectApp::UICtrlMsg;
using ProjectApp::WakeUpUI;

// Three friends, one of them still asleep; two ranking rows.
constexpr const char* kRanking =
    R"({"type":"S2C_info","data":{"rank_commision":[)"
    R"({"uid":"uid-ann-7781","nick":"AnnNick","icon":"https://pics.example/ann.png","commission":40,)"
    R"("pending_commission":{"2026-01-01":10,"2026-01-02":15}},)"
    R"({"uid":"uid-bob-9902","nick":"BobNick","icon":"https://pics.example/bob.png","commission":7}]}})";

class WakeUpScreenTest : public featuretest::FeatureScreenTest {
protected:
    WakeUpScreenTest() {
        RecordClientMessages<ProjectApp::Protocol::C2S_info>();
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
    ~WakeUpScreenTest() override {
        CloseScreens();
        rules.Dispose();
        ctrl.Dispose();
        infoCtrl.Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    void DeliverSummary(int count, int active, int total, int pending) {
        Deliver<ProjectApp::Protocol::S2C_info>(
            R"({"type":"S2C_info","data":{"invite_wakeup":{"can_wakeup":true,"summary":{"count":)" +
            std::to_string(count) + R"(,"credit":0,"total":)" + std::to_string(total) + R"(,"pending":)" +
            std::to_string(pending) + R"(,"active":)" + std::to_string(active) + "}}}}");
    }
    void Open() { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenWakeUp, std::any{}); }
    WakeUpUI& screen() {
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen();
    }
    static void Click(engine::GuiButton* button) {
        engine::GuiEvent event;
        button->onClick().Call(event);
    }
    std::vector<std::string> Texts() {
        return {screen().friendsText->text(), screen().inactiveFriendsText->text(),
                screen().totalCommissionText->text(), screen().pendingCommissionText->text()};
    }

    std::vector<std::string> events;
    ProjectApp::InfoCtrl infoCtrl;
    ProjectApp::WakeUpUICtrl ctrl;
    ProjectApp::WakeUpRuleUICtrl rules;
};

TEST_F(WakeUpScreenTest, TheWakeUpButtonIsLiveWhileAFriendSleepsOrCommissionIsPending) {
    struct Case {
        int count, active, total, pending;
        std::vector<std::string> texts;  // invited, not active, total, pending
        bool live;
    };
    const Case cases[] = {
        {3, 3, 12, 0, {"3", "0", "12", "0"}, false},
        {3, 3, 12, 5, {"3", "0", "12", "5"}, true},
        {3, 1, 0, 0, {"3", "2", "0", "0"}, true},
        {0, 0, 0, 0, {"0", "0", "0", "0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending + 10 * c.active);
        DeliverSummary(c.count, c.active, c.total, c.pending);
        Open();
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(screen().wakeUpButton->enabled(), c.live);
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
    Open();
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"type":"C2S_info","data":{"fields":["rank_commision"]}})"});
    EXPECT_EQ(OpenCount("WakeUpUI"), 1);
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kEmptyPage);

    Deliver<ProjectApp::Protocol::S2C_info>(kRanking);
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kRankedPage);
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
        EXPECT_EQ(item->ldr_avatar->url().find("pics.example"), std::string::npos) << "no friend's picture is fetched";
    }

    // An empty ranking turns the page back and leaves the rows as they were.
    Deliver<ProjectApp::Protocol::S2C_info>(R"({"type":"S2C_info","data":{"rank_commision":[]}})");
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kEmptyPage);
    EXPECT_EQ(list.numItems(), 2);

    // A new opening shows the kept ranking and asks again.
    ctrl.CloseUI({});
    Deliver<ProjectApp::Protocol::S2C_info>(kRanking);
    Open();
    EXPECT_EQ(screen().commissionList->numItems(), 2);
    EXPECT_EQ(screen().rankController->selectedIndex(), WakeUpUI::kRankedPage);
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(WakeUpScreenTest, WakingUpSendsBothRequestsAndACollectWithPendingCommissionReportsSuccess) {
    DeliverSummary(3, 1, 12, 5);
    Open();
    Sent().clear();
    Click(screen().wakeUpButton.get());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"C2S_invite_wakeup", "C2S_invite_wakeup_collect"}));
    EXPECT_EQ(events, std::vector<std::string>{"wakeUp_ui_wakeup_btn_click"});

    Deliver<ProjectApp::Protocol::S2C_invite_wakeup>(R"({"type":"S2C_invite_wakeup","data":{}})");
    Deliver<ProjectApp::Protocol::S2C_invite_wakeup_collect>(
        R"({"type":"S2C_invite_wakeup_collect","err":"TRY LATER","data":{}})");
    EXPECT_EQ(events.size(), 1u) << "a refused collect reports nothing";
    EXPECT_TRUE(log.Contains("S2C_invite_wakeup_collect refused"));
    Deliver<ProjectApp::Protocol::S2C_invite_wakeup_collect>(R"({"type":"S2C_invite_wakeup_collect","data":{}})");
    EXPECT_EQ(events, (std::vector<std::string>{"wakeUp_ui_wakeup_btn_click", "wakeUp_ui_wakeup_btn_click_success"}));

    // With nothing pending a collect is no success.
    DeliverSummary(3, 3, 17, 0);
    EXPECT_FALSE(screen().wakeUpButton->enabled());
    Deliver<ProjectApp::Protocol::S2C_invite_wakeup_collect>(R"({"type":"S2C_invite_wakeup_collect","data":{}})");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WakeUpScreenTest, TheRulesOpenFromTheHelpButtonAndCloseByButtonOrMask) {
    Open();
    EXPECT_EQ(screen().helpButton->title(), "RULES");
    Click(screen().helpButton.get());
    ASSERT_NE(rules.screen(), nullptr);
    EXPECT_EQ(OpenCount("WakeUpRuleUI"), 1);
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
    Deliver<ProjectApp::Protocol::S2C_info>(kRanking);
    EXPECT_TRUE(log.Contains("ranking entries: 2"));
    for (const engine::LogEntry& line : log.Lines())
        for (const char* personal : {"uid-ann", "uid-bob", "AnnNick", "BobNick", "pics.example"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
}

}  // namespace
