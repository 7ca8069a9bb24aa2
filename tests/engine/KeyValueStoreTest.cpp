#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>

#include "engine/scene/Host.h"
#include "engine/store/KeyValueStore.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Reads one key's stored text straight from the file, as another process would see it.
std::optional<std::string> OnDisk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Every row of the file, as key -> "kind:value".
std::map<std::string, std::string> AllOnDisk(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::map<std::string, std::string> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, CAST(value AS TEXT) FROM kv", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                    std::to_string(sqlite3_column_int(st, 1)) + ":" + (value ? value : "<null>");
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// Runs SQL on the file through a connection of its own, as another process would.
int ExecOn(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(file.c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// Makes every commit that writes the key "refused" to the file fail, as a file
// the store cannot write to would.
void RefuseTheKeyRefused(const std::filesystem::path& file) {
    ASSERT_EQ(ExecOn(file, "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'refused'"
                           " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"),
              SQLITE_OK);
}

// Puts a database of another program at the path, in place of the store's file.
void ReplaceWithForeignFile(const std::filesystem::path& file, const std::filesystem::path& scratch) {
    ASSERT_EQ(ExecOn(scratch, "CREATE TABLE foreign_data (x); INSERT INTO foreign_data VALUES (42)"), SQLITE_OK);
    std::filesystem::rename(scratch, file);
}

// Overwrites three pages of the file's body, past its header page.
void DamagePages(const std::filesystem::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096 * 2);
    const std::string junk(4096 * 3, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class KeyValueStoreTest : public qxtest::HostTest {
protected:
    std::filesystem::path file() const { return temp.path() / "persistent" / "prefs.sqlite"; }
    // A clock for a store that moves only when the test moves `now`.
    KeyValueStore::Clock clock() {
        return [this] { return now; };
    }

    std::chrono::steady_clock::time_point now{};
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
    const std::string hostile = "x'); DROP TABLE kv; --";
    {
        KeyValueStore store(file());
        store.SetInt("AudioMgr_isOpenBGM", 1);
        store.SetFloat("volume", 0.25f);
        store.SetString("LoginCtrl_localUid", "u-42");
        store.SetString(hostile, hostile);
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
    }
    KeyValueStore store(file());
    EXPECT_EQ(store.GetInt("AudioMgr_isOpenBGM"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("LoginCtrl_localUid"), "u-42");
    EXPECT_EQ(store.GetString(hostile), hostile) << "keys and values are bound, never spliced into SQL";
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.Count(), 4u);
}

TEST_F(KeyValueStoreTest, KindsAndDefaults) {
    KeyValueStore store(file());
    store.SetInt("i", 7);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asText;
    };
    const Case cases[] = {
        {"i", 7, -1.0f, "def"},
        {"f", -1, 1.5f, "def"},
        {"s", -1, -1.0f, "text"},
        {"missing", -1, -1.0f, "def"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "def"), c.asText);
    }
    store.SetString("i", "now a text");  // a new kind replaces the old
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now a text");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("f"));
    EXPECT_EQ(store.Count(), 0u);
}

TEST_F(KeyValueStoreTest, FrameEndCommitsWithoutSave) {
    KeyValueStore& store = host->store();
    store.SetString("RedDotDispatcher_beforeRedDotRecords", "[1,2]");
    EXPECT_EQ(OnDisk(file(), "RedDotDispatcher_beforeRedDotRecords"), std::nullopt) << "not before the frame ends";
    Frame();
    EXPECT_EQ(OnDisk(file(), "RedDotDispatcher_beforeRedDotRecords"), "[1,2]");
    EXPECT_FALSE(store.HasPendingWrites());

    store.SetString("k", "on pause");
    host->SetPause(true);
    EXPECT_EQ(OnDisk(file(), "k"), "on pause");
    store.SetString("k", "on quit");
    host->Quit();
    Frame();
    EXPECT_EQ(OnDisk(file(), "k"), "on quit");
}

TEST_F(KeyValueStoreTest, DeleteAllReachesTheDisk) {
    {
        KeyValueStore store(file());
        store.SetInt("a", 1);
        store.Save();
        store.DeleteAll();
        store.SetInt("b", 2);
        store.Save();
    }
    KeyValueStore store(file());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndAFreshStoreWorks) {
    std::filesystem::create_directories(file().parent_path());
    {
        std::ofstream out(file(), std::ios::binary);
        out << "this is not a database, just some bytes that SQLite will reject";
    }
    KeyValueStore store(file());
    ASSERT_EQ(store.setAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(store.setAside()[0])) << "nothing is deleted silently";
    EXPECT_GE(log.Count(LogType::Error, "moved aside"), 1);
    store.SetInt("fresh", 3);
    EXPECT_TRUE(store.Save());
    KeyValueStore reopened(file());
    EXPECT_EQ(reopened.GetInt("fresh"), 3);
    EXPECT_TRUE(reopened.setAside().empty());
}

TEST_F(KeyValueStoreTest, DamagedPagesAreDetected) {
    {
        KeyValueStore store(file());
        for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        store.Save();
    }
    // Fold the WAL into the main file, then overwrite a stretch of its pages.
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    {
        std::fstream f(file(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 * 2);
        const std::string junk(4096 * 3, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    KeyValueStore store(file());
    EXPECT_EQ(store.setAside().size(), 1u);
    EXPECT_EQ(store.Count(), 0u);
    store.SetInt("after", 1);
    EXPECT_TRUE(store.Save());
}

TEST_F(KeyValueStoreTest, EveryCommitLeavesTheFileHoldingWhatTheStoreHolds) {
    using Rows = std::map<std::string, std::string>;
    struct Step {
        const char* what;
        std::function<void(KeyValueStore&)> change;
        Rows onDisk;
    };
    const Step steps[] = {
        {"one key of each kind",
         [](KeyValueStore& s) {
             s.SetInt("a", 1);
             s.SetFloat("b", 0.5f);
             s.SetString("c", "text");
         },
         {{"a", "1:1"}, {"b", "2:0.5"}, {"c", "3:text"}}},
        {"kinds change and a key goes",
         [](KeyValueStore& s) {
             s.SetString("a", "now text");
             s.DeleteKey("b");
             s.SetInt("c", -7);
         },
         {{"a", "3:now text"}, {"c", "1:-7"}}},
        {"everything goes, then a new key",
         [](KeyValueStore& s) {
             s.DeleteAll();
             s.SetFloat("d", 2.25f);
         },
         {{"d", "2:2.25"}}},
        {"a key set and deleted before the commit, and an empty text",
         [](KeyValueStore& s) {
             s.SetInt("e", 5);
             s.DeleteKey("e");
             s.SetString("d", "");
         },
         {{"d", "3:"}}},
        {"a key deleted and set again as another kind, and a missing key deleted",
         [](KeyValueStore& s) {
             s.DeleteKey("d");
             s.SetInt("d", 9);
             s.DeleteKey("never");
         },
         {{"d", "1:9"}}},
        {"a new key deleted twice, and another set",
         [](KeyValueStore& s) {
             s.SetInt("f", 1);
             s.DeleteKey("f");
             s.DeleteKey("f");
             s.SetString("g", "kept");
         },
         {{"d", "1:9"}, {"g", "3:kept"}}},
        {"a stored key deleted and another changed",
         [](KeyValueStore& s) {
             s.DeleteKey("d");
             s.SetString("g", "changed");
         },
         {{"g", "3:changed"}}},
        {"the key deleted by the last commit comes back",
         [](KeyValueStore& s) { s.SetFloat("d", 0.75f); },
         {{"d", "2:0.75"}, {"g", "3:changed"}}},
        {"nothing changed", [](KeyValueStore&) {}, {{"d", "2:0.75"}, {"g", "3:changed"}}},
    };
    KeyValueStore store(file());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(store);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasPendingWrites());
        EXPECT_EQ(AllOnDisk(file()), step.onDisk);
        EXPECT_EQ(store.Count(), step.onDisk.size());
    }
}

TEST_F(KeyValueStoreTest, ARefusedCommitWritesNothingAndItsWritesGoWithTheNextOne) {
    KeyValueStore store(file());
    store.SetInt("before", 1);
    store.SetInt("deleted", 4);
    ASSERT_TRUE(store.Save());
    RefuseTheKeyRefused(file());
    store.SetInt("before", 2);
    store.SetString("refused", "x");
    store.SetFloat("other", 1.5f);
    store.DeleteKey("deleted");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(log.Count(LogType::Error, "refused by the test"), 1);
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"before", "1:1"}, {"deleted", "1:4"}}))
        << "all or nothing";
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.Count(), 3u);
    EXPECT_TRUE(store.setAside().empty()) << "a refusal is no damage";

    ASSERT_EQ(ExecOn(file(), "DROP TRIGGER refuse"), SQLITE_OK);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(AllOnDisk(file()),
              (std::map<std::string, std::string>{{"before", "1:2"}, {"other", "2:1.5"}, {"refused", "3:x"}}));
}

