/*
 * Runs a small application on a test host and checks the order of its lifecycle messages. The
 * fixture builds the root objects, launches the application and then subscribes to two
 * dispatchers, whose messages are appended by name to one list. The test controller and manager
 * append their disposals to the same list through a global pointer, so a single comparison covers
 * messages and teardown together. The tests change host state, step frames where delivery is
 * deferred, and take the list.
 */
#include <gtest/gtest.h>

#include "framework/core/AppRoots.h"

#include "framework/app/EngineLauncher.h"
#include "framework/app/GlobalMgr.h"
#include "framework/app/LaunchFlow.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/app/ZCApplication.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// Lets the manager and controller classes reach the fixture's list. It is null outside the
// fixture's lifetime, hence the check before each push.
std::vector<std::string>* g_seen = nullptr;

class CountingMgr : public BaseMgr<CountingMgr> {
public:
    static inline int inits = 0;
    void Init() override { ++inits; }
    void Dispose() override {
        if (g_seen) g_seen->push_back("mgr.Dispose");
        BaseMgr<CountingMgr>::Dispose();
    }
};

class SavingCtrl : public BaseCtrl {
protected:
    void OnInit() override {}
    void OnDispose() override {
        if (g_seen) g_seen->push_back("ctrl.Dispose");
    }
};

// An application whose Enable does what the game's does: managers, modules, start-up.
class TestApplication : public ZCApplication {
public:
    // The controller is registered and both managers are added before StartUp. ModuleMgr goes in
    // ahead of CountingMgr, the same order in which the quit test expects the controller's and the
    // manager's disposal.
    void Enable() override {
        ZCApplication::Enable();
        ModuleMgr::Instance().RegisterCtrl("SavingCtrl", std::make_shared<SavingCtrl>());
        GlobalMgr::Instance().AddMgr<ModuleMgr>();
        GlobalMgr::Instance().AddMgr<CountingMgr>();
        GlobalMgr::Instance().StartUp();
    }
};

class AppEventsTest : public qxtest::FrameworkTest {
protected:
    // The frame object comes first because the launcher and the application are created as its
    // children. Listeners are added after Launch, so messages dispatched through them during the
    // launch do not reach the list.
    AppEventsTest() {
        g_seen = &seen;
        // The counter is static and would otherwise carry the count of an earlier test into this
        // one.
        CountingMgr::inits = 0;
        auto* frame = host->CreateObject(AppRoots::ZendricFrameName);
        frame->AddComponent<ZendricFrame>();
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
        DontDestroyUtil::SetDontDestroy(frame);
        auto* launcherObj = host->CreateObject(AppRoots::LauncherName, frame);
        AppRoots::Set(AppRoots::LauncherName, launcherObj);
        launcherObj->AddComponent<EngineLauncher>()->Init([] {});
        app = host->CreateObject(AppRoots::ApplicationName, frame)->AddComponent<TestApplication>();
        LaunchFlow::Launch(app);
        // Losses, quit and keys arrive through AppDispatcher, while focus gained and resume arrive
        // through MainThreadDispatcher. Both sets write to the same list, so their relative order
        // can be compared.
        for (uint32_t id : {AppMsg::ApplicationFocusLost, AppMsg::ApplicationPause, AppMsg::ApplicationQuit,
                            AppMsg::AppEscapeKey, AppMsg::AppHomeKey}) {
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Callback([this, id](const Payload&) {
                seen.push_back(AppMsg::NameOf(id));
            }));
        }
        for (uint32_t id : {MainThreadMsg::ApplicationFocusGained, MainThreadMsg::ApplicationResume}) {
            MainThreadDispatcher::Instance()->AddListener(id, MainThreadDispatcher::Callback([this, id](const Payload&) {
                seen.push_back(MainThreadMsg::NameOf(id));
            }));
        }
    }
    // The host is torn down while the list still exists, because Dispose pushes into it. Left to
    // the base class, this would happen after the member had been destroyed.
    ~AppEventsTest() override {
        host.reset();
        g_seen = nullptr;
    }
    // Hands over the list and leaves it empty, so the next call returns just what was added in
    // between.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;
    TestApplication* app = nullptr;
};

