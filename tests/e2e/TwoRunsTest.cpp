// The client executable against the development peer, twice, as a player
// would run it: the first run boots, logs in, plays the board the game start
// enters (twenty moves, then down to health 0), gives up the revival offer
// for a fresh game, leaves (Home) and quits; the second run, on the same
// install, continues the saved board, and the peer holds the record and the
// balances the first run uploaded, under the one account of this install.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ClientProcess.h"
#include "game/board/trace/TraceJson.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServerStore.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;
using namespace ProjectApp;

// The client with these arguments against the peer at the address, its output in a file.
qxtest::ClientRun RunClient(const std::vector<std::string>& arguments, const std::string& serverUrl,
                            const fs::path& output) {
    return qxtest::ClientProcess::Run(arguments, {{"QX_SERVER_URLS", serverUrl}}, output);
}

// The board events of a run trace; its screen lines are left out.
std::vector<TraceEvent> BoardEvents(const std::string& trace, std::vector<std::string>& opened) {
    std::string board;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"event\":\"open\"") != std::string::npos) {
            const auto at = line.find("\"screen\":\"");
            if (at != std::string::npos) {
                const auto from = at + 10;
                opened.push_back(line.substr(from, line.find('"', from) - from));
            }
            continue;
        }
        if (line.find("\"event\":\"close\"") != std::string::npos) continue;
        board += line + "\n";
    }
    auto read = TraceJson::ReadTrace(board);
    EXPECT_FALSE(read.error) << "the board part of the trace reads back";
    return read.events;
}

// The board as it stood after the run's last board event.
std::optional<TraceBoard> LastBoard(const std::vector<TraceEvent>& events) {
    std::optional<TraceBoard> last;
    for (const TraceEvent& event : events) {
        std::visit(
            [&last](const auto& e) {
                if constexpr (requires { e.board; }) last = e.board;
            },
            event);
    }
    return last;
}

// Boot and log in (past the day's tutorial), twenty moves that merge, the
// rate prompt closed when it asks, then moves that merge nothing down to
// health 0, the revival offer given up for a fresh
// game, the Home key, and the end of the script (the client quits).
std::string FirstRunScript() {
    std::string script = "@3 tap-if-shown Highest/TutorialUI/btn_close\n"
                         "tap-button-if-shown \"YES\"\n"
                         "wait 1\n";
    script += "swap-merging 20\n"
              "tap-if-shown Top/RateUI/btn_close\n"
              "view\n"
              "swap-quiet 100\n"
              "wait 3\n"
              "expect-screen RevivalUI\n"
              "tap Top/RevivalUI/btn_giveUp\n"
              "wait 2\n"
              "view\n"
              "key home\n"
              "wait 2\n";
    return script;
}

class TwoRunsTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = temp.path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    std::vector<std::string> Client(const fs::path& script, const fs::path& trace) const {
        return {"--script", script.string(), "--trace", trace.string(), "--view", "--data-dir",
                (temp.path() / "player").string(), "--trusted-ca", server.caFile().string(), "--seed", "20261231"};
    }

    qxtest::TempDir temp;
    ProjectTools::GameServerProcess server{QX_GAME_SERVER_EXECUTABLE, temp.path() / "server"};
};

TEST_F(TwoRunsTest, TheSecondRunContinuesTheSavedBoardAndThePeerKeepsWhatTheFirstUploaded) {
    ASSERT_TRUE(server.Start()) << "the development peer did not start";
    const fs::path firstTrace = temp.path() / "first.trace.jsonl";
    const qxtest::ClientRun first = RunClient(Client(Write("first.play", FirstRunScript()), firstTrace), server.url(),
                                      temp.path() / "first.out");
    ASSERT_EQ(first.status, 0) << first.output;

    std::vector<std::string> opened;
    const auto events = BoardEvents(ReadAll(firstTrace), opened);
    int moves = 0, starts = 0;
    bool noHealth = false;
    for (const TraceEvent& event : events) {
        if (std::holds_alternative<TimedMove>(event)) ++moves;
        if (const auto* start = std::get_if<TraceStart>(&event)) {
            ++starts;
            EXPECT_EQ(start->seed, 20261231u) << "the trace names the seed the board's rules were given";
        }
        if (const auto* end = std::get_if<TraceSequenceEnd>(&event)) noHealth = noHealth || end->health == 0;
    }
    EXPECT_GE(moves, 20) << "twenty moves and more down to health 0";
    EXPECT_TRUE(noHealth) << "played to health 0";
    EXPECT_EQ(starts, 2) << "the entry's game and the fresh one after giving up";
    EXPECT_NE(std::find(opened.begin(), opened.end(), "RevivalUI"), opened.end());
    const auto saved = LastBoard(events);
    ASSERT_TRUE(saved);

    // What the first run left on the peer, under the account of this install.
    ASSERT_TRUE(server.Stop());
    const std::string deviceId = [&] {
        std::string id = ReadAll(temp.path() / "player" / "device-id");
        if (!id.empty() && id.back() == '\n') id.pop_back();
        return id;
    }();
    std::string uid, record;
    ProjectTools::GameServerStore::Balances balances;
    {
        ProjectTools::GameServerStore store;
        std::string why;
        ASSERT_TRUE(store.Open(temp.path() / "server" / "game-server.sqlite", why)) << why;
        const auto account = store.Login(deviceId, 0, ProjectTools::GameServerStore::LoginKind::Reconnect);
        ASSERT_TRUE(account);
        EXPECT_FALSE(account->created) << "the first run logged in with this install's id";
        EXPECT_EQ(account->loginCount, 1);
        uid = account->uid;
        record = store.ReadRecord(uid, ProjectTools::GameServerStore::Record::Preferences);
        EXPECT_NE(record, "{}") << "the first run uploaded the player record";
        EXPECT_NE(record.find("\"gameStartCount\":1"), std::string::npos) << record;
        balances = store.ReadBalances(uid);
    }

    ASSERT_TRUE(server.Start());
    const fs::path secondTrace = temp.path() / "second.trace.jsonl";
    const qxtest::ClientRun second = RunClient(Client(Write("second.play", R"(# boot and look at the board the first run left
@3 view
)"), secondTrace), server.url(), temp.path() / "second.out");
    ASSERT_EQ(second.status, 0) << second.output;
    std::vector<std::string> secondOpened;
    const auto secondEvents = BoardEvents(ReadAll(secondTrace), secondOpened);
    ASSERT_FALSE(secondEvents.empty());
    const auto* start = std::get_if<TraceStart>(&secondEvents.front());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->origin, TraceOrigin::LoadedBoard) << "the saved board is continued";
    EXPECT_EQ(start->board, *saved);

    ASSERT_TRUE(server.Stop());
    ProjectTools::GameServerStore store;
    std::string why;
    ASSERT_TRUE(store.Open(temp.path() / "server" / "game-server.sqlite", why)) << why;
    const auto account = store.Login(deviceId, 0, ProjectTools::GameServerStore::LoginKind::Reconnect);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->uid, uid) << "the second run found the first run's account";
    EXPECT_EQ(account->loginCount, 2);
    const std::string secondRecord = store.ReadRecord(uid, ProjectTools::GameServerStore::Record::Preferences);
    EXPECT_NE(secondRecord.find("\"gameStartCount\":2"), std::string::npos)
        << "the second run went on from the first run's record: " << secondRecord;
    const auto after = store.ReadBalances(uid);
    EXPECT_EQ(after.credit, balances.credit) << "the balances were found, not reset";
    EXPECT_DOUBLE_EQ(after.usd, balances.usd);
}

}  // namespace
