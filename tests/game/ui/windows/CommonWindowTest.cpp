// The common confirm window through its controller's messages: the layouts
// and what each button carries, what the player sees of each layout, the
// close button, the locked buttons while the open tween runs, and a second
// open replacing the first window.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "WindowScreenTest.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/BtnData.h"
#include "game/ui/windows/CommonWindowData.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"

namespace {

using namespace ProjectApp;
using ZendricCore::UICtrlDispatcher;
using Button = BtnData<CommonWindowUICtrl>;

class CommonWindowTest : public qxtest::WindowCtrlTest<CommonWindowUICtrl> {
protected:
    void Post(const CommonWindowData& data) {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonWindow, data);
    }
    KV304_commonWindow::com_commonWindow& view() {
        EXPECT_NE(ctrl.window(), nullptr);
        return *ctrl.window()->binding();
    }
    // Gives each dialog button its own spot, as the editor's layout does, so
    // that a click at a button's centre lands on that button.
    void LayOutButtons() {
        auto& v = view();
        float y = 200;
        for (engine::GuiButton* button :
             {v.btn_first.get(), v.btn_second.get(), v.btn_firstSingle.get(), v.btn_close.get()}) {
            button->SetSize(200, 80);
            button->SetXY(260, y);
            y += 150;
        }
    }
    static bool Click(engine::GuiObject* object) { return engine::GuiStage::Instance().ClickObject(object); }

    // A button record that counts its clicks in `clicks` and closes nothing.
    Button Counting(const char* title, int& clicks) {
        return Button(title, [&clicks](CommonWindowUICtrl&) { ++clicks; });
    }
};

TEST_F(CommonWindowTest, TheLayoutAndTheButtonsFollowTheButtonRecords) {
    const struct {
        const char* name;
        bool twoButtons;
        int page;
    } cases[] = {{"one button", false, 0}, {"two buttons", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommonWindowData data;
        data.title = "Restart";
        data.content = "Start this level again?";
        data.firstButton = Button("Yes", nullptr);
        data.firstButton->icon = "ui://A000_common/icon_ad";
        if (c.twoButtons) data.secondButton = Button("No", nullptr);
        CommonWindowUICtrl* seenByOnOpen = nullptr;
        std::string contentAtOnOpen;
        data.onOpen = [&](CommonWindowUICtrl& opened) {
            seenByOnOpen = &opened;
            contentAtOnOpen = opened.window()->GetContent();
        };
        Post(data);

        ASSERT_NE(ctrl.window(), nullptr);
        auto& v = view();
        EXPECT_EQ(v.ctrl_layout->selectedIndex(), c.page);
        EXPECT_EQ(ctrl.window()->IsTwoButtons(), c.twoButtons);
        EXPECT_EQ(v.txt_title->text(), "Restart");
        EXPECT_EQ(ctrl.window()->GetContent(), "Start this level again?");
        // Both main buttons carry the first record, its icon shown.
        for (engine::GuiButton* main : {v.btn_firstSingle.get(), v.btn_first.get()}) {
            EXPECT_EQ(main->title(), "Yes");
            EXPECT_EQ(main->icon(), "ui://A000_common/icon_ad");
        }
        EXPECT_EQ(v.btn_second->title(), c.twoButtons ? "No" : "Cancel");  // else its package text
        EXPECT_TRUE(v.btn_close->visible());
        EXPECT_EQ(seenByOnOpen, &ctrl);
        EXPECT_EQ(contentAtOnOpen, "Start this level again?");  // run once the window is filled

        const auto& info = ctrl.window()->uiInfo;
        EXPECT_EQ(info.layer, ZendricCore::UILayer::Top);
        EXPECT_TRUE(info.isBlockWorldInput && info.isOpenAnim && info.isCloseAnim && info.isMask);
        EXPECT_FALSE(info.isMaskClickClose);
        EXPECT_EQ(ctrl.window()->uiName, "CommonWindowUI");
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonWindow, std::any{});
        Advance(0.4f);
        EXPECT_EQ(OpenCount("CommonWindowUI"), 0);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Each layout has its own main button; the player sees only the buttons of
// the layout the window stands on, each once.
TEST_F(CommonWindowTest, ThePictureShowsOnlyTheButtonsOfTheLayout) {
    const struct {
        const char* name;
        bool twoButtons;
        const char* buttons;  // the window's button row as the terminal draws it
    } cases[] = {{"one button", false, "[OK]  [close]"}, {"two buttons", true, "[NO]  [YES]  [close]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommonWindowData data;
        data.title = "RESTART";
        data.content = "Are you sure to start over again?";
        data.firstButton = Button(c.twoButtons ? "NO" : "OK", nullptr);
        if (c.twoButtons) data.secondButton = Button("YES", nullptr);
        Post(data);
        Advance(0.35f);

        const engine::TextScreen screen(80, 24);
        const auto rows = screen.Render(engine::GuiStage::Instance().root());
        std::string picture;
        for (const auto& row : rows) picture += row + "\n";
        EXPECT_NE(picture.find("RESTART  Are you sure to start over again?"), std::string::npos) << picture;
        // The row of the buttons holds them and nothing else.
        std::string buttonRow;
        for (const auto& row : rows) {
            if (row.find("[close]") == std::string::npos) continue;
            buttonRow = row.substr(0, static_cast<size_t>(screen.uiCols()));
            buttonRow.erase(buttonRow.find_last_not_of(' ') + 1);
        }
        EXPECT_EQ(buttonRow, std::string("  ") + c.buttons) << picture;
        EXPECT_EQ(picture.find("Cancel"), std::string::npos) << picture;

        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonWindow, std::any{});
        Advance(0.4f);
    }
}

TEST_F(CommonWindowTest, WithoutTheCloseButtonOnlyTheCloseMessageClosesTheWindow) {
    CommonWindowData data;
    data.showClose = false;
    Post(data);
    LayOutButtons();
    Advance(0.4f);
    EXPECT_FALSE(view().btn_close->visible());
    EXPECT_TRUE(view().txt_title->text().empty());  // no title: empty text
    EXPECT_FALSE(Click(view().btn_close.get()));
    EXPECT_EQ(OpenCount("CommonWindowUI"), 1);

    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonWindow, std::any{});
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CommonWindowUI"), 0);
    EXPECT_TRUE(BoardInputAllowed());
}

TEST_F(CommonWindowTest, ButtonsIgnoreClicksDuringTheOpenTweenAndTheClose) {
    int firstClicks = 0;
    int secondClicks = 0;
    CommonWindowData data;
    data.firstButton = Counting("Yes", firstClicks);
    data.secondButton = Counting("No", secondClicks);
    Post(data);
    LayOutButtons();
    EXPECT_FALSE(BoardInputAllowed());

    Advance(0.2f);  // the open tween lasts 0.3 s
    auto& v = view();
    for (engine::GuiButton* button :
         {v.btn_first.get(), v.btn_second.get(), v.btn_firstSingle.get(), v.btn_close.get()})
        EXPECT_FALSE(Click(button));
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_NE(ctrl.window(), nullptr);

    Advance(0.15f);
    EXPECT_TRUE(Click(v.btn_first.get()));
    EXPECT_TRUE(Click(v.btn_second.get()));
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);

    // The close button asks for the close; the buttons are locked at once.
    auto window = ctrl.window()->shared_from_this();
    EXPECT_TRUE(Click(v.btn_close.get()));
    EXPECT_EQ(ctrl.window(), nullptr);
    EXPECT_TRUE(window->isClose);
    Advance(0.1f);  // the close tween runs
    ASSERT_TRUE(window->view.alive());
    EXPECT_FALSE(Click(v.btn_first.get()));
    EXPECT_EQ(firstClicks, 1);
    Advance(0.3f);
    EXPECT_FALSE(window->view.alive());
    EXPECT_TRUE(BoardInputAllowed());
}

