// The development peer's content over HTTPS, as the client's HTTP transport
// sees it: the files of the active tree, the newer switch, each fault, the
// paths that leave the tree, the switch file and the child process whose
// switches flip while its logins stay.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PeerClient.h"
#include "PeerRequests.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/NetSettings.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/LoopbackServer.h"
#include "support/TestHost.h"
#include "tools/game-server/ContentSwitches.h"
#include "tools/game-server/GameServer.h"
#include "tools/game-server/process/GameServerProcess.h"

using namespace ProjectApp::Protocol;
using ProjectTools::ContentFault;
using ProjectTools::ContentSwitches;
using ProjectTools::ContentTree;
using ProjectTools::GameServer;
using ProjectTools::GameServerOptions;
using qxtest::LoginOf;
using qxtest::PeerClient;

namespace {

namespace fs = std::filesystem;

// Runs a real peer over two small trees built on disk and compares what comes back over HTTPS with
// the bytes that were written. Requests go through Fetch, whose target is set by two pieces of
// shared state: the fixture's port and the process-wide NetSettings::TrustedAuthorities. Started
// sets both for a peer in this process; tests that run the peer as a child process stop the
// fixture's own peer first and set both by hand. Raw request targets and WebSocket traffic go
// through PeerClient instead. The parsing of switch lines is tested without a peer.
constexpr const char* kAtlas = "www/Android/atlas/common.bytes";

// The stream is a temporary, so it is flushed and closed before the function returns and a request
// made right afterwards finds the whole file. Truncation lets a test rewrite the same file with
// shorter text, which the switch file test does.
void Write(const fs::path& file, const std::string& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
}

// Two trees as a content folder holds them, a file beside them that no
// request may reach, and links inside the tree to inside and to outside.
struct ContentFolder {
    // The default member initializers have run before this body, so manifest, atlas and newerAtlas
    // already hold their patterns when they are written. A relative link target counts from the
    // link's own folder: from current/www/Android, three steps up lead past www and current to
    // root, where secret.txt lies.
    explicit ContentFolder(const fs::path& root) : root(root) {
        Write(root / "current/version.txt", "v=1.0.1\n");
        Write(root / "current/www/Android/Android", manifest);
        Write(root / "current" / kAtlas, atlas);
        Write(root / "current/www/Android/empty.bytes", "");
        Write(root / "newer/version.txt", "v=1.0.2\n");
        Write(root / "newer/www/Android/Android", manifest);
        Write(root / "newer" / kAtlas, newerAtlas);
        Write(root / "secret.txt", "secret");
        fs::create_symlink("atlas/common.bytes", root / "current/www/Android/same-atlas.bytes");
        fs::create_symlink("../../../secret.txt", root / "current/www/Android/secret.bytes");
        fs::create_directory_symlink(root, root / "current/www/outside");
    }

    fs::path root;
    // Both trees hold this same manifest, while their version and atlas differ. The sizes matter
    // to the tests: 8192 for the current atlas is the base of the truncation and cap checks, and
    // 6000 tells the newer atlas apart from it.
    std::string manifest = qxtest::PatternBytes(300, 7);
    std::string atlas = qxtest::PatternBytes(8192, 11);
    std::string newerAtlas = qxtest::PatternBytes(6000, 13);
};

class GameServerContentTest : public qxtest::HostTest {
protected:
    // The peer is started in the body and not in the initializer list because Started also writes
    // port. That member is declared after server, so its initializer would otherwise put it back
    // to 0.
    GameServerContentTest() : content(temp.path() / "content") {
        engine::NetSettings::Reset();
        server = Started(Options());
    }
    // The peer goes first, then the client's network thread gets up to three seconds to end. The
    // settings are reset last, since they are shared by the whole process and the next test must
    // not inherit this peer's authority file.
    ~GameServerContentTest() override {
        server.reset();
        EXPECT_TRUE(engine::HttpGet::WaitForNetworkThread(std::chrono::seconds(3)));
        engine::NetSettings::Reset();
    }