TEST_F(KeyValueStoreTest, AFileDamagedWhileOpenIsSetAsideAndEverythingGoesToAFreshOne) {
    KeyValueStore store(file());
    for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    ASSERT_TRUE(store.Save());
    // Fold the WAL into the main file under the open store, then damage the file.
    ASSERT_EQ(ExecOn(file(), "PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    DamagePages(file());
    for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'w'));
    store.SetInt("new", 1);
    EXPECT_TRUE(store.Save());
    ASSERT_EQ(store.setAside().size(), 1u);
    EXPECT_EQ(log.Count(LogType::Error, "found damaged while writing"), 1);
    EXPECT_FALSE(store.HasPendingWrites());
    store.SetInt("later", 2);
    EXPECT_TRUE(store.Save()) << "the fresh file takes the commits after it";

    KeyValueStore reopened(file());
    EXPECT_TRUE(reopened.setAside().empty());
    EXPECT_EQ(reopened.Count(), 502u);
    EXPECT_EQ(reopened.GetString("key0"), std::string(200, 'w'));
    EXPECT_EQ(reopened.GetString("key499"), std::string(200, 'w'));
    EXPECT_EQ(reopened.GetInt("new"), 1);
    EXPECT_EQ(reopened.GetInt("later"), 2);
}

// A second connection that holds the file's write lock (and, for a file in rollback-journal
// mode, keeps readers out too) until Release or destruction, as another process would.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        rc_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ExclusiveLock() { Release(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    int rc() const { return rc_; }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Saves until a commit goes through; the number of calls it took, or -1 after `limit` calls.
int SavesUntilCommitted(KeyValueStore& store, int limit) {
    for (int i = 1; i <= limit; ++i) {
        if (store.Save()) return i;
    }
    return -1;
}

