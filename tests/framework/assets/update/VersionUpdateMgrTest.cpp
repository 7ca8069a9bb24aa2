/*
 * Runs the hot-update step against a loopback HTTPS server and real folders, then checks what
 * reached the disk, the callbacks and the log. The plain tests feed text to the static helpers
 * that format sizes, read versions and build the download list. The fixture tests lay out the
 * three places data comes from, the shipped archive, the local copy and the content server, and
 * then call Run, which ends at a callback or at the size prompt; Confirm carries on from the
 * prompt. The fault suite repeats one update under different server faults and expects the old
 * files to survive.
 */
#include "framework/assets/update/VersionUpdateMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FolderListing.h"
#include "framework/assets/AppVersionMgr.h"
#include "engine/io/ZipArchive.h"
#include "engine/net/NetSettings.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/AppInfo.h"
#include "framework/core/AppSetting.h"
#include "framework/core/NetConst.h"
#include "framework/core/PrefsKeys.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/util/crypto/Sha256Util.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::LogType;
using ZendricCore::AppSetting;
using ZendricCore::HotUpdateFileInfo;
using ZendricCore::VersionUpdateMgr;

// A fixed time for archive entries keeps the archives independent of the clock.
constexpr std::time_t kStamp = 1'700'000'000;

using qxtest::Listing;

// Creates missing parent folders, so nested names such as "atlas/c.bytes" need no setup. Binary
// mode keeps LF and CRLF as given, which matters because sizes and hashes are compared byte for
// byte. The stream is a temporary, so the file is closed before the next statement runs, and an
// existing file is replaced.
void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// ListOf puts this hash in each line, so a bundle served with the same content passes the check
// and a test makes a fault by changing one side.
std::string Hash(const std::string& content) { return ZendricCore::Sha256Util::OfText(content); }

// "name=hash=size" lines, joined by LF, for the bundles given.
std::string ListOf(const std::map<std::string, std::string>& bundles, const std::string& lineEnd = "\n") {
    std::string list;
    // The map yields names in sorted order, so the expected download order follows from the names:
    // a.bytes, then atlas/c.bytes, then d.bytes.
    for (const auto& [name, content] : bundles) {
        // The separator goes before each line but the first, so the text has no trailing line end;
        // a test that wants one adds it itself.
        if (!list.empty()) list += lineEnd;
        list += name + "=" + Hash(content) + "=" + std::to_string(content.size());
    }
    return list;
}

