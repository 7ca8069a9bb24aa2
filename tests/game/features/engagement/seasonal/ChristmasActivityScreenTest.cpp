// The seasonal activity screen through its controller's messages on the
// virtual clock: its open and close, task rows, bubbles and refresh countdown,
// as the player reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SeasonalTest.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/net/AnalyticsFixture.h"
#include "platform/CoreSDK.h"

namespace {

using namespace ProjectApp;
using seasonaltest::SeasonalTest;

// Each test drives the seasonal screen from outside, with posted controller messages, clicks on
// its widgets and answers to rewarded videos, then reads back the texts, icons and bars the player
// would see. Tests change the shared state directly, such as task counts, the stored board and the
// refresh stamp, and either open the screen afterwards or post a refresh message so that it is
// drawn again. Time moves only through Frame, Advance and the clock calls, so a check made
// straight after a click sees the state before any flight or animation has run.
class ChristmasActivityScreenTest : public SeasonalTest {
protected:
    // Gives null when the child at that index is not a prize row, so a test should assert one row
    // before it reads through the pointers.
    KV510_ChristmasActivity::com_prizeItem* Row(int index) {
        return dynamic_cast<KV510_ChristmasActivity::com_prizeItem*>(
            Activity().taskPage()->list_tasks->GetChildAt(index));
    }
    // Looks the button up on the current screen at every call, so it stays usable after a close
    // and reopen, where a kept reference would dangle.
    KV510_ChristmasActivity::btn_refresh& RefreshButton() { return *Activity().spinPage()->btn_refresh; }
};

TEST_F(ChristmasActivityScreenTest,
       TheTopBarMessageOpensOneScreenThatReadsAsThePlayerSeesItAndClosesByItsButton) {
    Post(UICtrlMsg::OpenChristmasActivity);
    Frame(0.05f);
    ASSERT_NE(activityCtrl.screen(), nullptr);
    // The open screen holds back input to the board beneath it; the matching check after the close
    // proves that the hold is released.
    EXPECT_FALSE(BoardInputAllowed());
    Post(UICtrlMsg::OpenChristmasActivity);
    EXPECT_EQ(OpenCount("ChristmasActivityUI"), 1) << "a second open changes nothing";
    const std::string picture = Picture();
    for (const char* text : {"SEASONAL", "PRIZES", "BUBBLES", "LUCKY SPIN", "CLOSE", "PRIVACY POLICY", "SPIN",
                             "LUCKY PUZZLE", "Phone", "Watch", "$2000.00", "0/10", "0/5", "WATCH"})
        EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;

    ASSERT_TRUE(Click(Activity().binding()->btn_privacyPolicy.get()));
    EXPECT_EQ(pagesOpened, std::vector<std::string>{AppCommonVOStatic::PrivacyPolicyLink});

    ASSERT_TRUE(Click(Activity().binding()->btn_close.get()));
    // The close by button is given half a second to finish, while the close message further down
    // is expected to drop the screen with no time passing.
    Advance(0.5f);
    EXPECT_EQ(activityCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("ChristmasActivityUI"), 0);
    EXPECT_TRUE(BoardInputAllowed());
    Post(UICtrlMsg::OpenChristmasActivity);
    ASSERT_NE(activityCtrl.screen(), nullptr) << "every open makes a new screen";
    Post(UICtrlMsg::CloseChristmasActivity);
    EXPECT_EQ(activityCtrl.screen(), nullptr);
}

TEST_F(ChristmasActivityScreenTest, TaskRowsShowProgressByTheirBandAndRefreshOnTheProgressMessage) {
    Task(1).curCount = 0.5f;  // 9.5 remaining: band 1 to 2, default form
    Task(2).curCount = 8.5f;  // 1.5 remaining: band 0.5 to 1, two decimals
    Activity();
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(Activity().taskPage()->list_tasks->numChildren(), 3);
    const struct {
        int row;
        const char* name;
        const char* progress;
        const char* icon;
        // The bar runs in hundredths of the task's count, so fractions stay visible: 0.5 of 10
        // becomes 50 of 1000, and 8.5 becomes 850.
        double value;
        double max;
    } rows[] = {
        {0, "Phone", "0.5/10", "ui://A000_common/item_1", 50, 1000},
        {1, "Watch", "8.50/10", "ui://A000_common/item_2", 850, 1000},
        {2, "$2000.00", "0/5", "ui://A000_common/item_9", 0, 500},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Row(r.row)->txt_rewardName->text(), r.name);
        EXPECT_EQ(Row(r.row)->pb_task->txt_progress->text(), r.progress);
        EXPECT_EQ(Row(r.row)->ldr_item->url(), r.icon);
        EXPECT_DOUBLE_EQ(Row(r.row)->pb_task->value(), r.value);
        EXPECT_DOUBLE_EQ(Row(r.row)->pb_task->max(), r.max);
    }
    Task(1).curCount = 5;
    // The count was changed behind the screen's back, so the message is posted to have the rows
    // filled again from the tasks.
    Post(UICtrlMsg::RefreshChristmasTasks);
    EXPECT_EQ(Row(0)->pb_task->txt_progress->text(), "5/10");
    EXPECT_EQ(Activity().taskPage()->list_tasks->numChildren(), 3) << "rows are refilled, not added";
}