    // Tests take these options and change single fields before they start a peer of their own. The
    // short pause keeps a slow body of eight pieces near 0.3 seconds, far inside the twenty
    // seconds Fetch waits.
    GameServerOptions Options() const {
        GameServerOptions options;
        options.dataFolder = temp.path() / "data";
        options.contentFolder = content.root;
        options.slowPause = std::chrono::milliseconds(40);
        return options;
    }
    // With `server = Started(...)` the new peer is running before the assignment destroys the old
    // one, so the two overlap for a moment. From here on Fetch reaches the new peer, as both the
    // port and the trusted authority are replaced. A failed start is recorded but does not end the
    // test, because a function that returns a value cannot use ASSERT_TRUE.
    std::unique_ptr<GameServer> Started(GameServerOptions options) {
        auto made = std::make_unique<GameServer>(std::move(options));
        EXPECT_TRUE(made->Start());
        engine::NetSettings::TrustedAuthorities = made->caFile().string();
        port = made->ports().at(0);
        return made;
    }

    struct Fetched {
        engine::HttpResult result;
        // Pairs of bytes received so far and announced total, in the order the transport reported
        // them.
        std::vector<std::pair<int64_t, int64_t>> progress;
    };
    // A GET of the content path through the client's transport, waited for.
    Fetched Fetch(const std::string& path, fs::path destination = {}) {
        engine::HttpGetOptions options;
        options.url = "https://127.0.0.1:" + std::to_string(port) + "/content/" + path;
        options.destination = std::move(destination);
        Fetched fetched;
        bool done = false;
        // Declared after fetched and done, which its callbacks hold by reference, so it is
        // destroyed before them even when the wait below runs out.
        engine::HttpGet get(options);
        EXPECT_TRUE(get.Start(
            [&](const engine::HttpResult& result) {
                fetched.result = result;
                done = true;
            },
            [&](int64_t received, int64_t total) { fetched.progress.emplace_back(received, total); }));
        // The completion callback sets done while the host is pumped, so the wait has to drive the
        // host and cannot simply sleep.
        EXPECT_TRUE(qxtest::PumpUntil(
            *host, [&] { return done; }, std::chrono::seconds(20)))
            << path;
        return fetched;
    }
    // A failure comes back as text such as "failed: 404", so one comparison checks both success
    // and content, and a mismatch shows the status.
    std::string Text(const std::string& path) {
        const Fetched fetched = Fetch(path);
        return fetched.result.ok ? fetched.result.Text() : "failed: " + std::to_string(fetched.result.status);
    }
    // Starts from default switches, so the call replaces everything set before: the previous fault
    // ends and the current tree is the active one again.
    void Switch(ContentFault fault, const std::string& target) {
        ContentSwitches switches;
        switches.faults[fault] = target;
        server->SetContentSwitches(switches);
    }

    ContentFolder content;
    std::unique_ptr<GameServer> server;
    uint16_t port = 0;
};

TEST_F(GameServerContentTest, EachFileOfTheActiveTreeIsServedWholeWithItsLength) {
    const struct {
        std::string path;
        std::string bytes;
    } cases[] = {
        {"version.txt", "v=1.0.1\n"},
        {"www/Android/Android", content.manifest},
        {kAtlas, content.atlas},
        {"www/Android/empty.bytes", ""},
        // Escaped, with a query, and through a link that stays in the tree.
        {"www/Android/atlas/%63ommon.bytes", content.atlas},
        {"www/Android/atlas/common.bytes?v=3", content.atlas},
        {"www/Android/same-atlas.bytes", content.atlas},
    };
    // In the escaped case %63 is the letter c, so the path names the same atlas once decoded. The
    // query case shows that what follows the question mark takes no part in finding the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Fetched fetched = Fetch(c.path);
        ASSERT_TRUE(fetched.result.ok) << fetched.result.error;
        EXPECT_EQ(fetched.result.status, 200);
        EXPECT_EQ(fetched.result.Text(), c.bytes);
        // An empty body has no bytes to report progress on, so the announced total is checked only
        // where there is a body.
        if (!c.bytes.empty()) {
            // The announced length is the total the transport reports.
            ASSERT_FALSE(fetched.progress.empty());
            EXPECT_EQ(fetched.progress.back().second, static_cast<int64_t>(c.bytes.size()));
        }
    }
    const fs::path saved = temp.path() / "downloads/common.bytes";
    const Fetched toFile = Fetch(kAtlas, saved);
    ASSERT_TRUE(toFile.result.ok) << toFile.result.error;
    EXPECT_EQ(qxtest::ReadAll(saved), content.atlas);
}

