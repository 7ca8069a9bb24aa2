// The content road of the whole game against the development peer: the
// client with a content server installs the archive it ships with in its data
// folder, compares versions, asks before downloading, downloads with the bar
// running from 10 to 89, writes the new list and version last and reads the
// updated bundles, then and at the next start. A download that does not match
// its list ends the launch with the restart offer and leaves the installed
// content as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PeerShellTest.h"
#include "engine/gui/GuiStage.h"
#include "engine/io/TextAsset.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/windows/CommonWindowUI.h"

namespace {

namespace fs = std::filesystem;
using ZendricCore::AppDispatcher;
using ZendricCore::AppMsg;
using ZendricCore::Payload;

const fs::path kContent = QX_CONTENT_FOLDER;
constexpr const char* kNote = "Data/MultiLanguage/ContentNote";
constexpr const char* kChangedBundle = "www/Android/data/multilanguage.bytes";

class ContentUpdateOnServerTest : public qxtest::PeerShellTest {
protected:
    ~ContentUpdateOnServerTest() override { unsetenv("QX_CONTENT_URL"); }

    void StartWithContent(std::vector<std::string> switches) {
        serverOptions = std::move(switches);
        ASSERT_TRUE(server.Start(serverOptions)) << "the development peer did not start";
        setenv("QX_SERVER_URLS", server.url().c_str(), 1);
        setenv("QX_CONTENT_URL", server.contentUrl().c_str(), 1);
        engine::NetSettings::TrustedAuthorities = server.caFile().string();
        LaunchOnPhone();
    }
    // The client keeps its content in the data folder on a phone, as the game plays one.
    void LaunchOnPhone() {
        host->app().platform = engine::Platform::Android;
        Launch();
    }
    void OnLaunched() override {
        percents.clear();
        questions = 0;
        AppDispatcher::Instance().AddListener(AppMsg::LaunchProgressValue, [this](const Payload& p) {
            if (const int* percent = std::any_cast<int>(&p)) percents.push_back(*percent);
        });
        AppDispatcher::Instance().AddListener(AppMsg::ShowConfirm, [this](const Payload&) { ++questions; });
    }

    fs::path Local() const { return host->app().persistentDataPath; }
    static std::string Read(const fs::path& file) { return qxtest::ReadAll(file); }

    ProjectApp::CommonWindowUI* Window() const {
        for (const auto& ui : ZendricCore::UIMgr::Instance()->openUIs()) {
            if (auto* window = dynamic_cast<ProjectApp::CommonWindowUI*>(ui.get())) return window;
        }
        return nullptr;
    }
    // Waits for the common window, lets its open tween end and presses its first button.
    void AnswerFirstButton() {
        ASSERT_TRUE(Pump([this] { return Window() != nullptr; })) << "no question was asked";
        Advance(1.0f);
        ASSERT_NE(Window(), nullptr);
        engine::GuiStage::Instance().TapObject(Window()->binding()->btn_first.get());
    }
    static std::string Note() {
        auto note = ZendricCore::ResourcesLoader::SyncLoad<engine::TextAsset>(kNote);
        return note ? note->text() : "(none)";
    }

    std::vector<int> percents;
    int questions = 0;
};

TEST_F(ContentUpdateOnServerTest, TheShippedContentIsInstalledAndNothingIsAskedWhenTheServerHasNoNewer) {
    StartWithContent({});
    ASSERT_TRUE(Pump([this] { return shown; })) << "the game was not shown";
    EXPECT_FALSE(log.Contains("The launch stopped"));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(Read(Local() / "version.txt"), "v=1.0.1\n");
    EXPECT_EQ(Read(Local() / "www/Android/abfiles.txt"), Read(kContent / "current/www/Android/abfiles.txt"));
    EXPECT_EQ(Note(), "Content 1.0.1");
    // The permanent shaders come from the content's shared bundle.
    EXPECT_NE(ZendricCore::ResMgr::Instance().GetCachedAsset<engine::Asset>("Shader/UI/Text"), nullptr);
    EXPECT_FALSE(log.Contains("Load Asset Is Null:Shader/"));
}

TEST_F(ContentUpdateOnServerTest, AnUpdateArrivesAndTheNextStartReadsTheUpdatedBundles) {
    StartWithContent({"--content-newer"});
    AnswerFirstButton();
    EXPECT_EQ(questions, 1);
    ASSERT_TRUE(Pump([this] { return shown; })) << "the game was not shown after the update";
    EXPECT_FALSE(log.Contains("The launch stopped"));
    // One changed bundle: the bar goes to 10 + 79 at once.
    EXPECT_NE(std::find(percents.begin(), percents.end(), 89), percents.end());
    EXPECT_EQ(Read(Local() / "version.txt"), "v=1.0.2\n");
    EXPECT_EQ(Read(Local() / "www/Android/abfiles.txt"), Read(kContent / "newer/www/Android/abfiles.txt"));
    EXPECT_EQ(Read(Local() / kChangedBundle), Read(kContent / "newer" / kChangedBundle));
    EXPECT_EQ(Note(), "Content 1.0.2");

    EndProcess();
    LaunchOnPhone();
    ASSERT_TRUE(Pump([this] { return shown; })) << "the game was not shown at the next start";
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(Note(), "Content 1.0.2");
}

TEST_F(ContentUpdateOnServerTest, ADamagedDownloadEndsTheLaunchWithTheRestartOfferAndKeepsTheInstalledContent) {
    StartWithContent({"--content-newer", "--content-fault", std::string("wrong-hash=") + kChangedBundle});
    AnswerFirstButton();
    ASSERT_TRUE(Pump([this] { return log.Contains("[MainScene]The launch stopped at VersionUpdate"); }));
    Advance(1.0f);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->binding()->btn_firstSingle->title(), "RESTART");
    EXPECT_EQ(Read(Local() / "version.txt"), "v=1.0.1\n");
    EXPECT_EQ(Read(Local() / "www/Android/abfiles.txt"), Read(kContent / "current/www/Android/abfiles.txt"));
    EXPECT_EQ(Read(Local() / kChangedBundle), Read(kContent / "current" / kChangedBundle));
    EXPECT_FALSE(fs::exists(Local() / (std::string(kChangedBundle) + ".download")));
}

}  // namespace
