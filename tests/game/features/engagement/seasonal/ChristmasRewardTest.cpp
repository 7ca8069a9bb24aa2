// The seasonal reward popup and the item info on the virtual clock: what
// they show, the collect that pays once with or without the activity screen,
// and the seasonal rewards paid at a flight's end when the flight is cut short.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeasonalTest.h"
#include "game/board/GameFlowHelper.h"

namespace {

using namespace ProjectApp;
using seasonaltest::SeasonalTest;

// Drives the popup and info screens by posting UI messages to the fixture's controllers, then
// reads the bound widgets and task counts. A piece takes a fixed path: an open message shows the
// popup, a collect closes it and starts a flight, and the count rises when the flight lands or its
// screen closes. Tests that loop over cases reset the counts and close what they opened, since a
// leftover popup makes the next one wait.
class ChristmasRewardTest : public SeasonalTest {
protected:
    // Needs an open popup: EXPECT_NE records a null screen but does not end the test, and the
    // dereference follows. Tests therefore assert screen() first.
    KV510_ChristmasActivity::com_ChristmasReward& Popup() {
        EXPECT_NE(rewardCtrl.screen(), nullptr);
        return *rewardCtrl.screen()->binding();
    }
    // The fly screen of a seasonal piece, while it flies.
    bool PieceFlying() { return OpenCount("RewardTrasitionByIPoneUI") > 0; }
};

TEST_F(ChristmasRewardTest, ThePopupShowsTheWonPieceAndHidesItsSecondButtonWhileItOpens) {
    Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate{2, 10, 2.5f});
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    EXPECT_EQ(Popup().ldr_piece->url(), "ui://A000_common/debris_2");
    EXPECT_EQ(Popup().txt_pieceName->text(), "Watch");
    EXPECT_EQ(Popup().pb_piece->txt_progress->text(), "2.5/10");
    // The bar runs in hundredths of a piece, so the half piece survives: 2.5 of 10 becomes 250 of
    // 1000.
    EXPECT_DOUBLE_EQ(Popup().pb_piece->value(), 250);
    EXPECT_DOUBLE_EQ(Popup().pb_piece->max(), 1000);
    EXPECT_EQ(Popup().btn_main->ctrl_buttonPage->selectedIndex(), 1);
    EXPECT_EQ(Popup().btn_main->title(), "COLLECT");
    EXPECT_TRUE(Popup().btn_second->visible());
    EXPECT_FALSE(Popup().btn_main->opaque());
    Advance(0.9f);  // past "secondBtn_check" at 0.3 s and the end at 0.8 s
    EXPECT_FALSE(Popup().btn_second->visible());
    EXPECT_TRUE(Popup().btn_main->opaque());
    const std::string picture = Picture();
    for (const char* text : {"Watch", "2.5/10", "COLLECT"})
        EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
}

TEST_F(ChristmasRewardTest, ALuckyPieceShowsADrawnItemAndOtherPayloadsOpenNothing) {
    // The open message carries no task here, so the type is drawn at random; twenty draws make a
    // type outside 1, 2 and 9 likely to show up.
    for (int draw = 0; draw < 20; ++draw) {
        Post(UICtrlMsg::OpenChristmasReward);
        ASSERT_NE(rewardCtrl.screen(), nullptr);
        const int type = rewardCtrl.screen()->task()->typeByVo;
        EXPECT_TRUE(type == 1 || type == 2 || type == 9) << type;
        // The popup must go before the next open, which would otherwise wait behind it and leave
        // the old type to be checked again.
        Post(UICtrlMsg::CloseChristmasReward);
    }
    // A payload of another type is not treated like an empty one, so no item is drawn. The last
    // pass closed its popup, so a null screen proves that nothing opened.
    Post(UICtrlMsg::OpenChristmasReward, std::string("a piece"));
    EXPECT_EQ(rewardCtrl.screen(), nullptr);
}

