// The character redeem screen through its controller's messages: open,
// balances, game tabs, the card buttons by state, what a card click opens,
// the countdown of a waiting card driven by the one-second loop, and the
// terminal picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterScreenTest.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace {

using ProjectApp::CharacterData;
using ProjectApp::UICtrlMsg;
using ProjectApp::KV511_CharactorRedeem::com_characterItem;
using ProjectApp::KV511_CharactorRedeem::com_characterSelect;

// Records are looked up by 1-based id and list items by 0-based index, so Record(1) is drawn by
// Card(0). Tests change a record and then call Refresh, or let frames run, before they read the
// card again.
class CharactorRedeemTest : public charactertest::CharacterScreenTest {
protected:
    ProjectApp::KV511_CharactorRedeem::com_characterRedeem& view() { return *RedeemScreen().binding(); }
    // The cast result is dereferenced without a check, so the index must name an existing item of
    // the expected type. The numChildren check in the opening test guards the tabs in this way.
    com_characterItem& Card(int index) {
        return *dynamic_cast<com_characterItem*>(view().list_cards->GetChildAt(index));
    }
    com_characterSelect& Tab(int index) {
        return *dynamic_cast<com_characterSelect*>(view().list_gameTabs->GetChildAt(index));
    }
    // Reads the names in list order, so a comparison covers both which cards are listed and their
    // order.
    std::vector<std::string> CardNames() {
        std::vector<std::string> names;
        for (int i = 0; i < view().list_cards->numChildren(); ++i) names.push_back(Card(i).txt_characterName->text());
        return names;
    }
};

TEST_F(CharactorRedeemTest, OpensOnTheFirstGameWithTheBalancesAndClosesByItsButton) {
    cards->SetAmazon(12345);
    cards->SetGold(7);
    Post(UICtrlMsg::OpenCharacterRedeem);
    Frame(0.05f);
    ASSERT_NE(redeemCtrl.screen(), nullptr);
    EXPECT_EQ(OpenCount("CharactorRedeemUI"), 1);
    // Board input is blocked for as long as the screen is up. The same check after the close
    // proves that the block is lifted again.
    EXPECT_FALSE(BoardInputAllowed());
    Post(UICtrlMsg::OpenCharacterRedeem);  // a second open while it is open
    EXPECT_EQ(OpenCount("CharactorRedeemUI"), 1);

    EXPECT_EQ(view().com_giftCardBalance->txt_giftCardCount->text(), "12,345");
    EXPECT_EQ(view().com_goldBalance->txt_goldCount->text(), "7");
    EXPECT_EQ(view().ctrl_game->selectedIndex(), 0);
    ASSERT_EQ(view().list_gameTabs->numChildren(), 3);
    EXPECT_EQ(Tab(0).btn_tab->title(), "Mobile legends");
    EXPECT_EQ(Tab(1).btn_tab->title(), "Free Fire");
    EXPECT_EQ(Tab(2).btn_tab->title(), "Roblox");
    EXPECT_EQ(Tab(0).ctrl_selected->selectedIndex(), 1);
    EXPECT_EQ(Tab(1).ctrl_selected->selectedIndex(), 0);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Knight", "Dragon"}));
    EXPECT_EQ(Card(0).txt_description->text(), "Guards the gate");
    EXPECT_EQ(Card(0).ldr_character->url(), "ui://KV511_CharactorRedeem/icon_1");

    EXPECT_TRUE(Click(view().btn_close.get()));
    Frame(0.05f);
    EXPECT_EQ(OpenCount("CharactorRedeemUI"), 0);
    EXPECT_EQ(redeemCtrl.screen(), nullptr);
    EXPECT_TRUE(BoardInputAllowed());
}

