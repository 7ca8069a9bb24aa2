// The common congratulation popup: its buttons from the record, the second
// button hiding at "secondBtn_check" when no video is offered, the video
// mark and event, the picture, the amount line, and the button actions.

#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "engine/gui/GuiStage.h"
#include "game/ui/rewards/CommonCongratulationUI.h"
#include "game/ui/rewards/CommonCongratulationUICtrl.h"

namespace {

using namespace ProjectApp;
using Button = CongratulationData::Button;

// Drives the popup through dispatched messages, as the game does, and reads the result from the
// bound view. The view exists only while a screen is open, so view() may be called only between
// Open and the close.
class CommonCongratulationTest : public popuptest::PopupCtrlTest<CommonCongratulationUICtrl> {
protected:
    void Open(const CongratulationData& data) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonCongratulation, data);
        ASSERT_NE(ctrl.screen(), nullptr);
    }
    KV203_congratulation::com_congratulation& view() { return *ctrl.screen()->binding(); }
    // Makes a button titled "+8" whose action counts the press and closes the popup through its
    // owner. The action keeps the pointer it is given, so the counter must outlive the popup.
    static Button Granting(int* presses) {
        return Button::NormalBtn(
            [presses](CommonCongratulationUICtrl& owner) {
                ++*presses;
                owner.CloseUI({});
            },
            std::string("+8"));
    }
};

TEST_F(CommonCongratulationTest, TheButtonsFollowTheRecordAndTheSecondHidesAtTheCheckWithoutAVideo) {
    struct Row {
        const char* name;
        bool second;
        bool videoFlag;
        bool secondAfterCheck;
    };
    // The middle row is the deciding one: with a second button but no video, the button shows at
    // first and is gone after the check. With a video it stays.
    const Row rows[] = {
        {"first only", false, false, false},
        {"plain with a second", true, false, false},
        {"video with a second", true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int presses = 0;
        CongratulationData data;
        data.videoFlag = row.videoFlag;
        data.firstButton = Granting(&presses);
        // No action and no title are needed, as only the presence of a second button matters here.
        if (row.second) data.secondButton = Button::NormalBtn(nullptr, std::nullopt);
        Open(data);
        EXPECT_TRUE(view().btn_first->visible());
        EXPECT_EQ(view().btn_second->visible(), row.second);
        EXPECT_EQ(view().btn_first->ctrl_video->selectedIndex(),
                  row.videoFlag ? CommonCongratulationUI::VideoButtonPage : CommonCongratulationUI::PlainButtonPage);
        EXPECT_FALSE(view().btn_first->touchable());
        // Long enough to pass both the check that may hide the second button and the moment the
        // first one becomes touchable; it ignores touches right after opening.
        Advance(1.1f);
        EXPECT_TRUE(view().btn_first->visible());
        EXPECT_EQ(view().btn_second->visible(), row.secondAfterCheck);
        EXPECT_TRUE(view().btn_first->touchable());
        EXPECT_EQ(view().btn_first->title(), "+8");
        ASSERT_TRUE(engine::GuiStage::Instance().ClickObject(view().btn_first.get()));
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(ctrl.screen(), nullptr);
        Advance(0.5f);  // the close tween
    }
}

TEST_F(CommonCongratulationTest, AVideoRecordSendsItsEventOncePerOpening) {
    CongratulationData data;
    data.videoFlag = true;
    data.firstButton = Button::NormalBtn(nullptr, std::nullopt);
    Open(data);
    EXPECT_EQ(EventCount("reward_freeTwo"), 1);
    // Dispatched while the popup is still open, so it is not a new opening and the event count
    // stays at 1. The opening after the close has no video and adds none either.
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonCongratulation, data);
    EXPECT_EQ(EventCount("reward_freeTwo"), 1);
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulation, {});
    EXPECT_EQ(ctrl.screen(), nullptr);
    Advance(0.5f);
    data.videoFlag = false;
    Open(data);
    EXPECT_EQ(EventCount("reward_freeTwo"), 1);
}

TEST_F(CommonCongratulationTest, ThePictureAndTheAmountLineComeFromTheRecord) {
    CongratulationData data;
    data.iconUrl = "ui://A000_common/mainCardBig";
    data.amountText = "+$2.50";
    data.amountColor = {0, 1, 0, 1};
    Open(data);
    EXPECT_EQ(view().ldr_reward->url(), "ui://A000_common/mainCardBig");
    EXPECT_EQ(view().txt_reward->text(), "+$2.50");
    EXPECT_EQ(view().txt_reward->color(), (engine::GuiColor{0, 1, 0, 1}));
    // The record names no buttons, and a button without an entry in the record is hidden.
    EXPECT_FALSE(view().btn_first->visible());
    EXPECT_FALSE(view().btn_second->visible());
    ctrl.CloseUI({});
    Advance(0.5f);

    // Reopening with an empty address must not leave the picture of the previous record on the
    // view.
    data.iconUrl.clear();
    Open(data);
    EXPECT_NE(view().ldr_reward->url(), "ui://A000_common/mainCardBig");
}

}  // namespace
