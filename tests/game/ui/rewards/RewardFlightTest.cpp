// The three fly screens through their controllers' messages: the credit of a
// flight runs once, after the lifted counter icon is back; a flight that finds
// both the main and the clone screen busy waits and is credited after its own
// flight; the clone's counter run-up and the by-item pulse; open data that is
// not a request opens nothing.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "game/ui/windows/WindowScreenTest.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardFlyWaitList.h"
#include "game/ui/rewards/RewardMoneyFormat.h"
#include "game/ui/rewards/RewardTrasitionByIPoneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionCloneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::UICtrlDispatcher;
using ZendricCore::UILayer;

// Sends flight requests to the real fly screen controllers and watches on the virtual clock when
// each request's end callback raises the credit count. The main and clone controllers pass flights
// to each other and share one wait list, while the by-item controller keeps its own queue. Counter
// targets, money formats and the flight mask are static state, so they are reset before the
// controllers start. Cases place widgets as targets first, then send a request, then advance past
// the animation's marks.
class RewardFlightTest : public qxtest::WindowScreenTest {
protected:
    RewardFlightTest() {
        RewardFlyTargets::Reset();
        RewardMoneyFormat::Reset();
        RewardTrasitionUI::ResetFlightMask();
        mainCtrl.Init();
        cloneCtrl.Init();
        itemCtrl.Init();
    }
    // Closing the screens first credits the flights in the air, and stopping the controllers
    // credits the waiting ones. Both write to the count, so they must happen while the fixture's
    // members still exist. The targets are cleared last, when no screen uses them.
    ~RewardFlightTest() override {
        CloseScreens();
        itemCtrl.Dispose();
        cloneCtrl.Dispose();
        mainCtrl.Dispose();
        RewardFlyTargets::Reset();
        RewardMoneyFormat::Reset();
    }

    // A request of the kind whose credit counts into `credits`.
    RewardFlyRequest Request(RewardFlyKind kind, float from, float to) {
        // The request is shared, so a case can keep its copy and read values that the flight
        // changes, such as fromValue.
        auto request = std::make_shared<RewardFlyItem>(from, to, [this] { ++credits; });
        request->kind = kind;
        return request;
    }
    static void Send(uint32_t id, const std::any& data) { UICtrlDispatcher::Instance().Dispatch(id, data); }

    // A widget on the Normal layer, as a HUD counter would be.
    template <typename T>
    T* OnNormalLayer() {
        // The cast is exact because the child added is the T created in the same expression.
        return static_cast<T*>(
            mgr().GetLayerContainer(UILayer::Normal)->AddChild(engine::GuiStage::Instance().Create<T>()));
    }

    RewardTrasitionUICtrl mainCtrl;
    RewardTrasitionCloneUICtrl cloneCtrl;
    RewardTrasitionByIPoneUICtrl itemCtrl;
    int credits = 0;
};

