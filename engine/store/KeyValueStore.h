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

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // Opens (or creates) the store file; a file SQLite cannot open or finds
    // corrupt is moved aside with a logged error and a fresh store is started.
    explicit KeyValueStore(std::filesystem::path file);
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
    // Commits pending writes now. Returns false when the disk write failed
    // (the values stay pending and are tried again).
    bool Save();

    bool HasPendingWrites() const { return deleteAll_ || !dirty_.empty(); }
    size_t Count() const { return values_.size(); }
    const std::filesystem::path& file() const { return file_; }
    // Files moved aside because they could not be read (for diagnostics and tests).
    const std::vector<std::filesystem::path>& setAside() const { return setAside_; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    bool OpenFile();
    bool LoadAll();
    void Close();
    void MoveAside(const std::string& reason);
    bool Commit();
    void MarkDirty(const std::string& key);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // The commit's statements, prepared by the first commit to the open file and
    // finalized by Close, so that they never outlive the connection they belong to.
    StatementPtr begin_, commit_, rollback_, upsert_, remove_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> dirty_;
    bool deleteAll_ = false;
    std::vector<std::filesystem::path> setAside_;
};

}  // namespace engine
