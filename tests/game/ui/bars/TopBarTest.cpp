// The in-game top bar through its controller's messages: the combo bar's
// fill per combo step, the full bar's reward, next type and continuation, the
// gifts-switch rules, the buttons, the fly points and the icon ad's place, and
// messages that come before the bar exists.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>

#include "HudFixture.h"
#include "engine/gui/GuiStage.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/bars/TopBarUICtrl.h"
#include "platform/AdtCtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::CtrlDispatcher;

// Drives the in-game top bar controller through dispatcher messages, with the reward popup and
// both random draws replaced by hooks that the tests control. A combo step raises the saved count
// and animates the fill; TopBarFly shows the reward and holds the board's continuation until the
// popup's close callback runs. Tests read the saved data, the view and the recorded posts, and
// move time with Advance where a fill is animated. The hooks are set before the controller starts,
// and saved values before Open so that the first draw uses them.
class TopBarTest : public hudtest::HudFixture {
protected:
    TopBarTest() {
        // Five steps fill the bar, so one step is worth 1/5 = 0.2 of the fill and three are worth
        // 0.6.
        AppCommonVOStatic::combo5 = 5;
        // The share that the draw is compared with: a draw above it makes the next reward type 3,
        // otherwise the rolled type is taken.
        AppCommonVOStatic::isCardorFragment = 0.95f;
        // Opens nothing: it notes the type and keeps the close callback, so a test decides when
        // the popup ends and can even end it twice.
        HudServices::ShowComboReward = [this](int32_t type, std::function<void(bool)> onClosed) {
            shownTypes.push_back(type);
            closeReward = std::move(onClosed);
        };
        // Both hooks read the members when called, so a test can change the draw or the roll
        // between rewards.
        HudServices::Random01 = [this] { return draw; };
        HudServices::RollRewardType = [this] { return rolled; };
        ctrl.Init();
    }
    ~TopBarTest() override {
        // Screens close first, while the controller and the members captured by the hooks are
        // still alive.
        CloseScreens();
        ctrl.Dispose();
    }
    static void SendCtrl(uint32_t id, const std::any& data = {}) {
        CtrlDispatcher::Instance().Dispatch(id, data);
    }
    static void ComboStep() { ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::ComboStep, {}); }
    // Valid only after Open, since the screen pointer is not checked here.
    G002_topBar::com_topBar& view() { return *ctrl.screen()->binding(); }
    float fill() { return view().btn_mainCardPool->img_comboFill->fillAmount(); }
    // The page index equals the reward type, so saved types and pages can be compared directly.
    int page() { return view().btn_mainCardPool->ctrl_rewardType->selectedIndex(); }
    void Open() {
        SendCtrl(CtrlMsg::SceneShownAfter);
        ASSERT_NE(ctrl.screen(), nullptr);
    }
    // The board's continuation, counting its runs.
    std::function<void()> Continuation() {
        // The declared return type matters: the payload then holds a std::function<void()>, where
        // a bare lambda would be stored under its own closure type and a cast to the function type
        // would fail.
        return [this] { ++continued; };
    }

    TopBarUICtrl ctrl;
    std::vector<int32_t> shownTypes;
    std::function<void(bool)> closeReward;
    float draw = 0.5f;
    int32_t rolled = 0;
    int continued = 0;
};

TEST_F(TopBarTest, MessagesBeforeTheBarExistsDoNothingButLetTheBoardGoOn) {
    localData->SetComboCount(2);
    ComboStep();
    SendCtrl(CtrlMsg::GiftsSwitchChanged);
    SendCtrl(CtrlMsg::TopBarFly, Continuation());
    // An empty payload must be tolerated as well, so a sender need not supply a continuation.
    SendCtrl(CtrlMsg::TopBarFly);  // no continuation at all
    EXPECT_EQ(ctrl.screen(), nullptr);
    // A step that arrives without a bar is not counted, so the saved 2 stays.
    EXPECT_EQ(localData->ComboCount(), 2);
    EXPECT_TRUE(shownTypes.empty());
    EXPECT_EQ(continued, 1);  // the board's sequence does not hang
}

TEST_F(TopBarTest, EachComboStepFillsTheBarByOneStepUpToFull) {
    localData->SetHighestNumber(11);
    Open();
    EXPECT_EQ(fill(), 0.0f);
    ComboStep();
    EXPECT_EQ(localData->ComboCount(), 1);
    EXPECT_TRUE(view().btn_mainCardPool->trans_pool->playing());
    // Partway through the animation the fill lies strictly between 0 and 0.2; after 0.55 s in
    // total it has reached 0.2. The saved count changed at once.
    Advance(0.25f);
    EXPECT_GT(fill(), 0.0f);
    EXPECT_LT(fill(), 0.2f);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(fill(), 0.2f);
    EXPECT_EQ(view().com_highestNumber->txt_highestNumber->text(), "11");

    // One step was already taken, so these make six; the count is capped at five and the fill at
    // 1.0.
    for (int i = 0; i < 5; ++i) ComboStep();  // a sixth step after five stays at five
    EXPECT_EQ(localData->ComboCount(), 5);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
}

