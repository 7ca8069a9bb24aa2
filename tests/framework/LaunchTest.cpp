/*
 * Checks how the framework comes up: the launcher's steps and callback, the application's
 * initialisation and enabling, and the log switch. The tests build the root objects by hand,
 * register them in AppRoots and run the start-up call, then inspect the resulting object tree and
 * the captured log. The order of log lines serves as the record of the order of steps.
 */
#include <gtest/gtest.h>

#include "engine/presets/EventSystem.h"
#include "engine/presets/LogViewer.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppInfo.h"
#include "framework/app/EngineLauncher.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/LogUtil.h"
#include "framework/app/ZCApplication.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class LaunchTest : public qxtest::FrameworkTest {
protected:
    // The root is created, registered and marked as surviving scene loads before the launcher is
    // hung below it. The launcher test relies on this, as it expects the event system to become a
    // child of that root and to survive scene loads too.
    EngineLauncher* CreateLauncher() {
        auto* frame = host->CreateObject(AppRoots::ZendricFrameName);
        frame->AddComponent<ZendricFrame>();
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
        DontDestroyUtil::SetDontDestroy(frame);
        auto* obj = host->CreateObject(AppRoots::LauncherName, frame);
        return obj->AddComponent<EngineLauncher>();
    }
};

TEST_F(LaunchTest, LauncherRunsItsStepsThenTheCallbackOnce) {
    EngineLauncher* launcher = CreateLauncher();
    int calls = 0;
    bool eventSystemSeen = false;
    // The flag is taken inside the callback, so it proves that the event system was there at that
    // moment and not merely once Init had returned. No frame is stepped: the callback runs within
    // Init.
    launcher->Init([&] {
        ++calls;
        eventSystemSeen = EngineEventSystem::Instance() != nullptr;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(eventSystemSeen) << "the event system exists before the callback";
    launcher->InvokeLaunchCallback();
    EXPECT_EQ(calls, 1) << "the callback runs at most once";

    EXPECT_EQ(EngineLauncher::Instance(), launcher);
    auto* es = EngineEventSystem::Instance();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->owner()->parent(), ZendricFrame::Instance()->owner());
    EXPECT_TRUE(es->owner()->surviveSceneLoad());
    EXPECT_NE(es->eventSystem(), nullptr);
    EXPECT_NE(es->inputModule(), nullptr);
    EXPECT_EQ(es->eventObj()->parent(), es->owner());

    ASSERT_NE(launcher->logViewer(), nullptr);
    EXPECT_EQ(launcher->logViewer()->circleCount(), 10);
    EXPECT_TRUE(launcher->logViewer()->owner()->activeInHierarchy());

    const auto lines = log.Lines();
    std::vector<std::string> tagged;
    for (const auto& l : lines) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The text is
        // then cut at the first colon or line break, which drops variable parts:
        // "[AppInfo]AppInfo: x" would become "[AppInfo]AppInfo". A line with neither is kept
        // whole.
        if (l.message.rfind("[EngineLauncher]", 0) == 0 || l.message.rfind("[EngineEventSystem]", 0) == 0 ||
            l.message.rfind("[AppInfo]", 0) == 0) {
            tagged.push_back(l.message.substr(0, l.message.find_first_of(":\n")));
        }
    }
    // The whole list is compared, so an extra, missing or moved line with one of the three tags
    // fails the test.
    EXPECT_EQ(tagged, (std::vector<std::string>{"[EngineLauncher]InitAssistSetting LogViewer ready",
                                                "[EngineLauncher]Init Time", "[EngineEventSystem]Init",
                                                "[EngineLauncher]Launcher EngineEventSystem", "[AppInfo]AppInfo",
                                                "[EngineLauncher]ParseAppInfo Time"}));
}

// Adds nothing of its own, so the tests see the behaviour of ZCApplication itself.
class TestApplication : public ZCApplication {};

TEST_F(LaunchTest, ApplicationInitAndEnable) {
    auto* frame = host->CreateObject(AppRoots::ZendricFrameName);
    AppRoots::Set(AppRoots::ZendricFrameName, frame);
    auto* app = host->CreateObject(AppRoots::ApplicationName, frame)->AddComponent<TestApplication>();
    int platformInits = 0;
    // The hook and the product code are set before the launch, because the launch calls the one
    // and writes the other into its log lines.
    PlatformHooks::InitPlatformOS = [&] { ++platformInits; };
    AppConst::ProductCode = "quorlantix";

    LaunchFlow::Launch(app);
    EXPECT_TRUE(app->IsAppFocus());
    EXPECT_EQ(AppInitHook::RunCount, 1);
    EXPECT_EQ(platformInits, 1);
    EXPECT_EQ(LaunchFlow::Application(), app);
    // The test never creates this object; the launch makes it and places it below the registered
    // framework root.
    engine::SceneObject* singletonRoot = AppRoots::Get(AppRoots::EngineSingletonName);
    ASSERT_NE(singletonRoot, nullptr);
    EXPECT_EQ(singletonRoot->parent(), frame);
    EXPECT_EQ(AppRoots::Get(AppRoots::ApplicationName), app->owner());
    EXPECT_TRUE(log.Contains("[Application]Init quorlantix"));
    EXPECT_TRUE(log.Contains("[Application]Enable quorlantix"));
}

TEST_F(LaunchTest, WithoutFrameworkRootTheSingletonRootStaysAtTheTop) {
    auto* app = host->CreateObject(AppRoots::ApplicationName)->AddComponent<TestApplication>();
    // Enable is called directly here, which shows that it creates the singleton root without a
    // full launch. With no framework root registered, the new root has no parent.
    app->Enable();
    ASSERT_NE(AppRoots::Get(AppRoots::EngineSingletonName), nullptr);
    EXPECT_EQ(AppRoots::Get(AppRoots::EngineSingletonName)->parent(), nullptr);
}

TEST_F(LaunchTest, LogSwitchGatesInfoOnly) {
    // The second argument turns an object into text for LogObject. It can be null here because the
    // switch is off and the object line is dropped before any text is needed.
    LogUtil::EnableLog(false, nullptr);
    LogUtil::Log("[T]info");
    LogUtil::LogFormat("[T]{0}", 1);
    LogUtil::LogObject("[T]obj", std::string("x"));
    LogUtil::LogError("[T]error");
    LogUtil::LogWarningFormat("[T]warn {0}", 2);
    EXPECT_FALSE(log.Contains("[T]info"));
    EXPECT_FALSE(log.Contains("[T]1"));
    EXPECT_FALSE(log.Contains("[T]obj"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[T]error"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[T]warn 2"), 1);

    // any_cast to std::string throws for any other stored type, so the call below passes a
    // std::string and not a literal. The label, a line break and the converted text form one
    // message: "p\n<obj>".
    LogUtil::EnableLog(true, [](const std::any& a) { return "<" + std::any_cast<std::string>(a) + ">"; });
    LogUtil::LogObject("p", std::string("obj"));
    EXPECT_TRUE(log.Contains("p\n<obj>"));
}

}  // namespace