TEST_F(CharactorRedeemTest, ATabSwitchesTheGameOnceWhileItsSelectionRuns) {
    RedeemScreen();
    Advance(0.1f);
    // Click respects the touch flag and reports false here. DispatchEvent then reaches the handler
    // directly, which must ignore the current tab by itself and start no selection, so
    // tabSwitchAllowed stays true.
    EXPECT_FALSE(Click(Tab(0).btn_tab.get()));  // the current tab takes no touch
    Tab(0).btn_tab->DispatchEvent(engine::GuiEventType::Click);
    EXPECT_EQ(RedeemScreen().currentTab(), 0);
    EXPECT_TRUE(RedeemScreen().tabSwitchAllowed());

    EXPECT_TRUE(Click(Tab(1).btn_tab.get()));
    // The third tab is touchable, so the click lands and returns true, yet the switch is dropped
    // because the selection of the second tab is still running. The current tab therefore stays 1.
    EXPECT_TRUE(Click(Tab(2).btn_tab.get()));  // during the 0.15 s selection
    EXPECT_EQ(RedeemScreen().currentTab(), 1);
    EXPECT_EQ(view().ctrl_game->selectedIndex(), 1);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Racer"}));
    EXPECT_EQ(Tab(1).ctrl_selected->selectedIndex(), 1);
    EXPECT_EQ(Tab(0).ctrl_selected->selectedIndex(), 0);

    EXPECT_FALSE(Tab(1).btn_tab->touchable());
    EXPECT_TRUE(Tab(0).btn_tab->touchable());
    // 0.2 s outlasts the 0.15 s selection. The chosen tab has then grown to 1.1, the former one is
    // back at 1.0, and the next click is accepted.
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Tab(1).scale().x, 1.1f);
    EXPECT_FLOAT_EQ(Tab(0).scale().x, 1.0f);
    EXPECT_TRUE(Click(Tab(2).btn_tab.get()));
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Builder"}));
}

