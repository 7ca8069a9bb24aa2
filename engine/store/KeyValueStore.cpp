/*
 * Serves a typed key-value store from memory and saves it to an SQLite table. EnsureOpen opens the
 * file and loads its rows into entries_; getters and setters then touch memory only, and setters
 * list changed entries in dirty_. Save and the destructor reach Commit, which writes everything
 * pending in one transaction. A damaged or replaced file is moved aside and the full contents go
 * to a fresh one. Any other failure leaves the changes pending, and Save then tries less and less
 * often.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/SetAside.h"

namespace engine {

namespace {

constexpr const char* kTag = "[KeyValueStore] ";
// These numbers are stored in the kind column, so changing one would make existing files read
// wrongly.
enum Kind : int { kInt = 1, kFloat = 2, kText = 3 };

// Owns one prepared statement.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// The result code of the SQL, with SQLite's message in `error` when it failed.
int Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    // The message belongs to SQLite and has to be copied before sqlite3_free. When SQLite gives
    // none, the text for the result code stands in.
    if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return rc;
}

// The prepared statement, or null when SQLite refused it.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return statement;
}

// Runs a statement that returns no rows and leaves it ready to run again; the step's result code.
int Run(sqlite3* db, sqlite3_stmt* statement, std::string* error = nullptr) {
    const int rc = sqlite3_step(statement);
    // The message is taken before the reset, while it still describes this step.
    if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(db);
    sqlite3_reset(statement);
    return rc;
}

// The device and inode of the file at the path, or false when there is none.
bool Identity(const std::filesystem::path& file, uint64_t& device, uint64_t& inode) {
    // The outputs are left untouched when stat fails.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    device = static_cast<uint64_t>(info.st_dev);
    inode = static_cast<uint64_t>(info.st_ino);
    return true;
}

}  // namespace

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Locks pass; damage is what SQLite reports as such; anything else is a failure that may pass too.
KeyValueStore::Outcome KeyValueStore::Classify(int rc) {
    // The low byte is the primary code and the bits above it carry the extended one:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW: return Outcome::Ok;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Outcome::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Outcome::Damaged;
        default: return Outcome::Failed;
    }
}

KeyValueStore::KeyValueStore(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
    std::string error;
    const Outcome outcome = EnsureOpen(error);
    // A file that cannot be opened does not fail construction. The store works from memory, and
    // later saves try the file again.
    if (outcome != Outcome::Ok) NoteFailure(outcome, error);
}

KeyValueStore::~KeyValueStore() {
    // The last chance to save, whatever the back-off says, and to the file that is at the path now.
    checkIdentityNext_ = true;
    if (HasPendingWrites()) Commit();
    Close();
}

KeyValueStore::Outcome KeyValueStore::OpenFile(std::string& error) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // SQLite may hand back a connection even when opening fails, so db_ can be set on the error
    // path; EnsureOpen closes it.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + file_.string() + ": " + sqlite3_errstr(rc);
        return Classify(rc);
    }
    // Set before the statements below, which may need locks themselves. SQLite then waits up to
    // two seconds for another connection before it reports busy.
    sqlite3_busy_timeout(db_, 2000);
    std::string message;
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
          " WITHOUT ROWID"}) {
        rc = Exec(db_, sql, &message);
        if (rc != SQLITE_OK) {
            error = "cannot prepare " + file_.string() + ": " + message;
            return Classify(rc);
        }
    }
    return Outcome::Ok;
}

KeyValueStore::Outcome KeyValueStore::LoadAll(std::string& error) {
    // quick_check reads every page, so a damaged file is caught now rather than at some later write.
    {
        Statement check(db_, "PRAGMA quick_check");
        const int rc = check.ok() ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
        if (rc != SQLITE_ROW) {
            error = "cannot check " + file_.string() + ": " + sqlite3_errmsg(db_);
            // SQLITE_DONE means the check gave no answer at all. Classify would count that as Ok,
            // so it is turned into a failure here.
            return rc == SQLITE_DONE ? Outcome::Failed : Classify(rc);
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // An intact file yields the single row "ok"; otherwise the first row describes a problem
        // and goes into the message.
        if (!text || std::string(text) != "ok") {
            error = file_.string() + " is damaged: " + (text ? text : "?");
            return Outcome::Damaged;
        }
    }
    Statement select(db_, "SELECT key, kind, value FROM kv");
    if (!select.ok()) {
        const int rc = sqlite3_errcode(db_);
        error = "cannot read " + file_.string() + ": " + sqlite3_errmsg(db_);
        // A table of another shape is a file this store did not make: it is kept
        // aside like a damaged one, so that saving can go on in a fresh file.
        return rc == SQLITE_ERROR ? Outcome::Damaged : Classify(rc);
    }
    // Rows are gathered here first, so a read that breaks off halfway leaves entries_ as it was.
    std::vector<std::pair<std::string, Value>> stored;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!k) continue;
        switch (sqlite3_column_int(select.get(), 1)) {
            case kInt: stored.emplace_back(k, static_cast<int32_t>(sqlite3_column_int64(select.get(), 2))); break;
            case kFloat: stored.emplace_back(k, static_cast<float>(sqlite3_column_double(select.get(), 2))); break;
            case kText: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
                // The length comes from SQLite, so text with embedded zero bytes survives. A null
                // value has length 0 and becomes an empty string.
                stored.emplace_back(
                    k, std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 2))));
                break;
            }
            default:
                EngineLog::Warning(std::string(kTag) + "key '" + k + "' has an unknown kind and is ignored");
        }
    }
    if (rc != SQLITE_DONE) {
        error = "cannot read " + file_.string() + ": " + sqlite3_errmsg(db_);
        return Classify(rc);
    }
    // Writes made before the file could be read are newer than it (every key the
    // store holds before that is a changed one), and a pending DeleteAll covers
    // everything it holds.
    if (!deleteAll_) {
        // try_emplace leaves a key that is already held alone, including one marked Removed, so
        // older rows never overwrite newer changes. Loaded entries are not put on dirty_.
        for (auto& [key, value] : stored) entries_.try_emplace(std::move(key), Entry{std::move(value)});
    }
    return Outcome::Ok;
}

KeyValueStore::Outcome KeyValueStore::EnsureOpen(std::string& error) {
    if (db_ && loaded_) return Outcome::Ok;
    // Drops what an earlier, incomplete try may have left before opening again.
    Close();
    Outcome outcome = OpenFile(error);
    if (outcome == Outcome::Ok) outcome = LoadAll(error);
    if (outcome == Outcome::Damaged) {
        EngineLog::Error(std::string(kTag) + error);
        // The connection must be closed before its file is renamed. Only one fresh start is tried;
        // if that fails too, the outcome goes to the caller.
        Close();
        MoveAside("corrupt", "it could not be read");
        outcome = OpenFile(error);
        if (outcome == Outcome::Ok) outcome = LoadAll(error);
    }
    if (outcome != Outcome::Ok) {
        Close();
        return outcome;
    }
    loaded_ = true;
    // Notes which file this connection belongs to, for FileWasRemovedOrReplaced to compare with
    // later.
    RememberIdentity(Now());
    return Outcome::Ok;
}

void KeyValueStore::Close() {
    // Statements are finalized before their connection closes. Clearing db_ is what makes the next
    // EnsureOpen open the file again.
    for (StatementPtr* statement : {&begin_, &commit_, &rollback_, &upsert_, &remove_}) statement->reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::MoveAside(const char* label, const std::string& reason, SideFiles sideFiles) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string error;
    const std::optional<std::filesystem::path> aside = SetAside::Move(file_, label, error);
    if (!aside) {
        EngineLog::Error(std::string(kTag) + "cannot move " + file_.string() + " aside: " + error);
        return;
    }
    // The -wal file can hold committed data that is not yet in the main file, and SQLite finds it
    // by name. It therefore gets the same new base name, so the moved database can still be opened
    // whole.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (sideFiles == SideFiles::Keep) break;
        const std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, aside->string() + suffix, ec);
    }
    setAside_.push_back(*aside);
    EngineLog::Error(std::string(kTag) + "the store " + file_.string() + " was moved aside to " + aside->string() +
                     " because " + reason + "; a fresh store is started");
}

bool KeyValueStore::FileWasRemovedOrReplaced() {
    uint64_t device = 0, inode = 0;
    if (!Identity(file_, device, inode)) {
        std::error_code ec;
        // Only a file that is really gone counts; a stat refused for another reason is no news.
        return !std::filesystem::exists(file_, ec) && !ec;
    }
    // Two zeros mean the identity could not be read at opening; nothing can be compared then, and
    // the file counts as unchanged.
    return (fileDevice_ || fileInode_) && (device != fileDevice_ || inode != fileInode_);
}

bool KeyValueStore::IdentityCheckDue(std::chrono::steady_clock::time_point now) {
    // A true answer uses up the check and restarts the interval, so ask only when the file will
    // really be looked at.
    if (!checkIdentityNext_ && now - identityCheckedAt_ < kIdentityCheckEvery) return false;
    identityCheckedAt_ = now;
    checkIdentityNext_ = false;
    return true;
}

void KeyValueStore::RememberIdentity(std::chrono::steady_clock::time_point now) {
    if (!Identity(file_, fileDevice_, fileInode_)) fileDevice_ = fileInode_ = 0;
    identityCheckedAt_ = now;
    checkIdentityNext_ = false;
}

std::chrono::steady_clock::time_point KeyValueStore::Now() const {
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

void KeyValueStore::StartOverWithEverything() {
    Close();
    // Sends the next EnsureOpen through LoadAll again, whichever file is at the path by then.
    loaded_ = false;
    deleteAll_ = false;
    // Removed keys stay listed: should the file at the path be read again, their rows go too.
    for (auto& entry : entries_) MarkDirty(entry);
}

void KeyValueStore::ForgetCommittedChanges() {
    for (Entries::value_type* entry : dirty_) {
        if (std::holds_alternative<Removed>(entry->second.value)) {
            // The Removed marker was needed only until the row was deleted. Once that is
            // committed, the entry itself can go.
            entries_.erase(entry->first);
        } else {
            entry->second.dirty = false;
        }
    }
    dirty_.clear();
    removals_ = 0;
}

const KeyValueStore::Value* KeyValueStore::Find(const std::string& key) const {
    const auto it = entries_.find(key);
    // A key deleted but not yet committed is still in the map and has to read as absent.
    if (it == entries_.end() || std::holds_alternative<Removed>(it->second.value)) return nullptr;
    return &it->second.value;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t def) const {
    const Value* value = Find(key);
    // A value of another type gives the default and is not converted: a key written with SetFloat
    // and read with GetInt returns def.
    const auto* v = value ? std::get_if<int32_t>(value) : nullptr;
    return v ? *v : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) const {
    const Value* value = Find(key);
    const auto* v = value ? std::get_if<float>(value) : nullptr;
    return v ? *v : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) const {
    const Value* value = Find(key);
    const auto* v = value ? std::get_if<std::string>(value) : nullptr;
    return v ? *v : def;
}

void KeyValueStore::MarkDirty(Entries::value_type& entry) {
    // The flag keeps each entry on the list once, so a key set ten times between saves is written
    // once, with its last value.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    // The list holds addresses of map elements, so Entries must be a container that does not move
    // them when others are inserted or erased.
    dirty_.push_back(&entry);
}

void KeyValueStore::Put(const std::string& key, Value value) {
    const auto [it, made] = entries_.try_emplace(key);
    // removals_ counts the Removed markers in entries_. An entry made just now was never counted,
    // whatever value it starts with.
    if (!made && std::holds_alternative<Removed>(it->second.value)) --removals_;
    it->second.value = std::move(value);
    MarkDirty(*it);
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) { Put(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }

void KeyValueStore::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

bool KeyValueStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end() || std::holds_alternative<Removed>(it->second.value)) return;
    // The key stays as a marker, because the commit needs it to delete the row from the file.
    it->second.value = Removed{};
    ++removals_;
    MarkDirty(*it);
}

void KeyValueStore::DeleteAll() {
    entries_.clear();
    // Must be cleared together with entries_, since it points into it. Keys set from here on are
    // written after the table has been emptied.
    dirty_.clear();
    removals_ = 0;
    deleteAll_ = true;
}

bool KeyValueStore::Save() {
    ++saveCalls_;
    // While backing off the file is left alone, and the result is true only when nothing is
    // waiting to be written.
    if (failures_ > 0 && saveCalls_ < nextTry_) return db_ && loaded_ && !HasPendingWrites();
    return Commit();
}

bool KeyValueStore::Commit() {
    if (db_ && loaded_ && !HasPendingWrites()) return true;
    std::string error;
    Outcome outcome = Outcome::Ok;
    // A second round only follows a file found gone or damaged, which the first round set aside.
    for (int round = 0; round < 2; ++round) {
        // The order matters: IdentityCheckDue uses up the check, so it is asked only with an open
        // store and something to write, and the file is looked at last.
        if (db_ && loaded_ && HasPendingWrites() && IdentityCheckDue(Now()) && FileWasRemovedOrReplaced()) {
            std::error_code ec;
            const bool gone = !std::filesystem::exists(file_, ec);
            StartOverWithEverything();
            if (gone) {
                EngineLog::Error(std::string(kTag) + "the store " + file_.string() +
                                 " was removed while open; everything it holds is written to a fresh file");
            } else {
                // The -wal and -shm left at the path are this connection's, not the newcomer's;
                // SQLite drops them when the fresh file is opened.
                MoveAside("replaced", "another file was put in its place while the store was open",
                          SideFiles::Keep);
            }
        }
        outcome = EnsureOpen(error);
        if (outcome == Outcome::Ok) outcome = WritePending(error);
        // Success, a lock or an ordinary failure ends here. Only damage found in the first round
        // leads to a second one.
        if (outcome != Outcome::Damaged || round > 0) break;
        // The file went bad under us: keep it aside and write everything we hold to a fresh one.
        EngineLog::Error(std::string(kTag) + error);
        // Closes the connection and marks every entry for writing, so it has to come before the
        // file is moved.
        StartOverWithEverything();
        MoveAside("corrupt", "it was found damaged while writing");
    }
    if (outcome != Outcome::Ok) {
        // A file swapped under the store may be why: the next try looks.
        checkIdentityNext_ = true;
        NoteFailure(outcome, error);
        return false;  // the writes stay pending
    }
    NoteSuccess();
    return true;
}

KeyValueStore::Outcome KeyValueStore::WritePending(std::string& error) {
    if (!HasPendingWrites()) return Outcome::Ok;
    const auto prepared = [this](StatementPtr& statement, const char* sql) {
        if (!statement) statement.reset(Prepare(db_, sql));
        return statement != nullptr;
    };
    // ROLLBACK is prepared before the transaction begins, so it is at hand if a later step fails.
    // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up before any
    // row is touched.
    const bool ready =
        prepared(begin_, "BEGIN IMMEDIATE") && prepared(commit_, "COMMIT") && prepared(rollback_, "ROLLBACK");
    int rc = ready ? Run(db_, begin_.get(), &error) : sqlite3_errcode(db_);
    if (rc != SQLITE_DONE) {
        if (!ready) error = sqlite3_errmsg(db_);
        error = "cannot begin a commit to " + file_.string() + ": " + error;
        return Classify(rc);
    }
    // Run reports success as SQLITE_DONE and Exec as SQLITE_OK; from here on SQLITE_OK means no
    // step has failed.
    rc = SQLITE_OK;
    // Runs before the single writes, so keys set after DeleteAll survive it.
    if (deleteAll_) rc = Exec(db_, "DELETE FROM kv", &error);
    if (!upsert_ || !remove_) {
        upsert_.reset(Prepare(db_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)"));
        remove_.reset(Prepare(db_, "DELETE FROM kv WHERE key = ?1"));
    }
    if (rc == SQLITE_OK && (!upsert_ || !remove_)) {
        rc = sqlite3_errcode(db_);
        // With a statement missing rc must not stay SQLITE_OK, or the loop below would run without
        // it.
        if (rc == SQLITE_OK) rc = SQLITE_ERROR;
        error = sqlite3_errmsg(db_);
    }
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
        const std::string& key = (*it)->first;
        const Value& v = (*it)->second.value;
        sqlite3_stmt* st = std::holds_alternative<Removed>(v) ? remove_.get() : upsert_.get();
        sqlite3_reset(st);
        // SQLITE_STATIC makes SQLite use the string in place without copying. It lives in
        // entries_, which does not change before the bindings are cleared below.
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<int32_t>(&v)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int64(st, 3, *i);
        } else if (const auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_double(st, 3, *f);
        } else if (const auto* text = std::get_if<std::string>(&v)) {
            sqlite3_bind_int(st, 2, kText);
            sqlite3_bind_text(st, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        const int step = sqlite3_step(st);
        if (step != SQLITE_DONE) {
            rc = step;
            error = sqlite3_errmsg(db_);
        }
    }
    // Ready for the next commit, and holding no pointers into keys and values that may go.
    for (sqlite3_stmt* st : {remove_.get(), upsert_.get()}) {
        if (!st) continue;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (rc == SQLITE_OK) {
        // COMMIT can fail as well, for example on a lock or a full disk, and is treated like a
        // failed write.
        const int done = Run(db_, commit_.get(), &error);
        if (done != SQLITE_DONE) rc = done;
    }
    if (rc != SQLITE_OK) {
        error = "commit to " + file_.string() + " failed: " + error;
        // Called without an error string, so the message of the real failure is kept. The
        // rollback's result is ignored, since SQLite may already have ended the transaction
        // itself.
        Run(db_, rollback_.get());
        // An unexpected code such as SQLITE_ROW classifies as Ok, and returning that would report
        // unsaved changes as saved.
        return Classify(rc) == Outcome::Ok ? Outcome::Failed : Classify(rc);
    }
    // Reached only after the commit succeeded. On every earlier return dirty_ and deleteAll_ stay
    // as they are, and the next try writes the whole set again.
    ForgetCommittedChanges();
    deleteAll_ = false;
    return Outcome::Ok;
}

void KeyValueStore::NoteFailure(Outcome outcome, const std::string& error) {
    ++failures_;
    // Tries come after 1, 2, 4, ... Save calls, so a failure that stays costs a few tries a minute at most.
    const uint64_t gap = std::min<uint64_t>(kMaxSaveGap, uint64_t{1} << std::min(failures_ - 1, 20));
    nextTry_ = saveCalls_ + gap;
    const std::string what = outcome == Outcome::Busy ? " (locked by another process; it is left as it is)" : "";
    // A new message is logged at once, while a repeated one appears only on every kRemindEvery-th
    // failure, so a lasting fault does not flood the log.
    if (error != lastFailure_) {
        lastFailure_ = error;
        EngineLog::Error(std::string(kTag) + error + what +
                         "; changes are kept in memory and not saved until a later try succeeds");
    } else if (failures_ % kRemindEvery == 0) {
        EngineLog::Error(std::string(kTag) + "still failing after " + std::to_string(failures_) +
                         " tries: " + error + what + "; changes are kept in memory and not saved");
    }
}

void KeyValueStore::NoteSuccess() {
    if (failures_ > 0) {
        EngineLog::Info(std::string(kTag) + "saving to " + file_.string() + " resumed after " +
                        std::to_string(failures_) + " failed tries");
    }
    failures_ = 0;
    nextTry_ = 0;
    // Forgetting the message makes the same error, should it come back later, count as new and be
    // logged at once.
    lastFailure_.clear();
}

}  // namespace engine