TEST_F(GameServerContentTest, TheNewerSwitchTurnsOnAndOffWhileALoggedInClientStays) {
    PeerClient client;
    ASSERT_TRUE(client.Connect(port, server->caFile()));
    ASSERT_TRUE(client.SendText(ProtoJson::Write(LoginOf("device-content-1"))));
    // Reading the login reply here also takes it off the connection, so the next frame read below
    // can only belong to the preference request.
    ASSERT_EQ(qxtest::TypeOf(client.Read().data), "S2C_reg_login");

    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");
    ContentSwitches newer;
    newer.tree = ContentTree::Newer;
    server->SetContentSwitches(newer);
    EXPECT_EQ(Text("version.txt"), "v=1.0.2\n");
    EXPECT_EQ(Text(kAtlas), content.newerAtlas);
    // The manifest has the same bytes in both trees, so this shows only that the newer tree serves
    // it too. The 404 below is what proves that a file absent there is not looked up in the
    // current tree.
    EXPECT_EQ(Text("www/Android/Android"), content.manifest);
    // Only the current tree has it.
    EXPECT_EQ(Fetch("www/Android/empty.bytes").result.status, 404);

    // The logged-in client was neither dropped nor logged out.
    ASSERT_TRUE(client.SendText(ProtoJson::Write(C2S_get_preference())));
    EXPECT_EQ(qxtest::TypeOf(client.Read().data), "S2C_get_preference");

    server->SetContentSwitches(ContentSwitches{});
    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");
}

TEST_F(GameServerContentTest, EachFaultHitsItsNamedFileOrEveryFileAsTheTransportSeesIt) {
    const fs::path downloads = temp.path() / "downloads";
    const struct {
        ContentFault fault;
        const char* name;
        // What the transport makes of the atlas so spoiled.
        void (*check)(const Fetched& fetched, const std::string& atlas, const fs::path& saved);
    } cases[] = {
        {ContentFault::MissingFile, "missing file",
         [](const Fetched& f, const std::string&, const fs::path& saved) {
             EXPECT_FALSE(f.result.ok);
             EXPECT_EQ(f.result.status, 404);
             EXPECT_FALSE(fs::exists(saved));
         }},
        {ContentFault::ErrorStatus, "error status",
         [](const Fetched& f, const std::string&, const fs::path& saved) {
             EXPECT_FALSE(f.result.ok);
             EXPECT_EQ(f.result.status, 500);
             EXPECT_FALSE(fs::exists(saved));
         }},
        {ContentFault::TruncatedBody, "truncated body",
         [](const Fetched& f, const std::string&, const fs::path& saved) {
             EXPECT_FALSE(f.result.ok);
             EXPECT_FALSE(f.result.error.empty());
             // 4096 is half of the atlas's 8192 bytes. The failure shows in the error text and
             // this count, so the status is not consulted.
             EXPECT_EQ(f.result.bytesReceived, 4096);
             EXPECT_FALSE(fs::exists(saved)) << "an interrupted download leaves no file";
         }},
        {ContentFault::WrongHash, "wrong hash",
         [](const Fetched& f, const std::string& atlas, const fs::path& saved) {
             // The length is right and only the content is off, so the transport reports success.
             // Finding the damage is left to whoever compares hashes.
             ASSERT_TRUE(f.result.ok) << f.result.error;
             const std::string got = qxtest::ReadAll(saved);
             ASSERT_EQ(got.size(), 8192u);
             size_t changed = 0;
             // Each comparison adds 0 or 1, which makes changed the number of differing bytes. The
             // size check before it keeps the index inside both strings.
             for (size_t i = 0; i < got.size(); ++i) changed += got[i] != atlas[i];
             EXPECT_EQ(changed, 1u);
         }},
        {ContentFault::SlowBody, "slow body",
         [](const Fetched& f, const std::string& atlas, const fs::path& saved) {
             ASSERT_TRUE(f.result.ok) << f.result.error;
             EXPECT_EQ(qxtest::ReadAll(saved), atlas);
             // Eight pieces with pauses between them: the transport saw some arrive before the rest.
             bool partway = false;
             // A report of (1024, 8192) counts as partway, while (8192, 8192) does not. A body
             // that arrived in one go would leave partway false.
             for (const auto& [received, total] : f.progress)
                 partway = partway || (received > 0 && received < total);
             EXPECT_TRUE(partway);
         }},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Switch(c.fault, kAtlas);
        // Two fetches for each of the five faults give the folders 0 to 9. A fresh path each time
        // means that a file found, or not found, is the work of this fetch and not left over from
        // an earlier one.
        const fs::path saved = downloads / std::to_string(run++) / "common.bytes";
        c.check(Fetch(kAtlas, saved), content.atlas, saved);
        // Another file is not hit.
        EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");

        Switch(c.fault, std::string(ContentSwitches::kEveryFile));
        const fs::path savedToo = downloads / std::to_string(run++) / "common.bytes";
        c.check(Fetch(kAtlas, savedToo), content.atlas, savedToo);
        const Fetched other = Fetch("www/Android/Android");
        // A slow body still arrives whole, so it is the one fault under which the other file must
        // match. For the rest, either the fetch fails or, as with the wrong hash, it succeeds with
        // changed bytes.
        if (c.fault == ContentFault::SlowBody) {
            EXPECT_EQ(other.result.Text(), content.manifest);
        } else {
            EXPECT_TRUE(!other.result.ok || other.result.Text() != content.manifest) << "every file is hit";
        }
    }
    server->SetContentSwitches(ContentSwitches{});
    EXPECT_EQ(Text(kAtlas), content.atlas);
}

