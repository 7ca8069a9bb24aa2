// The built-in demo as ./run.sh plays it when its output is no terminal:
// against a peer that offers the reward economy it gets through (boot, login,
// board, moves, coins and score, left, quit) on a scratch data folder of its
// own, leaving the player's data folder as it was; against an address where
// no server listens it says so in the player's words.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ClientProcess.h"
#include "support/TestHost.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;
using qxtest::ClientProcess::Environment;

struct Entry {
    std::string content;
    fs::file_time_type written;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Every file and folder under the folder, with its content and time of writing.
std::map<std::string, Entry> Snapshot(const fs::path& folder) {
    std::map<std::string, Entry> entries;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        Entry entry;
        entry.written = item.last_write_time();
        if (item.is_regular_file()) entry.content = ReadAll(item.path());
        entries.emplace(fs::relative(item.path(), folder).string(), std::move(entry));
    }
    return entries;
}

// The folder the demo says it played in, from its first line.
fs::path ScratchFolderNamed(const std::string& output) {
    const std::string marker = "runs in the scratch data folder ";
    const auto at = output.find(marker);
    if (at == std::string::npos) return {};
    const auto from = at + marker.size();
    return fs::path(output.substr(from, output.find(',', from) - from));
}

class DemoTest : public ::testing::Test {
protected:
    DemoTest() {
        fs::create_directories(temp.path() / "home");
        fs::create_directories(temp.path() / "tmp");
    }
    // A player's machine: a home and a data home of the test's own, and a temporary folder.
    Environment Machine(const std::string& serverUrl) const {
        return {{"HOME", (temp.path() / "home").string()},
                {"XDG_DATA_HOME", (temp.path() / "data").string()},
                {"TMPDIR", (temp.path() / "tmp").string()},
                {"QX_SERVER_URLS", serverUrl}};
    }
    fs::path PlayersFolder() const { return temp.path() / "data" / "quorlantix"; }

    qxtest::TempDir temp;
};

TEST_F(DemoTest, TheDemoGetsThroughInAScratchFolderAndLeavesThePlayersDataAsItWas) {
    ProjectTools::GameServerProcess server{QX_GAME_SERVER_EXECUTABLE, temp.path() / "server"};
    ASSERT_TRUE(server.Start({"--gifts-on"})) << "the development peer did not start";
    const std::string trust = "--trusted-ca=" + server.caFile().string();

    // The player's own data, as a short run in the player's folder leaves it.
    const qxtest::ClientRun player =
        qxtest::ClientProcess::Run({"--frames", "30", trust}, Machine(server.url()), temp.path() / "player.out");
    ASSERT_EQ(player.status, 0) << player.output;
    ASSERT_TRUE(fs::exists(PlayersFolder() / "device-id")) << player.output;
    const auto before = Snapshot(PlayersFolder());

    const qxtest::ClientRun demo =
        qxtest::ClientProcess::Run({"--demo", trust}, Machine(server.url()), temp.path() / "demo.out");
    EXPECT_EQ(demo.status, 0) << demo.output;
    EXPECT_NE(demo.output.find("quorlantix: the demo got through"), std::string::npos) << demo.output;
    EXPECT_NE(demo.output.find("--- view at"), std::string::npos) << "the demo prints its pictures";

    EXPECT_EQ(Snapshot(PlayersFolder()), before) << "the demo changed the player's data folder";
    const fs::path scratch = ScratchFolderNamed(demo.output);
    ASSERT_FALSE(scratch.empty()) << "the demo says where it played: " << demo.output;
    EXPECT_EQ(scratch.parent_path(), temp.path() / "tmp") << "under the system's temporary folder";
    EXPECT_FALSE(fs::exists(scratch)) << "the scratch folder is removed at the end";
    EXPECT_TRUE(fs::is_empty(temp.path() / "tmp"));
}

TEST_F(DemoTest, AServerThatCannotBeReachedIsNamedInTheDemosOutput) {
    const qxtest::ClientRun demo =
        qxtest::ClientProcess::Run({"--demo"}, Machine("wss://127.0.0.1:9/"), temp.path() / "demo.out");
    EXPECT_EQ(demo.status, 1) << demo.output;
    EXPECT_NE(demo.output.find("quorlantix: cannot reach the game server at wss://127.0.0.1:9/\n"), std::string::npos)
        << demo.output;
    EXPECT_NE(demo.output.find("quorlantix: the demo did not get through: login"), std::string::npos) << demo.output;
    EXPECT_FALSE(fs::exists(PlayersFolder()));
}

TEST_F(DemoTest, ACtrlCDuringAScriptEndsItAndRemovesItsScratchFolder) {
    const fs::path script = temp.path() / "long.play";
    std::ofstream(script) << "wait 3600\n";
    const qxtest::ClientRun run = qxtest::ClientProcess::RunInterrupted(
        {"--script", script.string()}, Machine("wss://127.0.0.1:9/"), temp.path() / "script.out",
        [](const std::string& shown) { return shown.find("runs in the scratch data folder ") != std::string::npos; });
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("quorlantix: stopped: interrupted before the script's end"), std::string::npos)
        << run.output;
    const fs::path scratch = ScratchFolderNamed(run.output);
    ASSERT_FALSE(scratch.empty()) << run.output;
    EXPECT_FALSE(fs::exists(scratch)) << "the scratch folder is removed also after Ctrl-C";
    EXPECT_FALSE(fs::exists(PlayersFolder()));
}

}  // namespace
