// The click mask through its controller's messages: one level, the clicks it
// swallows and those it lets through, and the board's input switch.

#include <gtest/gtest.h>

#include <any>

#include "WindowScreenTest.h"
#include "engine/gui/GuiStage.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/CommonMaskUI.h"
#include "game/ui/windows/CommonMaskUICtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::UICtrlDispatcher;
using ZendricCore::UILayer;

class CommonMaskTest : public qxtest::WindowCtrlTest<CommonMaskUICtrl> {
protected:
    // The mask messages need no payload, so an empty std::any goes out. The tests check the result
    // on the next line, so they rely on the handler having run when Dispatch returns.
    static void Send(uint32_t id) { UICtrlDispatcher::Instance().Dispatch(id, std::any{}); }
    // A full-screen button on the layer that counts its clicks.
    engine::GuiButton* ButtonOn(UILayer layer, int& clicks) {
        auto* button = engine::GuiStage::Instance().Create<engine::GuiButton>();
        button->SetSize(720, 1280);
        // The counter is captured by reference, so it must outlive the button; the callers keep
        // both in one test body and dispose of the button there.
        button->onClick().Add([&clicks] { ++clicks; });
        mgr().GetLayerContainer(layer)->AddChild(button);
        return button;
    }
};

TEST_F(CommonMaskTest, OneDropRemovesTheMaskWhateverTheNumberOfRaises) {
    Send(UICtrlMsg::OpenCommonMask);
    // Raises are not counted: the second one leaves one mask open, so a single close has to bring
    // the count from 1 to 0.
    Send(UICtrlMsg::OpenCommonMask);
    EXPECT_EQ(OpenCount("CommonMaskUI"), 1);
    Send(UICtrlMsg::CloseCommonMask);
    EXPECT_EQ(OpenCount("CommonMaskUI"), 0);
    EXPECT_EQ(ctrl.mask(), nullptr);
    EXPECT_TRUE(BoardInputAllowed());

    Send(UICtrlMsg::OpenCommonMask);  // and it can be raised again
    EXPECT_EQ(OpenCount("CommonMaskUI"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(CommonMaskTest, TheMaskSwallowsClicksBelowItsLayerAndTheBoardsInput) {
    int normalClicks = 0;
    int popupClicks = 0;
    engine::GuiButton* below = ButtonOn(UILayer::Normal, normalClicks);
    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(below));
    EXPECT_EQ(normalClicks, 1);

    Send(UICtrlMsg::OpenCommonMask);
    ASSERT_NE(ctrl.mask(), nullptr);
    EXPECT_EQ(ctrl.mask()->view->parent(), mgr().GetLayerContainer(UILayer::Top));
    EXPECT_FALSE(BoardInputAllowed());
    EXPECT_FALSE(engine::GuiStage::Instance().ClickObject(below));
    EXPECT_EQ(normalClicks, 1);
    // (360, 640) is the centre of the 720 by 1280 button, so the mask's view lies over the very
    // point that was clickable before.
    EXPECT_EQ(engine::GuiStage::Instance().HitTest({360, 640}), ctrl.mask()->view.get());

    engine::GuiButton* above = ButtonOn(UILayer::Popup, popupClicks);
    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(above));
    EXPECT_EQ(popupClicks, 1);
    // This button fills the screen too. Left in place, it would cover the lower button once the
    // mask is gone, and the last click would fail.
    above->Dispose();

    Send(UICtrlMsg::CloseCommonMask);
    EXPECT_TRUE(BoardInputAllowed());
    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(below));
    EXPECT_EQ(normalClicks, 2);
    below->Dispose();
}

}  // namespace