TEST_F(RewardFlightTest, AFlightCreditsOnceAfterTheLiftedIconIsBack) {
    auto* icon = OnNormalLayer<engine::GuiImage>();
    RewardFlyTargets::Current().gpCardIcon = icon->ref();
    auto* normal = mgr().GetLayerContainer(UILayer::Normal);
    // Three outcomes stay apart: -1 if the credit never ran, 0 if it ran while the icon was still
    // lifted, 1 if the icon was back on its layer.
    int creditsWhenIconBack = -1;
    auto request = std::make_shared<RewardFlyItem>(1.5f, 1.75f, [&] {
        ++credits;
        creditsWhenIconBack = icon->parent() == normal ? 1 : 0;
    });
    request->kind = RewardFlyKind::GpCard;

    Send(UICtrlMsg::OpenRewardTransition, request);
    ASSERT_NE(mainCtrl.screen(), nullptr);
    // During the flight the icon is moved out of its own layer onto System, and it must return
    // before the credit runs.
    EXPECT_EQ(icon->parent(), mgr().GetLayerContainer(UILayer::System));
    // The request has no picture of its own, so every coin takes the small main card picture of
    // the GpCard kind.
    for (const auto& coin : mainCtrl.screen()->coins()) {
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->url(), "ui://A000_common/mainCardSmall");
    }
    const auto& info = mainCtrl.screen()->uiInfo;
    EXPECT_EQ(info.layer, UILayer::Animation);
    EXPECT_FALSE(info.isMask || info.isBlockWorldInput);
    EXPECT_EQ(credits, 0);  // not before the flight has landed

    Advance(1.9f);  // "EndAni" is at 1.8 s
    EXPECT_EQ(OpenCount("RewardTrasitionUI"), 0);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(creditsWhenIconBack, 1);

    // A late close message and a close of all screens credit nothing more.
    Send(UICtrlMsg::CloseRewardTransition, std::any{});
    // The end callback has already been used by now, so neither a late close nor this one can pay
    // it twice.
    CloseScreens();
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(RewardFlightTest, AThirdFlightWaitsForAFreeScreenAndIsCreditedAfterItsFlight) {
    // No frame passes between the sends: the first takes the main screen, the second the clone,
    // and the third has to wait.
    for (int i = 0; i < 3; ++i) Send(UICtrlMsg::OpenRewardTransition, Request(RewardFlyKind::Credits, 0, 10));
    EXPECT_EQ(OpenCount("RewardTrasitionUI"), 1);
    EXPECT_EQ(OpenCount("RewardTrasitionCloneUI"), 1);
    EXPECT_EQ(RewardFlyWaitList::Shared().size(), 1u);

    Advance(1.9f);  // both first flights land; the waiting one takes a screen
    EXPECT_EQ(credits, 2);
    EXPECT_EQ(RewardFlyWaitList::Shared().size(), 0u);
    // Either screen may take the waiting flight, so the check adds up both and does not name one.
    EXPECT_EQ(OpenCount("RewardTrasitionUI") + OpenCount("RewardTrasitionCloneUI"), 1);

    Advance(1.9f);
    EXPECT_EQ(credits, 3);
    EXPECT_EQ(OpenCount("RewardTrasitionUI") + OpenCount("RewardTrasitionCloneUI"), 0);
}

TEST_F(RewardFlightTest, AFlightSentToTheBusyCloneTakesTheFreeMainScreen) {
    Send(UICtrlMsg::OpenRewardTransitionClone, Request(RewardFlyKind::Credits, 0, 10));
    // The clone is still busy with the first request, so this one moves to the main screen and the
    // wait list stays empty.
    Send(UICtrlMsg::OpenRewardTransitionClone, Request(RewardFlyKind::Credits, 0, 10));
    EXPECT_EQ(OpenCount("RewardTrasitionUI"), 1);
    EXPECT_EQ(OpenCount("RewardTrasitionCloneUI"), 1);
    EXPECT_EQ(RewardFlyWaitList::Shared().size(), 0u);
    Advance(1.9f);
    EXPECT_EQ(credits, 2);
}

TEST_F(RewardFlightTest, WaitingFlightsAreCreditedWhenTheControllersStop) {
    // Two requests take the two screens and two are left waiting.
    for (int i = 0; i < 4; ++i) Send(UICtrlMsg::OpenRewardTransition, Request(RewardFlyKind::Credits, 0, 10));
    ASSERT_EQ(RewardFlyWaitList::Shared().size(), 2u);
    CloseScreens();  // the two flying ones
    EXPECT_EQ(credits, 2);
    // Stopping the main controller empties the shared list by crediting its two flights without
    // flying them, so the count goes from 2 to 4.
    mainCtrl.Dispose();
    EXPECT_EQ(credits, 4);
    EXPECT_EQ(RewardFlyWaitList::Shared().size(), 0u);
    mainCtrl.Init();  // the fixture disposes it again
}

TEST_F(RewardFlightTest, AFullWaitListCreditsTheExtraFlightAtOnce) {
    // A list of its own, not the shared one, so no controller takes flights out of it.
    RewardFlyWaitList list;
    for (size_t i = 0; i < RewardFlyWaitList::Capacity; ++i) list.Push(Request(RewardFlyKind::Credits, 0, 1));
    EXPECT_EQ(credits, 0);
    // One push past the capacity pays a flight at once: the list does not grow, and the reward is
    // not lost.
    list.Push(Request(RewardFlyKind::Credits, 0, 1));
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(list.size(), RewardFlyWaitList::Capacity);
    list.CreditAll();
    // The one paid early and the full list together make one credit for each push, with none lost
    // or doubled.
    EXPECT_EQ(credits, 1 + static_cast<int>(RewardFlyWaitList::Capacity));
}