TEST_F(ChristmasActivityScreenTest,
       AFullMoneyRowPaysItsCashAtTheFlightsEndAndStartsAgainWhileOtherRowsOpenTheInfo) {
    // The cash task's maximum is 5, so this fills the row and turns its button from INFO to CLAIM.
    Task(9).curCount = 5;
    Activity();
    ASSERT_EQ(Row(2)->btn_claim->title(), "CLAIM");
    EXPECT_EQ(Row(0)->btn_claim->title(), "INFO");
    ASSERT_TRUE(Click(Row(2)->btn_claim.get()));
    // The count is used up at the click, before the cash arrives, so the same full row cannot be
    // claimed again during the flight.
    EXPECT_EQ(Task(9).curCount, 0);
    EXPECT_EQ(Row(2)->pb_task->txt_progress->text(), "0/5");
    EXPECT_EQ(local->CurMainReward(), 0) << "paid when the flight ends";
    Advance(3.0f);
    EXPECT_FLOAT_EQ(local->CurMainReward(), 2000);
    Advance(3.0f);
    EXPECT_FLOAT_EQ(local->CurMainReward(), 2000) << "paid once";

    // Below its maximum the money row, as any other row, opens the item info.
    Task(9).curCount = 2.5f;
    Post(UICtrlMsg::RefreshChristmasTasks);
    ASSERT_TRUE(Click(Row(2)->btn_claim.get()));
    Advance(0.5f);
    ASSERT_NE(infoCtrl.screen(), nullptr);
    // Still the 2000 from the first claim: opening the info pays nothing.
    EXPECT_FLOAT_EQ(local->CurMainReward(), 2000);
    EXPECT_EQ(infoCtrl.screen()->binding()->pb_task->txt_progress->text(), "2.5/5");
    EXPECT_EQ(infoCtrl.screen()->binding()->txt_itemName->text(), "Cash");
    EXPECT_EQ(infoCtrl.screen()->binding()->ldr_item->url(), "ui://A000_common/item_9");
    ASSERT_TRUE(Click(infoCtrl.screen()->binding()->btn_close.get()));
    Advance(0.5f);
    EXPECT_EQ(infoCtrl.screen(), nullptr);
}