TEST_F(GameServerContentTest, PathsThatLeaveTheTreeAreRefusedWithAWarning) {
    // Once decoded, %2e is a dot, %2F a slash, %5c a backslash and %00 a zero byte, while %zz is
    // no escape at all. The double slash leaves "/etc/passwd" after the prefix, and joining an
    // absolute path to a folder with std::filesystem drops the folder. The last target names the
    // tree itself.
    const char* targets[] = {
        "/content/../secret.txt",
        "/content/%2e%2e/secret.txt",
        "/content/www/../../secret.txt",
        "/content/%2Fetc%2Fpasswd",
        "/content//etc/passwd",
        "/content/version.txt%00.bytes",
        "/content/www%5c..%5c..%5csecret.txt",
        "/content/www\\..\\..\\secret.txt",
        "/content/www/Android/secret.bytes",  // a link out of the tree
        "/content/www/outside/secret.txt",    // through a linked folder
        "/content/version%zz.txt",
        "/content/.",
    };
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        // Cleared for each target, so that the count of exactly one below belongs to this request
        // alone.
        log.Clear();
        const PeerClient::HttpReply reply = PeerClient::Get(port, server->caFile(), target);
        EXPECT_EQ(reply.status, 404);
        // Guards against two leaks: the content of the file outside the tree, and a reply that
        // echoes the requested path, since many of the targets contain the word themselves.
        EXPECT_EQ(reply.body.find("secret"), std::string::npos);
        EXPECT_EQ(log.Count(engine::LogType::Warning, "refused"), 1);
    }
    // Neither folders, missing files nor other paths are anything but 404.
    for (const char* target : {"/content/", "/content/www/Android", "/content/www/Android/nothing.bytes",
                               "/version.txt", "/contents/version.txt"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(PeerClient::Get(port, server->caFile(), target).status, 404);
    }
    EXPECT_EQ(PeerClient::Get(port, server->caFile(), "/content/version.txt").body, "v=1.0.1\n");
}

TEST_F(GameServerContentTest, AFileLargerThanTheCapIsNotServed) {
    GameServerOptions options = Options();
    options.dataFolder = temp.path() / "capped";
    // One byte less than the atlas's 8192, so the atlas is just too large while the manifest of
    // 300 bytes still passes.
    options.maxContentFileBytes = 8191;
    server = Started(options);
    EXPECT_EQ(Fetch(kAtlas).result.status, 404);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "more than the cap of 8191"), 1);
    EXPECT_EQ(Text("www/Android/Android"), content.manifest);
}

TEST_F(GameServerContentTest, TheWebSocketRoadIsUnchanged) {
    // 101 is HTTP's Switching Protocols, the status of an accepted WebSocket upgrade.
    EXPECT_EQ(PeerClient::UpgradeStatus(port, server->caFile(), "/8006/"), 101);
    EXPECT_EQ(PeerClient::UpgradeStatus(port, server->caFile(), "/8056/"), 101);
    // An upgrade is never answered with content, nor a plain GET with the game.
    EXPECT_EQ(PeerClient::UpgradeStatus(port, server->caFile(), "/content/version.txt"), 404);
    EXPECT_EQ(PeerClient::Get(port, server->caFile(), "/8006/").status, 404);
    PeerClient client;
    ASSERT_TRUE(client.Connect(port, server->caFile()));
    ASSERT_TRUE(client.SendText(ProtoJson::Write(LoginOf("device-content-2"))));
    EXPECT_EQ(qxtest::TypeOf(client.Read().data), "S2C_reg_login");

    // A peer without a content folder serves none.
    GameServerOptions options = Options();
    options.dataFolder = temp.path() / "bare";
    options.contentFolder.clear();
    // This destroys the peer that client is still connected to, so client must not be used after
    // this line.
    server = Started(options);
    EXPECT_EQ(PeerClient::Get(port, server->caFile(), "/content/version.txt").status, 404);
    EXPECT_EQ(PeerClient::UpgradeStatus(port, server->caFile(), "/8006/"), 101);
}