TEST_F(AppEventsTest, LossesAreAtOnceAndReturnsNextFrame) {
    TimeMgr::Instance().SetServerTime(1'700'000'000);
    host->SetFocus(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"ApplicationFocusLost"});
    EXPECT_FALSE(app->IsAppFocus());
    // The stamp follows the server time set above rather than the device's clock; the 5 s of
    // tolerance allows for time that passes during the test.
    EXPECT_NEAR(static_cast<double>(app->LastFocusFlaseTime()), 1'700'000'000.0, 5.0);
    host->SetPause(true);
    EXPECT_EQ(Take(), std::vector<std::string>{"ApplicationPause"});
    host->SetPause(false);
    host->SetFocus(true);
    EXPECT_TRUE(Take().empty()) << "resume and focus gained wait for the next frame";
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ApplicationResume", "ApplicationFocusGained"}));
}

TEST_F(AppEventsTest, BackKeyOncePerPressOnAndroidOnly) {
    host->PressKey(engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Take().empty()) << "a desktop build dispatches nothing";
    host->app().platform = engine::Platform::Android;
    host->PressKey(engine::KeyCode::Escape);
    // Three frames follow a single press, so a key reported per frame instead of per press would
    // show up as repeated AppEscapeKey entries.
    Frame();
    Frame();
    Frame();
    host->PressKey(engine::KeyCode::Home);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"AppEscapeKey", "AppHomeKey"}));
}

TEST_F(AppEventsTest, QuitAnnouncesBeforeDisposing) {
    host->Quit();
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ApplicationQuit", "ctrl.Dispose", "mgr.Dispose"}));
    EXPECT_TRUE(ZCApplication::IsAppQuit());
    EXPECT_EQ(GlobalMgr::Instance().Count(), 0u);
}

TEST_F(AppEventsTest, RestartKeepsTheRootsAndStartsEverythingAgain) {
    engine::SceneObject* launcher = AppRoots::Get(AppRoots::LauncherName);
    engine::SceneObject* eventSystem = AppRoots::Get(AppRoots::EngineEventSystemName);
    // Objects expected to go are held by Ref, which can be tested after the object is destroyed.
    // The launcher and event system are expected to stay, so plain pointers do for them.
    engine::Ref<engine::SceneObject> oldSingletonRoot = AppRoots::Get(AppRoots::EngineSingletonName)->ref();
    engine::Ref<engine::SceneObject> stray = host->CreateObject("SomeScreen")->ref();
    engine::Ref<engine::SceneObject> underFrame =
        host->CreateObject("[Channel]", AppRoots::Get(AppRoots::ZendricFrameName))->ref();
    EXPECT_EQ(CountingMgr::inits, 1);

    LaunchFlow::Restart();
    for (int i = 0; i < 4; ++i) Frame();

    EXPECT_EQ(app->RestartCount(), 1);
    EXPECT_TRUE(app->IsRestart());
    EXPECT_EQ(AppRoots::Get(AppRoots::LauncherName), launcher);
    EXPECT_EQ(AppRoots::Get(AppRoots::EngineEventSystemName), eventSystem);
    EXPECT_TRUE(launcher->alive() && eventSystem->alive());
    EXPECT_FALSE(oldSingletonRoot);
    ASSERT_NE(AppRoots::Get(AppRoots::EngineSingletonName), nullptr);
    EXPECT_NE(AppRoots::Get(AppRoots::EngineSingletonName)->ref(), oldSingletonRoot);
    // Sitting under the frame object does not save an object: "[Channel]" goes just like the
    // unparented one, while the launcher, also a child of the frame, stays.
    EXPECT_FALSE(stray);
    EXPECT_FALSE(underFrame);
    EXPECT_TRUE(AppRoots::Get(AppRoots::ZendricFrameName)->alive());
    EXPECT_EQ(CountingMgr::inits, 2) << "the managers ran Init again";
    EXPECT_NE(ModuleMgr::Instance().GetCtrl("SavingCtrl"), nullptr);
    EXPECT_NE(MainThreadDispatcher::Instance(), nullptr);
}

}  // namespace