// Each state's button text, page and touch; the bar never passes the card's claims.
TEST_F(CharactorRedeemTest, EachCardShowsItsStateOnItsButton) {
    // The bar has a maximum of 2 here, so the last case, with a count of 9, must still read 2.
    // State 1 takes its title from the record's countdown text, while the other states have fixed
    // titles.
    const struct {
        int state;
        int count;
        const char* title;
        int page;
        bool touchable;
        double bar;
    } cases[] = {
        {0, 0, "Claim", 0, true, 0},     {1, 1, "00:00:30", 1, false, 1}, {2, 2, "Redeem", 2, true, 2},
        {3, 2, "In Review", 3, false, 2}, {2, 9, "Redeem", 2, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Record(1).finishState = c.state;
        Record(1).characterCount = c.count;
        Record(1).characterTimeText = "00:00:30";
        RedeemScreen().Refresh(false);
        // Looked up again in every round, after the Refresh, so the test does not depend on the
        // list keeping its item objects.
        auto& button = *Card(0).btn_redeem;
        EXPECT_EQ(button.txt_title->text(), c.title);
        EXPECT_EQ(button.ctrl_state->selectedIndex(), c.page);
        EXPECT_EQ(button.touchable(), c.touchable);
        EXPECT_DOUBLE_EQ(Card(0).pb_collected->value(), c.bar);
        EXPECT_DOUBLE_EQ(Card(0).pb_collected->max(), 2);
    }
}

TEST_F(CharactorRedeemTest, AClaimableCardOpensTheRevealAndARedeemableOneTheGameIdEntry) {
    Record(2).finishState = 2;
    Record(2).characterCount = 1;
    RedeemScreen().Refresh(false);
    // The fly targets are shared through Current(), so the point is cleared first. A value left
    // from earlier could otherwise satisfy the check below.
    ProjectApp::RewardFlyTargets::Current().characterRedeemPoint = {};

    EXPECT_TRUE(Click(Card(0).btn_redeem.get()));
    Frame(0.05f);
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    EXPECT_EQ(rewardCtrl.screen()->cardId(), 1);
    const engine::Vec2 place = ProjectApp::UIPositionHelper::GetRootPosition(&Card(0));
    // The click stores the card's root position with 100 taken off y, and x unchanged, as the
    // point for the character flight.
    EXPECT_EQ(ProjectApp::RewardFlyTargets::Current().characterRedeemPoint, (engine::Vec2{place.x, place.y - 100}));
    // The reveal is closed before the second click, so the final count of 0 shows that the
    // redeemable card did not open it again.
    rewardCtrl.CloseUI({});

    EXPECT_TRUE(Click(Card(1).btn_redeem.get()));
    Advance(0.4f);
    ASSERT_NE(gameIdCtrl.screen(), nullptr);
    EXPECT_EQ(gameIdCtrl.screen()->cardId(), 2);
    EXPECT_EQ(OpenCount("CharacterRewardUI"), 0);
}

TEST_F(CharactorRedeemTest, WaitingAndInReviewCardsOpenNothing) {
    for (int state : {1, 3}) {
        SCOPED_TRACE(state);
        Record(1).finishState = state;
        RedeemScreen().Refresh(false);
        // The buttons of states 1 and 3 take no touch, so Click would stop at the touch flag.
        // Sending the event directly checks that the handler refuses these states as well.
        Card(0).btn_redeem->DispatchEvent(engine::GuiEventType::Click);
        Advance(0.4f);
        EXPECT_EQ(rewardCtrl.screen(), nullptr);
        EXPECT_EQ(gameIdCtrl.screen(), nullptr);
    }
}

// The one-second loop runs the wait on the game's clock; the button copies
// the record's countdown every frame and reads "Claim" once the wait is served.
TEST_F(CharactorRedeemTest, AWaitingCardCountsDownOnTheClockAndBecomesClaimableAgain) {
    ASSERT_TRUE(redeemCtrl.waitLoopRuns());
    Record(1).finishState = 1;
    Record(1).characterCount = 1;
    RedeemScreen();
    Advance(1.0f);
    EXPECT_EQ(Card(0).btn_redeem->txt_title->text(), "00:00:59");
    // 21.5 s have passed in all, which makes 21 whole ticks. The wait lasts 60 s, so the button
    // shows 60 - 21 = 39 seconds left.
    Advance(20.5f);
    EXPECT_EQ(Record(1).characterWaitTime, 21);
    EXPECT_EQ(Card(0).btn_redeem->txt_title->text(), "00:00:39");
    EXPECT_EQ(Card(0).btn_redeem->ctrl_state->selectedIndex(), 1);

    // The total is now 60.5 s, so the sixtieth tick has run. It returns the state to 0 and clears
    // the wait time, while the claim count stays at 1.
    Advance(39.0f);
    EXPECT_EQ(Record(1).finishState, 0);
    EXPECT_EQ(Record(1).characterWaitTime, 0);
    EXPECT_EQ(Card(0).btn_redeem->txt_title->text(), "Claim");
    EXPECT_TRUE(Card(0).btn_redeem->touchable());
    EXPECT_EQ(Record(1).characterCount, 1);
}

TEST_F(CharactorRedeemTest, TheWaitsRunWhileTheScreenIsClosedAndStopWithTheController) {
    Record(4).finishState = 1;
    // The half second keeps the check away from a tick boundary: 30 ticks have run and 30 of the
    // 60 seconds are left. No screen is opened in this test, so the ticks come from the controller
    // alone.
    Advance(30.5f);
    EXPECT_EQ(Record(4).characterWaitTime, 30);
    EXPECT_EQ(Record(4).characterTimeText, "00:00:30");
    redeemCtrl.Dispose();
    Advance(5.0f);
    EXPECT_EQ(Record(4).characterWaitTime, 30);
    // Starts the controller again, so the fixture's teardown finds it in the initialised state it
    // had before this test.
    redeemCtrl.Init();
}

TEST_F(CharactorRedeemTest, ThePictureReadsTheBalancesTheGamesAndTheCardStates) {
    cards->SetAmazon(1500);
    Record(2).finishState = 1;
    // The text is set by hand, and the frame below is far shorter than the one-second loop, so the
    // picture shows this value and not a recomputed one.
    Record(2).characterTimeText = "00:01:05";
    RedeemScreen();
    Frame(0.05f);
    const std::string picture = Picture();
    // The current tab stands in round brackets because it takes no touch, while the other two tabs
    // and the usable buttons stand in square ones.
    for (const char* text : {"(GIFT CARDS", "1,500", "(GOLD", "[RULES]", "[HISTORY]", "[close]",
                             "(Mobile legends)  [Free Fire]  [Roblox]", "Knight", "Guards the gate", "[Claim]", "00:01:05"}) {
        EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
    }
}

}  // namespace