TEST_F(ChristmasRewardTest, APieceWonWhileAPopupShowsWaitsForItAndEachIsPaidOnce) {
    Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate{1, 10, 0});
    Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate{2, 10, 0});
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    EXPECT_EQ(rewardCtrl.screen()->task()->typeByVo, 1) << "the open popup is left as it is";
    EXPECT_EQ(rewardCtrl.waitingCount(), 1u);
    // Collecting the first piece brings up the waiting one at once, with no time passing on the
    // clock.
    rewardCtrl.screen()->Collect();
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    EXPECT_EQ(rewardCtrl.screen()->task()->typeByVo, 2);
    rewardCtrl.screen()->Collect();
    EXPECT_EQ(rewardCtrl.screen(), nullptr);
    // Gives both collected pieces time to land, because a collect alone does not raise the count.
    // If both were paid to one type, the other would stay at 0 and miss the lower bound.
    Advance(6.0f);
    // One collection draws 1 to 2 from ten to go.
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        EXPECT_GE(Task(type).curCount, 1.0f);
        EXPECT_LE(Task(type).curCount, 2.0f);
    }
}

TEST_F(ChristmasRewardTest, ACollectPaysOnceWithTheActivityScreenOpenOrClosed) {
    enum class Screen { Open, Closed };
    for (const Screen screen : {Screen::Open, Screen::Closed}) {
        SCOPED_TRACE(screen == Screen::Open ? "activity screen open" : "activity screen closed");
        // Clears what the pass before paid, so the range of 1 to 2 measures this collect alone.
        Task(1).curCount = 0;
        if (screen == Screen::Open) Activity();
        Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate(Task(1)));
        ASSERT_NE(rewardCtrl.screen(), nullptr);
        ASSERT_TRUE(Click(Popup().btn_main.get()));
        EXPECT_EQ(rewardCtrl.screen(), nullptr);
        EXPECT_TRUE(PieceFlying());
        EXPECT_EQ(Task(1).curCount, 0) << "paid when the piece lands";
        Advance(3.0f);
        EXPECT_FALSE(PieceFlying());
        const float paid = Task(1).curCount;
        EXPECT_GE(paid, 1.0f);
        EXPECT_LE(paid, 2.0f);
        // A second wait after the landing would reveal a late extra payment, as the count must
        // stay exactly as it was.
        Advance(3.0f);
        EXPECT_EQ(Task(1).curCount, paid) << "paid once";
        if (screen == Screen::Open) {
            // The gain display of the open screen shows what the piece brought.
            EXPECT_EQ(Activity().binding()->com_rewardGain->txt_gained->text(),
                      "+" + ZendricCore::ToText(paid));
            // Row 0 of the task list is the one for type 1, and its text must already include the
            // new pieces while the screen is still open.
            EXPECT_EQ(Activity()
                          .taskPage()
                          ->list_tasks->GetChildAt(0)
                          ->As<KV510_ChristmasActivity::com_prizeItem>()
                          ->pb_task->txt_progress->text(),
                      ZendricCore::ToText(paid) + "/10");
            // Leaves no activity screen behind, which the closed case that follows depends on.
            Post(UICtrlMsg::CloseChristmasActivity);
        }
    }
}

