#include <gtest/gtest.h>

#include <sqlite3.h>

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
        {"nothing changed", [](KeyValueStore&) {}, {{"d", "3:"}}},
    };
    KeyValueStore store(file());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(store);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasPendingWrites());
        EXPECT_EQ(AllOnDisk(file()), step.onDisk);
    }
}

TEST_F(KeyValueStoreTest, ARefusedCommitWritesNothingAndItsWritesGoWithTheNextOne) {
    KeyValueStore store(file());
    store.SetInt("before", 1);
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(ExecOn(file(), "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'refused'"
                             " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"),
              SQLITE_OK);
    store.SetInt("before", 2);
    store.SetString("refused", "x");
    store.SetFloat("other", 1.5f);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(log.Count(LogType::Error, "refused by the test"), 1);
    EXPECT_EQ(AllOnDisk(file()), (std::map<std::string, std::string>{{"before", "1:1"}})) << "all or nothing";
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

}  // namespace
