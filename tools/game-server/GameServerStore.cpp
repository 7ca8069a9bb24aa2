/*
 * Keeps accounts and their timers in one SQLite file. Each query goes through a Statement, which
 * borrows a prepared handle from the store's cache. A Transaction around several of them commits
 * when it is destroyed, unless a step failed in between; the shared flag failedInTransaction_
 * carries that failure. Open comes first: with no database Prepared gives null and each step
 * reports an error.
 */
#include "tools/game-server/GameServerStore.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <array>

#include "engine/log/Log.h"

namespace ProjectTools {

namespace {

// Uids start high so that they read as account numbers, not row counters.
constexpr int64_t kFirstUid = 100000;

// The column comes from a fixed pair of texts, never from a request.
const char* ReadRecordSql(GameServerStore::Record record) {
    return record == GameServerStore::Record::Preferences ? "SELECT preferences FROM accounts WHERE uid = ?1"
                                                          : "SELECT game_data FROM accounts WHERE uid = ?1";
}

const char* WriteRecordSql(GameServerStore::Record record) {
    return record == GameServerStore::Record::Preferences ? "UPDATE accounts SET preferences = ?1 WHERE uid = ?2"
                                                          : "UPDATE accounts SET game_data = ?1 WHERE uid = ?2";
}

}  // namespace

// One use of a statement the store keeps prepared: bound, stepped, and reset
// with its bindings cleared when the use ends, so the next use starts afresh
// and no unfinished read holds the file. A failed step marks the transaction
// running now to be rolled back.
struct GameServerStore::Statement {
    GameServerStore& store;
    sqlite3_stmt* stmt;
    // A null stmt stands for a closed store or a text that did not prepare; the Binds then do
    // nothing and Step reports the failure, so calls can be chained without checks.
    Statement(GameServerStore& owner, const char* sql) : store(owner), stmt(owner.Prepared(sql)) {}
    ~Statement() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before
        // Step. Parameter indexes start at 1, while the columns read below start at 0.
        if (stmt) sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        if (stmt) sqlite3_bind_int64(stmt, index, value);
        return *this;
    }
    Statement& Bind(int index, double value) {
        if (stmt) sqlite3_bind_double(stmt, index, value);
        return *this;
    }
    // SQLITE_ROW or SQLITE_DONE; other results are logged.
    int Step() {
        if (!stmt) {
            store.failedInTransaction_ = true;
            return SQLITE_ERROR;
        }
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            engine::EngineLog::Error(std::string("[GameServerStore]step failed: ") +
                                     sqlite3_errmsg(sqlite3_db_handle(stmt)));
            store.failedInTransaction_ = true;
        }
        return rc;
    }
    bool Done() { return Step() == SQLITE_DONE; }
    std::string Text(int column) const {
        // The text is fetched before its size: sqlite3_column_text may convert the value, and
        // sqlite3_column_bytes then counts the converted form. NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    double Real(int column) const { return sqlite3_column_double(stmt, column); }
};

GameServerStore::Transaction::Transaction(GameServerStore& store) : store_(&store) {
    // Inside a running transaction this object does nothing, because SQLite does not nest BEGIN;
    // the outer one then commits or rolls back the inner work too.
    if (!store.db_ || store.inTransaction_) {
        store_ = nullptr;
        return;
    }
    // A failed step outside a transaction sets the flag as well; left set, it would roll back this
    // new one.
    store.failedInTransaction_ = false;
    if (!Statement(store, "BEGIN").Done()) {
        store_ = nullptr;  // the request's statements run on their own
        store.failedInTransaction_ = false;
        return;
    }
    store.inTransaction_ = true;
}

GameServerStore::Transaction::~Transaction() {
    if (!store_) return;
    GameServerStore& store = *store_;
    store.inTransaction_ = false;
    // After a recorded failure COMMIT is not tried. Autocommit is 0 only while a transaction is
    // open; SQLite ends one by itself on some errors, and a ROLLBACK would then fail.
    if (store.failedInTransaction_ || !Statement(store, "COMMIT").Done()) {
        // A failed COMMIT may leave the transaction open; a rollback ends it either way.
        if (sqlite3_get_autocommit(store.db_) == 0) Statement(store, "ROLLBACK").Done();
    }
    store.failedInTransaction_ = false;
}

// Gives 64 lowercase hex characters, or an empty string when the digest fails. Each byte is
// written high half first, so 0xAF becomes "af".
std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

GameServerStore::~GameServerStore() {
    Close();
}

void GameServerStore::Close() {
    // Statements are finalized before the close, since sqlite3_close refuses with SQLITE_BUSY
    // while any remain. A second Close is harmless: the map is empty and closing a null handle
    // does nothing.
    for (auto& [sql, stmt] : prepared_) sqlite3_finalize(stmt);
    prepared_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
    failedInTransaction_ = false;
}

// Prepares a text on first use and hands out the same handle afterwards; the cache owns it until
// Close. A text that fails to prepare is not cached, so its next use tries again. Two Statements
// of the same text must not be alive together, as they would share bindings and position.
sqlite3_stmt* GameServerStore::Prepared(const char* sql) {
    if (!db_) return nullptr;
    const auto found = prepared_.find(sql);
    if (found != prepared_.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        engine::EngineLog::Error(std::string("[GameServerStore]prepare failed: ") + sqlite3_errmsg(db_));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    prepared_.emplace(sql, stmt);
    return stmt;
}

bool GameServerStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    engine::EngineLog::Error(std::string("[GameServerStore]") + (error ? error : "exec failed"));
    sqlite3_free(error);
    return false;
}

