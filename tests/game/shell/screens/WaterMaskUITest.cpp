// The test-server watermark: its text by build mode and invite code, and one
// screen however often the main scene reports itself shown.

#include <gtest/gtest.h>

#include <string>

#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/shell/screens/InviteCodeProvider.h"
#include "game/shell/screens/WaterMaskUICtrl.h"
#include "ScreenFixture.h"

namespace {

using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;
using ProjectApp::WaterMaskUICtrl;
using ZendricPlugin::BuildMode;
namespace InviteCodeProvider = ProjectApp::InviteCodeProvider;

// Checks the watermark by reporting the main scene as shown and reading the text from the open
// view. The text is put together from the channel's build mode and the installed invite code
// provider, both of which a case sets before the screen opens. An open screen keeps its text, so a
// case must close it before a new mode or code can show.
class WaterMaskUITest : public qxtest::ScreenFixture {
protected:
    // The provider is shared state outside the fixture; removing it keeps one case's code out of
    // the next.
    ~WaterMaskUITest() override { InviteCodeProvider::Install(nullptr); }

    static void SceneShown() { CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShownAfter, Payload{}); }
    std::string Text() const { return ctrl.screen()->binding()->txt_watermark->text(); }

    WaterMaskUICtrl& ctrl = Start<WaterMaskUICtrl>();
};

TEST_F(WaterMaskUITest, TheTextFollowsTheBuildModeAndTheInviteCode) {
    const struct {
        BuildMode mode;
        const char* code;  // null: no provider installed
        const char* text;
    } cases[] = {
        {BuildMode::LocalDebug, "AB12CD", "TestServer_AB12CD"},
        {BuildMode::NetRelease, "AB12CD", "AB12CD"},
        {BuildMode::LocalDebug, "", "TestServer_"},
        {BuildMode::NetRelease, "", ""},
        {BuildMode::LocalDebug, nullptr, "TestServer_"},
    };
    for (const auto& c : cases) {
        // The trace prints "none" for a null code, which keeps that row apart from the one with an
        // empty code.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + (c.code ? c.code : "none"));
        UseChannel(c.mode);
        if (c.code) {
            // The lambda holds its own string, so the provider does not depend on the table row.
            InviteCodeProvider::Install([code = std::string(c.code)] { return code; });
        } else {
            InviteCodeProvider::Install(nullptr);
        }
        SceneShown();
        ASSERT_NE(ctrl.screen(), nullptr);
        EXPECT_EQ(ctrl.screen()->uiInfo.layer, UILayer::System);
        EXPECT_EQ(Text(), c.text);
        // Without this close the next row would find the screen open and read this row's text.
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseWaterMask, Payload{});
        EXPECT_FALSE(UIMgr::Instance()->IsExistUI("WaterMaskUI"));
    }
}

TEST_F(WaterMaskUITest, ItOpensOnceAndKeepsTheTextItOpenedWith) {
    UseChannel(BuildMode::LocalDebug);
    InviteCodeProvider::Install([] { return std::string("FIRST1"); });
    SceneShown();
    auto* first = ctrl.screen();
    InviteCodeProvider::Install([] { return std::string("LATER2"); });
    // Neither this report nor the open message below may build a second screen or ask the provider
    // again, so the text stays on FIRST1.
    SceneShown();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenWaterMask, Payload{});
    EXPECT_EQ(ctrl.screen(), first);
    EXPECT_EQ(OpenCount("WaterMaskUI"), 1);
    EXPECT_EQ(Text(), "TestServer_FIRST1");
}

}  // namespace