TEST_F(ChristmasActivityScreenTest, BubbleThreeOffersTheLuckyPuzzleUntilPoppedAndAWatchedBubblePaysItsPiece) {
    ChristmasActivityUI& screen = Activity();
    KV510_ChristmasActivity::com_BubbleItem* lucky = screen.bubble(3);
    ASSERT_NE(lucky, nullptr);
    EXPECT_EQ(lucky->ldr_piece->url(), "ui://A000_common/debris_yellow");
    EXPECT_EQ(lucky->txt_pieceType->text(), "10");
    // Bubble positions count from 1 to 6. The types allowed are the three that have tasks (1, 2
    // and 9) and the lucky puzzle, 10.
    for (int position = 1; position <= 6; ++position) {
        const int type = std::stoi(screen.bubble(position)->txt_pieceType->text());
        EXPECT_TRUE(type == 1 || type == 2 || type == 9 || type == 10)
            << "bubble " << position << ": " << type;
    }

    // A video not watched pays nothing and leaves the bubble.
    ASSERT_TRUE(Click(lucky->btn_inner.get()));
    EXPECT_EQ(videosShown, 1);
    AnswerVideo(false);
    EXPECT_TRUE(rewardRequests.empty());
    EXPECT_EQ(lucky->txt_pieceType->text(), "10");

    ASSERT_TRUE(Click(lucky->btn_inner.get()));
    AnswerVideo(true);
    ASSERT_EQ(rewardRequests.size(), 1u);
    EXPECT_FALSE(rewardRequests[0].has_value()) << "the lucky puzzle has no task of its own";
    // A popped bubble shrinks to nothing and stops taking touches at once, so it cannot be watched
    // twice; 0.7 seconds later it is back at full size.
    EXPECT_FLOAT_EQ(lucky->scaleX(), 0);
    EXPECT_FALSE(lucky->btn_inner->touchable());
    Advance(0.7f);
    EXPECT_FLOAT_EQ(lucky->scaleX(), 1);
    EXPECT_TRUE(lucky->btn_inner->touchable());
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    EXPECT_NE(rewardCtrl.screen()->task()->typeByVo, 10) << "a lucky piece pays a drawn item";
}

TEST_F(ChristmasActivityScreenTest, ABubbleWatchedWhileTheScreenClosesStillPaysThePieceItShowed) {
    ChristmasActivityUI& screen = Activity();
    // The type is read before the close because the screen reference must not be used after it.
    // The bubble may hold any of the allowed types, hence the two branches below.
    const int type = std::stoi(screen.bubble(1)->txt_pieceType->text());
    ASSERT_TRUE(Click(screen.bubble(1)->btn_inner.get()));
    Post(UICtrlMsg::CloseChristmasActivity);
    AnswerVideo(true);
    ASSERT_EQ(rewardRequests.size(), 1u);
    if (type == 10) {
        EXPECT_FALSE(rewardRequests[0].has_value());
    } else {
        // The pointer form of any_cast gives null for a payload of another type, so a wrong
        // request fails the assertion instead of throwing.
        const auto* task = std::any_cast<ChristmasTaskDate>(&rewardRequests[0]);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->typeByVo, type);
    }
}

TEST_F(ChristmasActivityScreenTest, TheRefreshCountsDownOnThePeriodAndReplacesTheBoard) {
    struct Case {
        int hours;
        const char* shown;
    };
    // The period is a static shared with other tests. The destructor puts it back to one hour even
    // when a failed ASSERT leaves the test early.
    struct PeriodRestore {
        ~PeriodRestore() { AppCommonVOStatic::christmasSpinRefresh = 1; }
    } restore;
    // The 25 hour case shows that hours run on past a day: the text reads 25:00:00, not 01:00:00.
    for (const Case c : {Case{1, "01:00:00"}, Case{25, "25:00:00"}}) {
        SCOPED_TRACE(c.hours);
        AppCommonVOStatic::christmasSpinRefresh = c.hours;
        // Clears the stamp left by the previous round's refresh; otherwise the second round would
        // start in the middle of a countdown.
        local->SetChristmasSpinReresh(0);
        Activity();
        EXPECT_TRUE(RefreshButton().enabled()) << "no stamp: available at once";
        EXPECT_EQ(RefreshButton().ctrl_countdown->selectedIndex(),
                  ChristmasActivityUI::kRefreshAvailablePage);
        // One slot is won and five are open, so the later check that none is finished can only
        // pass if the board was really replaced.
        StoreBoard({{1, true}, {2, false}, {9, false}, {10, false}, {3, false}, {4, false}});
        ASSERT_TRUE(Click(&RefreshButton()));
        EXPECT_EQ(RefreshButton().txt_countdown->text(), c.shown);
        EXPECT_FALSE(RefreshButton().enabled());
        EXPECT_EQ(RefreshButton().ctrl_countdown->selectedIndex(),
                  ChristmasActivityUI::kRefreshCountdownPage);
        const std::vector<ChristmasSpinData> board = Board();
        EXPECT_EQ(board.size(), 6u);
        EXPECT_TRUE(std::none_of(board.begin(), board.end(), [](const ChristmasSpinData& s) {
            return s.finish;
        })) << "a refresh replaces a board with unfinished slots too";
        EXPECT_FALSE(Click(&RefreshButton())) << "drawn as unavailable while it counts down";
        Post(UICtrlMsg::CloseChristmasActivity);
    }
}

