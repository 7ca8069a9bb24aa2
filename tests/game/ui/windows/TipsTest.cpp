// The toast through its controller's messages: one tip at a time, the text
// on the skin's members, the close at the end of the transition or earlier.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "WindowScreenTest.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/windows/TipsUICtrl.h"
#include "game/ui/windows/TipsUISkin.h"

namespace {

using namespace ProjectApp;
using ZendricCore::UICtrlDispatcher;

class TipsTest : public qxtest::WindowCtrlTest<TipsUICtrl> {
protected:
    static void Send(uint32_t id, const std::any& data = {}) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    C505_tips::com_tipContent& content() {
        EXPECT_NE(ctrl.tip(), nullptr);
        return *static_cast<TipsUISkin*>(ctrl.tip())->binding()->com_tipContent;
    }
};

TEST_F(TipsTest, ASecondTipInTheSameFrameIsDroppedSilently) {
    Send(UICtrlMsg::ShowTip, std::string("Not enough coins"));
    const int linesAfterFirst = static_cast<int>(log.Lines().size());
    Send(UICtrlMsg::ShowTip, std::string("Second tip"));
    EXPECT_EQ(static_cast<int>(log.Lines().size()), linesAfterFirst);
    ASSERT_EQ(OpenCount("TipsUI"), 1);
    EXPECT_EQ(content().txt_message->text(), "Not enough coins");
    EXPECT_TRUE(content().trans_show->playing());

    const auto& info = ctrl.tip()->uiInfo;
    EXPECT_EQ(info.layer, ZendricCore::UILayer::Highest);
    EXPECT_FALSE(info.isMask || info.isOpenAnim || info.isCloseAnim || info.isBlockWorldInput);
    EXPECT_TRUE(BoardInputAllowed());

    // The update message leaves the showing tip as it is.
    Send(UICtrlMsg::UpdateTip, std::string("changed"));
    EXPECT_EQ(content().txt_message->text(), "Not enough coins");
}

TEST_F(TipsTest, ATipClosesAtTheEndOfItsTransition) {
    Send(UICtrlMsg::ShowTip, std::string("Saved"));
    Advance(0.4f);  // the transition lasts 0.5 s
    EXPECT_EQ(OpenCount("TipsUI"), 1);
    Advance(0.2f);
    EXPECT_EQ(OpenCount("TipsUI"), 0);
    EXPECT_EQ(ctrl.tip(), nullptr);

    // Now the next tip shows.
    Send(UICtrlMsg::ShowTip, std::string("Next"));
    EXPECT_EQ(content().txt_message->text(), "Next");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TipsTest, TheCloseMessageEndsATipEarly) {
    Send(UICtrlMsg::ShowTip, std::string("Saved"));
    Advance(0.1f);
    Send(UICtrlMsg::CloseTip);
    EXPECT_EQ(OpenCount("TipsUI"), 0);
    EXPECT_EQ(ctrl.tip(), nullptr);
    Advance(1.0f);                 // the transition's end finds no screen to close
    Send(UICtrlMsg::ShowTip, 42);  // not a text: an empty tip
    EXPECT_EQ(content().txt_message->text(), "");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