// Holds a complete environment for one test: authority, server, folders and listeners that record
// what the step reports. The recorded counters and lists grow across several Run calls in one
// test, so a test that runs twice has to reset what it checks.
class VersionUpdateMgrTest : public qxtest::FrameworkTest {
protected:
    VersionUpdateMgrTest() : authority(temp.path() / "pki") {
        engine::NetSettings::Reset();
        // The server's certificate comes from the test authority, so the client has to be told to
        // trust that authority before any HTTPS request can succeed.
        engine::NetSettings::TrustedAuthorities = authority.caFile().string();
        server.emplace(authority.Issue("server"));
        EXPECT_TRUE(server->Start());
        host->app().platform = engine::Platform::Android;
        host->app().packagedDataPath = packaged;
        fs::create_directories(packaged);
        // These settings are static and outlive a test, so they are set again here. Tests that
        // stop after extraction turn HotUpdateEnabled off before Run.
        AppSetting::UsePackagedData = false;
        AppSetting::HotUpdateEnabled = true;
        ZendricCore::NetConst::HotUpdateUrl = server->Url("https", "/content/");

        auto& app = ZendricCore::AppDispatcher::Instance();
        app.AddListener(ZendricCore::AppMsg::LaunchProgressValue, [this](const ZendricCore::Payload& p) {
            // The pointer form of any_cast gives null for a payload of another type, so such a
            // message is skipped instead of throwing.
            if (const auto* percent = std::any_cast<int>(&p)) {
                percents.push_back(*percent);
                // The version file and the list are read at the moment of each progress report.
                // That lets a test prove they still held the old content while bundles were
                // arriving, which the final state alone could not show.
                versionAtProgress.push_back(qxtest::ReadAll(local / "version.txt"));
                listAtProgress.push_back(qxtest::ReadAll(bundles / "abfiles.txt"));
            }
        });
        app.AddListener(ZendricCore::AppMsg::LaunchProgressText, [this](const ZendricCore::Payload& p) {
            if (const auto* text = std::any_cast<std::string>(&p)) texts.push_back(*text);
        });
        app.AddListener(ZendricCore::AppMsg::ShowConfirm, [this](const ZendricCore::Payload& p) {
            // Keeping the request ends the wait in Settle and leaves the choice to the test, which
            // calls Confirm or onCancel.
            if (const auto* request = std::any_cast<std::shared_ptr<ZendricCore::ConfirmRequest>>(&p))
                confirm = *request;
        });
    }
    ~VersionUpdateMgrTest() override {
        // The manager goes first, while the server it talks to still runs. Existing is used
        // because a test may never have made a manager, and Instance could make one just to
        // destroy it.
        if (auto* mgr = VersionUpdateMgr::Existing()) host->DestroyImmediate(mgr->owner());
        server->Stop();
        // The network settings are reset after this wait, so that a request still in progress does
        // not see them change.
        EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(3s));
        engine::NetSettings::Reset();
        ZendricCore::NetConst::HotUpdateUrl.reset();
    }

    // The content server's tree.
    void Serve(const std::string& version, const std::map<std::string, std::string>& files,
               std::optional<std::string> list = std::nullopt) {
        // Paths mirror HotUpdateUrl, which ends in "/content/": the version file sits at its root,
        // the list and bundles under www/Android. A given list replaces the generated one, so a
        // test can make list and bundles disagree. Files from an earlier call are not removed
        // here.
        server->SetFile("/content/version.txt", version);
        server->SetFile("/content/www/Android/abfiles.txt", list ? *list : ListOf(files));
        for (const auto& [name, content] : files) server->SetFile("/content/www/Android/" + name, content);
    }
    // A device that already holds a complete local copy.
    void HoldLocally(const std::string& version, const std::map<std::string, std::string>& files) {
        // The version file and the list together mark the copy as complete. Without the list the
        // step empties the bundle folder and extracts again, as
        // AMissingLocalListEmptiesTheBundlesAndExtractsAgain shows.
        Write(local / "version.txt", version);
        Write(bundles / "abfiles.txt", ListOf(files));
        for (const auto& [name, content] : files) Write(bundles / name, content);
    }
    // The shipped archive and version file.
    void Ship(const std::string& version, const std::map<std::string, std::string>& files) {
        std::optional<engine::ZipWriter> writer = engine::ZipWriter::Create(packaged / "www.zip");
        // A failed ASSERT leaves this helper but not the test that called it, so a broken archive
        // shows up as a failure here followed by further ones in the test.
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->AddDirectory("www/"));
        ASSERT_TRUE(writer->AddDirectory("www/Android/"));
        for (const auto& [name, content] : files) ASSERT_TRUE(writer->AddFile("www/Android/" + name, content, kStamp));
        ASSERT_TRUE(writer->AddFile("www/Android/abfiles.txt", ListOf(files), kStamp));
        ASSERT_TRUE(writer->Commit());
        // The version file lies beside the archive, not inside it, so a test can remove it and
        // leave the archive intact.
        Write(packaged / "version.txt", version);
    }

    // Starts the step and runs frames until it ends or asks to confirm.
    void Run() {
        mgr = VersionUpdateMgr::Instance();
        ASSERT_NE(mgr, nullptr);
        // The callbacks count instead of setting flags, so a step that ends twice, or both
        // succeeds and fails, is caught by the exact values tests expect.
        mgr->StartUpProcess(ZendricCore::Action<>([this] { ++doneCalls; }),
                            ZendricCore::Action<>([this] { ++failedCalls; }));
        Settle();
    }
    void Settle() {
        // A count left from an earlier Run would satisfy this condition at once, so tests that run
        // twice set doneCalls back to 0 first. A held prompt satisfies it as well.
        EXPECT_TRUE(qxtest::PumpUntil(*host, [this] { return doneCalls + failedCalls > 0 || confirm; }, 10s));
        qxtest::PumpFor(*host, 20ms);  // a second action would show here
    }
    void Confirm() {
        ASSERT_TRUE(confirm);
        // The prompt is taken out of the member before the callback runs. Otherwise Settle would
        // see the old prompt and return at once, and a new prompt raised during the callback would
        // be lost. The local pointer keeps the request alive while its callback runs.
        auto request = std::exchange(confirm, nullptr);
        request->onConfirm();
        Settle();
    }

    // What lies in the persistent-data folder besides the local root's content.
    std::vector<std::string> OutsideLocalRoot() {
        std::vector<std::string> names = Listing(temp.path());
        // The test's own three folders are filtered out by name prefix, so a file that climbed out
        // of the local root into the temp folder remains, for example "escaped.bytes".
        std::erase_if(names, [](const std::string& n) {
            return n.starts_with("persistent") || n.starts_with("packaged") || n.starts_with("pki");
        });
        return names;
    }

    // Members are initialized in declaration order: the paths need the base's temp folder, and
    // bundles needs local, so local has to stay above it.
    qxtest::TestAuthority authority;
    // Optional because the certificate it takes is issued in the constructor body, after the
    // authority exists.
    std::optional<qxtest::LoopbackServer> server;
    fs::path packaged = temp.path() / "packaged";
    fs::path local = temp.path() / "persistent";
    fs::path bundles = local / "www" / "Android";
    VersionUpdateMgr* mgr = nullptr;
    int doneCalls = 0;
    int failedCalls = 0;
    std::vector<int> percents;
    std::vector<std::string> texts;
    std::vector<std::string> versionAtProgress;
    std::vector<std::string> listAtProgress;
    std::shared_ptr<ZendricCore::ConfirmRequest> confirm;
};