TEST_F(GameServerContentTest, EachRequestGetsOneLineWithItsPathAndStatusAtTheDebugDetailOnly) {
    for (const auto detail :
         {ProjectTools::GameServerLog::Detail::Debug, ProjectTools::GameServerLog::Detail::Summary}) {
        const bool debug = detail == ProjectTools::GameServerLog::Detail::Debug;
        SCOPED_TRACE(debug ? "debug" : "summary");
        GameServerOptions options = Options();
        options.logFile = temp.path() / (debug ? "debug.log" : "summary.log");
        options.logDetail = detail;
        server = Started(options);
        EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");
        EXPECT_EQ(Fetch("www/Android/nothing.bytes").result.status, 404);
        // The peer is stopped before its log is read, so no line can still be on its way to the
        // file.
        server.reset();
        const std::string lines = qxtest::ReadAll(options.logFile);
        // Comparing the search result with debug checks both directions: the line must be there at
        // the debug detail and must be missing at the summary detail.
        EXPECT_EQ(lines.find("content 'version.txt': 200") != std::string::npos, debug) << lines;
        EXPECT_EQ(lines.find("content 'www/Android/nothing.bytes': 404") != std::string::npos, debug)
            << lines;
    }
}

TEST_F(GameServerContentTest, TheSwitchFileFlipsTheSwitchesOfARunningPeer) {
    GameServerOptions options = Options();
    options.dataFolder = temp.path() / "switched";
    // The file does not exist yet when the peer starts, so the first fetch also shows that a
    // missing switch file means the current tree.
    options.contentSwitchFile = temp.path() / "switches.txt";
    server = Started(options);
    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");

    // Nothing signals the peer and nothing waits between this write and the fetch, so the new text
    // has to take effect by the very next request.
    Write(options.contentSwitchFile,
          "# the newer tree, its atlas cut\nnewer=on\ntruncated-body=" + std::string(kAtlas) + "\n");
    EXPECT_EQ(Text("version.txt"), "v=1.0.2\n");
    EXPECT_FALSE(Fetch(kAtlas).result.ok);
    EXPECT_EQ(server->contentSwitches().tree, ContentTree::Newer);

    // A text that is no switches changes nothing.
    Write(options.contentSwitchFile, "newer=off\nslow-body=../version.txt\n");
    EXPECT_EQ(Text("version.txt"), "v=1.0.2\n");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "line 2"), 1);

    // An empty file is the current tree without faults.
    Write(options.contentSwitchFile, "");
    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");
    EXPECT_EQ(Text(kAtlas), content.atlas);
}

