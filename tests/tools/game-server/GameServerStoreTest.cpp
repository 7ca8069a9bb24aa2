// The development peer's SQLite file: its settings, one transaction per
// request (a write that fails midway leaves nothing of the request), and
// statements that are kept and used again carrying nothing from one use to
// the next. A second connection of the test reads the file as it is on disk
// and plants failing writes in it with triggers.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PeerRequests.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "game/net/protocol/ServerTimerMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

using namespace ProjectApp::Protocol;
using ProjectTools::GameServerAnswers;
using ProjectTools::GameServerStore;
using qxtest::LoginOf;
using qxtest::TypeOf;

namespace {

// The test's own connection to the store's file.
class OutsideView {
public:
    explicit OutsideView(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~OutsideView() { sqlite3_close(db_); }
    OutsideView(const OutsideView&) = delete;
    OutsideView& operator=(const OutsideView&) = delete;

    bool Exec(const std::string& sql) {
        char* error = nullptr;
        const bool ok = db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
        if (!ok) ADD_FAILURE() << sql << ": " << (error ? error : "no database");
        sqlite3_free(error);
        return ok;
    }
    // The first column of the first row as text; "(none)" without a row, "(null)" for NULL.
    std::string Read(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "(none)";
        if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (db_ ? sqlite3_errmsg(db_) : "no database");
        } else if (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = text ? text : "(null)";
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

class GameServerStoreTest : public ::testing::Test {
protected:
    GameServerStoreTest() { Reopen(file); }

    void Reopen(const std::filesystem::path& at) {
        std::string why;
        ASSERT_TRUE(store.Open(at, why)) << why;
    }

    // The replies' error texts, or the reply type when one has none.
    std::vector<std::string> Outcome(const std::vector<GameServerAnswers::Reply>& replies) {
        std::vector<std::string> out;
        for (const auto& reply : replies) {
            const auto doc = ZendricCore::JsonValue::Parse(reply.json);
            const auto err = doc ? doc->Find("err").GetString() : std::nullopt;
            out.push_back(err && !err->empty() ? std::string(*err) : reply.type);
        }
        return out;
    }

    qxtest::TempDir temp;
    std::filesystem::path file = temp.path() / "store.sqlite";
    GameServerStore store;
    GameServerAnswers answers{store, [] { return int64_t{5000}; }};
};

TEST_F(GameServerStoreTest, TheFileKeepsAWriteAheadLog) {
    OutsideView outside(file);
    EXPECT_EQ(outside.Read("PRAGMA journal_mode"), "wal");
    const auto account = store.Login("device-wal", 100, GameServerStore::LoginKind::Start);
    ASSERT_TRUE(account);
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "store.sqlite-wal"));
    // What the store committed is read by another connection at once.
    EXPECT_EQ(outside.Read("SELECT login_count FROM accounts WHERE uid = " + account->uid), "1");
}

struct HalfDoneCase {
    const char* name;
    // Requests answered before the failing write is planted.
    std::vector<std::string> before;
    const char* trigger;  // the body of a trigger that refuses one write
    std::string request;
    const char* expectedError;
    const char* check;     // a query of the file after the request
    const char* expected;  // its answer: the state before the request
};

std::string TimerAdd(const std::string& id) {
    C2S_timer_add add;
    add.data->id = id;
    add.data->timeout = 60;
    return ProtoJson::Write(add);
}

std::string TimerDelete(std::vector<std::string> ids) {
    C2S_timer_del del;
    del.data->ids = std::move(ids);
    return ProtoJson::Write(del);
}

void PrintTo(const HalfDoneCase& c, std::ostream* os) {
    *os << c.name;
}

class GameServerHalfDoneTest : public GameServerStoreTest, public ::testing::WithParamInterface<HalfDoneCase> {};

// The request's second write fails: its first must not stay behind. Once the
// failure is gone, the same request goes through on the statements that failed.
TEST_P(GameServerHalfDoneTest, ARequestWhoseWriteFailsLeavesNothingHalfWritten) {
    const HalfDoneCase& c = GetParam();
    GameServerAnswers::Session session;
    for (const std::string& text : c.before) ASSERT_FALSE(answers.Answer(session, text).empty());
    OutsideView outside(file);
    ASSERT_TRUE(outside.Exec(std::string("CREATE TRIGGER refuse_one ") + c.trigger));

    EXPECT_EQ(Outcome(answers.Answer(session, c.request)), std::vector<std::string>{c.expectedError});
    EXPECT_EQ(outside.Read(c.check), c.expected);

    ASSERT_TRUE(outside.Exec("DROP TRIGGER refuse_one"));
    const auto again = Outcome(answers.Answer(session, c.request));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], c.expectedError);
    EXPECT_NE(outside.Read(c.check), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, GameServerHalfDoneTest,
    ::testing::Values(
        // The account is made, then its login counted.
        HalfDoneCase{"FirstLogin",
                     {},
                     "BEFORE UPDATE OF login_count ON accounts BEGIN SELECT RAISE(ABORT, 'refused'); END",
                     ProtoJson::Write(LoginOf("device-new")),
                     "SERVER ERROR",
                     "SELECT COUNT(*) FROM accounts",
                     "0"},
        // Two timers deleted one after the other.
        HalfDoneCase{"TimerDelete",
                     {ProtoJson::Write(LoginOf("device-timers")), TimerAdd("a"), TimerAdd("b")},
                     "BEFORE DELETE ON timers WHEN OLD.id = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                     TimerDelete({"a", "b"}),
                     "SERVER ERROR",
                     "SELECT group_concat(id, ',') FROM (SELECT id FROM timers ORDER BY id)",
                     "a,b"}),
    [](const ::testing::TestParamInfo<HalfDoneCase>& info) { return std::string(info.param.name); });

// Each statement serves every account in turn; what one use bound or read
// must not reach the next.
TEST_F(GameServerStoreTest, KeptStatementsAnswerEachAccountWithItsOwnValues) {
    struct Account {
        const char* device;
        int64_t credit;
        const char* preferences;
        std::vector<std::string> timers;
        std::string uid = {};
    };
    std::vector<Account> accounts = {{"device-a", 5, R"({"music":true})", {"x", "y"}},
                                     {"device-b", 70, R"({"music":false})", {"z"}},
                                     {"device-c", 0, "{}", {}}};
    for (Account& a : accounts) {
        const auto account = store.Login(a.device, 100, GameServerStore::LoginKind::Start);
        ASSERT_TRUE(account) << a.device;
        a.uid = account->uid;
        ASSERT_TRUE(store.WriteBalances(a.uid, {a.credit, 0, 0, 0}));
        if (std::string(a.preferences) != "{}") {
            ASSERT_TRUE(store.WriteRecord(a.uid, GameServerStore::Record::Preferences, a.preferences));
        }
        for (const std::string& id : a.timers) ASSERT_TRUE(store.PutTimer(a.uid, {id, 30, 100, "null"}));
    }
    // Twice round, in both orders, so every statement follows a use for another account.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < accounts.size(); ++i) {
            const Account& a = accounts[round == 0 ? i : accounts.size() - 1 - i];
            SCOPED_TRACE(a.device);
            EXPECT_EQ(store.ReadBalances(a.uid).credit, a.credit);
            EXPECT_EQ(store.ReadRecord(a.uid, GameServerStore::Record::Preferences), a.preferences);
            std::vector<std::string> ids;
            for (const auto& timer : store.Timers(a.uid)) ids.push_back(timer.id);
            EXPECT_EQ(ids, a.timers);
            const auto again = store.Login(a.device, 200, GameServerStore::LoginKind::Start);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->uid, a.uid);
            EXPECT_EQ(again->loginCount, 2 + round);
            EXPECT_FALSE(again->created);
        }
    }
    EXPECT_EQ(store.ReadRecord("999", GameServerStore::Record::Preferences), "{}") << "no such account";
}

// A store opened on another file works on that file alone.
TEST_F(GameServerStoreTest, AStoreOpenedAgainWorksOnTheNewFile) {
    ASSERT_TRUE(store.Login("device-moved", 100, GameServerStore::LoginKind::Start));
    const auto other = temp.path() / "other.sqlite";
    Reopen(other);
    const auto account = store.Login("device-moved", 200, GameServerStore::LoginKind::Start);
    ASSERT_TRUE(account);
    EXPECT_TRUE(account->created);
    EXPECT_EQ(account->loginCount, 1);
    OutsideView first(file);
    EXPECT_EQ(first.Read("SELECT login_count FROM accounts"), "1");
    OutsideView second(other);
    EXPECT_EQ(second.Read("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(second.Read("SELECT reg_time FROM accounts"), "200");
}

}  // namespace