TEST_F(RewardFlightTest, OpenDataThatIsNotARequestOpensNothing) {
    Send(UICtrlMsg::OpenRewardTransition, 42);
    // The type is right this time but the pointer is null, which must be refused just like the
    // number above.
    Send(UICtrlMsg::OpenRewardTransition, RewardFlyRequest{});
    EXPECT_EQ(OpenCount("RewardTrasitionUI"), 0);
    // A proper request still opens the screen, so the refused ones did not leave the controller
    // busy.
    Send(UICtrlMsg::OpenRewardTransition, Request(RewardFlyKind::Credits, 0, 1));
    EXPECT_EQ(OpenCount("RewardTrasitionUI"), 1);
}

TEST_F(RewardFlightTest, TheFlightMaskIsReadWhenTheScreenIsMade) {
    // Must be set before the request is sent, because the screen copies the flag into its own
    // settings when it is made.
    RewardTrasitionUI::flightMaskOn = true;
    Send(UICtrlMsg::OpenRewardTransition, Request(RewardFlyKind::Credits, 0, 1));
    ASSERT_NE(mainCtrl.screen(), nullptr);
    const auto& info = mainCtrl.screen()->uiInfo;
    EXPECT_TRUE(info.isMask && info.isBlockWorldInput);
    EXPECT_EQ(info.maskColor, ZendricCore::UIConst::DefaultMaskColor);
    EXPECT_FALSE(BoardInputAllowed());
    // Clearing the flag while the screen is open must not change that screen, which keeps its
    // mask.
    RewardTrasitionUI::ResetFlightMask();
    EXPECT_TRUE(mainCtrl.screen()->uiInfo.isMask);
}