TEST_F(ChristmasActivityScreenTest,
       TheRefreshRunsOnTheServerClockSoASetForwardDeviceClockDoesNotMakeItEarly) {
    Activity();
    ASSERT_TRUE(Click(&RefreshButton()));
    ASSERT_EQ(RefreshButton().txt_countdown->text(), "01:00:00");

    // The device clock goes two hours forward; the server's time, heard again, says ten seconds passed.
    AdvanceDeviceClock(2 * 3600);
    // Ten seconds after the start leaves 3600 - 10 = 3590 seconds, shown as 00:59:50, although the
    // device clock has moved two hours.
    ZendricCore::TimeMgr::Instance().SetServerTime(kStartSeconds + 10);
    Frame(0.05f);
    EXPECT_EQ(RefreshButton().txt_countdown->text(), "00:59:50");
    EXPECT_FALSE(RefreshButton().enabled());

    // The period runs out on the server clock.
    AdvanceDeviceClock(3590);
    // The server time is not set again: it runs on with the device clock from the last value
    // heard, so 10 + 3590 reaches the full 3600 seconds, and this frame lets the button notice.
    Frame(0.05f);
    EXPECT_TRUE(RefreshButton().enabled());
    EXPECT_EQ(RefreshButton().ctrl_countdown->selectedIndex(), ChristmasActivityUI::kRefreshAvailablePage);
}

TEST_F(ChristmasActivityScreenTest, TheGainMessageShowsTheAmountAndPieceAndOtherPayloadsAreIgnored) {
    Activity();
    // A payload of the wrong type must leave the gain text untouched rather than throw or show a
    // zero.
    Post(UICtrlMsg::ShowChristmasReward, std::string("not a gain"));
    EXPECT_EQ(Activity().binding()->com_rewardGain->txt_gained->text(), "");
    // An amount of 1.5 with piece type 2 gives "+1.5" and the icon debris_2.
    Post(UICtrlMsg::ShowChristmasReward, ChristmasRewardData{1.5f, 2});
    EXPECT_EQ(Activity().binding()->com_rewardGain->txt_gained->text(), "+1.5");
    EXPECT_EQ(Activity().binding()->com_rewardGain->com_flyingPiece->ldr_piece->url(),
              "ui://A000_common/debris_2");
}

TEST_F(ChristmasActivityScreenTest, EveryOpeningReportsTheModuleUseEvent) {
    analyticstest::Reports analytics;
    // Installed before the first opening so that its event is caught. The recorder writes into the
    // local analytics object, so it is disposed of before that object goes out of scope.
    ZendricPlugin::CoreSDK::Init(std::make_unique<analyticstest::RecordingCoreSDK>(&analytics));
    Activity();
    EXPECT_TRUE(Click(Activity().binding()->btn_close.get()));
    Advance(0.5f);
    EXPECT_EQ(activityCtrl.screen(), nullptr);
    Activity();
    ZendricPlugin::CoreSDK::Dispose();
    const std::string moduleUse = R"(logNormalForJson ostrival_common_event )"
                                  R"({"event_name":"quorlantix_modular_use","properties":{"modular":"ChristmasActivity"}})";
    // Comparing the whole list also proves that the close between the two openings reports
    // nothing.
    EXPECT_EQ(analytics, (analyticstest::Reports{moduleUse, moduleUse}));
}

}  // namespace