void RemoveWithSideFiles(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

TEST_F(KeyValueStoreTest, ALockedFileAtOpenIsLeftAloneAndReadOnceTheLockGoes) {
    {
        KeyValueStore store(file());
        store.SetInt("a", 1);
        store.SetString("b", "kept");
    }
    // In rollback-journal mode an exclusive lock keeps readers out, so the store cannot even read it.
    ASSERT_EQ(ExecOn(file(), "PRAGMA journal_mode=DELETE"), SQLITE_OK);
    ExclusiveLock lock(file());
    ASSERT_EQ(lock.rc(), SQLITE_OK);

    KeyValueStore store(file());
    EXPECT_TRUE(store.setAside().empty()) << "a locked file is no damage";
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(log.Count(LogType::Error, "moved aside"), 0);
    EXPECT_GE(log.Count(LogType::Error, "not saved"), 1);
    store.SetInt("c", 3);
    EXPECT_TRUE(store.HasPendingWrites());

    lock.Release();
    EXPECT_EQ(SavesUntilCommitted(store, 4), 1) << "the first Save after the lock goes reads and commits";
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("a"), 1) << "what the file held is read once it can be";
    EXPECT_EQ(store.GetString("b"), "kept");
    EXPECT_TRUE(store.setAside().empty());
    EXPECT_EQ(AllOnDisk(file()),
              (std::map<std::string, std::string>{{"a", "1:1"}, {"b", "3:kept"}, {"c", "1:3"}}));
}

TEST_F(KeyValueStoreTest, WritesMadeWhileTheFileCannotBeReadWinOverWhatItHeld) {
    {
        KeyValueStore store(file());
        store.SetInt("changed", 1);
        store.SetInt("deleted", 2);
        store.SetInt("untouched", 3);
    }
    ASSERT_EQ(ExecOn(file(), "PRAGMA journal_mode=DELETE"), SQLITE_OK);
    ExclusiveLock lock(file());
    ASSERT_EQ(lock.rc(), SQLITE_OK);
    KeyValueStore store(file());
    store.SetInt("changed", 10);
    store.SetInt("deleted", 20);
    store.DeleteKey("deleted");
    lock.Release();
    EXPECT_EQ(SavesUntilCommitted(store, 4), 1);
    EXPECT_EQ(store.GetInt("changed"), 10);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetInt("untouched"), 3);
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"changed", "1:10"}, {"untouched", "1:3"}}));
}