TEST_F(ChristmasRewardTest, SeasonalRewardsPaidAtAFlightsEndArePaidWhenTheFlightIsCutShort) {
    enum class Reward { CollectedPiece, PieceAfterAGame, MoneyRow };
    for (const Reward reward : {Reward::CollectedPiece, Reward::PieceAfterAGame, Reward::MoneyRow}) {
        // The trace prints the enum's number: 0 for the collected piece, 1 for the piece after a
        // game, 2 for the money row.
        SCOPED_TRACE(static_cast<int>(reward));
        Task(1).curCount = 0;
        Task(2).curCount = 0;
        Task(9).curCount = 0;
        local->SetCurMainReward(0);
        // These defaults serve both piece routes; the money row replaces them, as its flight has
        // its own screen and close message.
        uint32_t flightClose = UICtrlMsg::CloseRewardTransitionByIPhone;
        const char* flightScreen = "RewardTrasitionByIPoneUI";
        switch (reward) {
            case Reward::CollectedPiece:
                Post(UICtrlMsg::OpenChristmasReward, ChristmasTaskDate(Task(1)));
                rewardCtrl.screen()->Collect();
                break;
            case Reward::PieceAfterAGame: {
                GameFlowHelper::Instance().OpenIPhonePassReward({});
                ASSERT_NE(congratulationCtrl.screen(), nullptr);
                // Claim may or may not show a video. Comparing the counter before and after tells
                // which, and a shown video has to be answered for the claim to go on.
                const int shown = videosShown;
                congratulationCtrl.screen()->Claim();
                if (videosShown > shown) AnswerVideo(true);
                break;
            }
            case Reward::MoneyRow: {
                // The claim uses up the count before the money arrives: 5 drops to 0 at the click,
                // while the balance stays 0 until the flight closes and then becomes 2000.
                Task(9).curCount = 5;
                Activity();
                auto* row = Activity()
                                .taskPage()
                                ->list_tasks->GetChildAt(2)
                                ->As<KV510_ChristmasActivity::com_prizeItem>();
                ASSERT_TRUE(Click(row->btn_claim.get()));
                flightClose = UICtrlMsg::CloseRewardTransition;
                flightScreen = "RewardTrasitionUI";
                break;
            }
        }
        // One short frame is enough to open the flight but far too little for it to land, so the
        // checks below see a reward still on its way.
        Frame(0.05f);
        ASSERT_EQ(OpenCount(flightScreen), 1);
        EXPECT_EQ(Task(1).curCount + Task(2).curCount + Task(9).curCount, 0);
        EXPECT_EQ(local->CurMainReward(), 0);
        // The flight is cut short: its screen closes long before the piece or the money lands.
        Post(flightClose);
        Frame(0.05f);
        // The counts are summed because the route after a game does not fix which type is paid.
        const float pieces = Task(1).curCount + Task(2).curCount + Task(9).curCount;
        if (reward == Reward::MoneyRow) {
            EXPECT_FLOAT_EQ(local->CurMainReward(), 2000);
        } else {
            EXPECT_GE(pieces, 0.5f) << "the piece is paid";
            EXPECT_LE(pieces, 2.0f);
        }
        // Runs past the moment an uncut flight would have landed, so a payment made both at the
        // close and at the landing would change the totals.
        Advance(4.0f);
        EXPECT_EQ(Task(1).curCount + Task(2).curCount + Task(9).curCount, pieces) << "and only once";
        EXPECT_FLOAT_EQ(local->CurMainReward(), reward == Reward::MoneyRow ? 2000 : 0);
        CloseScreens();
    }
}

TEST_F(ChristmasRewardTest, TheItemInfoShowsItsTaskAndIgnoresAnOpenWithoutOne) {
    // Unlike the reward popup, which draws an item when the payload is empty, the info screen
    // stays closed without a task.
    Post(UICtrlMsg::OpenItemInfo);
    EXPECT_EQ(infoCtrl.screen(), nullptr);
    Post(UICtrlMsg::OpenItemInfo, ChristmasTaskDate{1, 10, 2.5f});
    Advance(0.5f);
    ASSERT_NE(infoCtrl.screen(), nullptr);
    KV510_ChristmasActivity::com_ItemInfo& info = *infoCtrl.screen()->binding();
    EXPECT_EQ(info.ldr_item->url(), "ui://A000_common/item_1");
    EXPECT_EQ(info.txt_itemName->text(), "Phone");
    EXPECT_EQ(info.pb_task->txt_progress->text(), "2.5/10");
    // Same scale as the popup's bar: 2.5 times 100 against 10 times 100.
    EXPECT_DOUBLE_EQ(info.pb_task->value(), 250);
    EXPECT_DOUBLE_EQ(info.pb_task->max(), 1000);
    const std::string picture = Picture();
    for (const char* text : {"Phone", "2.5/10", "CLOSE"})
        EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
    Post(UICtrlMsg::CloseItemInfo);
    Advance(0.5f);
    EXPECT_EQ(infoCtrl.screen(), nullptr);
}

}  // namespace
