// The popup queue against real screens: controllers listen on UICtrlDispatcher
// and open their screens through the screen manager, whose UIOpened and
// UIClosed messages drive the queue.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleBases.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/UISequence.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ZendricCore;
using ProjectApp::UISequence;

const std::filesystem::path kTestData = std::filesystem::path(QX_TESTS_FOLDER) / "game/ui/data";

class PopupScreen : public BaseUI {
protected:
    void SetUIInfo(UIInfo& info) override {
        info.packageName = "T001_popups";
        info.componentName = "com_popup";
        info.layer = UILayer::Popup;
    }
};

// Opens a screen of its name on its open id, unless it already shows one (as
// the game's controllers do). Records every screen it opens with its data.
class PopupCtrl : public BaseUICtrl {
public:
    PopupCtrl(std::string name, uint32_t openId, std::vector<std::string>& opened)
        : name_(std::move(name)), openId_(openId), opened_(opened) {
        UICtrlDispatcher::Instance().AddListener(openId_, UICtrlDispatcher::Callback(this, &PopupCtrl::OpenUI));
    }
    ~PopupCtrl() override {
        if (UICtrlDispatcher::HasInstance())
            UICtrlDispatcher::Instance().RemoveListener(openId_, UICtrlDispatcher::Callback(this, &PopupCtrl::OpenUI));
    }

    void OpenUI(const std::any& data) override {
        if (screen && screen->isOpen) return;
        screen = BaseUI::Create<PopupScreen>(this);
        screen->uiName = screenName.empty() ? name_ : screenName;
        const auto* text = std::any_cast<std::string>(&data);
        opened_.push_back(name_ + (text ? ":" + *text : ""));
        screen->Open(data);
    }
    void CloseUI(const std::any&) override {
        if (screen) screen->Close();
    }
    bool isShowing() const { return screen && screen->isOpen; }

    // The name given to the screens it opens; its own name when empty.
    std::string screenName;
    std::shared_ptr<PopupScreen> screen;

protected:
    void OnInit() override {}
    void OnDispose() override {}

private:
    std::string name_;
    uint32_t openId_;
    std::vector<std::string>& opened_;
};

class UISequenceTest : public qxtest::FrameworkTest {
public:  // the case tables reach the helpers through the fixture
    UISequenceTest() {
        host->app().packagedDataPath = kTestData;
        UIMgr::Instance()->Init();
        UIMgr::Instance()->SetTweenEnabled(false);
    }
    ~UISequenceTest() override {
        CloseAll();
        host.reset();
    }

    // Closes every test screen before its controller goes.
    void CloseAll() {
        for (auto& [name, ctrl] : ctrls) ctrl->CloseUI({});
        ctrls.clear();
    }

    // A controller for screen `name` listening on open id `openId`.
    PopupCtrl& Ctrl(const std::string& name, uint32_t openId) {
        auto ctrl = std::make_unique<PopupCtrl>(name, openId, opened);
        PopupCtrl& ref = *ctrl;
        ctrls[name] = std::move(ctrl);
        return ref;
    }
    void Close(const std::string& name) { ctrls.at(name)->CloseUI({}); }
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) Frame(0.1f);
    }
    static bool Listening() {
        auto& app = AppDispatcher::Instance();
        return app.HasAnyListener(AppMsg::UIOpened) || app.HasAnyListener(AppMsg::UIClosed);
    }

    std::vector<std::string> opened;
    std::map<std::string, std::unique_ptr<PopupCtrl>> ctrls;
    int finished = 0;
    Action<> onFinished = [this] { ++finished; };
};