// Kilobytes round up and megabytes round down. 1025 bytes is just over 1K and reads "2K", 1048575
// is still below the megabyte limit and reads "1024K", while 3000000 is about 2.86M and reads
// "2M".
TEST(VersionUpdateTexts, FormatSize) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    for (const Case& c : {Case{0, "0B"}, Case{1023, "1023B"}, Case{1024, "1K"}, Case{1025, "2K"},
                          Case{1500, "2K"}, Case{1048575, "1024K"}, Case{1048576, "1M"},
                          Case{3000000, "2M"}}) {
        EXPECT_EQ(VersionUpdateMgr::FormatSize(c.bytes), c.text) << c.bytes;
    }
}

TEST(VersionUpdateTexts, ParseVersionText) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText("v=1.0.7"), (Parts{"1", "0", "7"}));
    // Surrounding blanks and the line end have to go first, or the last part would read "5\r\n".
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText("  v=2.0.5\r\n"), (Parts{"2", "0", "5"}));
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText("v=1.0.9=extra"), (Parts{"1", "0", "9"}));
    // The parts are split but not checked for digits, so callers can get a patch such as "x".
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText("v=1.0.x"), (Parts{"1", "0", "x"}));
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText("1.0.7"), std::nullopt) << "no key";
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText("v=1.0"), std::nullopt) << "two parts";
    EXPECT_EQ(VersionUpdateMgr::ParseVersionText(""), std::nullopt);
}

TEST(VersionUpdateTexts, SplitLinesReadsCrlfAsLf) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(VersionUpdateMgr::SplitLines("a=h=1\r\nb=h=2\r\n"), (Lines{"a=h=1", "b=h=2"}));
    EXPECT_EQ(VersionUpdateMgr::SplitLines("a=h=1\nb=h=2"), (Lines{"a=h=1", "b=h=2"}));
    // Blank lines are dropped, so a list that ends in a line end does not yield an empty last
    // entry that would then fail to read.
    EXPECT_EQ(VersionUpdateMgr::SplitLines("\n\n"), Lines{});
}

