#pragma once
// The registry of configuration tables and the loading of its two groups.
//
// The game registers every table before the managers are initialised. Init
// loads the local group (tables of kind Local); the client group (every other
// kind) is loaded by ParseClientConfigs at the configuration step of start-up,
// or right after the local group when AppSetting::ParseClientConfigAtInit is on.
//
// Each table reports back once, parsed or failed. A group ends when its last
// table has been parsed: the tables release their files, the parsed root of the
// kind is dropped, "[ConfigMgr]Local Config Parse End" (or Client) is logged
// and AppMsg.LocalConfigParsed (or ClientConfigParsed, after the modules'
// ReadData phase) is sent. A group ends as failed at its first failing table:
// the tables after it are not loaded, the files are released all the same, an
// error names the table, and no ready message is sent (the parser has already
// set the login status ConfigParseError and sent AppMsg.ConfigParseError).
// The parser completes every table, so a group never stays loading; a failed
// group may be started again, a loading or parsed one may not.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/NamedRegistry.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

// A table's kind: Local tables come from the local file, every other kind is a
// client table.
enum class ConfigIdentifyType : int32_t { None = 0, Base = 1, All = 2, Local = 3, Client = 4, Server = 5 };

// The operations ConfigMgr uses on every table.
class IVOModel {
public:
    virtual ~IVOModel() = default;
    virtual void Init() = 0;
    virtual ConfigIdentifyType GetIdentifyType() const = 0;
    virtual void ReleaseConfigAsset() = 0;
    virtual void Dispose() = 0;
};

enum class ConfigGroupState { NotStarted, Loading, Parsed, Failed };

class ConfigMgr : public BaseMgr<ConfigMgr> {
public:
    // Adds the table unless the name is taken (the first registration wins).
    void RegisterConfig(const std::string& name, std::shared_ptr<IVOModel> model);
    // The registered table, or null.
    std::shared_ptr<IVOModel> GetConfig(const std::string& name) const;
    size_t ConfigCount() const { return configDict_.size(); }

    // Loads the local group, then the client group when ParseClientConfigAtInit is on.
    void Init() override;
    // A group starts once per manager, and again after it failed.
    void ParseLocalConfigs();
    void ParseClientConfigs();

    // Called by each table when it has been parsed, or when it failed.
    void OnLocalConfigParsed();
    void OnClientConfigParsed();
    void OnLocalConfigFailed(const std::string& tableName);
    void OnClientConfigFailed(const std::string& tableName);

    // Disposes every table and empties the registry.
    void Dispose() override;

    bool IsLocalConfigStarted() const { return local_.started; }
    bool IsClientConfigStarted() const { return client_.started; }
    ConfigGroupState LocalConfigState() const { return local_.state; }
    ConfigGroupState ClientConfigState() const { return client_.state; }
    int LocalParsedCount() const { return local_.parsedCount; }
    int ClientParsedCount() const { return client_.parsedCount; }
    size_t LocalConfigCount() const { return local_.list.size(); }
    size_t ClientConfigCount() const { return client_.list.size(); }
    // The table that failed its group; empty unless the group failed.
    const std::string& LocalFailedTable() const { return local_.failedTable; }
    const std::string& ClientFailedTable() const { return client_.failedTable; }

private:
    struct Group {
        std::vector<std::shared_ptr<IVOModel>> list;
        int parsedCount = 0;
        bool started = false;
        ConfigGroupState state = ConfigGroupState::NotStarted;
        std::string failedTable;
    };

    // Empties a group that has not started or has failed and marks it loading;
    // false (logged) for a group that is loading or parsed.
    bool StartGroup(Group& group, const char* kind);
    void InitGroup(Group& group);
    void EndLocalGroup();
    void EndClientGroup();
    void FailGroup(Group& group, bool isLocal, const std::string& tableName);
    static bool Accepts(const Group& group, const char* kind);

    NamedRegistry<std::shared_ptr<IVOModel>> configDict_;
    Group local_;
    Group client_;
};

}  // namespace ZendricCore