bool GameServerStore::Open(const std::filesystem::path& file, std::string& why) {
    Close();  // a store opened again lets go of the old file
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = "the store cannot be opened";
        // sqlite3_open_v2 usually gives a handle even when it fails, and that handle must still be
        // closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL")) {
        why = "the store's file settings cannot be made";
        Close();
        return false;
    }
    // IF NOT EXISTS leaves the tables of an existing file as they are, so a column changed here
    // does not reach stores already made.
    const bool ok = Exec(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " uid INTEGER PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, reg_time INTEGER NOT NULL,"
        " login_count INTEGER NOT NULL DEFAULT 0, preferences TEXT NOT NULL DEFAULT '{}',"
        " game_data TEXT NOT NULL DEFAULT '{}', credit INTEGER NOT NULL DEFAULT 0, usd REAL NOT NULL DEFAULT 0,"
        " pp REAL NOT NULL DEFAULT 0, gp REAL NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS timers ("
        " uid INTEGER NOT NULL, id TEXT NOT NULL, timeout INTEGER NOT NULL, started_at INTEGER NOT NULL,"
        " data TEXT NOT NULL, PRIMARY KEY (uid, id));");
    if (!ok) why = "the store's tables cannot be made";
    return ok;
}

// Works in steps: an insert that does nothing for a known device, the count for a Start, then a
// read of the row as it now stands. The device id is stored only as its hash.
std::optional<GameServerStore::Account> GameServerStore::Login(std::string_view deviceId, int64_t now,
                                                              LoginKind kind) {
    const std::string hash = Sha256Hex(deviceId);
    if (hash.empty()) return std::nullopt;
    // In an empty table MAX(uid) is NULL, so the first uid is MAX(100000, 100000) = 100000; with
    // 100000 as the highest, the next is 100001.
    Statement insert(*this,
                     "INSERT INTO accounts (uid, device_hash, reg_time) VALUES ("
                     " (SELECT MAX(?1, IFNULL(MAX(uid) + 1, ?1)) FROM accounts), ?2, ?3)"
                     " ON CONFLICT (device_hash) DO NOTHING");
    if (!insert.Bind(1, kFirstUid).Bind(2, hash).Bind(3, now).Done()) return std::nullopt;
    // Read before the UPDATE below, which would replace the count: 1 for a new row, 0 when the
    // conflict clause skipped the insert.
    const bool created = sqlite3_changes(db_) > 0;
    if (kind == LoginKind::Start) {
        Statement count(*this, "UPDATE accounts SET login_count = login_count + 1 WHERE device_hash = ?1");
        if (!count.Bind(1, hash).Done()) return std::nullopt;
    }
    Statement read(*this, "SELECT uid, reg_time, login_count FROM accounts WHERE device_hash = ?1");
    if (read.Bind(1, hash).Step() != SQLITE_ROW) return std::nullopt;
    return Account{std::to_string(read.Int(0)), read.Int(1), static_cast<int32_t>(read.Int(2)), created};
}

// The uid is bound as text; the column's integer affinity converts it, so "100000" finds 100000.
// No row and a failed read both give an empty object.
std::string GameServerStore::ReadRecord(const std::string& uid, Record record) {
    Statement read(*this, ReadRecordSql(record));
    if (read.Bind(1, uid).Step() != SQLITE_ROW) return "{}";
    return read.Text(0);
}

// True means that the statement ran; for a uid with no account it changes no row and the result is
// still true.
bool GameServerStore::WriteRecord(const std::string& uid, Record record, const std::string& json) {
    Statement write(*this, WriteRecordSql(record));
    return write.Bind(1, json).Bind(2, uid).Done();
}

GameServerStore::Balances GameServerStore::ReadBalances(const std::string& uid) {
    Statement read(*this, "SELECT credit, usd, pp, gp FROM accounts WHERE uid = ?1");
    if (read.Bind(1, uid).Step() != SQLITE_ROW) return {};
    return {read.Int(0), read.Real(1), read.Real(2), read.Real(3)};
}

bool GameServerStore::WriteBalances(const std::string& uid, const Balances& balances) {
    Statement write(*this, "UPDATE accounts SET credit = ?1, usd = ?2, pp = ?3, gp = ?4 WHERE uid = ?5");
    return write.Bind(1, balances.credit)
        .Bind(2, balances.usd)
        .Bind(3, balances.pp)
        .Bind(4, balances.gp)
        .Bind(5, uid)
        .Done();
}

// The key is (uid, id), so a timer whose id the account already has replaces that row.
bool GameServerStore::PutTimer(const std::string& uid, const Timer& timer) {
    Statement put(*this,
                  "INSERT INTO timers (uid, id, timeout, started_at, data) VALUES (?1, ?2, ?3, ?4, ?5)"
                  " ON CONFLICT (uid, id) DO UPDATE SET timeout = ?3, started_at = ?4, data = ?5");
    return put.Bind(1, uid).Bind(2, timer.id).Bind(3, timer.timeout).Bind(4, timer.startedAt).Bind(5, timer.dataJson).Done();
}

bool GameServerStore::DeleteTimer(const std::string& uid, const std::string& id) {
    Statement del(*this, "DELETE FROM timers WHERE uid = ?1 AND id = ?2");
    return del.Bind(1, uid).Bind(2, id).Done();
}

// The loop ends on SQLITE_DONE or on an error; an error gives the rows read so far and sets the
// failure flag.
std::vector<GameServerStore::Timer> GameServerStore::Timers(const std::string& uid) {
    std::vector<Timer> out;
    Statement read(*this, "SELECT id, timeout, started_at, data FROM timers WHERE uid = ?1 ORDER BY id");
    read.Bind(1, uid);
    while (read.Step() == SQLITE_ROW) out.push_back({read.Text(0), read.Int(1), read.Int(2), read.Text(3)});
    return out;
}

}  // namespace ProjectTools
