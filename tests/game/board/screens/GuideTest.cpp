// The first-redeem guide: its two steps by the saved guide count, the hand
// effect, the analytics event, and the press that ends it while the
// main-card redeem screen is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InGameScreenTest.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/module/ModuleBases.h"
#include "game/board/screens/GuideUI.h"
#include "game/board/screens/GuideUICtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/AnalyticsFixture.h"
#include "game/ui/HeldScreen.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "platform/CoreSDK.h"

namespace {

using namespace ProjectApp;

// A screen shown under the redeem screen's name, for the guide to find.
class RedeemStandIn : public ZendricCore::BaseUI {
protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override {
        info.packageName = "KV513_Guide";
        info.componentName = "com_textInfo";
        info.layer = ZendricCore::UILayer::Normal;
    }
};

class RedeemStandInCtrl : public ZendricCore::BaseUICtrl {
public:
    void OpenUI(const std::any& data) override { screen.Open(this, data, "MainCardRedeemUI"); }
    void CloseUI(const std::any&) override { screen.CloseAndDrop(); }
    HeldScreen<RedeemStandIn> screen;

protected:
    void OnInit() override {}
    // The fixture disposes this controller in each test, also where the screen was never opened or
    // the manager has closed it already, so the drop has to work in those states too.
    void OnDispose() override { screen.CloseAndDrop(); }
};

class GuideTest : public screentest::InGameScreenTest {
protected:
    // The two points lie far apart, so a frame left on the wrong target misses the 0.01 tolerance
    // of ExpectNear by hundreds of units.
    static constexpr engine::Vec2 kCashPoint{500, 80};
    static constexpr engine::Vec2 kCardPoint{360, 420};
    static constexpr const char* kStep1 =
        R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_guide","properties":{"step":"step1"}})";
    static constexpr const char* kStep2 =
        R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_guide","properties":{"step":"step2"}})";

    // The base constructor has already reset RewardFlyTargets, so the points set here stay for the
    // whole test, and the next test's base constructor clears them again.
    GuideTest() {
        ZendricPlugin::CoreSDK::Init(std::make_unique<analyticstest::RecordingCoreSDK>(&analytics));
        ctrl.Init();
        redeem.Init();
        RewardFlyTargets::Current().guideCashPoint = kCashPoint;
        RewardFlyTargets::Current().guideFirstCardPoint = kCardPoint;
    }
    // Screens close while their controllers still exist. CoreSDK goes last here because its
    // recorder writes into analytics, a member that outlives this destructor body.
    ~GuideTest() override {
        mgr().CloseAllUI();
        redeem.Dispose();
        ctrl.Dispose();
        ZendricPlugin::CoreSDK::Dispose();
    }

    // The count picks the step at the next NextGuideStep: 0 frames the balance, 1 frames the first
    // card, 2 changes nothing.
    void SetCount(int count) {
        local->guideBalance().guideCount = count;
        local->SaveGuideBalance();
    }
    // Valid only while the guide is open, because screen() is null after CloseGuide.
    KV513_Guide::com_mask& Mask() { return *ctrl.screen()->binding()->com_highlightMask; }
    static engine::Vec2 RootOf(const engine::GuiObject* object) { return UIPositionHelper::GetRootPosition(object); }
    static void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }
    // A press that lands on the redeem stand-in.
    void PressOnRedeem() {
        // The event starts at the redeem view and bubbles up through its parents, not through the
        // guide's own view. The frame that follows gives the guide's per-frame update the chance
        // to react.
        redeem.screen.get()->view->BubbleEvent(engine::GuiEventType::TouchBegin);
        Frame(0.05f);
    }

    analyticstest::Reports analytics;
    GuideUICtrl ctrl;
    RedeemStandInCtrl redeem;
};

