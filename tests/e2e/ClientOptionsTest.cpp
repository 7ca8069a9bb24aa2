// The client's options as a player meets them: every option error is one
// line and the status 2, --help names the player's data folder, options a run
// does not use are warned about, and terminal play that cannot reach the game
// server says so on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ClientProcess::Environment;

// No server listens there.
constexpr const char* kClosedAddress = "wss://127.0.0.1:9/";

// Gives each test its own temporary folder and runs the client with its home, data and temporary
// paths inside it.
class ClientOptionsTest : public ::testing::Test {
protected:
    // Only the tmp folder is made here. The data folder must not exist beforehand, because a test
    // checks that a failed start does not create it.
    ClientOptionsTest() { fs::create_directories(temp.path() / "tmp"); }
    Environment Machine() const {
        return {{"HOME", (temp.path() / "home").string()},
                {"XDG_DATA_HOME", (temp.path() / "data").string()},
                {"TMPDIR", (temp.path() / "tmp").string()},
                {"QX_SERVER_URLS", kClosedAddress}};
    }
    // Each run opens the same output file anew and empties it, so a second run in one test does
    // not see the text of the first.
    qxtest::ClientRun Run(const std::vector<std::string>& arguments) const {
        return qxtest::ClientProcess::Run(arguments, Machine(), temp.path() / "client.out");
    }

    qxtest::TempDir temp;
};

TEST_F(ClientOptionsTest, EveryOptionErrorIsOneLineAndTheStatusTwo) {
    struct Row {
        std::vector<std::string> arguments;
        const char* names;  // what the line must name
    };
    // The rows cover an unknown option, a negative, non-numeric or missing value, a script that
    // does not exist, and options that exclude each other. The client's own executable serves as
    // the script beside --demo because that file exists, so the error has to be about the
    // combination.
    const Row rows[] = {
        {{"--no-such-option"}, "--no-such-option"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "many"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--script", "/no/such/script.play"}, "--script"},
        {{"--demo", "--script", QX_CLIENT_EXECUTABLE}, "--demo"},
        {{"--frames", "5", "--demo"}, "--frames"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.front());
        const qxtest::ClientRun run = Run(row.arguments);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix of the line.
        EXPECT_EQ(run.output.rfind("quorlantix: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(row.names), std::string::npos) << run.output;
    }
    EXPECT_FALSE(fs::exists(temp.path() / "data")) << "a run that cannot start makes no data folder";
}

TEST_F(ClientOptionsTest, HelpNamesThePlayersDataFolderAndSucceeds) {
    const qxtest::ClientRun run = Run({"--help"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << run.output;
    // The expected path is XDG_DATA_HOME from Machine with the program's folder added.
    EXPECT_NE(run.output.find("The player's data folder: " + (temp.path() / "data" / "quorlantix").string()),
              std::string::npos)
        << run.output;
}

TEST_F(ClientOptionsTest, OptionsOfScriptsAreWarnedAboutInATimedRun) {
    const qxtest::ClientRun run =
        Run({"--frames", "1", "--seed", "7", "--view", "--trace", (temp.path() / "trace.jsonl").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* warning :
         {"quorlantix: warning: --seed applies to --script and --demo only; a timed run (--frames) ignores it\n",
          "quorlantix: warning: --view applies to --script only; a timed run (--frames) ignores it\n",
          "quorlantix: warning: --trace applies to --script and --demo only; a timed run (--frames) ignores it\n"})
        EXPECT_NE(run.output.find(warning), std::string::npos) << run.output;
    // The path was passed to --trace, so the missing file shows that the option was ignored and
    // not just warned about.
    EXPECT_FALSE(fs::exists(temp.path() / "trace.jsonl"));
}

// The terminal shows the reconnect screen naming the address; after q the
// options terminal play does not use are warned about.
TEST_F(ClientOptionsTest, TerminalPlayNamesTheServerItCannotReachAndWarnsAboutScriptOptions) {
    // Used twice: it tells RunInTerminal when to type q, and it is checked again afterwards
    // because the keys are also sent when that wait runs out.
    const auto namesTheServer = [](const std::string& shown) {
        return shown.find("cannot reach the game server at") != std::string::npos &&
               shown.find(kClosedAddress) != std::string::npos;
    };
    const qxtest::ClientRun run = qxtest::ClientProcess::RunInTerminal(
        {"--seed", "7", "--view", "--data-dir", (temp.path() / "player").string()}, Machine(), namesTheServer, "q");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(namesTheServer(run.output)) << run.output;
    // The text stops before the line's end, since a terminal usually turns "\n" into "\r\n".
    const auto quit = run.output.rfind("quorlantix: warning: --seed applies to --script and --demo only; "
                                       "terminal play ignores it");
    // Has to stop the test: the next search starts at this position, which also requires the
    // --view warning to come after the --seed one.
    ASSERT_NE(quit, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("quorlantix: warning: --view applies to --script only; terminal play ignores it", quit),
              std::string::npos)
        << run.output;
}

}  // namespace