TEST(VersionUpdateLists, DownloadsWhatIsNewOrChangedAndSkipsEqualHashes) {
    const std::string h1(64, '1'), h2(64, '2'), h3(64, '3');
    // a.bytes has the same size on both sides but another hash, b.bytes the same hash but another
    // size, and atlas/c.bytes is missing locally. The hash alone decides, so a and c are
    // downloaded and b is skipped.
    const std::vector<std::string> serverLines{"a.bytes=" + h1 + "=10", "b.bytes=" + h2 + "=999",
                                               "atlas/c.bytes=" + h3 + "=30"};
    const std::vector<std::string> localLines{"a.bytes=" + h3 + "=10", "b.bytes=" + h2 + "=20"};
    std::string error;
    const auto list = VersionUpdateMgr::BuildDownloadList("S/", "L/", serverLines, localLines, &error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(*list, (std::vector<HotUpdateFileInfo>{{"a.bytes", h1, 10, "S/", "L/"},
                                                     {"atlas/c.bytes", h3, 30, "S/", "L/"}}))
        << "b keeps its hash, so its new size does not matter";
    // With no local lines every server line counts as new, which is the case of a device without a
    // list.
    const auto all = VersionUpdateMgr::BuildDownloadList("S/", "L/", serverLines, {}, &error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3u);
}

TEST(VersionUpdateLists, RefusesLinesThatDoNotReadOrLeaveTheFolder) {
    const std::string h(64, 'a');
    // One bad line refuses the whole list, even though a good line comes before it. The cases
    // cover missing or unreadable sizes, a hash that is too short, absolute, climbing, backslash
    // and drive names, an empty or folder name, the ".download" ending, and last a name listed
    // twice.
    for (const std::string& line : std::vector<std::string>{
             "a.bytes=" + h, "a.bytes=" + h + "=ten", "a.bytes=" + h + "=-1", "a.bytes=" + h + "=",
          std::string("a.bytes=ABC=10"), "../x.bytes=" + h + "=1", "/etc/x=" + h + "=1", "..\\x=" + h + "=1",
          "a\\b.bytes=" + h + "=1", "a/../../x=" + h + "=1", "C:x=" + h + "=1", "=" + h + "=1",
          "folder/=" + h + "=1", "a.bytes.download=" + h + "=1", "good.bytes=" + h + "=1"}) {
        std::string error;
        EXPECT_EQ(VersionUpdateMgr::BuildDownloadList("S/", "L/", {"good.bytes=" + h + "=1", line}, {}, &error),
                  std::nullopt)
            << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

// Compares the stored install code with the current code 42 in release mode. Code "1" counts as a
// first install and keeps the local files, another differing code clears them, and an equal code
// changes nothing. Outside release mode the check neither logs nor touches the stored code.
TEST_F(VersionUpdateMgrTest, InstallCodes) {
    struct Case {
        const char* label;
        bool release;
        std::optional<std::string> stored;
        bool cleared;
        std::string storedAfter;  // empty: no key
        const char* line;         // empty: none
        const char* before;       // the stored code as the info line shows it
    };
    const std::vector<Case> cases{
        {"no stored code", true, std::nullopt, true, "42", "[VersionUpdateMgr]覆盖安装不同包", "0"},
        {"first install", true, "1", false, "42", "[VersionUpdateMgr]首次安装包", "1"},
        {"other package", true, "41", true, "42", "[VersionUpdateMgr]覆盖安装不同包", "41"},
        {"same package", true, "42", false, "42", "", "42"},
        {"not release", false, "41", false, "41", "", "41"},
    };
    ZendricCore::AppVersionMgr::Instance().SetBundleVersionCode(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Old log lines would satisfy the checks of the next case, so the log is emptied for each
        // one.
        log.Clear();
        AppSetting::IsRelease = c.release;
        // The previous case leaves its own code behind, so the key is removed before this case
        // stores one or, with no stored code, leaves it absent.
        ZendricCore::PrefsUtil::DeleteKey(ZendricCore::PrefsKeys::BeforeInstallCode);
        if (c.stored) ZendricCore::PrefsUtil::WriteString(ZendricCore::PrefsKeys::BeforeInstallCode, *c.stored);
        HoldLocally("v=1.0.3", {{"a.bytes", "old"}});
        // The archive sits in the local root, outside the bundle folder, and has to survive the
        // clearing.
        Write(local / "www.zip", "archive stays");
        VersionUpdateMgr* m = VersionUpdateMgr::Instance();
        m->Init({}, {});
        m->CheckInstallCode();
        EXPECT_EQ(fs::exists(local / "version.txt"), !c.cleared);
        EXPECT_EQ(fs::exists(bundles / "a.bytes"), !c.cleared);
        EXPECT_TRUE(fs::is_directory(bundles)) << "the bundle folder is kept";
        EXPECT_EQ(qxtest::ReadAll(local / "www.zip"), "archive stays");
        EXPECT_EQ(ZendricCore::PrefsUtil::ReadString(ZendricCore::PrefsKeys::BeforeInstallCode), c.storedAfter);
        if (*c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        // The first check finds the expected line; this one also makes sure that neither line
        // appears when none is expected.
        EXPECT_EQ(log.Contains("[VersionUpdateMgr]首次安装包") || log.Contains("[VersionUpdateMgr]覆盖安装不同包"),
                  *c.line != '\0');
        EXPECT_EQ(log.Contains(std::string("[VersionUpdateMgr]InstallApkInfo:BeforeCode:") + c.before + " CurrCode:42"),
                  c.release);
        EXPECT_EQ(log.Contains("[VersionUpdateMgr]InstallApkInfo"), c.release);
    }
}

TEST_F(VersionUpdateMgrTest, FirstStartExtractsTheShippedArchiveAndInstallsItsVersion) {
    // With hot update off the step ends after extraction, which is why no request reaches the
    // server and the progress stops at 10.
    AppSetting::HotUpdateEnabled = false;
    Ship("v=1.0.3", {{"atlas/common.bytes", "common"}, {"Android", "manifest"}});
    Run();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(failedCalls, 0);
    EXPECT_EQ(qxtest::ReadAll(bundles / "atlas/common.bytes"), "common");
    EXPECT_EQ(qxtest::ReadAll(bundles / "Android"), "manifest");
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.3");
    EXPECT_TRUE(fs::exists(bundles / "abfiles.txt"));
    EXPECT_FALSE(fs::exists(local / "www.zip")) << "the copied archive is removed after extraction";
    EXPECT_EQ(percents, (std::vector<int>{5, 10}));
    EXPECT_EQ(texts, (std::vector<std::string>{"载入资源包...", "解压资源包..."}));
    for (const char* line :
         {"[VersionUpdateMgr]Start Copy Asset Package", "[VersionUpdateMgr]Start Extract Asset",
          "[VersionUpdateMgr]Extract www.zip Inside Asset Complete Result : True",
          "[VersionUpdateMgr]Clear Android External AssetZip", "[VersionUpdateMgr]Extract Local version.txt Complete",
          "[VersionUpdateMgr]All Extract Complete", "[VersionUpdateMgr]Hot Update Complete"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(server->httpCount(), 0);
}

TEST_F(VersionUpdateMgrTest, ACompleteLocalCopySkipsCopyAndExtraction) {
    AppSetting::HotUpdateEnabled = false;
    Ship("v=1.0.3", {{"a.bytes", "shipped"}});
    // The local copy differs from the shipped one in both version and content, so the final files
    // show which of the two was kept.
    HoldLocally("v=1.0.4", {{"a.bytes", "local"}});
    Run();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "local");
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.4");
    EXPECT_FALSE(log.Contains("[VersionUpdateMgr]Start Copy Asset Package"));
    EXPECT_FALSE(log.Contains("[VersionUpdateMgr]Start Extract Asset"));
}

TEST_F(VersionUpdateMgrTest, AMissingLocalListEmptiesTheBundlesAndExtractsAgain) {
    AppSetting::HotUpdateEnabled = false;
    Ship("v=1.0.3", {{"a.bytes", "shipped"}});
    HoldLocally("v=1.0.4", {{"a.bytes", "local"}, {"stale.bytes", "stale"}});
    // Removing the list alone is enough to make the copy incomplete, even though the version file
    // and bundles are there. The version then goes back from 1.0.4 to the shipped 1.0.3, because
    // version and bundles have to belong together.
    fs::remove(bundles / "abfiles.txt");
    Run();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "shipped");
    EXPECT_FALSE(fs::exists(bundles / "stale.bytes"));
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.3");
}

TEST_F(VersionUpdateMgrTest, AFailedExtractionFailsTheStepAndWritesNothingOutside) {
    {
        std::optional<engine::ZipWriter> writer = engine::ZipWriter::Create(packaged / "www.zip");
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->AddFile("www/Android/a.bytes", "a", kStamp));
        // The good entry comes first, so the extraction can already have written something when
        // this name is refused. The step must still fail and must not install a version file.
        ASSERT_TRUE(writer->AddFile("../../escaped.bytes", "evil", kStamp));
        ASSERT_TRUE(writer->Commit());
    }
    Write(packaged / "version.txt", "v=1.0.3");
    Run();
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(failedCalls, 1);
    EXPECT_TRUE(log.Contains("[VersionUpdateMgr]Extract www.zip Inside Asset Complete Result : False"));
    EXPECT_FALSE(fs::exists(local / "version.txt"));
    EXPECT_EQ(OutsideLocalRoot(), std::vector<std::string>{});
    // Calling the completion directly after a failure must not fire the done action as well, or
    // the launch would be told both outcomes.
    mgr->CompleteUpdate();
    EXPECT_EQ(doneCalls, 0) << "after a failure the step does not complete too";
}

TEST_F(VersionUpdateMgrTest, AShippedArchiveWithoutItsVersionFileFailsTheStep) {
    AppSetting::HotUpdateEnabled = false;
    Ship("v=1.0.3", {{"a.bytes", "shipped"}});
    // The archive itself is intact, so extraction can succeed and the failure comes from reading
    // the version file next to it.
    fs::remove(packaged / "version.txt");
    Run();
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(failedCalls, 1);
    EXPECT_TRUE(log.Contains("[VersionUpdateMgr]WWW Failed: " + (packaged / "version.txt").generic_string() +
                             " Error: "));
    EXPECT_EQ(texts.back(), "下载失败，请检查网络状态。");
    EXPECT_FALSE(fs::exists(local / "version.txt"));
}

TEST_F(VersionUpdateMgrTest, NoShippedArchiveGoesOnToTheCheckWithoutALocalVersion) {
    Serve("v=1.0.2", {{"a.bytes", "alpha"}, {"b.bytes", "bravo!"}});
    Run();
    EXPECT_FALSE(AppSetting::HasAssetPackage);
    EXPECT_TRUE(log.Contains("[VersionUpdateMgr]App Has Asset Package : False"));
    EXPECT_TRUE(log.Contains("[VersionUpdateMgr]Curr AssetVersion:No Have LocalVersion File"));
    ASSERT_TRUE(confirm);
    // "alpha" has 5 bytes and "bravo!" has 6. Without a local list both count as new, which gives
    // 11B.
    EXPECT_EQ(confirm->content, "检测到有11B资源更新，是否更新？");
    EXPECT_EQ(confirm->confirmLabel, "更新");
    EXPECT_EQ(confirm->cancelLabel, "退出");
    Confirm();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "alpha");
    EXPECT_EQ(qxtest::ReadAll(bundles / "b.bytes"), "bravo!");
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.2");
}

TEST_F(VersionUpdateMgrTest, NoUpdateWhenTheLocalPatchIsNotBehind) {
    struct Case {
        const char* local;
        const char* server;
    };
    // Only the last part of the version is compared: 1.0.7 against 2.0.5 gives 7 against 5, so
    // there is no update although the major number is higher. Equal patches give no update either.
    for (const Case& c : {Case{"v=1.0.7", "v=2.0.5"}, Case{"v=1.0.5", "v=1.0.5"}}) {
        SCOPED_TRACE(c.local);
        HoldLocally(c.local, {{"a.bytes", "old"}});
        Serve(c.server, {{"a.bytes", "new"}});
        // The count from the previous round would end the next Run at once.
        doneCalls = 0;
        const int requestsBefore = server->httpCount();
        Run();
        EXPECT_EQ(doneCalls, 1);
        EXPECT_FALSE(confirm);
        EXPECT_EQ(server->httpCount() - requestsBefore, 1) << "only the version file";
        EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "old");
        EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), c.local);
        EXPECT_TRUE(log.Contains(std::string("[VersionUpdateMgr]AssetVersion Info:LocalVersion: ") + c.local +
                                 " | ServerVersion: " + c.server));
        // The setting takes the server's version although the file on disk keeps the local one. In
        // the first case the setting holds 2, 0, 5 while version.txt still reads v=1.0.7.
        EXPECT_EQ(AppSetting::LocalAssetVersion, ZendricCore::VersionUpdateMgr::ParseVersionText(c.server))
            << "the step ends with the server's version as the local one";
        // The next round starts with a new manager instead of one that has already finished a
        // step.
        host->DestroyImmediate(mgr->owner());
    }
}

