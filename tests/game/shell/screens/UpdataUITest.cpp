// The application update prompt: the optional and forced requests with the
// update-prompt flag, the continue action run once before the prompt closes,
// the store hand-off through the channel, and the one click handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiEvents.h"
#include "engine/gui/GuiStage.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/UIMgr.h"
#include "game/defs/CommonUIConst.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/AppUpdatePrompt.h"
#include "game/shell/screens/UpdataUICtrl.h"
#include "ScreenFixture.h"

namespace {

using namespace ZendricCore;
using ProjectApp::AppUpdatePromptArgs;
using ProjectApp::UICtrlMsg;
using ProjectApp::UpdataUI;
using ProjectApp::UpdataUICtrl;
namespace CommonUIConst = ProjectApp::CommonUIConst;
namespace Protocol = ProjectApp::Protocol;

// Drives the update prompt from request to closing and checks the open screen, the screen-shown
// flag, the controller's record and the store hand-offs against each other. Requests go in through
// UICtrlDispatcher or the AppUpdatePrompt calls, and the cases then click the two buttons of the
// bound view. Continue actions push a line into events that says whether the prompt still showed,
// so a case sees both that an action ran and when. The shown flag lives outside the fixture, so it
// is cleared after each case.
Protocol::Update MakeUpdate(bool must, const std::string& ver) {
    Protocol::Update update;
    update.must = must;
    update.ver = ver;
    update.pg = "com.example.game";
    update.log = "fixes";
    update.url = "https://store.example/app";
    return update;
}

class UpdataUITest : public qxtest::ScreenFixture {
protected:
    // Member initialisers run before this body, so the controller is already started when the
    // channel goes in.
    UpdataUITest() { UseChannel(ZendricPlugin::BuildMode::NetRelease); }
    // Some cases end with the prompt still open and the flag true; without this the next case
    // would start with it set.
    ~UpdataUITest() override { CommonUIConst::SetUpdateScreenShown(false); }

    static void Ui(uint32_t id, Payload payload = {}) { UICtrlDispatcher::Instance().Dispatch(id, payload); }
    static bool Showing() { return UIMgr::Instance()->IsExistUI("UpdataUI"); }
    void Click(engine::GuiButton& button) { button.DispatchEvent(engine::GuiEventType::Click); }
    // Both button helpers go through the controller's current screen, so the prompt must be open
    // when they are called.
    engine::GuiButton& UpdateButton() { return *ctrl.screen()->binding()->btn_update; }
    engine::GuiButton& CloseButton() { return *ctrl.screen()->binding()->btn_close; }
    // A continue action that records whether the prompt still showed when it ran.
    Action<> Continue(const std::string& name) {
        // Showing() is evaluated when the action runs, not when it is made, so the suffix records
        // the order of the action and the closing.
        return [this, name] { events.push_back(name + (Showing() ? " while showing" : " after closing")); };
    }

    // The terminal picture of the screen, row by row, wide enough that the offer keeps to one row.
    static std::string Picture() {
        const engine::TextScreen screen(120, 30);
        std::string picture;
        // Each row ends in a newline, so a text searched for in the picture is found only if it
        // lies within one row.
        for (const std::string& row : screen.Render(engine::GuiStage::Instance().root())) picture += row + "\n";
        return picture;
    }

