// The coin-consumption text through its controller's messages: the drift
// and fade of a request and a second request while one runs.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

#include "WindowScreenTest.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/UIPositionHelper.h"
#include "game/ui/windows/ConsumeCoinData.h"
#include "game/ui/windows/ConsumeCoinUI.h"
#include "game/ui/windows/ConsumeCoinUICtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::UICtrlDispatcher;

class ConsumeCoinTest : public qxtest::WindowCtrlTest<ConsumeCoinUICtrl> {
protected:
    static void Post(const ConsumeCoinData& data) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenConsumeCoin, data);
    }
    // Call this only while a screen is up. ASSERT macros need a function returning void, so a
    // missing screen is recorded here and then dereferenced all the same.
    engine::GuiTextField& text() {
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding()->txt_payment;
    }
};

TEST_F(ConsumeCoinTest, ATextDriftsAndFadesOverItsDurationThenCloses) {
    const struct {
        const char* name;
        ConsumeCoinDirection direction;
        float offsetY;
    } cases[] = {{"down (default)", ConsumeCoinDirection::Down, 120}, {"up", ConsumeCoinDirection::Up, -120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsumeCoinData data;
        data.text = "-100";
        data.position = {200, 500, 0};
        data.direction = c.direction;
        Post(data);
        ASSERT_NE(ctrl.screen(), nullptr);
        EXPECT_EQ(ctrl.screen()->uiInfo.layer, ZendricCore::UILayer::Animation);
        // The request gives root coordinates while xy() is relative to the text's parent, so the
        // expected start is converted through the live text and can be worked out only after Post.
        const engine::Vec2 start = UIPositionHelper::RootToParentLocal(&text(), {200, 500});
        EXPECT_EQ(text().xy(), start);
        EXPECT_FLOAT_EQ(text().alpha(), 1.0f);
        EXPECT_EQ(text().text(), "-100");
        EXPECT_EQ(text().color(), (engine::GuiColor{0.8f, 0.16f, 0.16f, 1}));
        EXPECT_FLOAT_EQ(text().fontSize(), 32.0f);

        // Half of the default 1.5 s. Sine-out gives sin(45 degrees), about 0.71: a drift near 85
        // of 120 and, on the same curve, an alpha near 0.29. A linear tween would sit at exactly
        // 60 and 0.5 and fail both bounds.
        Advance(0.75f);
        // Sine-out: past half way at half the time.
        EXPECT_GT(std::abs(text().y() - start.y), 60.0f);
        EXPECT_LT(std::abs(text().y() - start.y), 120.0f);
        EXPECT_GT(text().alpha(), 0.0f);
        EXPECT_LT(text().alpha(), 0.5f);

        Advance(0.7f);  // 1.45 s: still drifting
        ASSERT_NE(ctrl.screen(), nullptr);
        // 1.55 s in total, past the end. The screen must be gone before the next case, because a
        // request made during a running one would not be shown.
        Advance(0.1f);
        EXPECT_EQ(ctrl.screen(), nullptr);
        EXPECT_EQ(OpenCount("ConsumeCoinUI"), 0);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ConsumeCoinTest, TheEndPointIsReachedWithFullFade) {
    ConsumeCoinData data;
    data.text = "-5";
    data.position = {360, 640, 0};
    data.duration = 1.0f;
    data.fontSize = 40;
    Post(data);
    const engine::Vec2 start = text().xy();
    // At 95 percent of the 1 s duration sine-out has reached about 0.997, so 119.6 of the 120
    // units are done and the tolerances of 1 and 0.01 hold while the text still exists.
    Advance(0.95f);
    EXPECT_NEAR(text().y(), start.y + 120, 1.0f);
    EXPECT_NEAR(text().x(), start.x, 0.001f);
    EXPECT_NEAR(text().alpha(), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(text().fontSize(), 40.0f);
    Advance(0.1f);
    EXPECT_EQ(OpenCount("ConsumeCoinUI"), 0);
}

TEST_F(ConsumeCoinTest, ASecondRequestDuringARunningOneChangesNothingOnScreen) {
    ConsumeCoinData first;
    first.text = "-100";
    first.position = {200, 500, 0};
    Post(first);
    Advance(0.5f);
    const engine::Vec2 before = text().xy();
    const float alphaBefore = text().alpha();

    // Text, place, direction and colour all differ from the first request, so a value leaking into
    // the running text trips one of the checks below.
    ConsumeCoinData second;
    second.text = "-7";
    second.position = {10, 10, 0};
    second.direction = ConsumeCoinDirection::Up;
    second.color = {0, 1, 0, 1};
    Post(second);
    EXPECT_EQ(OpenCount("ConsumeCoinUI"), 1);
    EXPECT_EQ(text().text(), "-100");
    EXPECT_EQ(text().xy(), before);
    EXPECT_FLOAT_EQ(text().alpha(), alphaBefore);
    EXPECT_EQ(text().color(), first.color);
    ASSERT_TRUE(ctrl.data().has_value());
    EXPECT_EQ(ctrl.data()->text, "-7");  // only the stored data changed

    Advance(0.5f);
    EXPECT_GT(text().y(), before.y);  // still drifting down
    // 0.5 + 0.5 + 0.55 makes 1.55 s. Had the second request restarted the tween at 0.5 s, the
    // screen would stay open until 2.0 s.
    Advance(0.55f);                   // closes 1.5 s after the first request
    EXPECT_EQ(OpenCount("ConsumeCoinUI"), 0);
}

TEST_F(ConsumeCoinTest, ARequestWithoutCoinDataOpensNothingAndLaterRequestsStillShow) {
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenConsumeCoin, std::string("-100"));
    EXPECT_EQ(ctrl.screen(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);  // the payload check names the reader
    ConsumeCoinData data;
    data.text = "-3";
    Post(data);
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(text().text(), "-3");
}

}  // namespace
