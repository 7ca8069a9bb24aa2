// The key-value store: a frame of 10,000 mixed sets and gets committed once,
// and the commit alone of 1, 100, 1,000 and 10,000 changed keys beside the same
// writes made with bare SQLite.
//
// The bare writer is the least a commit can do: the store's file settings (WAL,
// synchronous NORMAL, the same table), statements prepared once, one
// transaction, the same rows with the same values in the order the store writes
// them (the order in which the keys were first changed), in a second file of the
// same directory. BM_CommitOnly alternates the store's commit and the bare
// writer's in every iteration and times each alone, so both see the same disk
// and the same load: the time shown is the store's commit, bare_us the bare
// writer's, and x_bare the store's total over the bare writer's (1.00: the store
// adds nothing). The CPU column covers the whole iteration, both writers and the
// sets before them.
//
// How the baseline was checked: after the timed loop the two files are read
// back and must hold the same rows (the benchmark fails otherwise), so both did
// the same work. The bare writer binds its keys from one contiguous vector and
// steps one prepared statement per row; variants of it timed side by side in a
// separate program (statements prepared with SQLITE_PREPARE_PERSISTENT, the
// keys in sorted order, the reset after each step instead of before each bind)
// came within 0.5 % of it at 100, 1,000 and 10,000 keys, none of them faster
// beyond noise.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

std::filesystem::path BenchDir() { return std::filesystem::temp_directory_path() / "qx-bench-kv"; }

std::filesystem::path FreshBenchDir() {
    std::filesystem::remove_all(BenchDir());
    std::filesystem::create_directories(BenchDir());
    return BenchDir();
}

// Writes integer rows the way the store's commit does, with nothing around it.
class BareWriter {
public:
    explicit BareWriter(const std::filesystem::path& file) {
        ok_ = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
        sqlite3_busy_timeout(db_, 2000);
        ok_ = ok_ && Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
              Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                   " WITHOUT ROWID") &&
              Prepare("BEGIN IMMEDIATE", &begin_) && Prepare("COMMIT", &commit_) &&
              Prepare("INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", &upsert_);
    }
    ~BareWriter() {
        for (sqlite3_stmt* st : {begin_, commit_, upsert_}) sqlite3_finalize(st);
        sqlite3_close_v2(db_);
    }
    BareWriter(const BareWriter&) = delete;
    BareWriter& operator=(const BareWriter&) = delete;

    bool ok() const { return ok_; }

    bool Commit(const std::vector<std::string>& keys, int32_t value) {
        bool ok = Run(begin_);
        for (const std::string& key : keys) {
            sqlite3_reset(upsert_);
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 2, 1);  // the store's kind of an integer
            sqlite3_bind_int64(upsert_, 3, value);
            ok = ok && sqlite3_step(upsert_) == SQLITE_DONE;
        }
        sqlite3_reset(upsert_);
        return Run(commit_) && ok;
    }

private:
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Prepare(const char* sql, sqlite3_stmt** st) {
        return sqlite3_prepare_v2(db_, sql, -1, st, nullptr) == SQLITE_OK;
    }
    static bool Run(sqlite3_stmt* st) {
        const bool done = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return done;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool ok_ = false;
};

// Every row of a store file, in key order, as "key kind value" lines.
std::vector<std::string> Rows(const std::filesystem::path& file) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, CAST(value AS TEXT) FROM kv ORDER BY key", -1, &st,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::string row;
                for (int column = 0; column < 3; ++column) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
                    row += std::string(text ? text : "<null>") + " ";
                }
                rows.push_back(std::move(row));
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

std::vector<std::string> BenchKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Bench_key" + std::to_string(i));
    return keys;
}

void BM_FrameOfMixedOpsThenCommit(benchmark::State& state) {
    engine::EngineLog::SetEchoToStderr(false);
    engine::KeyValueStore store(FreshBenchDir() / "prefs.sqlite");
    const std::vector<std::string> keys = BenchKeys(1000);
    int64_t sink = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 10000; ++i) {
            const std::string& key = keys[static_cast<size_t>(i) % keys.size()];
            switch (i % 4) {
                case 0: store.SetInt(key, i + round); break;
                case 1: sink += store.GetInt(key, 0); break;
                case 2: store.SetString(key, "value" + std::to_string(i)); break;
                default: sink += static_cast<int64_t>(store.GetString(key).size());
            }
        }
        store.Save();
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfMixedOpsThenCommit)->Unit(benchmark::kMillisecond);

void BM_CommitOnly(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::EngineLog::SetEchoToStderr(false);
    const std::filesystem::path dir = FreshBenchDir();
    engine::KeyValueStore store(dir / "prefs.sqlite");
    BareWriter bare(dir / "bare.sqlite");
    if (!bare.ok()) {
        state.SkipWithError("the bare SQLite file could not be set up");
        return;
    }
    const std::vector<std::string> keys = BenchKeys(static_cast<int>(state.range(0)));
    Clock::duration storeTotal{}, bareTotal{};
    bool failed = false;
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : keys) store.SetInt(key, round);
        // Each goes first in every other iteration, so neither inherits a warmer cache.
        Clock::duration storeTime{}, bareTime{};
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            if ((turn == 0) == (round % 2 == 0)) {
                failed |= !store.Save();
                storeTime = Clock::now() - start;
            } else {
                failed |= !bare.Commit(keys, round);
                bareTime = Clock::now() - start;
            }
        }
        storeTotal += storeTime;
        bareTotal += bareTime;
        state.SetIterationTime(std::chrono::duration<double>(storeTime).count());
    }
    if (failed) state.SkipWithError("a commit failed");
    if (Rows(dir / "prefs.sqlite") != Rows(dir / "bare.sqlite")) {
        state.SkipWithError("the store and the bare writer left different rows");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTotal).count() / iterations;
    state.counters["x_bare"] = std::chrono::duration<double>(storeTotal).count() /
                               std::chrono::duration<double>(bareTotal).count();
}
BENCHMARK(BM_CommitOnly)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