    // The base fixture owns the controller and disposes it; this is only a reference to it.
    UpdataUICtrl& ctrl = Start<UpdataUICtrl>();
    std::vector<std::string> events;
};

TEST_F(UpdataUITest, TheOptionalPromptRunsItsContinueActionOnceBeforeItCloses) {
    Ui(UICtrlMsg::OpenUpdatePrompt, AppUpdatePromptArgs{MakeUpdate(false, "1.2.0"), Continue("continue")});
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(CommonUIConst::IsUpdateScreenShown());
    const UIInfo& info = ctrl.screen()->uiInfo;
    EXPECT_EQ(info.layer, UILayer::System);
    EXPECT_TRUE(info.isMask);
    EXPECT_TRUE(info.isOpenAnim);

    Click(CloseButton());
    // The entry would read "continue after closing" if the screen were closed before the action
    // ran.
    EXPECT_EQ(events, std::vector<std::string>{"continue while showing"});
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(CommonUIConst::IsUpdateScreenShown());
    ASSERT_TRUE(ctrl.record().has_value());  // the record stays until the next request
    EXPECT_EQ(ctrl.record()->update.ver, "1.2.0");

    // Opened again without a new request, it has no continue action left.
    Ui(UICtrlMsg::OpenUpdate, UpdataUICtrl::OptionalPromptData);
    ASSERT_TRUE(Showing());
    Ui(UICtrlMsg::CloseUpdate);
    EXPECT_FALSE(Showing());
    // Still the one entry from the first closing: the kept record gave back its version but not
    // its action.
    EXPECT_EQ(events.size(), 1u);
}

// The two prompts as the login road asks for them, read as the player sees them.
TEST_F(UpdataUITest, BothPromptsSayWhatIsOfferedAndTheirButtonsWork) {
    ProjectApp::AppUpdatePrompt::ShowOptional(MakeUpdate(false, "1.2.0"), Continue("login goes on"));
    // Half a second is 16 frames of 1/32 s, run before the picture is taken because this screen
    // opens with an animation.
    Advance(0.5f);
    ASSERT_TRUE(Showing());
    const std::string optional = Picture();
    EXPECT_NE(optional.find("Version 1.2.0 is out. Update now?"), std::string::npos) << optional;
    EXPECT_NE(optional.find("fixes"), std::string::npos) << optional;
    EXPECT_NE(optional.find("[update]  [close]"), std::string::npos) << optional;
    Click(UpdateButton());
    EXPECT_EQ(storeCalls.size(), 1u);
    Click(CloseButton());
    // The update click before this added nothing to events; the close click is what lets the login
    // go on.
    EXPECT_EQ(events, std::vector<std::string>{"login goes on while showing"});
    Advance(0.5f);
    EXPECT_FALSE(Showing());

    ProjectApp::AppUpdatePrompt::ShowForced(MakeUpdate(true, "2.0.0"));
    Advance(0.5f);
    ASSERT_TRUE(Showing());
    const std::string forced = Picture();
    EXPECT_NE(forced.find("Version 2.0.0 must be installed to go on playing."), std::string::npos) << forced;
    EXPECT_EQ(forced.find("Update now?"), std::string::npos) << forced;
    Click(UpdateButton());
    ASSERT_EQ(storeCalls.size(), 2u);
    // The count runs on across both prompts, so index 0 is the optional hand-off and index 1 the
    // forced one.
    EXPECT_NE(storeCalls[1].find(R"("must":true,"ver":"2.0.0")"), std::string::npos) << storeCalls[1];
    // A forced request carries no continue action, so the single entry is still the one from the
    // optional prompt.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(UpdataUITest, ARequestWhileThePromptShowsChangesWhatItOffers) {
    ProjectApp::AppUpdatePrompt::ShowOptional(MakeUpdate(false, "1.2.0"), Continue("first"));
    // An empty version selects the wording without a number, "A new version must be installed", in
    // place of "Version 2.0.0 must be installed".
    ProjectApp::AppUpdatePrompt::ShowForced(MakeUpdate(true, ""));
    Advance(0.5f);
    const std::string picture = Picture();
    EXPECT_NE(picture.find("A new version must be installed to go on playing."), std::string::npos) << picture;
    // The first offer's version must be gone, which shows that the open view was written again and
    // not just the record.
    EXPECT_EQ(picture.find("1.2.0"), std::string::npos) << picture;
}

TEST_F(UpdataUITest, TheUpdateButtonHandsTheRecordToTheStoreEachTimeAndKeepsThePrompt) {
    Ui(UICtrlMsg::OpenUpdatePrompt, AppUpdatePromptArgs{MakeUpdate(false, "1.2.0"), Continue("continue")});
    // The whole string is compared, so the order of the keys counts too. The md5 is null because
    // MakeUpdate leaves it unset.
    const std::string json =
        R"({"must":false,"ver":"1.2.0","pg":"com.example.game","log":"fixes","url":"https://store.example/app",)"
        R"("md5":null})";
    // Each press must add exactly one hand-off with the same text, so the record is neither used
    // up nor changed by a press.
    for (int press = 1; press <= 3; ++press) {
        Click(UpdateButton());
        EXPECT_EQ(storeCalls.size(), static_cast<size_t>(press));
        EXPECT_EQ(storeCalls.back(), json);
        EXPECT_TRUE(Showing());
    }
    // Pressing update does not run the continue action; it waits for the prompt to close.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(CommonUIConst::IsUpdateScreenShown());
}

TEST_F(UpdataUITest, EachButtonHoldsOneClickHandlerHoweverOftenItIsBound) {
    Ui(UICtrlMsg::OpenForcedUpdate, MakeUpdate(true, "2.0.0"));
    ASSERT_TRUE(Showing());
    // Bound when the view was created and again before the opening.
    EXPECT_EQ(UpdateButton().onClick().count(), 1u);
    EXPECT_EQ(CloseButton().onClick().count(), 1u);
    Click(UpdateButton());
    // A handler left over from the first binding would make this one click hand off twice.
    EXPECT_EQ(storeCalls.size(), 1u);
}

TEST_F(UpdataUITest, ASecondRequestReplacesTheRecordWithoutReopening) {
    Ui(UICtrlMsg::OpenUpdatePrompt, AppUpdatePromptArgs{MakeUpdate(false, "1.2.0"), Continue("first")});
    // Kept to compare by address: the second request must reach this same screen object, not a new
    // one.
    UpdataUI* shown = ctrl.screen();
    Ui(UICtrlMsg::OpenUpdatePrompt, AppUpdatePromptArgs{MakeUpdate(false, "1.3.0"), Continue("second")});
    EXPECT_EQ(ctrl.screen(), shown);
    EXPECT_EQ(OpenCount("UpdataUI"), 1);
    Click(UpdateButton());
    ASSERT_EQ(storeCalls.size(), 1u);
    EXPECT_NE(storeCalls[0].find(R"("ver":"1.3.0")"), std::string::npos) << storeCalls[0];
    Click(CloseButton());
    // The first action is dropped with its record and never runs, neither at the replacement nor
    // at the closing.
    EXPECT_EQ(events, std::vector<std::string>{"second while showing"});
}

TEST_F(UpdataUITest, TheForcedPromptClosedByItsButtonLeavesTheLoginStopped) {
    // An optional request is replaced by a forced one: its continue action is gone.
    Ui(UICtrlMsg::OpenUpdatePrompt, AppUpdatePromptArgs{MakeUpdate(false, "1.2.0"), Continue("optional")});
    Ui(UICtrlMsg::OpenForcedUpdate, MakeUpdate(true, "2.0.0"));
    ASSERT_TRUE(ctrl.record().has_value());
    EXPECT_TRUE(ctrl.record()->update.must);
    // Had the optional action survived the replacement, closing the forced prompt would let the
    // login go on.
    EXPECT_FALSE(ctrl.record()->onContinue);
    EXPECT_TRUE(CommonUIConst::IsUpdateScreenShown());
    Click(CloseButton());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(CommonUIConst::IsUpdateScreenShown());
}

TEST_F(UpdataUITest, ARequestWithTheWrongPayloadIsLoggedAndIgnored) {
    // Each message has its own payload type: this one takes AppUpdatePromptArgs, while
    // OpenForcedUpdate takes a bare Protocol::Update and is given a string below.
    Ui(UICtrlMsg::OpenUpdatePrompt, MakeUpdate(false, "1.2.0"));  // not an AppUpdatePromptArgs
    Ui(UICtrlMsg::OpenForcedUpdate, std::string("2.0.0"));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(CommonUIConst::IsUpdateScreenShown());
    // A refused request stores nothing, so a later opening cannot show half of it.
    EXPECT_FALSE(ctrl.record().has_value());
    // One error for each of the two refused requests.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UpdataUICtrl]"), 2);
}

TEST_F(UpdataUITest, APromptThatCannotShowLetsTheLoginGoOnAndClearsTheFlag) {
    engine::GuiObjectFactory::Clear();  // the views no longer match their bindings
    Ui(UICtrlMsg::OpenUpdatePrompt, AppUpdatePromptArgs{MakeUpdate(false, "1.2.0"), Continue("continue")});
    EXPECT_FALSE(Showing());
    // The action still runs when the screen fails to open, or the login would wait for a prompt
    // nobody can close. It reads "after closing" because nothing shows at that moment.
    EXPECT_EQ(events, std::vector<std::string>{"continue after closing"});
    EXPECT_FALSE(CommonUIConst::IsUpdateScreenShown());
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UpdataUICtrl]The update prompt could not be shown"), 1);
}

}  // namespace
