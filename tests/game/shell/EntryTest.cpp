/*
 * Enters the game through MainLauncher and checks the road to the main scene by its log lines, the
 * objects it creates and the settings it fills. SceneMain goes on to Main only from the launch
 * scene, and Main does its work once per process. The later cases cover the new-install flag, the
 * log viewer and the settings taken from environment variables. Those settings are read by
 * GameAppConst::Reload, so a case changes a variable, reloads, and at the end unsets it and
 * reloads again to leave the built-in values behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/presets/LogViewer.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppInfo.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/app/EngineLauncher.h"
#include "framework/app/LaunchFlow.h"
#include "game/shell/AppMain.h"
#include "game/shell/GameAppConst.h"
#include "game/shell/ProjectApplication.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "ShellTest.h"

using namespace ZendricCore;

namespace {

class EntryTest : public qxtest::ShellTest {
protected:
    // An empty prefix matches every line, so nothing is filtered out.
    std::vector<std::string> Infos() const { return InfosStartingWith(""); }
};

TEST_F(EntryTest, LaunchSceneReachesTheGameEntryThroughTheLauncher) {
    ProjectApp::MainLauncher::SceneMain();
    EXPECT_TRUE(ProjectApp::MainLauncher::IsMainDone());
    const std::vector<std::string> want = {
        "[MainLauncher]SceneMain",
        "<color=green>[MainLauncher]Main</color>",
        "[EngineLauncher]InitAssistSetting LogViewer ready",
        "[EngineLauncher]Init Time",
        "[EngineEventSystem]Init",
        "[EngineLauncher]Launcher EngineEventSystem",
        "[AppInfo]AppInfo",
        "[EngineLauncher]ParseAppInfo Time",
        "[AppMain]Main Time",
        "[Application]Init quorlantix",
        "[PrefsUtil WriteInt]Key",
        "[Application]Enable step InvokeEnableHook",
        "[Application]Enable step EnableFramework",
        "[Application]Enable quorlantix",
        "[PlatformOS]Init",
    };
    // The launcher's road up to the framework's enabling; the steps after it have tests of their own.
    const std::vector<std::string> infos = Infos();
    // This must hold before the next line, which takes an iterator range of that length from the
    // log.
    ASSERT_GE(infos.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(infos.begin(), infos.begin() + static_cast<long>(want.size())), want);
    // It ends in the game manager's entry into the main scene.
    const auto entry = std::find(infos.begin(), infos.end(), "[GameMgr]InitialMain");
    ASSERT_NE(entry, infos.end());
    // The line after the entry is read next, so the entry must not be the last one.
    ASSERT_NE(entry + 1, infos.end());
    EXPECT_EQ(*(entry + 1), "[SceneMgr]Start To Init Main Scene 0 Idx");

    // The paths check the nesting too: the services hang under the one frame root.
    for (const char* name : {"[ZendricFrame]", "[ZendricFrame]/[Launcher]", "[ZendricFrame]/[EngineEventSystem]",
                             "[ZendricFrame]/[Application]", "[ZendricFrame]/[EngineSingleton]",
                             "[ZendricFrame]/[PlatformOS]"}) {
        EXPECT_NE(host->Find(name), nullptr) << name;
    }
    EXPECT_EQ(AppSetting::PackageId, "com.tormavel.quorlantix");
    EXPECT_EQ(AppSetting::ClientConfigVersion, "20220507150813");
    EXPECT_EQ(AppStrings::AesKey().size(), 16u);
    EXPECT_TRUE(ProjectApp::ProjectApplication::Instance()->IsNewInstall());
    EXPECT_EQ(host->store().GetInt("isNewInstall"), 1);
    for (const auto& l : log.Lines()) {
        EXPECT_EQ(l.message.find(AppStrings::AesKey()), std::string::npos) << "the cipher key is never logged";
    }

    // Main runs once per process.
    log.Clear();
    // A second call has to leave before its first log line, which is why the log was cleared.
    ProjectApp::MainLauncher::Main();
    EXPECT_TRUE(Infos().empty());
}

TEST_F(EntryTest, LogViewerTakesTheChannelsCircleCount) {
    Start();
    ZendricCore::EngineLauncher* launcher = ZendricCore::EngineLauncher::Instance();
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(launcher->logViewer(), nullptr);
    // The channel knows the build kind: 10 circles for a debug build, 50 otherwise.
    const bool debug = ZendricPlugin::Channel::GetBuildMode() == ZendricPlugin::BuildMode::LocalDebug;
    // The viewer has already taken its count from the channel by the time Start returns.
    EXPECT_EQ(launcher->logViewer()->circleCount(), debug ? 10 : 50);

    // A later set-up of the channel reaches the viewer as well.
    const bool wasDebug = AppSetting::IsDebug;
    // The flag is flipped only while the channel is set up and then put back, because it is
    // static. The viewer must therefore keep the count it was given: a debug build goes from 10 to
    // 50 and stays there.
    AppSetting::IsDebug = !debug;
    ZendricPlugin::Channel::Init(std::make_unique<ZendricPlugin::BaseChannel>());
    AppSetting::IsDebug = wasDebug;
    EXPECT_EQ(launcher->logViewer()->circleCount(), debug ? 50 : 10);
}

TEST_F(EntryTest, SecondStartIsNotANewInstall) {
    // A stored 1 is what an earlier start leaves behind.
    host->store().SetInt("isNewInstall", 1);
    ProjectApp::MainLauncher::SceneMain();
    EXPECT_FALSE(ProjectApp::ProjectApplication::Instance()->IsNewInstall());
}

TEST_F(EntryTest, OnlyTheLaunchSceneStartsTheGame) {
    host->LoadScene("1_Lobby");
    ProjectApp::MainLauncher::SceneMain();
    EXPECT_FALSE(ProjectApp::MainLauncher::IsMainDone());
}

TEST_F(EntryTest, CipherSettingsComeFromTheEnvironmentWhenValid) {
    const std::string builtIn = ProjectApp::GameAppConst::AesKey();
    // Five characters are no valid key. The built-in one stays, one error names the variable, and
    // the rejected value itself does not appear in the log.
    setenv("QX_AES_KEY", "short", 1);
    ProjectApp::GameAppConst::Reload();
    EXPECT_EQ(ProjectApp::GameAppConst::AesKey(), builtIn);
    EXPECT_EQ(log.Count(engine::LogType::Error, "QX_AES_KEY"), 1);
    EXPECT_FALSE(log.Contains("short"));
    setenv("QX_AES_KEY", "ZYXWVUTSRQPONMLK", 1);
    // The list is split at the comma, which gives two addresses.
    setenv("QX_SERVER_URLS", "wss://a.test/q/,wss://b.test/q/", 1);
    ProjectApp::GameAppConst::Reload();
    EXPECT_EQ(ProjectApp::GameAppConst::AesKey(), "ZYXWVUTSRQPONMLK");
    EXPECT_EQ(ProjectApp::GameAppConst::ServerUrls().size(), 2u);
    // Environment variables belong to the process, so they would reach later cases if they stayed
    // set.
    unsetenv("QX_AES_KEY");
    unsetenv("QX_SERVER_URLS");
    ProjectApp::GameAppConst::Reload();
    EXPECT_EQ(ProjectApp::GameAppConst::AesKey(), builtIn);
}

TEST_F(EntryTest, AContentServerIsTakenOnlyAsASecureFolderAddress) {
    // An address is taken only with the https scheme and a closing slash; otherwise the setting is
    // empty.
    const struct {
        const char* value;
        const char* taken;
    } cases[] = {
        {"https://127.0.0.1:4443/content/", "https://127.0.0.1:4443/content/"},
        {"http://127.0.0.1:4443/content/", ""},
        {"https://127.0.0.1:4443/content", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("QX_CONTENT_URL", c.value, 1);
        ProjectApp::GameAppConst::Reload();
        EXPECT_EQ(ProjectApp::GameAppConst::ContentUrl(), c.taken);
    }
    // The log is not cleared between the cases, so the two refused values add up to two errors.
    EXPECT_EQ(log.Count(engine::LogType::Error, "QX_CONTENT_URL"), 2);
    unsetenv("QX_CONTENT_URL");
    ProjectApp::GameAppConst::Reload();
    EXPECT_EQ(ProjectApp::GameAppConst::ContentUrl(), "");
}

}  // namespace