TEST_F(KeyValueStoreTest, ALockedFileAtCommitKeepsTheWritesForALaterSave) {
    KeyValueStore store(file());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    ExclusiveLock lock(file());
    ASSERT_EQ(lock.rc(), SQLITE_OK);
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_TRUE(store.setAside().empty());
    EXPECT_EQ(store.GetInt("a"), 2);
    lock.Release();
    EXPECT_GE(SavesUntilCommitted(store, 4), 1);
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"a", "1:2"}}));
}

TEST_F(KeyValueStoreTest, ARemovedFileIsWrittenAfreshWithEverythingTheStoreHolds) {
    KeyValueStore store(file(), clock());
    store.SetInt("old", 1);
    store.SetString("text", "before");
    ASSERT_TRUE(store.Save());
    RemoveWithSideFiles(file());
    now += std::chrono::seconds(1);  // the next commit looks at the file's identity
    store.SetInt("new", 2);
    EXPECT_TRUE(store.Save());
    ASSERT_TRUE(std::filesystem::exists(file()));
    EXPECT_GE(log.Count(LogType::Error, "removed"), 1);

    KeyValueStore reopened(file());
    EXPECT_EQ(reopened.GetInt("old"), 1);
    EXPECT_EQ(reopened.GetString("text"), "before");
    EXPECT_EQ(reopened.GetInt("new"), 2);
    EXPECT_EQ(reopened.Count(), 3u);

    store.SetInt("later", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk(file(), "later"), "3") << "the fresh file takes the commits after it";
}

TEST_F(KeyValueStoreTest, ARemovedFolderIsMadeAgain) {
    KeyValueStore store(file(), clock());
    store.SetInt("old", 1);
    ASSERT_TRUE(store.Save());
    std::filesystem::remove_all(file().parent_path());
    now += std::chrono::seconds(1);
    store.SetInt("new", 2);
    EXPECT_TRUE(store.Save());
    KeyValueStore reopened(file());
    EXPECT_EQ(reopened.GetInt("old"), 1);
    EXPECT_EQ(reopened.GetInt("new"), 2);
}

TEST_F(KeyValueStoreTest, AReplacedFileIsKeptAsideAndEverythingGoesToAFreshOne) {
    KeyValueStore store(file(), clock());
    store.SetInt("old", 1);
    ASSERT_TRUE(store.Save());
    ReplaceWithForeignFile(file(), temp.path() / "other.sqlite");
    now += std::chrono::seconds(1);
    store.SetInt("new", 2);
    EXPECT_TRUE(store.Save());

    ASSERT_EQ(store.setAside().size(), 1u) << "the file put in place is not ours to overwrite";
    EXPECT_EQ(ExecOn(store.setAside()[0], "SELECT x FROM foreign_data"), SQLITE_OK);
    KeyValueStore reopened(file());
    EXPECT_EQ(reopened.GetInt("old"), 1);
    EXPECT_EQ(reopened.GetInt("new"), 2);
    EXPECT_EQ(reopened.Count(), 2u);
}