TEST_F(VersionUpdateMgrTest, DownloadsChangedBundlesThenWritesListAndVersionLast) {
    const std::map<std::string, std::string> old{{"a.bytes", "old a"}, {"keep.bytes", "kept"}};
    const std::map<std::string, std::string> newer{{"a.bytes", "new a, longer"},
                                                   {"keep.bytes", "kept"},
                                                   {"atlas/c.bytes", std::string(1500, 'c')},
                                                   {"d.bytes", "d"}};
    HoldLocally("v=1.0.1", old);
    Serve("v=1.0.2", newer);
    Run();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->content, "检测到有2K资源更新，是否更新？");  // 13 + 1500 + 1 bytes
    EXPECT_EQ(doneCalls, 0);
    Confirm();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(failedCalls, 0);
    // The values fit 10 + 79 * done / 3 cut to a whole number: 36, 62 and 89. They count files,
    // not bytes, since a.bytes is only 13 of 1514 bytes yet moves the value by a third.
    EXPECT_EQ(percents, (std::vector<int>{36, 62, 89}));
    // Writing the version last means that an interrupted download leaves the old version in place,
    // so the next start sees the update again.
    EXPECT_EQ(versionAtProgress, std::vector<std::string>(3, "v=1.0.1")) << "the version is written last";
    EXPECT_EQ(listAtProgress, std::vector<std::string>(3, ListOf(old))) << "the list is written last";
    for (const auto& [name, content] : newer) EXPECT_EQ(qxtest::ReadAll(bundles / name), content) << name;
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.2");
    EXPECT_EQ(qxtest::ReadAll(bundles / "abfiles.txt"), ListOf(newer));
    EXPECT_EQ(AppSetting::LocalAssetVersion, (std::vector<std::string>{"1", "0", "2"}));
    const std::vector<std::string> expectedTexts{"检测资源...",      "资源更新中...",  "更新资源a.bytes 13B",
                                                 "更新资源atlas/c.bytes 2K", "更新资源d.bytes 1B"};
    EXPECT_EQ(texts, expectedTexts);
    EXPECT_TRUE(log.Contains("[VersionUpdateMgr]Hot Downing " + server->Url("https", "/content/www/Android/d.bytes")));
    EXPECT_EQ(Listing(bundles), (std::vector<std::string>{"a.bytes", "abfiles.txt", "atlas", "atlas/c.bytes",
                                                           "d.bytes", "keep.bytes"}))
        << "no download file is left behind";
}

