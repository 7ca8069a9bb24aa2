#pragma once
// The owner of the game-data record (GameData). From StartUp on the record
// exists, read from the local cache file or made with its defaults, and
// CtrlMsg::GameDataReady says so. Changes are queued (slow and fast queue) and
// flushed by two loop timers: a non-empty flush raises `data_ver` by one,
// saves the record to the cache file and, while the connection is ready,
// uploads in C2S_game_data every top-level member that differs from the copy
// last known to be on the server. A failed upload leaves that copy as it was,
// so the next flush or login sends the same differences again.
//
// At the first login of the run the copy with the higher `data_ver` wins:
// a newer server copy replaces the record (and the cache), an older one is
// brought up to date by the differences. A record that did not come from the
// cache (no file, or one that could not be read) never overrides the server's.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/Timer.h"
#include "framework/util/json/JsonValue.h"
#include "game/data/player/FieldChange.h"
#include "game/data/player/GameData.h"
#include "game/net/protocol/PlayerRecordMessages.h"

namespace ProjectApp {

class GameDataMgr : public ZendricCore::BaseMgr<GameDataMgr> {
public:
    // The `game_data` member of the last login reply, or null when the reply
    // had none. The login road installs it; with none installed the server
    // is taken to hold no record.
    using LoginGameDataQuery = const ZendricCore::JsonValue* (*)();
    static void SetLoginGameDataQuery(LoginGameDataQuery query) { loginGameDataQuery_ = query; }

    GameDataMgr();

    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    int64_t DataVer() const { return dataVer_; }
    const GameData& Record() const { return record_; }
    void SetDataVer(int64_t value);

    void QueueChange(const std::string& field, ZendricCore::JsonValue value);
    void QueueFastChange(const std::string& field, ZendricCore::JsonValue value);
    void PutInMessage(const std::string& field, ZendricCore::JsonValue value);
    void SetAndFlush(const std::string& field, ZendricCore::JsonValue value);
    void FlushAll();
    void Flush();
    void ClearMessage();

    // Uploads the members of `current` that differ from `old` (an absent or
    // null `old` has no members). True when the server now holds `current`:
    // nothing differed, or the upload was written; false while the
    // connection is not ready or the send fails.
    bool DiffUpload(ZendricCore::JsonView old, ZendricCore::JsonView current);
    void UploadChanges(const GameData& record);
    void SyncOnLogin();

    // The record's JSON as last known to be on the server; null before the
    // first login of the run.
    const ZendricCore::JsonValue& ServerCopy() const { return serverCopy_; }

private:
    // Cleared after each drain, never shrunk: the entries' storage is reused
    // for the whole run.
    using ChangeQueue = std::vector<FieldChange>;

    void AddListener();
    void RemoveListener();
    void LoadLocal();
    bool SaveLocal();
    void TakeServerRecord(const GameData& server);
    void DrainQueue(ChangeQueue& queue);
    void OnSlowTick(ZendricCore::TimerTask& task);
    void OnFastTick(ZendricCore::TimerTask& task);
    void OnLoginSucceed(const ZendricCore::Payload& payload);
    void OnApplicationPause(const ZendricCore::Payload& payload);
    std::optional<GameData> ReadLoginGameData() const;

    static inline LoginGameDataQuery loginGameDataQuery_ = nullptr;

    int64_t dataVer_ = 0;
    GameData record_;
    // Whether the record is the one in the cache file (read from it or saved
    // to it): only such a record may stand against the server's copy.
    bool recordIsCached_ = false;
    ZendricCore::JsonValue serverCopy_;
    Protocol::C2S_game_data message_;
    ChangeQueue slowQueue_;
    ChangeQueue fastQueue_;
    ZendricCore::TimerTaskPtr slowTask_;
    ZendricCore::TimerTaskPtr fastTask_;
    ZendricCore::Action<const ZendricCore::Payload&> loginListener_;
    ZendricCore::Action<const ZendricCore::Payload&> pauseListener_;
};

}  // namespace ProjectApp
