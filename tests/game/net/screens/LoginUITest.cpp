// The account-link screen through its controller's messages: one screen for
// two open requests, what the player sees of it, its two sign-in buttons, the
// closing messages, and a switched-off controller that hears none of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/screens/LoginUICtrl.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace {

using namespace ProjectApp;
using ZendricCore::CtrlDispatcher;
using ZendricCore::UICtrlDispatcher;

// A channel that notes the sign-ins it is asked for.
class SignInChannel : public ZendricPlugin::BaseChannel {
public:
    // The list stays with the caller and is only pointed to here, so it has to outlive the
    // channel.
    explicit SignInChannel(std::vector<std::string>* signIns) : signIns_(signIns) {}
    void loginFacebook() override { signIns_->push_back("facebook"); }
    void loginGoogle() override { signIns_->push_back("google"); }

private:
    std::vector<std::string>* signIns_;
};

// One controller per test: ctrl, log, Advance and OpenCount come from the base fixture, and this
// class adds the recording channel, a picture of the screen and a way to find its buttons.
class LoginUITest : public qxtest::WindowCtrlTest<LoginUICtrl> {
protected:
    // A constructor's body runs after the members are built, so signIns already exists when the
    // channel takes its address.
    LoginUITest() { ZendricPlugin::Channel::Init(std::make_unique<SignInChannel>(&signIns)); }

    static void OpenLogin() { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenLogin, std::any{}); }
    // The UI area as the terminal draws it, each row without its trailing blanks.
    static std::vector<std::string> Picture() {
        const engine::TextScreen screen(80, 24);
        std::vector<std::string> rows;
        // Each row is taken by copy because it is cut down below.
        for (std::string row : screen.Render(engine::GuiStage::Instance().root())) {
            row.resize(static_cast<size_t>(screen.uiCols()));
            // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole row is erased.
            row.erase(row.find_last_not_of(' ') + 1);
            // Dropping empty rows makes rows neighbours here that may have had blank lines between
            // them on the screen.
            if (!row.empty()) rows.push_back(row);
        }
        return rows;
    }
    // The screen's button of that title.
    engine::GuiButton* Button(const std::string& title) {
        // Without an open screen the answer is null, the same as for an unknown title, so callers
        // assert the result before they click.
        if (!ctrl.screen()) return nullptr;
        for (engine::GuiObject* child : ctrl.screen()->view->children()) {
            // Looks at the view's direct children alone; a child of another type casts to null and
            // is passed over.
            auto* button = dynamic_cast<engine::GuiButton*>(child);
            if (button && button->title() == title) return button;
        }
        return nullptr;
    }

    std::vector<std::string> signIns;
};

TEST_F(LoginUITest, TwoOpenRequestsShowOneScreenWithItsTwoSignInButtons) {
    OpenLogin();
    // Sent before any time has passed, so the second request meets a screen that has only just
    // been asked for.
    OpenLogin();
    Advance(0.4f);
    EXPECT_EQ(OpenCount("LoginUI"), 1);
    ASSERT_NE(ctrl.screen(), nullptr);
    EXPECT_EQ(ctrl.screen()->uiInfo.layer, ZendricCore::UILayer::Top);
    EXPECT_TRUE(ctrl.screen()->uiInfo.isMask);

    const std::vector<std::string> picture = Picture();
    std::string shown;
    for (const std::string& row : picture) shown += row + "\n";
    const std::vector<std::string> screenRows = {"LoginUI", "  Link your account  [Facebook]  [Google]"};
    // The two rows must stand directly one after the other, but whatever is drawn above or below
    // them does not matter. On a failure the whole picture is printed.
    EXPECT_NE(std::search(picture.begin(), picture.end(), screenRows.begin(), screenRows.end()),
              picture.end())
        << shown;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(LoginUITest, EachButtonAsksTheChannelForItsSignInAndTheScreenWaitsForTheResult) {
    OpenLogin();
    Advance(0.4f);
    ASSERT_NE(Button("Facebook"), nullptr);
    ASSERT_NE(Button("Google"), nullptr);

    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(Button("Facebook")));
    // Comparing the whole list catches a button that signs in twice or through the wrong service,
    // not just one that does nothing.
    EXPECT_EQ(signIns, (std::vector<std::string>{"facebook"}));
    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(Button("Google")));
    EXPECT_EQ(signIns, (std::vector<std::string>{"facebook", "google"}));
    EXPECT_EQ(OpenCount("LoginUI"), 1) << "the screen stays until the sign-in's result arrives";
}

TEST_F(LoginUITest, TheFilledPersonalRecordAndTheCloseMessageEachCloseTheScreen) {
    const struct {
        const char* name;
        // The lambdas below capture nothing, which is what lets them convert to plain function
        // pointers.
        void (*close)();
    } cases[] = {
        {"personal record filled",
         [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PersonalInfoChanged, std::any{}); }},
        {"close message", [] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseLogin, std::any{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case opens the screen again after the first has closed it, so this also shows
        // that a closed controller can be reopened.
        OpenLogin();
        Advance(0.4f);
        ASSERT_EQ(OpenCount("LoginUI"), 1);
        c.close();
        Advance(0.4f);
        EXPECT_EQ(OpenCount("LoginUI"), 0);
        EXPECT_EQ(ctrl.screen(), nullptr);
        // With no screen open the same message does nothing.
        c.close();
        Advance(0.4f);
        EXPECT_EQ(OpenCount("LoginUI"), 0);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The controller as it is with the feature switch off.
class SwitchedOffLoginUICtrl : public LoginUICtrl {
public:
    // Set in the constructor so that the flag is already in place when the test calls Init.
    SwitchedOffLoginUICtrl() { SetEnabledFlag(false); }
};

TEST_F(LoginUITest, WithTheSwitchOffNoMessageReachesTheController) {
    // The fixture's controller listens to the same dispatchers and would open the screen itself,
    // which would hide what the switched-off one does.
    ctrl.Dispose();
    SwitchedOffLoginUICtrl off;
    off.Init();
    OpenLogin();
    Advance(0.4f);
    EXPECT_EQ(OpenCount("LoginUI"), 0);
    EXPECT_EQ(off.screen(), nullptr);

    // A screen opened directly is not closed by the messages either.
    off.OpenUI(std::any{});
    Advance(0.4f);
    ASSERT_EQ(OpenCount("LoginUI"), 1);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PersonalInfoChanged, std::any{});
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseLogin, std::any{});
    Advance(0.4f);
    EXPECT_EQ(OpenCount("LoginUI"), 1);
    // No message closes this screen, so the fixture takes it down while its controller still
    // exists.
    CloseScreens();
    off.Dispose();
    // Undoes the Dispose at the top, leaving the fixture's controller initialised as the test
    // found it.
    ctrl.Init();
}

}  // namespace
