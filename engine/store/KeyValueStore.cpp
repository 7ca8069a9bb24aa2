#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "[KeyValueStore] ";
enum Kind : int { kInt = 1, kFloat = 2, kText = 3 };

// Owns one prepared statement.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

// The prepared statement, or null when SQLite refused it.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return statement;
}

// Runs a statement that returns no rows and leaves it ready to run again.
bool Run(sqlite3* db, sqlite3_stmt* statement, std::string* error = nullptr) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    if (!done && error) *error = sqlite3_errmsg(db);
    sqlite3_reset(statement);
    return done;
}

}  // namespace

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (!OpenFile() || !LoadAll()) {
        Close();
        MoveAside("it could not be opened or read");
        if (!OpenFile() || !LoadAll()) {
            EngineLog::Error(std::string(kTag) + "a fresh store could not be started at " + file_.string() +
                             "; values are kept in memory only");
            Close();
        }
    }
}

KeyValueStore::~KeyValueStore() {
    if (HasPendingWrites()) Commit();
    Close();
}

bool KeyValueStore::OpenFile() {
    const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        EngineLog::Error(std::string(kTag) + "cannot open " + file_.string() + ": " + sqlite3_errstr(rc));
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    std::string error;
    if (!Exec(db_, "PRAGMA journal_mode=WAL", &error) || !Exec(db_, "PRAGMA synchronous=NORMAL", &error) ||
        !Exec(db_,
              "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
              " WITHOUT ROWID",
              &error)) {
        EngineLog::Error(std::string(kTag) + "cannot prepare " + file_.string() + ": " + error);
        return false;
    }
    return true;
}

bool KeyValueStore::LoadAll() {
    values_.clear();
    // quick_check reads every page, so a damaged file is caught now rather than at some later write.
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) {
            EngineLog::Error(std::string(kTag) + "cannot check " + file_.string() + ": " + sqlite3_errmsg(db_));
            return false;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!text || std::string(text) != "ok") {
            EngineLog::Error(std::string(kTag) + file_.string() + " is damaged: " + (text ? text : "?"));
            return false;
        }
    }
    Statement select(db_, "SELECT key, kind, value FROM kv");
    if (!select.ok()) {
        EngineLog::Error(std::string(kTag) + "cannot read " + file_.string() + ": " + sqlite3_errmsg(db_));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!k) continue;
        switch (sqlite3_column_int(select.get(), 1)) {
            case kInt: values_[k] = static_cast<int32_t>(sqlite3_column_int64(select.get(), 2)); break;
            case kFloat: values_[k] = static_cast<float>(sqlite3_column_double(select.get(), 2)); break;
            case kText: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
                values_[k] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 2)));
                break;
            }
            default:
                EngineLog::Warning(std::string(kTag) + "key '" + k + "' has an unknown kind and is ignored");
        }
    }
    if (rc != SQLITE_DONE) {
        EngineLog::Error(std::string(kTag) + "cannot read " + file_.string() + ": " + sqlite3_errmsg(db_));
        values_.clear();
        return false;
    }
    return true;
}

void KeyValueStore::Close() {
    for (StatementPtr* statement : {&begin_, &commit_, &rollback_, &upsert_, &remove_}) statement->reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::MoveAside(const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::filesystem::path aside = file_.string() + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        EngineLog::Error(std::string(kTag) + "cannot move " + file_.string() + " aside: " + ec.message());
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, aside.string() + suffix, ec);
    }
    setAside_.push_back(aside);
    EngineLog::Error(std::string(kTag) + "the store " + file_.string() + " was moved aside to " + aside.string() +
                     " because " + reason + "; a fresh store is started");
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

void KeyValueStore::MarkDirty(const std::string& key) { dirty_.insert(key); }

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
    values_[key] = value;
    MarkDirty(key);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    MarkDirty(key);
}

void KeyValueStore::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    MarkDirty(key);
}

bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) MarkDirty(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    deleteAll_ = true;
}

bool KeyValueStore::Save() { return Commit(); }

bool KeyValueStore::Commit() {
    if (!HasPendingWrites()) return true;
    if (!db_) return false;
    const auto prepared = [this](StatementPtr& statement, const char* sql) {
        if (!statement) statement.reset(Prepare(db_, sql));
        return statement != nullptr;
    };
    std::string error;
    const bool ready =
        prepared(begin_, "BEGIN IMMEDIATE") && prepared(commit_, "COMMIT") && prepared(rollback_, "ROLLBACK");
    if (!ready || !Run(db_, begin_.get(), &error)) {
        if (!ready) error = sqlite3_errmsg(db_);
        EngineLog::Error(std::string(kTag) + "cannot begin a commit: " + error);
        return false;
    }
    bool ok = true;
    if (deleteAll_) ok = Exec(db_, "DELETE FROM kv", &error);
    if (!upsert_ || !remove_) {
        upsert_.reset(Prepare(db_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)"));
        remove_.reset(Prepare(db_, "DELETE FROM kv WHERE key = ?1"));
    }
    ok = ok && upsert_ && remove_;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto found = values_.find(key);
        sqlite3_stmt* st = found == values_.end() ? remove_.get() : upsert_.get();
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != values_.end()) {
            const Value& v = found->second;
            if (const auto* i = std::get_if<int32_t>(&v)) {
                sqlite3_bind_int(st, 2, kInt);
                sqlite3_bind_int64(st, 3, *i);
            } else if (const auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(st, 2, kFloat);
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& s = std::get<std::string>(v);
                sqlite3_bind_int(st, 2, kText);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            ok = false;
            error = sqlite3_errmsg(db_);
        }
    }
    // Ready for the next commit, and holding no pointers into keys and values that may go.
    for (sqlite3_stmt* st : {remove_.get(), upsert_.get()}) {
        if (!st) continue;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (ok && !Run(db_, commit_.get(), &error)) ok = false;
    if (!ok) {
        const int code = sqlite3_errcode(db_) & 0xff;
        EngineLog::Error(std::string(kTag) + "commit to " + file_.string() + " failed: " + error);
        Run(db_, rollback_.get());
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            // The file went bad under us: keep it aside and write everything we hold to a fresh one.
            Close();
            MoveAside("it was found damaged while writing");
            if (!OpenFile()) {
                Close();
                return false;
            }
            deleteAll_ = false;
            for (const auto& [key, value] : values_) dirty_.insert(key);
            return Commit();
        }
        return false;  // the writes stay pending
    }
    dirty_.clear();
    deleteAll_ = false;
    return true;
}

}  // namespace engine