TEST_F(TopBarTest, AFullBarShowsItsRewardThenContinuesTheBoardAndEmpties) {
    localData->SetCurRewardType(2);
    // A saved full count is drawn as a full bar on opening, with no animation to wait for.
    localData->SetComboCount(5);
    Open();
    EXPECT_EQ(page(), 2);
    EXPECT_FLOAT_EQ(fill(), 1.0f);

    // With the draw at 0.5, below the share of 0.95, the next type is this rolled 0.
    rolled = 0;
    SendCtrl(CtrlMsg::TopBarFly, Continuation());
    ASSERT_EQ(shownTypes, std::vector<int32_t>{2});
    // The saved count and next type change as soon as the popup is shown, while the view keeps the
    // old page and fill until it closes. Saved data and view differ on purpose in between.
    EXPECT_EQ(localData->ComboCount(), 0);
    EXPECT_EQ(localData->CurRewardType(), 0);  // drawn before the popup closes
    EXPECT_EQ(page(), 2);                      // the old page until the bar empties
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_EQ(continued, 0);

    ASSERT_TRUE(closeReward);
    // Closing runs the continuation immediately, then the bar drains over time; the page changes
    // once it is empty, so the old reward stays visible while draining.
    closeReward(true);
    EXPECT_EQ(continued, 1);  // first the board goes on
    Advance(0.25f);
    EXPECT_GT(fill(), 0.0f);
    EXPECT_EQ(page(), 2);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_EQ(page(), 0);

    closeReward(true);  // a second end of the same popup runs nothing more
    EXPECT_EQ(continued, 1);
}

// Two separate rules are covered: a stored type outside 0 to 3 is clamped when shown, and the type
// to store next depends on the draw alone, not on the stored type.
TEST_F(TopBarTest, TheRewardTypeIsClampedAndTheNextTypeIsDrawnAgainstTheSeasonalShare) {
    struct Case {
        int32_t stored;
        float draw;
        int32_t shown;
        int32_t next;
    };
    const Case cases[] = {
        {7, 0.5f, 3, 1},    // above the types: the seasonal item
        {-2, 0.5f, 0, 1},   // below: main cash
        {1, 0.95f, 1, 1},   // exactly the share: a cash-style type
        {0, 0.951f, 0, 3},  // above the share: the seasonal item
    };
    Open();
    // Differs from the seasonal type 3, so the stored result tells which branch was taken: 0.95
    // keeps the roll of 1, 0.951 gives 3.
    rolled = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        shownTypes.clear();
        localData->SetCurRewardType(c.stored);
        draw = c.draw;
        // No combo count is set in this test, so the message itself brings up the reward, not a
        // full bar.
        SendCtrl(CtrlMsg::TopBarFly, Continuation());
        ASSERT_EQ(shownTypes.size(), 1u);
        EXPECT_EQ(shownTypes[0], c.shown);
        EXPECT_EQ(localData->CurRewardType(), c.next);
        // Ends this popup before the next case; the four closings account for the four
        // continuations counted below.
        closeReward(true);
    }
    EXPECT_EQ(continued, 4);
}

TEST_F(TopBarTest, WithTheGiftsSwitchOffTheBarIsHiddenAndStepsOnlyShowTheNumber) {
    SetGiftsSwitch(false);
    localData->SetComboCount(3);
    localData->SetHighestNumber(9);
    Open();
    EXPECT_FALSE(view().btn_mainCardPool->visible());
    EXPECT_FALSE(view().btn_seasonalActivity->visible());
    EXPECT_FALSE(view().btn7->visible());
    // With the gifts off the step leaves the count at 3 but still refreshes the highest number.
    ComboStep();
    EXPECT_EQ(localData->ComboCount(), 3);
    EXPECT_EQ(view().com_highestNumber->txt_highestNumber->text(), "9");

    SetGiftsSwitch(true);
    SendCtrl(CtrlMsg::GiftsSwitchChanged);
    EXPECT_TRUE(view().btn_mainCardPool->visible());
    EXPECT_TRUE(view().btn_seasonalActivity->visible());
    EXPECT_TRUE(view().btn7->visible());
    // The kept count of 3 is drawn straight away as 3/5 = 0.6, without advancing the clock.
    EXPECT_FLOAT_EQ(fill(), 0.6f);
}

