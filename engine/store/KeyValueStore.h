#pragma once
// The engine's persistent key-value store: 32-bit integers, 32-bit floats and
// texts under text keys, kept between runs in one SQLite file (WAL mode).
//
// Reads and writes go to an in-memory table, so a value written is visible to
// the next read at once. Changed keys are committed in one transaction on Save
// and when the store closes; the host that owns the store saves it at the end
// of every frame and on pause, focus loss and quit, so a crash loses at most
// the writes of the current frame.
// A key holds one value of one kind; reading it as another kind gives the
// default, and writing another kind replaces it.
//
// Nothing the store holds is dropped because the disk misbehaves:
// - Only a file SQLite reports as damaged is moved aside (never deleted), and
//   everything the store holds is written to a fresh file in its place.
// - A file that is locked by another process, or that cannot be read or written
//   for any other reason (permissions, a table the store did not make), is left
//   as it is. Values stay in memory and pending; later Saves try again. Once a
//   file that could not be read at open is read, its values join the store, and
//   writes made in the meantime win over them.
// - A file removed or replaced while the store is open is noticed by a commit
//   (a replacement is moved aside), and everything the store holds is written
//   to a fresh file at the path. Commits look at the file's identity at most
//   once per kIdentityCheckEvery on the store's clock, and always on the try
//   after a failed one and as the store closes; the writes made to the old file
//   in between are among everything that is written again.
// - A commit that keeps failing is tried again after 1, 2, 4, ... Save calls, at
//   most kMaxSaveGap apart; it is logged once per distinct failure and then every
//   kRemindEvery tries, and once more when saving resumes.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // The time on a steady clock, which spaces the checks of the file's identity.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Opens (or creates) the store file and reads it; see above for a file that
    // is damaged or cannot be read now. Without a clock the host's steady clock is read.
    explicit KeyValueStore(std::filesystem::path file, Clock clock = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Commits pending writes, unless the last tries failed and the next one is
    // not due yet. Returns false when nothing could be committed (the values stay
    // pending and are tried again by a later Save).
    bool Save();

    // Longest gap between tries of a failing commit, in Save calls (a minute of frames at 60 Hz).
    static constexpr uint64_t kMaxSaveGap = 3600;
    // A failure that does not change is logged again every this many tries.
    static constexpr int kRemindEvery = 8;
    // Least time between two looks at whether the file was removed or replaced.
    static constexpr std::chrono::seconds kIdentityCheckEvery{1};

    bool HasPendingWrites() const { return deleteAll_ || !dirty_.empty(); }
    size_t Count() const { return entries_.size() - removals_; }
    const std::filesystem::path& file() const { return file_; }
    // Files moved aside because they were damaged, or were put in place of the
    // store's file while it was open (for diagnostics and tests).
    const std::vector<std::filesystem::path>& setAside() const { return setAside_; }

private:
    // A key's value; Removed marks a deleted key kept in memory until the commit
    // that deletes its row.
    struct Removed {};
    using Value = std::variant<Removed, int32_t, float, std::string>;
    struct Entry {
        Value value;
        // Listed in dirty_, so a second change adds nothing there.
        bool dirty = false;
    };
    using Entries = std::unordered_map<std::string, Entry>;
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // How an attempt on the file ended; only Damaged lets the file be moved aside.
    enum class Outcome { Ok, Busy, Damaged, Failed };
    static Outcome Classify(int sqliteResult);

    Outcome OpenFile(std::string& error);
    Outcome LoadAll(std::string& error);
    // Opens and reads the file unless that is done; moves a damaged one aside.
    Outcome EnsureOpen(std::string& error);
    void Close();
    // Renames the file (with its -wal and -shm when they belong to it) to <file>.<label>-<time>.
    // The -wal and -shm files go with a file of this store's own, and stay for
    // a file another process put in its place.
    enum class SideFiles { Move, Keep };
    void MoveAside(const char* label, const std::string& reason, SideFiles sideFiles = SideFiles::Move);
    // True when the file at the path is no longer the one the connection has open.
    bool FileWasRemovedOrReplaced();
    // Whether a look at the file's identity is due (kIdentityCheckEvery has passed
    // since the last, or the last try failed); one that is due counts as taken.
    bool IdentityCheckDue(std::chrono::steady_clock::time_point now);
    void RememberIdentity(std::chrono::steady_clock::time_point now);
    // Everything held is written again by the next commit, to a file opened anew.
    void StartOverWithEverything();
    bool Commit();
    Outcome WritePending(std::string& error);
    void NoteFailure(Outcome outcome, const std::string& error);
    void NoteSuccess();
    void Put(const std::string& key, Value value);
    void MarkDirty(Entries::value_type& entry);
    // Drops the removed keys after their rows were deleted, and lists no key as changed.
    void ForgetCommittedChanges();
    // A key that holds a value, or null.
    const Value* Find(const std::string& key) const;
    std::chrono::steady_clock::time_point Now() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // The commit's statements, prepared by the first commit to the open file and
    // finalized by Close, so that they never outlive the connection they belong to.
    StatementPtr begin_, commit_, rollback_, upsert_, remove_;
    Clock clock_;
    Entries entries_;
    // The keys changed since the last commit, in the order of their first change;
    // entries are node-based, so these stay valid until their key is erased.
    std::vector<Entries::value_type*> dirty_;
    // Entries that hold Removed.
    size_t removals_ = 0;
    bool deleteAll_ = false;
    std::vector<std::filesystem::path> setAside_;
    // The file has been read into entries_; until then every key held is dirty.
    bool loaded_ = false;
    // Identity (device, inode) of the open file, to notice it being removed or replaced.
    uint64_t fileDevice_ = 0, fileInode_ = 0;
    std::chrono::steady_clock::time_point identityCheckedAt_{};
    // The last commit failed: the next one looks at the identity whatever the clock says.
    bool checkIdentityNext_ = false;
    // Back-off of failing commits, counted in Save calls.
    uint64_t saveCalls_ = 0, nextTry_ = 0;
    int failures_ = 0;
    std::string lastFailure_;
};

}  // namespace engine
