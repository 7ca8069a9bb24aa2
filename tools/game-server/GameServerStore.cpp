#include "tools/game-server/GameServerStore.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <array>

#include "engine/log/Log.h"

namespace ProjectTools {

namespace {

// Uids start high so that they read as account numbers, not row counters.
constexpr int64_t kFirstUid = 100000;

const char* RecordColumn(GameServerStore::Record record) {
    return record == GameServerStore::Record::Preferences ? "preferences" : "game_data";
}

}  // namespace

// One prepared statement, finalised when it goes.
struct GameServerStore::Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            engine::EngineLog::Error(std::string("[GameServerStore]prepare failed: ") + sqlite3_errmsg(db));
            stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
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
        if (!stmt) return SQLITE_ERROR;
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            engine::EngineLog::Error(std::string("[GameServerStore]step failed: ") +
                                     sqlite3_errmsg(sqlite3_db_handle(stmt)));
        return rc;
    }
    bool Done() { return Step() == SQLITE_DONE; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt, column); }
    double Real(int column) const { return sqlite3_column_double(stmt, column); }
};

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
    sqlite3_close(db_);
}

bool GameServerStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    engine::EngineLog::Error(std::string("[GameServerStore]") + (error ? error : "exec failed"));
    sqlite3_free(error);
    return false;
}

bool GameServerStore::Open(const std::filesystem::path& file, std::string& why) {
    sqlite3_close(db_);  // a store opened again lets go of the old file
    db_ = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = "the store cannot be opened";
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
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

std::optional<GameServerStore::Account> GameServerStore::Login(std::string_view deviceId, int64_t now,
                                                              LoginKind kind) {
    const std::string hash = Sha256Hex(deviceId);
    if (hash.empty()) return std::nullopt;
    Statement insert(db_,
                     "INSERT INTO accounts (uid, device_hash, reg_time) VALUES ("
                     " (SELECT MAX(?1, IFNULL(MAX(uid) + 1, ?1)) FROM accounts), ?2, ?3)"
                     " ON CONFLICT (device_hash) DO NOTHING");
    if (!insert.Bind(1, kFirstUid).Bind(2, hash).Bind(3, now).Done()) return std::nullopt;
    const bool created = sqlite3_changes(db_) > 0;
    if (kind == LoginKind::Start) {
        Statement count(db_, "UPDATE accounts SET login_count = login_count + 1 WHERE device_hash = ?1");
        if (!count.Bind(1, hash).Done()) return std::nullopt;
    }
    Statement read(db_, "SELECT uid, reg_time, login_count FROM accounts WHERE device_hash = ?1");
    if (read.Bind(1, hash).Step() != SQLITE_ROW) return std::nullopt;
    return Account{std::to_string(read.Int(0)), read.Int(1), static_cast<int32_t>(read.Int(2)), created};
}

std::string GameServerStore::ReadRecord(const std::string& uid, Record record) {
    // The column comes from a fixed pair of names, never from a request.
    const std::string sql = std::string("SELECT ") + RecordColumn(record) + " FROM accounts WHERE uid = ?1";
    Statement read(db_, sql.c_str());
    if (read.Bind(1, uid).Step() != SQLITE_ROW) return "{}";
    return read.Text(0);
}

bool GameServerStore::WriteRecord(const std::string& uid, Record record, const std::string& json) {
    const std::string sql = std::string("UPDATE accounts SET ") + RecordColumn(record) + " = ?1 WHERE uid = ?2";
    Statement write(db_, sql.c_str());
    return write.Bind(1, json).Bind(2, uid).Done();
}

GameServerStore::Balances GameServerStore::ReadBalances(const std::string& uid) {
    Statement read(db_, "SELECT credit, usd, pp, gp FROM accounts WHERE uid = ?1");
    if (read.Bind(1, uid).Step() != SQLITE_ROW) return {};
    return {read.Int(0), read.Real(1), read.Real(2), read.Real(3)};
}

bool GameServerStore::WriteBalances(const std::string& uid, const Balances& balances) {
    Statement write(db_, "UPDATE accounts SET credit = ?1, usd = ?2, pp = ?3, gp = ?4 WHERE uid = ?5");
    return write.Bind(1, balances.credit)
        .Bind(2, balances.usd)
        .Bind(3, balances.pp)
        .Bind(4, balances.gp)
        .Bind(5, uid)
        .Done();
}

bool GameServerStore::PutTimer(const std::string& uid, const Timer& timer) {
    Statement put(db_,
                  "INSERT INTO timers (uid, id, timeout, started_at, data) VALUES (?1, ?2, ?3, ?4, ?5)"
                  " ON CONFLICT (uid, id) DO UPDATE SET timeout = ?3, started_at = ?4, data = ?5");
    return put.Bind(1, uid).Bind(2, timer.id).Bind(3, timer.timeout).Bind(4, timer.startedAt).Bind(5, timer.dataJson).Done();
}

bool GameServerStore::DeleteTimer(const std::string& uid, const std::string& id) {
    Statement del(db_, "DELETE FROM timers WHERE uid = ?1 AND id = ?2");
    return del.Bind(1, uid).Bind(2, id).Done();
}

std::vector<GameServerStore::Timer> GameServerStore::Timers(const std::string& uid) {
    std::vector<Timer> out;
    Statement read(db_, "SELECT id, timeout, started_at, data FROM timers WHERE uid = ?1 ORDER BY id");
    read.Bind(1, uid);
    while (read.Step() == SQLITE_ROW) out.push_back({read.Text(0), read.Int(1), read.Int(2), read.Text(3)});
    return out;
}

}  // namespace ProjectTools