TEST_F(VersionUpdateMgrTest, ASecondStepInTheSameProcessDownloadsOnlyItsOwnList) {
    HoldLocally("v=1.0.1", {{"a.bytes", "old a"}, {"b.bytes", "old b"}});
    Serve("v=1.0.2", {{"a.bytes", "new a"}, {"b.bytes", "old b"}});
    Run();
    Confirm();
    ASSERT_EQ(doneCalls, 1);
    doneCalls = 0;
    Serve("v=1.0.3", {{"a.bytes", "new a"}, {"b.bytes", "new b"}});
    // The same manager runs again, so its download list has to be built anew. If the first entries
    // stayed, a.bytes would still be in it and the size check below would find more than one file.
    Run();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->content, "检测到有5B资源更新，是否更新？");
    EXPECT_EQ(mgr->downloadList().size(), 1u);
    Confirm();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(failedCalls, 0);
    EXPECT_EQ(qxtest::ReadAll(bundles / "b.bytes"), "new b");
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.3");
}

TEST_F(VersionUpdateMgrTest, ACrlfListReadsAsLf) {
    const std::map<std::string, std::string> newer{{"a.bytes", "new a"}, {"b.bytes", "new b"}};
    HoldLocally("v=1.0.1", {{"a.bytes", "old a"}});
    // The CR must not stay on the size field or on the patch number, and the final CRLF must not
    // count as a line. Two bundles of 5 bytes then give the 10B in the prompt.
    Serve("v=1.0.2\r\n", newer, ListOf(newer, "\r\n") + "\r\n");
    Run();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->content, "检测到有10B资源更新，是否更新？");
    Confirm();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(percents, (std::vector<int>{49, 89}));
    EXPECT_EQ(qxtest::ReadAll(bundles / "b.bytes"), "new b");
}