TEST_F(TopBarTest, TheButtonsOpenTheirScreens) {
    Open();
    Record({UICtrlMsg::OpenGameSetting, UICtrlMsg::OpenChristmasActivity, UICtrlMsg::OpenCharacterRedeem});
    view().btn_seasonalActivity->DispatchEvent(engine::GuiEventType::Click);
    view().btn_settings->DispatchEvent(engine::GuiEventType::Click);
    view().btn7->DispatchEvent(engine::GuiEventType::Click);
    ASSERT_EQ(posted.size(), 3u);
    // Posts follow the order of the clicks, not of the recorded ids. The literals also catch a
    // changed constant, which a comparison with the constant itself would miss.
    EXPECT_EQ(posted[0].id, 300069u);
    EXPECT_EQ(posted[1].id, 1230014u);
    EXPECT_EQ(posted[2].id, 300229u);
    EXPECT_EQ(view().btn7->title(), "CHARACTERS");
    EXPECT_EQ(view().btn_seasonalActivity->title(), "SEASONAL");
}

TEST_F(TopBarTest, ThePaypalButtonShowsWithTheGiftsSwitchAndOpensThePaypalRedeemScreen) {
    Open();
    EXPECT_EQ(view().btn_redeem->title(), "PAYPAL");
    EXPECT_TRUE(view().btn_redeem->visible());
    Record({UICtrlMsg::OpenPaypalRedeem});
    view().btn_redeem->DispatchEvent(engine::GuiEventType::Click);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 300204u);
    // Changing the model is followed by the message, after which the button has to be hidden.
    SetGiftsSwitch(false);
    SendCtrl(CtrlMsg::GiftsSwitchChanged);
    EXPECT_FALSE(view().btn_redeem->visible());
}

TEST_F(TopBarTest, ThePayPalTrialEntryShowsOnlyWhileTheTrialListensAndTheGiftsAreOn) {
    Open();
    EXPECT_FALSE(view().btn_invite->visible()) << "the trial is off as shipped";

    // A listener stands for the trial's running controller; the posted id is the trial's.
    Record({UICtrlMsg::OpenPayPalTrial});
    // Sent with the switch unchanged, just to make the bar look again now that a listener is
    // registered for the trial's id.
    SendCtrl(CtrlMsg::GiftsSwitchChanged);
    ASSERT_TRUE(view().btn_invite->visible());
    EXPECT_EQ(view().btn_invite->title(), "PAYPAL TRIAL");
    view().btn_invite->DispatchEvent(engine::GuiEventType::Click);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 10059u);

    // The recorder is still listening, so it is the switch alone that hides the entry here.
    SetGiftsSwitch(false);
    SendCtrl(CtrlMsg::GiftsSwitchChanged);
    EXPECT_FALSE(view().btn_invite->visible()) << "the trial does not open without the gifts";
}

TEST_F(TopBarTest, TheViewRecordsTheFlyPointsAndTheIconAdPlace) {
    Open();
    auto& v = view();
    const RewardFlyTargets& targets = RewardFlyTargets::Current();
    EXPECT_EQ(targets.topBarFlyPoint, UIPositionHelper::GetRootPosition(v.graph_coinFlyTarget.get()));
    EXPECT_EQ(targets.topBarPhonePos,
              UIPositionHelper::GetRootPosition(v.btn_seasonalActivity->ldr_flyTarget.get()));
    EXPECT_EQ(targets.comboBarPoint,
              UIPositionHelper::GetRootPosition(v.btn_mainCardPool->img_flyTarget.get()));

    // The view covers the UI root from its origin, so its space is the root's.
    const engine::Vec2 anchor = v.LocalToGlobal(v.graph_iconAdAnchor->xy());
    const auto place = ZendricPlugin::AdtCtrl::GetPlace(ZendricPlugin::AdtCtrl::Place::Default);
    // The place holds whole numbers. By default nearbyint rounds halves to the even neighbour, 2.5
    // to 2 and 3.5 to 4, so the expected values must be rounded this way too.
    EXPECT_EQ(place.left, static_cast<int32_t>(std::nearbyint(anchor.x)));
    EXPECT_EQ(place.top, static_cast<int32_t>(std::nearbyint(anchor.y)));
}

TEST_F(TopBarTest, ThePhoneButtonOpensTheNumberEntryAndTheSpecialCoinsStayHiddenAsShipped) {
    int phoneOpens = 0;
    // Kept in a variable because the same callback is passed again for removal. It refers to a
    // local counter, so it must be removed before the test returns.
    ZendricCore::Action<const ZendricCore::Payload&> phone([&phoneOpens](const ZendricCore::Payload&) { ++phoneOpens; });
    ZendricCore::UICtrlDispatcher::Instance().AddListener(10067, phone);
    Open();
    EXPECT_EQ(view().btn8->title(), "PHONE");
    // The tap goes through the stage and must report success, unlike the other button tests, which
    // dispatch the click on the object itself.
    EXPECT_TRUE(engine::GuiStage::Instance().TapObject(view().btn8.get()));
    EXPECT_EQ(phoneOpens, 1);
    EXPECT_EQ(view().btn9->title(), "SPECIAL COIN");
    EXPECT_FALSE(view().btn9->visible());
    ZendricCore::UICtrlDispatcher::Instance().RemoveListener(10067, phone);
}

}  // namespace
