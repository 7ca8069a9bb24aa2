// The flying gift: its 50 s and 200 s intervals, the gifts switch, ticks
// skipped while a blocking screen is open, the tap that opens the four-card
// reward screen, and the restart of the second interval after a video.

#include <gtest/gtest.h>

#include <vector>

#include "PopupFixture.h"
#include "engine/gui/GuiStage.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/ui/rewards/FlightItemUI.h"
#include "game/ui/rewards/FlightItemUICtrl.h"
#include "game/ui/rewards/PassLevelRewardUICtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::UICtrlDispatcher;

class FlightItemTest : public popuptest::PopupCtrlTest<FlightItemUICtrl> {
protected:
    FlightItemTest() {
        ctrl.giftsSwitchOn = [this] { return giftsSwitch; };
        cards.Init();
        RewardPopupServices::MainRewardLevelCardTypes = [] { return std::vector<int32_t>{0, 1, 2, 1}; };
        RewardPopupServices::RollReward = [](GameRewardType) { return 5.0f; };
    }
    ~FlightItemTest() override {
        CloseScreens();
        cards.Dispose();
        AppCommonVOStatic::bigGift1TimeOrGift2Time = savedMode;
    }

    void GameStarts() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenFlightItem, {}); }
    // Whole seconds of half-second frames.
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds * 2; ++i) Frame(0.5f);
    }
    bool Flying() const { return ctrl.screen() && ctrl.screen()->IsFlying(); }
    // The seconds from now until the next gift flies, within `limit`; -1 when none does.
    int SecondsToNextFlight(int limit) {
        for (int s = 1; s <= limit; ++s) {
            RunSeconds(1);
            if (Flying()) return s;
        }
        return -1;
    }
    // Lets the running flight end (its transition lasts 8 s).
    void FinishFlight() { RunSeconds(9); }

    bool giftsSwitch = true;
    PassLevelRewardUICtrl cards;
    int savedMode = AppCommonVOStatic::bigGift1TimeOrGift2Time;
};

TEST_F(FlightItemTest, WithTheDefaultsTheFirstGiftFliesAfterFiftySecondsThenEveryFifty) {
    ASSERT_EQ(AppCommonVOStatic::bigGift1TimeOrGift2Time, 0);
    GameStarts();
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(SecondsToNextFlight(60), 50);
    FinishFlight();
    EXPECT_FALSE(Flying());
    EXPECT_EQ(SecondsToNextFlight(60), 50 - 9);
}

TEST_F(FlightItemTest, WithTheGiftsSwitchOffNoScreenOpensAndNoGiftFlies) {
    giftsSwitch = false;
    GameStarts();
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.runningInterval(), 0);
    giftsSwitch = true;
    GameStarts();
    EXPECT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.runningInterval(), 50);
}

TEST_F(FlightItemTest, ASecondGameStartKeepsTheTimersPhase) {
    GameStarts();
    RunSeconds(30);
    GameStarts();
    EXPECT_EQ(SecondsToNextFlight(60), 20);
}

TEST_F(FlightItemTest, TappingTheGiftOpensTheCardsAndTicksAreSkippedWhileTheyAreOpen) {
    GameStarts();
    ASSERT_EQ(SecondsToNextFlight(60), 50);
    ASSERT_TRUE(engine::GuiStage::Instance().ClickObject(ctrl.screen()->binding()->com_gift->btn_gift.get()));
    EXPECT_FALSE(Flying());
    ASSERT_NE(cards.screen(), nullptr);
    EXPECT_EQ(OpenCount("PassLevelRewardUI"), 1);
    // The tick at 100 s finds the four-card screen open.
    EXPECT_EQ(SecondsToNextFlight(60), -1);
    cards.CloseUI({});
    // 110 s now: the next tick, at 150 s, flies.
    EXPECT_EQ(SecondsToNextFlight(60), 40);
}

TEST_F(FlightItemTest, InTheSecondModeTheGiftComesEveryTwoHundredSecondsAfterTheLatestVideo) {
    AppCommonVOStatic::bigGift1TimeOrGift2Time = 1;
    GameStarts();
    EXPECT_EQ(ctrl.runningInterval(), 200);
    RunSeconds(150);
    EXPECT_FALSE(Flying());
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::RestartFlightGiftTimer, {});
    EXPECT_EQ(SecondsToNextFlight(250), 200);
}

TEST_F(FlightItemTest, TheCloseMessageClosesTheGiftAndStopsItsTimer) {
    GameStarts();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseFlightItem, {});
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.runningInterval(), 0);
    EXPECT_EQ(OpenCount("FlightItemUI"), 0);
}

}  // namespace