TEST_F(VersionUpdateMgrTest, SizesAddingToZeroCompleteWithoutAPrompt) {
    const std::string h(64, 'e');
    HoldLocally("v=1.0.1", {{"a.bytes", "old a"}});
    // Both hashes differ from the local ones, so there are files to fetch, but their sizes add up
    // to zero. The step then completes without asking or downloading, and the local version stays
    // at 1.0.1.
    Serve("v=1.0.2", {}, "a.bytes=" + h + "=0\nb.bytes=" + h + "=0");
    Run();
    EXPECT_FALSE(confirm);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "old a");
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.1");
}

TEST_F(VersionUpdateMgrTest, CancellingThePromptQuitsWithoutDownloading) {
    HoldLocally("v=1.0.1", {{"a.bytes", "old a"}});
    Serve("v=1.0.2", {{"a.bytes", "new a"}});
    Run();
    ASSERT_TRUE(confirm);
    // Taken after the prompt, so the requests for the version and the list are already counted and
    // any later one would be a download.
    const int requests = server->httpCount();
    confirm->onCancel();
    qxtest::PumpFor(*host, 50ms);
    EXPECT_TRUE(log.Contains("[GameMgr]Quit"));
    EXPECT_EQ(server->httpCount(), requests);
    EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "old a");
}

// Each fault ends the step with the failure action; the old version, list
// and bundles stay as they were and nothing lands outside the local root.
struct FaultCase {
    // Also becomes the name of the test case, so it has to be unique and made of letters, digits
    // or underscores.
    const char* label;
    const char* log;  // a line the failure logs
    // Sets up the server for the update of a.bytes, b.bytes and c.bytes.
    std::function<void(qxtest::LoopbackServer& server, const std::string& list)> serve;
    // Bundle faults show only once the download has begun, so they come after the prompt. A
    // version or list that cannot be fetched or read fails earlier, and those cases set this to
    // false.
    bool prompts = true;  // the fault comes after the size prompt
};

class VersionUpdateFaultTest : public VersionUpdateMgrTest, public ::testing::WithParamInterface<FaultCase> {};

const std::map<std::string, std::string> kOld{{"a.bytes", "old a"}, {"b.bytes", "old b"}, {"c.bytes", "old c"}};
// All three bundles differ from kOld and come in the order a, b, c, so a fault in b or c strikes
// after a.bytes has had its turn.
const std::map<std::string, std::string> kNew{{"a.bytes", "new a"}, {"b.bytes", "new b"}, {"c.bytes", "new c"}};

void ServeAllBut(qxtest::LoopbackServer& server, const std::string& list, const std::string& left) {
    server.SetFile("/content/version.txt", "v=1.0.2");
    server.SetFile("/content/www/Android/abfiles.txt", list);
    for (const auto& [name, content] : kNew) {
        // The list still names the bundle left out, so the client asks for it and gets a 404,
        // unless the case then sets other content for it.
        if (name != left) server.SetFile("/content/www/Android/" + name, content);
    }
}