TEST_F(RewardFlightTest, TheCloneRunsTheCounterUpFromTheOldValue) {
    struct Case {
        RewardFlyKind kind;
        float from, to;
        const char* before;
        const char* after;
    };
    RewardMoneyFormat::CurrencySymbol = [] { return std::string("$"); };
    // The CardVice row shows that the counter cuts off the fraction and does not round: 3.9 reads
    // "3", where rounding would give "4".
    const Case cases[] = {
        {RewardFlyKind::Credits, 1200, 1700, "1200", "1700"},
        {RewardFlyKind::GpCard, 1.5f, 1.75f, "$1.50", "$1.75"},
        {RewardFlyKind::CardVice, 3.9f, 8.2f, "3", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto* text = OnNormalLayer<engine::GuiTextField>();
        RewardFlyTargets& targets = RewardFlyTargets::Current();
        // One text field serves as the counter of all three kinds, so each case finds it whichever
        // target its kind uses.
        targets.creditsText = targets.gpCardText = targets.cardViceText = text->refAs<engine::GuiTextField>();
        auto request = Request(c.kind, c.from, c.to);
        Send(UICtrlMsg::OpenRewardTransitionClone, request);
        ASSERT_NE(cloneCtrl.screen(), nullptr);
        EXPECT_EQ(cloneCtrl.screen()->uiInfo.layer, UILayer::Tips);
        EXPECT_EQ(text->text(), c.before);
        // At 1.0 s the run-up is only 0.1 s old and ends at about 1.4 s, so the text cannot show
        // the final value yet; at 1.5 s it must.
        Advance(1.0f);  // "textAnimStar" at 0.9 s, then a run-up of 0.5 s
        EXPECT_NE(text->text(), c.after);
        Advance(0.5f);
        EXPECT_EQ(text->text(), c.after);
        // The flight moves the start value up to the end value once the counter has run up.
        EXPECT_EQ(request->fromValue, c.to);
        // Reaches 2.0 s, when the clone has closed and is free for the next case.
        Advance(0.5f);
        EXPECT_EQ(cloneCtrl.screen(), nullptr);
    }
    EXPECT_EQ(credits, 3);
}

TEST_F(RewardFlightTest, TheByItemFlightPulsesTheSeasonalCounter) {
    struct Case {
        float from, to;
        const char* before;
        const char* after;
    };
    // A whole number is shown without decimals and a fraction with two, so 2.5 reads "2.50" and 3
    // reads "3".
    const Case cases[] = {{3, 4, "3", "4"}, {2.5f, 3, "2.50", "3"}};
    for (const Case& c : cases) {
        auto* text = OnNormalLayer<engine::GuiTextField>();
        RewardFlyTargets::Current().seasonalPhoneText = text->refAs<engine::GuiTextField>();
        auto request = Request(RewardFlyKind::IPhoneByChristmas, c.from, c.to);
        request->iconUrl = "ui://A000_common/debris_2";
        Send(UICtrlMsg::OpenRewardTransitionByIPhone, request);
        ASSERT_NE(itemCtrl.screen(), nullptr);
        EXPECT_EQ(text->text(), c.before);
        // The pulse has just begun and the old text is still there, because the new value is not
        // set at its start.
        Advance(1.05f);  // "textAnimStar" at 1.0 s; the pulse lasts 0.16 s
        EXPECT_EQ(text->text(), c.before);
        // Now at 1.25 s, after the pulse ended at about 1.16 s: the new value is shown and the
        // scale is back to 1.
        Advance(0.2f);
        EXPECT_EQ(text->text(), c.after);
        EXPECT_FLOAT_EQ(text->scaleX(), 1.0f);
        Advance(0.4f);
        EXPECT_EQ(itemCtrl.screen(), nullptr);
    }
    EXPECT_EQ(credits, 2);
}

TEST_F(RewardFlightTest, ATopBarItemFlightHasNoCounterAndWaitsWhenTheScreenIsBusy) {
    // This kind flies to a plain position, so the request has a target point but neither a counter
    // text nor a target object.
    RewardFlyTargets::Current().topBarPhonePos = {600, 80};
    auto first = Request(RewardFlyKind::IPhoneByTopbar, 1, 2);
    first->iconUrl = "ui://A000_common/debris_1";
    Send(UICtrlMsg::OpenRewardTransitionByIPhone, first);
    // The by-item screen has no clone to turn to, so the second request waits in the controller's
    // own queue.
    Send(UICtrlMsg::OpenRewardTransitionByIPhone, Request(RewardFlyKind::IPhoneByTopbar, 2, 3));
    EXPECT_EQ(itemCtrl.waitingCount(), 1u);
    EXPECT_EQ(first->GetTargetPosition(), (engine::Vec2{600, 80}));
    EXPECT_EQ(first->GetCounterText(), nullptr);
    EXPECT_EQ(first->GetTargetObject(), nullptr);
    // The first flight lands within 1.6 s and its screen is handed to the waiting one, which needs
    // its own 1.6 s to be credited.
    Advance(1.6f);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(itemCtrl.waitingCount(), 0u);
    Advance(1.6f);
    EXPECT_EQ(credits, 2);
}

// Needs no screens or fixture, because the picture depends only on the item's kind and iconUrl.
TEST(RewardFlyItemTest, TheIconOfAKindWithoutItsOwnPicture) {
    RewardFlyItem item;
    const std::pair<RewardFlyKind, const char*> cases[] = {
        {RewardFlyKind::GpCard, "ui://A000_common/mainCardSmall"},
        {RewardFlyKind::CardVice, "ui://A000_common/redeem_small_11"},
        {RewardFlyKind::Credits, "ui://A000_common/card_coinis"},
        {RewardFlyKind::IPhoneByTopbar, "ui://A000_common/card_coinis"},
    };
    for (const auto& [kind, url] : cases) {
        item.kind = kind;
        EXPECT_EQ(item.GetIconUrl(), url);
    }
    // The item still has the last kind of the loop, IPhoneByTopbar, and its own picture now wins
    // over the card_coinis one.
    item.iconUrl = "ui://A000_common/debris_3";
    EXPECT_EQ(item.GetIconUrl(), "ui://A000_common/debris_3");
}

}  // namespace