TEST_F(UISequenceTest, PopupsOpenOneAtATimeByPriorityWithTiesInAddingOrder) {
    // Priorities 1, 5, 3 and two of 2: 5, 3, the two 2s as added, then 1.
    const struct {
        const char* name;
        int32_t priority;
        uint32_t msgId;
    } tasks[] = {{"Low", 1, 101}, {"High", 5, 102}, {"Mid", 3, 103}, {"TieFirst", 2, 104}, {"TieSecond", 2, 105}};
    UISequence sequence;
    for (const auto& t : tasks) {
        Ctrl(t.name, t.msgId);
        sequence.Add(t.name, t.priority, t.msgId, std::string(t.name) + "-data");
    }
    sequence.Run(onFinished);
    EXPECT_TRUE(log.Contains("UISequence Run " + std::to_string(sequence.id())));

    const std::vector<std::string> order = {"High", "Mid", "TieFirst", "TieSecond", "Low"};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_EQ(opened.size(), i + 1);
        EXPECT_EQ(opened.back(), order[i] + ":" + order[i] + "-data");
        EXPECT_EQ(sequence.currentIndex(), static_cast<int32_t>(i));
        EXPECT_EQ(UIMgr::Instance()->openUIs().size(), 1u);  // one popup at a time
        EXPECT_EQ(finished, 0);
        Close(order[i]);
    }
    EXPECT_EQ(opened.size(), order.size());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Contains("UISequence Finished " + std::to_string(sequence.id())));
    EXPECT_FALSE(Listening());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(UISequenceTest, OnlyTheAwaitedScreensCloseMovesTheQueueOn) {
    Ctrl("First", 201);
    Ctrl("Second", 202).screenName = "SecondUI";
    PopupCtrl& other = Ctrl("Other", 203);
    other.OpenUI({});  // a screen outside the queue
    UISequence sequence;
    sequence.Add("First", 2, 201).Add("SecondUI", 1, 202, {}, 0.5f);
    sequence.Run(onFinished);
    ASSERT_EQ(opened, (std::vector<std::string>{"Other", "First"}));

    Close("Other");  // not the awaited screen
    EXPECT_EQ(sequence.currentIndex(), 0);
    EXPECT_EQ(opened.size(), 2u);

    Close("First");
    EXPECT_EQ(sequence.currentIndex(), 1);
    other.OpenUI({});
    Close("Other");  // during the wait before the next popup nothing is awaited
    Advance(0.3f);
    EXPECT_EQ(opened.size(), 3u);  // the second task still waits its 0.5 s
    Advance(0.3f);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened.back(), "Second");
    EXPECT_EQ(sequence.currentIndex(), 1);

    Close("Second");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(UISequenceTest, APopupThatDoesNotOpenIsLoggedAndSkipped) {
    const struct {
        const char* name;
        void (*arrange)(UISequenceTest&);
    } cases[] = {
        {"no controller hears the id", [](UISequenceTest&) {}},
        {"the controller already shows its screen",
         [](UISequenceTest& t) { t.Ctrl("Refused", 302).OpenUI({}); }},
        {"the controller opens a screen of another name",
         [](UISequenceTest& t) { t.Ctrl("Refused", 302).screenName = "Elsewhere"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        opened.clear();
        log.Clear();
        finished = 0;
        Ctrl("Before", 301);
        Ctrl("After", 303);
        c.arrange(*this);

        UISequence sequence;
        sequence.Add("Before", 3, 301).Add("Refused", 2, 302).Add("After", 1, 303);
        sequence.Run(onFinished);
        Close("Before");
        EXPECT_EQ(log.Count(engine::LogType::Error, "UISequence " + std::to_string(sequence.id()) +
                                                        " did not open Refused"),
                  1);
        ASSERT_EQ(opened.back(), "After");
        EXPECT_EQ(sequence.currentIndex(), 2);
        Close("After");
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(Listening());
    }
}

TEST_F(UISequenceTest, RunningAgainRestartsWithOneListener) {
    Ctrl("A", 401);
    Ctrl("B", 402);
    UISequence sequence;
    sequence.Add("A", 1, 401).Add("B", 0, 402);

    // Two runs before the start delay ends: only the second one runs.
    sequence.Run(onFinished, 1.0f);
    sequence.Run(onFinished, 1.0f);
    EXPECT_TRUE(opened.empty());
    Advance(1.2f);
    ASSERT_EQ(opened, (std::vector<std::string>{"A"}));
    Close("A");
    Close("B");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Listening());  // a second listener would outlive the finish

    // A finished queue runs again from its first task.
    sequence.Run(onFinished);
    EXPECT_EQ(opened.back(), "A");
    Close("A");
    Close("B");
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Listening());

    // A queue destroyed while it waits leaves no listener behind.
    {
        UISequence dropped;
        dropped.Add("A", 0, 401).Run(onFinished);
        EXPECT_TRUE(Listening());
    }
    EXPECT_FALSE(Listening());
    Close("A");
    EXPECT_EQ(finished, 2);
}

TEST_F(UISequenceTest, AQueueWithoutTasksDoesNothing) {
    UISequence sequence;
    sequence.Run(onFinished);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(Listening());
    EXPECT_FALSE(log.Contains("UISequence Run"));
}

}  // namespace