TEST(ContentSwitchesTest, LinesReadAsSwitchesOrAreRefusedWithTheReason) {
    const struct {
        const char* line;
        bool read;
        // For a refused line this is the text form of untouched default switches, so the
        // comparison also catches a line that was rejected but half applied. For an accepted path
        // it is the normalized form, with "." steps and doubled slashes gone.
        std::vector<std::string> lines;  // the switches' text form afterwards
    } cases[] = {
        {"newer=on", true, {"newer=on"}},
        {"  newer = off \r", true, {"newer=off"}},
        {"slow-body=*", true, {"newer=off", "slow-body=*"}},
        {"wrong-hash=www/Android/./atlas//common.bytes",
         true,
         {"newer=off", "wrong-hash=www/Android/atlas/common.bytes"}},
        {"missing-file=version.txt", true, {"newer=off", "missing-file=version.txt"}},
        {"newer=yes", false, {"newer=off"}},
        {"error-status=", false, {"newer=off"}},
        {"error-status=../version.txt", false, {"newer=off"}},
        {"error-status=/version.txt", false, {"newer=off"}},
        {"error-status=www\\version.txt", false, {"newer=off"}},
        {"late-body=*", false, {"newer=off"}},
        {"newer", false, {"newer=off"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ContentSwitches switches;
        std::string why;
        EXPECT_EQ(switches.Apply(c.line, why), c.read);
        // The reason must be given exactly when the line is refused: empty on success, filled on
        // failure.
        EXPECT_EQ(why.empty(), c.read) << why;
        EXPECT_EQ(switches.Lines(), c.lines);
    }

    std::string why;
    const auto read =
        ContentSwitches::Parse("# a comment\n\nnewer=on\r\nslow-body=version.txt\nslow-body=*\n", why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->Lines(), (std::vector<std::string>{"newer=on", "slow-body=*"}));
    EXPECT_TRUE(read->Hits(ContentFault::SlowBody, "www/Android/Android"));
    EXPECT_FALSE(read->Hits(ContentFault::WrongHash, "www/Android/Android"));
    EXPECT_FALSE(ContentSwitches::Parse("newer=on\n\nnewer=maybe\n", why));
    // The empty second line counts, so the bad one is reported by its place in the file, not by
    // its place among the switches.
    EXPECT_NE(why.find("line 3"), std::string::npos) << why;
}

// The peer as a child process: its switches flip through the helper while a
// logged-in client stays logged in.
TEST_F(GameServerContentTest, TheChildProcessFlipsItsSwitchesWhileItsLoginsStay) {
    // The fixture's own peer is not needed here. Since Started is not used for the child, the port
    // and the trusted authority below must be set by hand before the first Fetch.
    server.reset();
    ProjectTools::GameServerProcess child(QX_GAME_SERVER_EXECUTABLE, temp.path() / "child");
    ASSERT_TRUE(child.Start({"--content", content.root.string(), "--no-game-settings"}));
    port = child.port();
    engine::NetSettings::TrustedAuthorities = child.caFile().string();
    PeerClient client;
    ASSERT_TRUE(client.Connect(port, child.caFile()));
    ASSERT_TRUE(client.SendText(ProtoJson::Write(LoginOf("device-content-3"))));
    ASSERT_EQ(qxtest::TypeOf(client.Read().data), "S2C_reg_login");
    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");

    ASSERT_TRUE(child.SetContentSwitches({"newer=on"}));
    EXPECT_EQ(Text("version.txt"), "v=1.0.2\n");
    // Each call gives the complete set of switches, so newer=on has to be repeated here; the empty
    // list further down turns everything off.
    ASSERT_TRUE(child.SetContentSwitches({"newer=on", "error-status=version.txt"}));
    EXPECT_EQ(Fetch("version.txt").result.status, 500);
    // The error hits only the version file, and the atlas still comes from the newer tree, so a
    // fault and the choice of tree work together.
    EXPECT_EQ(Text(kAtlas), content.newerAtlas);
    ASSERT_TRUE(child.SetContentSwitches({}));
    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");

    // The same connection that logged in before the first flip still gets its answer, which shows
    // that the switches changed without a restart of the child.
    ASSERT_TRUE(client.SendText(ProtoJson::Write(C2S_get_preference())));
    EXPECT_EQ(qxtest::TypeOf(client.Read().data), "S2C_get_preference");
    EXPECT_TRUE(child.Stop());
}

TEST_F(GameServerContentTest, TheExecutableServesTheBuildsContentTreesByDefault) {
    server.reset();
    ProjectTools::GameServerProcess child(QX_GAME_SERVER_EXECUTABLE, temp.path() / "child");
    ASSERT_TRUE(child.Start({"--no-game-settings"}));
    port = child.port();
    engine::NetSettings::TrustedAuthorities = child.caFile().string();
    EXPECT_EQ(Text("version.txt"), "v=1.0.1\n");
    // Only the status is checked, because this file's content belongs to the build and not to this
    // test.
    EXPECT_EQ(Fetch("www/Android/abfiles.txt").result.status, 200);
    ASSERT_TRUE(child.SetContentSwitches({"newer=on"}));
    EXPECT_EQ(Text("version.txt"), "v=1.0.2\n");
    EXPECT_TRUE(child.Stop());

    ASSERT_TRUE(child.Start({"--no-game-settings", "--no-content"}));
    // Neither the port nor the trusted authority is set again after the restart, so this fetch
    // relies on the child answering at the same port under the same authority file. The 404 must
    // come from a peer that is running, as a failed connection would not give that status.
    EXPECT_EQ(Fetch("version.txt").result.status, 404);
    EXPECT_TRUE(child.Stop());
}

}  // namespace