TEST_F(GuideTest, TheTwoStepsFrameTheBalanceAndThenTheFirstCard) {
    Post(UICtrlMsg::OpenGuide);
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.screen()->uiInfo.layer, ZendricCore::UILayer::Loading);
    EXPECT_TRUE(ctrl.screen()->uiInfo.isUpdate && ctrl.screen()->uiInfo.isBlockWorldInput);

    Post(UICtrlMsg::NextGuideStep);
    EXPECT_TRUE(local->GuideByDiamond10000());
    EXPECT_EQ(Mask().graph_frame->width(), 190);
    EXPECT_EQ(Mask().graph_frame->height(), 70);
    // The first step shifts both targets to the right of the cash point (500, 80): the frame goes
    // to (560, 80) and the hand to (640, 80).
    ExpectNear(RootOf(Mask().graph_frame.get()), {kCashPoint.x + 60, kCashPoint.y});
    ExpectNear(RootOf(Mask().graph_handAnchor.get()), {kCashPoint.x + 140, kCashPoint.y});
    engine::SceneObject* hand = ctrl.screen()->hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(Mask().graph_handAnchor->nativeObject(), hand);
    EXPECT_EQ(analytics, (std::vector<std::string>{kStep1}));

    SetCount(1);
    Post(UICtrlMsg::NextGuideStep);
    EXPECT_EQ(Mask().graph_frame->width(), 310);
    EXPECT_EQ(Mask().graph_frame->height(), 90);
    // The second step has no shift, so frame and hand share the card point (360, 420).
    ExpectNear(RootOf(Mask().graph_frame.get()), kCardPoint);
    ExpectNear(RootOf(Mask().graph_handAnchor.get()), kCardPoint);
    // The hand made in the first step is moved along with its anchor, not created a second time.
    EXPECT_EQ(ctrl.screen()->hand(), hand);
    EXPECT_EQ(analytics, (std::vector<std::string>{kStep1, kStep2}));

    // The hand goes with the screen.
    engine::Ref<engine::SceneObject> handRef = hand->ref();
    // The reference was taken before this message because the raw pointer can't tell whether its
    // object still exists.
    Post(UICtrlMsg::CloseGuide);
    EXPECT_EQ(ctrl.screen(), nullptr);
    Frame(0.05f);
    EXPECT_FALSE(handRef.alive());
}

TEST_F(GuideTest, OtherCountsAndAClosedGuideShowNothing) {
    Post(UICtrlMsg::NextGuideStep);  // no guide open
    // The count would pick the first step here, yet without an open guide the flag must stay
    // unset.
    EXPECT_FALSE(local->GuideByDiamond10000());

    SetCount(2);
    Post(UICtrlMsg::OpenGuide);
    // Read after opening and before the step message, so that it shows whether the step moves the
    // frame.
    const engine::Vec2 before = RootOf(Mask().graph_frame.get());
    Post(UICtrlMsg::NextGuideStep);
    ExpectNear(RootOf(Mask().graph_frame.get()), before);
    EXPECT_EQ(ctrl.screen()->hand(), nullptr);
    EXPECT_TRUE(channel.events.empty());
    EXPECT_FALSE(local->GuideByDiamond10000());
}

TEST_F(GuideTest, APressEndsTheGuideOnlyOnTheSecondStepOverTheRedeemScreen) {
    Post(UICtrlMsg::OpenGuide);
    redeem.OpenUI({});
    ASSERT_TRUE(mgr().IsExistUI("MainCardRedeemUI"));

    SetCount(0);
    PressOnRedeem();
    EXPECT_EQ(OpenCount("GuideUI"), 1);

    SetCount(1);
    // With the count at 1 and the redeem screen open, a press remembered from the step before
    // would close the guide in this frame.
    Frame(0.05f);  // no press this frame
    EXPECT_EQ(OpenCount("GuideUI"), 1);
    PressOnRedeem();
    EXPECT_EQ(OpenCount("GuideUI"), 0);
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(GuideTest, APressWithoutTheRedeemScreenKeepsTheGuide) {
    SetCount(1);
    Post(UICtrlMsg::OpenGuide);
    // The count is right and there is a press, so the absent redeem screen is the one condition
    // that keeps the guide open.
    ctrl.screen()->view->BubbleEvent(engine::GuiEventType::TouchBegin);
    Frame(0.05f);
    EXPECT_EQ(OpenCount("GuideUI"), 1);
}

}  // namespace