TEST_P(VersionUpdateFaultTest, KeepsEverythingOldAndFails) {
    const FaultCase& c = GetParam();
    HoldLocally("v=1.0.1", kOld);
    c.serve(*server, ListOf(kNew));
    Run();
    if (c.prompts) {
        ASSERT_TRUE(confirm);
        Confirm();
    }
    EXPECT_FALSE(confirm);
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(failedCalls, 1);
    EXPECT_TRUE(log.Contains(c.log)) << c.log;
    EXPECT_EQ(qxtest::ReadAll(local / "version.txt"), "v=1.0.1");
    EXPECT_EQ(qxtest::ReadAll(bundles / "abfiles.txt"), ListOf(kOld));
    // With b.bytes missing, a.bytes has already been fetched, yet it must still read "old a". A
    // bundle that arrived intact may therefore not replace the old one while a later one can still
    // fail.
    for (const auto& [name, content] : kOld) EXPECT_EQ(qxtest::ReadAll(bundles / name), content) << name;
    // The exact listing also catches leftovers that the content checks would miss, such as partly
    // downloaded files.
    EXPECT_EQ(Listing(local), (std::vector<std::string>{"version.txt", "www", "www/Android", "www/Android/a.bytes",
                                                         "www/Android/abfiles.txt", "www/Android/b.bytes",
                                                         "www/Android/c.bytes"}))
        << "no download file is left behind";
    EXPECT_EQ(OutsideLocalRoot(), std::vector<std::string>{});
    EXPECT_NE(AppSetting::LocalAssetVersion, (std::vector<std::string>{"1", "0", "2"}))
        << "the server's version is not taken as the device's";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VersionUpdateFaultTest,
    ::testing::Values(
        FaultCase{"hashMismatch", "does not match the list",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      ServeAllBut(s, list, "b.bytes");
                      // Both contents have 5 bytes, so the size matches and the hash alone can
                      // reveal the change.
                      s.SetFile("/content/www/Android/b.bytes", "NEW B");  // same size, other bytes
                  }},
        FaultCase{"truncatedBody", "does not match the list",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      ServeAllBut(s, list, "c.bytes");
                      // The body has 3 bytes where the list says 5.
                      s.SetFile("/content/www/Android/c.bytes", "new");
                  }},
        FaultCase{"longerBody", "[VersionUpdateMgr]WebRequest Failed: ",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      ServeAllBut(s, list, "c.bytes");
                      // The body has 14 bytes where the list says 5. The expected log line is that
                      // of a failed request, not of a mismatch with the list.
                      s.SetFile("/content/www/Android/c.bytes", "new c and more");
                  }},
        FaultCase{"missingBundle", " Code: 404",
                  [](qxtest::LoopbackServer& s, const std::string& list) { ServeAllBut(s, list, "b.bytes"); }},
        FaultCase{"missingList", " Code: 404",
                  [](qxtest::LoopbackServer& s, const std::string&) {
                      // The version is newer, so the step goes on to the list and the 404 comes
                      // from there, before any size is known to prompt for.
                      s.SetFile("/content/version.txt", "v=1.0.2");
                  },
                  false},
        FaultCase{"missingVersion", " Code: 404", [](qxtest::LoopbackServer&, const std::string&) {}, false},
        FaultCase{"versionWithoutKey", "is not key=major.minor.patch",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      ServeAllBut(s, list, "");
                      // Replaces the good version file set just before, so the version text is the
                      // one thing wrong on the server.
                      s.SetFile("/content/version.txt", "1.0.2");
                  },
                  false},
        FaultCase{"versionOfTwoParts", "is not key=major.minor.patch",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      ServeAllBut(s, list, "");
                      s.SetFile("/content/version.txt", "v=1.2");
                  },
                  false},
        FaultCase{"lineOfTwoFields", "is not name=hash=size",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      // The bad line follows three good ones, and the step has to refuse the list
                      // as a whole instead of fetching those three.
                      ServeAllBut(s, list + "\nd.bytes=" + std::string(64, 'd'), "");
                  },
                  false},
        FaultCase{"unreadableSize", "has no readable size",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      ServeAllBut(s, list + "\nd.bytes=" + std::string(64, 'd') + "=1k", "");
                  },
                  false},
        FaultCase{"climbingName", "outside the bundle folder",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      // Three steps up from www/Android lead out of the local root, so an accepted
                      // name would land in the temp folder, where OutsideLocalRoot would list it.
                      ServeAllBut(s, list + "\n../../../escaped.bytes=" + std::string(64, 'd') + "=1", "");
                      s.SetFile("/content/escaped.bytes", "e");
                  },
                  false},
        FaultCase{"backslashName", "outside the bundle folder",
                  [](qxtest::LoopbackServer& s, const std::string& list) {
                      // A backslash is refused on every host, including those where it is an
                      // ordinary character in a file name.
                      ServeAllBut(s, list + "\n..\\..\\escaped.bytes=" + std::string(64, 'd') + "=1", "");
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(VersionUpdateMgrTest, ANameLeadingOutThroughALinkFailsBeforeAnyDownload) {
    HoldLocally("v=1.0.1", kOld);
    const fs::path outside = temp.path() / "outside";
    fs::create_directories(outside);
    // The name linked/x.bytes has no climbing part and looks harmless as text. Only following the
    // link on disk shows that it leads outside the bundle folder.
    fs::create_directory_symlink(outside, bundles / "linked");
    std::map<std::string, std::string> files = kNew;
    files["linked/x.bytes"] = "x";
    Serve("v=1.0.2", files);
    Run();
    EXPECT_EQ(failedCalls, 1);
    EXPECT_FALSE(confirm);
    // The refusal has to come before the prompt and before the first bundle, so the good bundles
    // in the same list are not fetched either.
    EXPECT_EQ(server->httpCount(), 2) << "the version and the list, no bundle";
    EXPECT_EQ(Listing(outside), std::vector<std::string>{});
    EXPECT_EQ(qxtest::ReadAll(bundles / "a.bytes"), "old a");
}

}  // namespace
