#pragma once
// The SQLite file of the development peer: accounts keyed by a SHA-256 hash of
// the device id (the id itself is never stored), each account's player record
// and game data as JSON object texts, its balances and its server timers.
// Every statement is prepared once, on its first use, and reused with bound
// parameters. The file is kept in write-ahead-log mode with normal syncing:
// a commit is not flushed to the disk one by one, and a crash of the machine
// (not of the peer) may lose the last commits but never damages the file.
// The reads and writes of one request run as one Transaction, so a request
// whose write fails leaves nothing of itself behind. A failure is logged with
// the "[GameServerStore]" tag and read as no value. One thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ProjectTools {

class GameServerStore {
public:
    struct Account {
        std::string uid;
        int64_t regTime = 0;
        int32_t loginCount = 0;
        bool created = false;  // made by this login
    };
    struct Balances {
        int64_t credit = 0;
        double usd = 0;
        double pp = 0;
        double gp = 0;
    };
    struct Timer {
        std::string id;
        int64_t timeout = 0;   // seconds from its start
        int64_t startedAt = 0;  // Unix seconds
        std::string dataJson;   // the owner's record, "null" when none
    };
    enum class Record { Preferences, GameData };
    // A login at a start of the client counts; a reconnect within a run does not.
    enum class LoginKind { Start, Reconnect };

    // The reads and writes made while it lives are one transaction: committed
    // when it ends, or rolled back when any statement failed meanwhile (the
    // failure is logged where it happened). Transactions do not nest: one
    // begun while another lives joins it.
    class Transaction {
    public:
        explicit Transaction(GameServerStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        GameServerStore* store_;  // null when this one joined an outer transaction or could not begin
    };

    GameServerStore() = default;
    ~GameServerStore();
    GameServerStore(const GameServerStore&) = delete;
    GameServerStore& operator=(const GameServerStore&) = delete;

    bool Open(const std::filesystem::path& file, std::string& why);

    // The account of the device, made (with a fresh uid) on its first login;
    // a login at a start adds one to its count.
    std::optional<Account> Login(std::string_view deviceId, int64_t now, LoginKind kind);
    // The record's JSON object text ("{}" before any upload).
    std::string ReadRecord(const std::string& uid, Record record);
    bool WriteRecord(const std::string& uid, Record record, const std::string& json);

    Balances ReadBalances(const std::string& uid);
    bool WriteBalances(const std::string& uid, const Balances& balances);

    // Adds or replaces the timer of that id.
    bool PutTimer(const std::string& uid, const Timer& timer);
    bool DeleteTimer(const std::string& uid, const std::string& id);
    std::vector<Timer> Timers(const std::string& uid);

private:
    struct Statement;
    bool Exec(const char* sql);
    // The statement of that text, prepared on its first use; null (logged)
    // when it cannot be. `sql` is a literal: the store keys its statements by it.
    sqlite3_stmt* Prepared(const char* sql);
    void Close();

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string_view, sqlite3_stmt*> prepared_;
    bool inTransaction_ = false;
    bool failedInTransaction_ = false;  // a statement failed in the transaction running now
};

// The SHA-256 digest of the text in lowercase hex ("" when OpenSSL fails).
std::string Sha256Hex(std::string_view text);

}  // namespace ProjectTools