// Commits look at the file's identity once a second of the store's clock, and
// at once on the try after a failed commit; whatever was written to the old
// file in between reaches the fresh one.
TEST_F(KeyValueStoreTest, AFileSwappedUnderTheStoreIsCaughtAtTheNextLookAtItsIdentity) {
    using Rows = std::map<std::string, std::string>;
    using std::chrono::milliseconds;
    enum class Swap { Remove, Replace };
    enum class Before { Nothing, AFailedCommit };
    struct Case {
        const char* what;
        Swap swap;
        Before before;
        milliseconds later;  // after the store opened and first looked
        bool caughtAtOnce;
    };
    const Case cases[] = {
        {"removed, a second later", Swap::Remove, Before::Nothing, milliseconds(1000), true},
        {"removed, within the second", Swap::Remove, Before::Nothing, milliseconds(999), false},
        {"removed, at once", Swap::Remove, Before::Nothing, milliseconds(0), false},
        {"replaced, a second later", Swap::Replace, Before::Nothing, milliseconds(1500), true},
        {"replaced, within the second", Swap::Replace, Before::Nothing, milliseconds(999), false},
        {"removed after a failed commit", Swap::Remove, Before::AFailedCommit, milliseconds(0), true},
        {"replaced after a failed commit", Swap::Replace, Before::AFailedCommit, milliseconds(0), true},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++round;
        RemoveWithSideFiles(file());
        now = std::chrono::steady_clock::time_point{} + std::chrono::hours(round);
        const auto opened = now;
        KeyValueStore store(file(), clock());
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        ASSERT_TRUE(store.Save());
        Rows everything{{"kept", "1:1"}, {"written", "1:3"}};
        if (c.before == Before::AFailedCommit) {
            RefuseTheKeyRefused(file());
            store.SetString("refused", "x");
            ASSERT_FALSE(store.Save());
            everything["refused"] = "3:x";
        }
        if (c.swap == Swap::Remove) {
            RemoveWithSideFiles(file());
        } else {
            ReplaceWithForeignFile(file(), temp.path() / ("other" + std::to_string(round) + ".sqlite"));
        }

        now = opened + c.later;
        store.DeleteKey("deleted");
        store.SetInt("written", 3);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasPendingWrites());
        if (!c.caughtAtOnce) {
            // The commit went to the file the store has open, no longer at the path.
            EXPECT_TRUE(store.setAside().empty());
            if (c.swap == Swap::Remove) {
                EXPECT_FALSE(std::filesystem::exists(file()));
            }
            now = opened + milliseconds(1000);
            store.SetInt("written", 4);
            everything["written"] = "1:4";
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(AllOnDisk(file()), everything);
        if (c.swap == Swap::Replace) {
            ASSERT_EQ(store.setAside().size(), 1u);
            EXPECT_EQ(ExecOn(store.setAside()[0], "SELECT x FROM foreign_data"), SQLITE_OK)
                << "the file put in place is kept";
        } else {
            EXPECT_TRUE(store.setAside().empty());
        }
    }
}

// The last commit, as the store closes, looks at the file whatever the clock says.
TEST_F(KeyValueStoreTest, TheCommitAtCloseReachesAFileRemovedWithinTheSecond) {
    {
        KeyValueStore store(file(), clock());
        store.SetInt("old", 1);
        ASSERT_TRUE(store.Save());
        RemoveWithSideFiles(file());
        store.SetInt("last", 2);
    }
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"old", "1:1"}, {"last", "1:2"}}));
}

// Replaces the store's table under it with one of other columns, which no commit can write to.
void BreakSchema(const std::filesystem::path& file) {
    ASSERT_EQ(ExecOn(file, "DROP TABLE kv; CREATE TABLE kv (name TEXT, data BLOB)"), SQLITE_OK);
}

void MendSchema(const std::filesystem::path& file) {
    ASSERT_EQ(ExecOn(file, "DROP TABLE kv; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                           " value) WITHOUT ROWID"),
              SQLITE_OK);
}

TEST_F(KeyValueStoreTest, ACommitThatKeepsFailingBacksOffAndSaysNothingIsSaved) {
    KeyValueStore store(file());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    BreakSchema(file());
    store.SetInt("a", 2);
    store.SetString("b", "pending");
    log.Clear();
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(store.Save());
    const int errors = log.Count(LogType::Error);
    EXPECT_GE(errors, 1);
    EXPECT_LE(errors, 12) << "a failure that does not go away is not logged every frame";
    EXPECT_GE(log.Count(LogType::Error, "not saved"), 1);
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_TRUE(store.setAside().empty()) << "a file the store cannot write to is no damage";
    EXPECT_EQ(store.GetInt("a"), 2);

    MendSchema(file());
    const int calls = SavesUntilCommitted(store, 4000);
    EXPECT_GE(calls, 1) << "saving comes back within the longest gap between tries";
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(log.Count(LogType::Info, "resumed"), 1);
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"a", "1:2"}, {"b", "3:pending"}}));

    // After it works again, a new failure is tried again at once and is reported again.
    BreakSchema(file());
    store.SetInt("c", 3);
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    MendSchema(file());
    EXPECT_TRUE(store.Save()) << "the back-off starts over after a success";
}

// A file whose table the store did not make is kept aside at open, like a
// damaged one, and saving goes on in a fresh file.
TEST_F(KeyValueStoreTest, AForeignSchemaAtOpenIsKeptAsideAndSavingGoesOn) {
    std::filesystem::create_directories(file().parent_path());
    ASSERT_EQ(ExecOn(file(), "CREATE TABLE kv (name TEXT, data BLOB); INSERT INTO kv VALUES ('theirs', x'01')"),
              SQLITE_OK);
    KeyValueStore store(file());
    ASSERT_EQ(store.setAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(store.setAside().front())) << "the foreign file is kept";
    store.SetInt("mine", 7);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"mine", "1:7"}}));
}

}  // namespace
