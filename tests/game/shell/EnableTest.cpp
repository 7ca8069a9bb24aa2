/*
 * Starts the whole application on the test host and checks what enabling leaves behind: the order
 * of its log lines, the manager list, the stored preferences, the frame rate and the screen size.
 * A case puts its settings and stored values in place before Start, because the enabling run reads
 * them, and then runs frames, because a requested resolution reaches the screen only at the end of
 * a frame. The restart cases compare the state before and after LaunchFlow::Restart to show that a
 * second enabling adds nothing twice. Stored display modes share one convention: 1 is on, 2 is
 * off, and an absent key counts as on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/store/KeyValueStore.h"
#include "framework/app/GlobalMgr.h"
#include "framework/app/LaunchFlow.h"
#include "framework/assets/AppVersionMgr.h"
#include "framework/assets/AssetBundleRules.h"
#include "framework/assets/BundleNameRuleLookup.h"
#include "framework/core/AppSetting.h"
#include "framework/core/Singleton.h"
#include "framework/debug/AssistAppConsole.h"
#include "framework/debug/AssistAppProfiler.h"
#include "framework/ui/UIDefine.h"
#include "game/net/LanguageCtrl.h"
#include "game/shell/ProjectApplication.h"
#include "game/shell/screens/InviteCodeProvider.h"
#include "game/ui/BtnDataServices.h"
#include "ShellTest.h"

using namespace ZendricCore;
using ProjectApp::ProjectApplication;

namespace {

// A component standing for a camera in the host's camera list.
class StandInCamera : public engine::Component {};

class EnableTest : public qxtest::ShellTest {
protected:
    // The size is set before any Start so that the full resolution is 1080 x 1920. Nine tenths of
    // it is 972 x 1728, whole pixels that can be compared exactly.
    EnableTest() {
        host->device().screenWidth = 1080;
        host->device().screenHeight = 1920;
    }

    // Keeps the lines of three tags in log order and drops those of other classes, so a new log
    // line in some manager does not upset the order checks. No line can begin with two of the
    // tags, so none is added twice.
    std::vector<std::string> EnableLines() const {
        std::vector<std::string> out;
        for (const std::string& line : InfosStartingWith("[")) {
            for (const char* tag : {"[Application]", "[GlobalMgr]", "[GameMgr]"}) {
                if (line.starts_with(tag)) out.push_back(line);
            }
        }
        return out;
    }

    // Dereferencing inside typeid gives the class of the actual manager, not IMgr. Names stay
    // comparable across a restart even where the objects behind them are replaced.
    std::vector<std::string> ManagerNames() const {
        std::vector<std::string> names;
        for (IMgr* m : GlobalMgr::Instance().Managers()) names.push_back(detail::PlainClassName(typeid(*m)));
        return names;
    }

    // Reads the size the host really has. ScreenConst::CurrentResolution gives the requested one,
    // and the two differ until the frame ends.
    engine::Vec2 Screen() const {
        return {static_cast<float>(host->device().screenWidth), static_cast<float>(host->device().screenHeight)};
    }
};

// The list holds the thirteen step lines plus the lines that the steps themselves write between
// them. The restart case reuses it by position: the first entry must stay the one-time Init line
// and the last one the entry into the main scene.
const std::vector<std::string> kFirstEnable = {
    "[Application]Init quorlantix",
    "[Application]Enable step InvokeEnableHook",
    "[Application]Enable step EnableFramework",
    "[Application]Enable quorlantix",
    "[Application]Enable step InitSDK",
    "[Application]Enable step InitTweenServices",
    "[Application]Enable step InitSettings",
    "[Application]Enable step ApplyEngineSettings",
    "[Application]Enable step RegisterManagers",
    "[Application]Enable step RegisterModules",
    "[Application]Enable step StartUpManagers",
    "[GlobalMgr]StartUp Start",
    "[GlobalMgr]StartUp End",
    "[Application]Enable step AfterStartUp",
    "[Application]Enable step ApplyBuildSettings",
    "[Application]Enable step InitDisplayModes",
    "[Application]Enable step StartUpGameMain",
    "[Application]StartUpGameMain",
    "[GameMgr]InitialMain",
};

TEST_F(EnableTest, EnableRunsItsThirteenStepsInOrder) {
    Start();
    EXPECT_EQ(EnableLines(), kFirstEnable);
}

TEST_F(EnableTest, ScreensReachTheLanguageAndTheInviteCodeThroughTheRunsModules) {
    // The services are static and could still hold a text function from an earlier case. After the
    // reset, a filled GetText can only come from this start.
    ProjectApp::BtnDataServices::Reset();
    Start();
    ASSERT_NE(ProjectApp::LanguageCtrl::Instance(), nullptr);
    ASSERT_TRUE(ProjectApp::BtnDataServices::GetText);
    EXPECT_EQ(ProjectApp::BtnDataServices::TextOf("COLLECT"), ProjectApp::LanguageCtrl::Instance()->GetText("COLLECT"));
    // Before any login the player information holds no invite code.
    EXPECT_EQ(ProjectApp::InviteCodeProvider::GetInviteCode(), "");
}

TEST_F(EnableTest, RestartEnablesAgainWithoutDuplicatesAndEntersTheMainScene) {
    ProjectApplication* app = Start();
    const std::vector<std::string> managers = ManagerNames();
    // Adding or removing a manager means changing this number.
    ASSERT_EQ(managers.size(), 30u);
    // A Ref tests false once its object is destroyed, so it can be asked after the restart, when a
    // plain pointer could dangle.
    std::vector<engine::Ref<engine::SceneObject>> serviceRoots;
    for (const char* name : {"[Tweens]", "[Invoker]"}) {
        ASSERT_NE(host->Find(name), nullptr) << name;
        serviceRoots.push_back(host->Find(name)->ref());
    }
    // From here on the log holds the restart alone, and EnableLines can be compared with the whole
    // expected list.
    log.Clear();

    LaunchFlow::Restart();
    for (int i = 0; i < 4; ++i) Frame();

    // A restart logs the first run's 19 lines with two differences: Init gives way to Restart at
    // the front, and InitialMain at the end becomes EnterMain.
    std::vector<std::string> again(kFirstEnable.begin() + 1, kFirstEnable.end());
    again.back() = "[GameMgr]EnterMain";
    again.insert(again.begin(), "[Application]Restart");
    EXPECT_EQ(EnableLines(), again);
    EXPECT_EQ(ManagerNames(), managers) << "each manager is in the list once, in the same order";
    for (const auto& root : serviceRoots) EXPECT_TRUE(root) << "the tween and invocation roots survive a restart";
    EXPECT_EQ(ProjectApplication::Instance(), app);
    EXPECT_TRUE(app->IsNewInstall()) << "the new-install flag is of the process start";
    // The stored 1 marks the next process start as not new, while the flag of the running process
    // stays true across the restart.
    EXPECT_EQ(host->store().GetInt("isNewInstall"), 1);
}

TEST_F(EnableTest, WithTheConsoleAndOverlayOnARestartLeavesNoLogHookOfTheOldTools) {
    // Both switches must be on before Start, since the tools are made during it.
    AppSetting::IsDebugConsole = true;
    AppSetting::IsProfiler = true;
    const size_t beforeStart = engine::EngineLog::ListenerCount();
    Start();
    Frame();
    auto consoles = host->FindComponents<ZendricCore::AssistAppConsole>();
    ASSERT_EQ(consoles.size(), 1u);
    ASSERT_EQ(host->FindComponents<ZendricCore::AssistAppProfiler>().size(), 1u);
    // The pointers in consoles are stale after the restart, so the old console is watched through
    // a Ref and the list is fetched again before its first element is used.
    const engine::Ref<ZendricCore::AssistAppConsole> oldConsole = consoles[0]->refAs<ZendricCore::AssistAppConsole>();
    const size_t running = engine::EngineLog::ListenerCount();
    // A lower bound is enough here, as other parts may hook the log during the start as well.
    // After the restart the count must match exactly, since one leftover hook would raise it.
    EXPECT_GE(running, beforeStart + 2) << "the console and the overlay hook the log";

    LaunchFlow::Restart();
    for (int i = 0; i < 5; ++i) Frame();

    EXPECT_FALSE(oldConsole) << "the old console went with the manager group";
    consoles = host->FindComponents<ZendricCore::AssistAppConsole>();
    ASSERT_EQ(consoles.size(), 1u) << "the restarted managers made one new console";
    EXPECT_EQ(engine::EngineLog::ListenerCount(), running) << "only the new tools' hooks are left";
    // A fresh message proves that the new console is really listening, not only present.
    engine::EngineLog::Warning("[Test]after the restart");
    const auto captured = consoles[0]->Captured();
    ASSERT_FALSE(captured.entries.empty());
    EXPECT_EQ(captured.entries.back().message, "[Test]after the restart");
}

TEST_F(EnableTest, WithEngineSettingsOffTheEngineDefaultsStandAndTheDisplayPreferencesAreNotRead) {
    // Both modes are stored as off, so if they were applied the case would see 972 x 1728 and 45
    // frames per second instead of the defaults.
    host->store().SetInt("Application_isHDMode", 2);
    host->store().SetInt("Application_isHFRMode", 2);
    Start();
    for (int i = 0; i < 3; ++i) Frame();

    EXPECT_EQ(host->app().targetFrameRate, -1);
    EXPECT_FALSE(host->app().runInBackground);
    EXPECT_EQ(Screen(), (engine::Vec2{1080, 1920}));
    EXPECT_FALSE(host->fullScreen());
    EXPECT_FALSE(log.Contains("Application_isHDMode"));
    EXPECT_FALSE(log.Contains("Application_isHFRMode"));
}

struct DisplayCase {
    const char* name;
    int storedHD;   // 0: absent; else 1 on, 2 off
    int storedHFR;  // the same
    engine::Vec2 resolution;
    int frameRate;
};

// Deriving from EnableTest brings the same screen size and helpers to the parameterised cases.
class EngineSettingsOnTest : public EnableTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(EngineSettingsOnTest, DisplayModesFollowTheStoredPreferences) {
    const DisplayCase& c = GetParam();
    // A 0 writes nothing, so the key is truly absent and the default is exercised, not a stored
    // zero.
    if (c.storedHD) host->store().SetInt("Application_isHDMode", c.storedHD);
    if (c.storedHFR) host->store().SetInt("Application_isHFRMode", c.storedHFR);
    AppSetting::ApplyEngineSettings = true;
    ProjectApplication* app = Start();

    EXPECT_EQ(app->IsHDMode(), c.storedHD != 2);
    EXPECT_EQ(app->IsHFRMode(), c.storedHFR != 2) << "the mode reads as it was applied";
    EXPECT_EQ(host->app().targetFrameRate, c.frameRate);
    // The frame time is the reciprocal of the rate: 45 frames per second give about 0.0222 s.
    EXPECT_FLOAT_EQ(AppSetting::FrameTime, 1.0f / static_cast<float>(c.frameRate));
    EXPECT_TRUE(host->app().runInBackground);
    EXPECT_EQ(ScreenConst::FullResolution(), (engine::Vec2{1080, 1920}));
    EXPECT_EQ(ScreenConst::CurrentResolution(), c.resolution);
    // The requested resolution is already readable above, but the device follows only once a frame
    // has ended.
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(Screen(), c.resolution);
    EXPECT_TRUE(host->fullScreen());
}

// With both modes off, 1080 x 1920 shrinks by nine tenths to 972 x 1728 and the rate drops from 60
// to 45.
INSTANTIATE_TEST_SUITE_P(Preferences, EngineSettingsOnTest,
                         ::testing::Values(DisplayCase{"BothAbsent", 0, 0, {1080, 1920}, 60},
                                           DisplayCase{"BothOff", 2, 2, {972, 1728}, 45},
                                           DisplayCase{"BothOn", 1, 1, {1080, 1920}, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnableTest, HDModeOffRequestsNineTenthsFullScreenWithTheCamerasOffMeanwhile) {
    ProjectApplication* app = Start();
    // The camera manager's own cameras come first.
    std::vector<engine::Component*> expected = host->AllCameras();
    // The managers bring cameras of their own, so the counts below are relative to this number.
    const size_t managed = expected.size();
    engine::SceneObject* cameras = host->CreateObject("Cameras");
    auto* drawing = cameras->AddComponent<StandInCamera>();
    auto* idle = cameras->AddComponent<StandInCamera>();
    idle->SetEnabled(false);
    host->AddCamera(drawing);
    host->AddCamera(idle);
    // The second add of the same camera must not count: two cameras added in three calls give
    // managed + 2. The disabled one is counted too.
    host->AddCamera(drawing);
    EXPECT_EQ(host->AllCameras().size(), managed + 2);

    app->SetIsHDMode(false);
    EXPECT_FALSE(app->IsHDMode());
    EXPECT_EQ(host->store().GetInt("Application_isHDMode"), 2);
    EXPECT_EQ(ScreenConst::CurrentResolution(), (engine::Vec2{972, 1728}));
    EXPECT_EQ(Screen(), (engine::Vec2{1080, 1920})) << "nothing changes before the end of the frame";

    Frame();
    EXPECT_EQ(Screen(), (engine::Vec2{972, 1728}));
    EXPECT_TRUE(host->fullScreen());
    // The drawing camera is off after the frame that changes the size and on again one frame
    // later.
    EXPECT_FALSE(drawing->enabled());
    Frame();
    EXPECT_TRUE(drawing->enabled());
    EXPECT_FALSE(idle->enabled()) << "a camera that was off stays off";
    host->Destroy(idle);
    Frame();
    // The comparison is on order as well: the managed cameras first, then the one remaining
    // addition.
    expected.push_back(drawing);
    EXPECT_EQ(host->AllCameras(), expected) << "a destroyed camera leaves the list";

    app->SetIsHDMode(true);
    EXPECT_EQ(host->store().GetInt("Application_isHDMode"), 1);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(Screen(), (engine::Vec2{1080, 1920}));
}

TEST_F(EnableTest, HighFrameRateModeSetsTheTargetFrameRateAndFrameTime) {
    ProjectApplication* app = Start();
    // Unlike the resolution, the frame rate changes at once, so no frame is run before the checks.
    app->SetIsHFRMode(false);
    EXPECT_FALSE(app->IsHFRMode());
    EXPECT_EQ(host->store().GetInt("Application_isHFRMode"), 2);
    EXPECT_EQ(host->app().targetFrameRate, 45);
    EXPECT_FLOAT_EQ(AppSetting::FrameTime, 1.0f / 45.0f);
    app->SetIsHFRMode(true);
    EXPECT_TRUE(app->IsHFRMode());
    EXPECT_EQ(host->app().targetFrameRate, 60);
}

TEST_F(EnableTest, AResolutionThatIsNotPositiveIsRefused) {
    ProjectApplication* app = Start();
    // One zero side is enough for a refusal. The screen keeps its size and one error is logged.
    app->SetResolution(0, 1728, true);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(Screen(), (engine::Vec2{1080, 1920}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Host] SetResolution refused"), 1);
}

// The shipped build record reaches the settings through the version manager,
// and the bundle naming rules are built before any manager starts.
TEST_F(EnableTest, StartUpBuildsTheBundleRulesAndCopiesTheBuildRecordThroughTheVersionManager) {
    Start();
    const AppVersionMgr& version = AppVersionMgr::Instance();
    EXPECT_EQ(version.GetAppVersion(), "1.0.0");
    EXPECT_EQ(version.GetBundleVersionCode(), 1);
    EXPECT_EQ(version.GetChannelType(), ChannelType::LocalDebug);
    EXPECT_EQ(AppSetting::VersionParts, (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_FALSE(AppSetting::IsRelease);
    EXPECT_EQ(AssetBundleRules::PackRuleTable().size(), 17u);
    // The file name comes from the asset's folder, not from the asset: Prefab/ui/button lies in
    // the bundle of Prefab/ui.
    EXPECT_EQ(BundleNameRuleLookup::GetBundleFileName("Prefab/ui/button"), "Prefab/ui.bytes");
}

}  // namespace