TEST_F(CommonWindowTest, TheDefaultButtonCallbackClosesTheWindow) {
    CommonWindowData data;
    data.firstButton = Button("OK", nullptr);
    Post(data);
    LayOutButtons();
    Advance(0.35f);
    EXPECT_TRUE(Click(view().btn_firstSingle.get()));
    EXPECT_EQ(ctrl.window(), nullptr);
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CommonWindowUI"), 0);
}

TEST_F(CommonWindowTest, WithOpenTweensOffTheButtonsAreLiveAtOnce) {
    mgr().SetTweenEnabled(false);
    int clicks = 0;
    CommonWindowData data;
    data.firstButton = Counting("Yes", clicks);
    Post(data);
    LayOutButtons();
    EXPECT_TRUE(Click(view().btn_firstSingle.get()));
    EXPECT_EQ(clicks, 1);
}

// A second open must not leave the first window on screen, blocking the
// board, with a controller that no longer knows it.
TEST_F(CommonWindowTest, ASecondOpenReplacesTheFirstWindow) {
    CommonWindowData first;
    first.content = "first";
    Post(first);
    auto firstWindow = ctrl.window()->shared_from_this();
    Advance(0.35f);

    CommonWindowData second;
    second.content = "second";
    Post(second);
    EXPECT_TRUE(firstWindow->isClose);
    Advance(0.35f);
    EXPECT_FALSE(firstWindow->view.alive());
    ASSERT_EQ(OpenCount("CommonWindowUI"), 1);
    EXPECT_EQ(ctrl.window()->GetContent(), "second");
    EXPECT_EQ(mgr().sceneInputBlockCount(), 1);
    EXPECT_FALSE(BoardInputAllowed());

    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonWindow, std::any{});
    Advance(0.35f);
    EXPECT_EQ(OpenCount("CommonWindowUI"), 0);
    EXPECT_EQ(mgr().sceneInputBlockCount(), 0);
    EXPECT_TRUE(BoardInputAllowed());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
