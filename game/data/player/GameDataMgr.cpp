/*
 * Moves changes of one record from callers to the cache file and the server. Callers queue a
 * field, a timer tick or a pause drains the queues into the pending message, and Flush turns a
 * non-empty message into a new version, a save and an upload. The upload is not the pending
 * message itself: DiffUpload rebuilds it by comparing the record with serverCopy_, so queued
 * values only decide whether a flush happens. Login sets serverCopy_ and then picks which side's
 * record stays. Init must run before StartUp, which reads the intervals, and DisposeBefore before
 * Dispose, which empties the queues.
 */
#include "game/data/player/GameDataMgr.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "framework/core/AppRunFlags.h"
#include "framework/core/LogUtil.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/player/GameDataEventKey.h"
#include "game/data/player/GameDataField.h"
#include "game/data/player/GameDataSyncInterval.h"
#include "game/defs/CtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

GameDataMgr::GameDataMgr()
    : loginListener_(this, &GameDataMgr::OnLoginSucceed), pauseListener_(this, &GameDataMgr::OnApplicationPause) {}

void GameDataMgr::Init() {
    BaseMgr::Init();
    AddListener();
    // The intervals must be set before StartUp, because the loop timers take their values when
    // they are created there.
    GameDataSyncInterval::slowInterval = GameDataSyncInterval::kDefaultSlowInterval;
    GameDataSyncInterval::fastInterval = GameDataSyncInterval::kDefaultFastInterval;
    message_.data.emplace();
    slowQueue_.clear();
    fastQueue_.clear();
}

void GameDataMgr::StartUp() {
    BaseMgr::StartUp();
    // Without a timer both task handles stay empty, which Dispose checks for; changes then go out
    // only through a direct flush, a pause or DisposeBefore.
    if (Timer* timer = TimerUtil::GetTimer()) {
        slowTask_ = timer->AddLoopTimer(GameDataSyncInterval::slowInterval,
                                        TimerTask::Callback(this, &GameDataMgr::OnSlowTick));
        fastTask_ = timer->AddLoopTimer(GameDataSyncInterval::fastInterval,
                                        TimerTask::Callback(this, &GameDataMgr::OnFastTick));
    }
    LoadLocal();
}

void GameDataMgr::DisposeBefore() {
    BaseMgr::DisposeBefore();
    // Queued changes have to leave here, since Dispose clears both queues without draining them.
    FlushAll();
}

void GameDataMgr::Dispose() {
    RemoveListener();
    if (slowTask_) slowTask_->Dispose();
    if (fastTask_) fastTask_->Dispose();
    slowTask_.reset();
    fastTask_.reset();
    slowQueue_.clear();
    fastQueue_.clear();
    BaseMgr::Dispose();
}

void GameDataMgr::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginSucceed, loginListener_);
    AppDispatcher::Instance().AddListener(AppMsg::ApplicationPause, pauseListener_);
}

void GameDataMgr::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginSucceed, loginListener_);
    AppDispatcher::Instance().RemoveListener(AppMsg::ApplicationPause, pauseListener_);
}

void GameDataMgr::LoadLocal() {
    const std::filesystem::path path = PathConst::CacheLocalGameDataFile();
    std::error_code ec;
    std::optional<GameData> cached;
    if (std::filesystem::exists(path, ec)) {
        cached = JsonEncryptUtil::ReadObjectFromFile<GameData>(path);
        if (!cached) LogUtil::LogError("[GameDataMgr]ReadLocalGameDataCache Fail!");
    }
    recordIsCached_ = cached.has_value();
    // With no readable cache the record holds its defaults, so data_ver starts at 0 and the first
    // non-empty flush makes it 1.
    record_ = cached.value_or(GameData{});
    dataVer_ = record_.data_ver;
    // Sent last, so a listener that reads Record() or DataVer() already sees the loaded values.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GameDataReady, Payload{});
}

bool GameDataMgr::SaveLocal() {
    const std::filesystem::path path = PathConst::CacheLocalGameDataFile();
    std::error_code ec;
    // The error code keeps a failed directory creation from throwing; the write below then reports
    // the problem.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!JsonEncryptUtil::WriteObjectToFile(path, record_)) {
        LogUtil::LogError("[GameDataMgr]SaveGameDataCache Fail!");
        return false;
    }
    recordIsCached_ = true;
    return true;
}

// Keeps dataVer_, from which Flush counts, equal to record_.data_ver, which is saved and compared
// at login. Putting the field in the message also makes the next Flush non-empty, so a version of
// 7 set from outside goes out as 8.
void GameDataMgr::SetDataVer(int64_t value) {
    AnnounceFieldChange<GameDataDispatcher<int64_t>>(GameDataEventKey::data_ver, dataVer_, value, [&](int64_t v) {
        dataVer_ = v;
        record_.data_ver = v;
        JsonValue json;
        json.slot().SetInt(v);
        PutInMessage(GameDataField::data_ver, std::move(json));
    });
}

// Queues the value without touching record_. As uploads are computed from record_, the caller must
// change the record itself as well.
void GameDataMgr::QueueChange(const std::string& field, JsonValue value) {
    slowQueue_.push_back(FieldChange{field, std::move(value)});
}

void GameDataMgr::QueueFastChange(const std::string& field, JsonValue value) {
    fastQueue_.push_back(FieldChange{field, std::move(value)});
}

// A later value for the same field replaces the earlier one, so the message holds one entry per
// field.
void GameDataMgr::PutInMessage(const std::string& field, JsonValue value) {
    if (!message_.data) message_.data.emplace();
    (*message_.data)[field] = std::move(value);
}

void GameDataMgr::SetAndFlush(const std::string& field, JsonValue value) {
    PutInMessage(field, std::move(value));
    Flush();
}

void GameDataMgr::DrainQueue(ChangeQueue& queue) {
    if (queue.empty()) return;
    JsonValue live;  // the record's JSON, made only for changes that carry no value
    for (FieldChange& change : queue) {
        if (change.value) {
            PutInMessage(change.field, std::move(*change.value));
            continue;
        }
        // Serialised at most once per drain, however many changes carry no value.
        if (live.IsNull()) live = JsonUtil::ToJObject(record_);
        PutInMessage(change.field, JsonValue(live.Find(change.field)));
    }
    queue.clear();
}

void GameDataMgr::OnSlowTick(TimerTask&) {
    DrainQueue(slowQueue_);
    Flush();
}

void GameDataMgr::OnFastTick(TimerTask&) {
    DrainQueue(fastQueue_);
    Flush();
}

void GameDataMgr::FlushAll() {
    DrainQueue(fastQueue_);
    // Drained after the fast queue, so for a field present in both the slow queue's value is the
    // one left in the message.
    DrainQueue(slowQueue_);
    Flush();
}

void GameDataMgr::ClearMessage() {
    if (message_.data) message_.data->clear();
}

void GameDataMgr::Flush() {
    if (!message_.data || message_.data->empty()) return;
    // The version has to rise before the save and the upload, so that the file and the server
    // receive the same number.
    SetDataVer(dataVer_ + 1);
    SaveLocal();
    UploadChanges(record_);
    // Can be emptied even after a failed send, because the next diff starts from serverCopy_. If
    // the server has version 4 and an offline flush makes it 5, the next one online sends 6.
    ClearMessage();
}

// Walks only the members of the current JSON, so one present in the old copy alone is not
// reported. It refills message_ and thereby discards what was pending there.
bool GameDataMgr::DiffUpload(JsonView old, JsonView current) {
    if (!AppRunFlags::IsServerReady()) return false;
    ClearMessage();
    if (!message_.data) message_.data.emplace();
    for (size_t i = 0; i < current.size(); ++i) {
        const std::string_view name = current.KeyAt(i);
        const JsonView value = current[i];
        const JsonView before = old.Find(name);
        // A member counts as unchanged when the values compare equal or their JSON texts match;
        // one absent from the old copy is sent whatever its value.
        if (before.exists() && (before == value || before.Dump() == value.Dump())) continue;
        (*message_.data)[std::string(name)] = JsonValue(value);
    }
    if (message_.data->empty()) return true;
    return message_.Send();
}

void GameDataMgr::UploadChanges(const GameData& record) {
    JsonValue current = JsonUtil::ToJObject(record);
    if (DiffUpload(serverCopy_, current)) {
        LogUtil::Log("[GameDataMgr]更新服务器的GameData");
        // Moved on only after success, as this copy is the base of the next diff.
        serverCopy_ = std::move(current);
    }
}

// A missing query, a null reply and unreadable JSON all give no record, and SyncOnLogin treats the
// three alike.
std::optional<GameData> GameDataMgr::ReadLoginGameData() const {
    const JsonValue* json = loginGameDataQuery_ ? loginGameDataQuery_() : nullptr;
    if (!json || json->IsNull()) return std::nullopt;
    std::string reason;
    std::optional<GameData> server = JsonUtil::FromJObject<GameData>(*json, &reason);
    // The reason names the member that did not fit, never its value.
    if (!server) LogUtil::LogError("[GameDataMgr]login game_data unreadable: " + reason);
    return server;
}

void GameDataMgr::TakeServerRecord(const GameData& server) {
    const int64_t serverVer = server.data_ver;
    record_ = server;
    record_.data_ver = dataVer_;  // stays the old version until the change below announces it
    // The server holds this version already, so the change is announced but not queued.
    AnnounceFieldChange<GameDataDispatcher<int64_t>>(GameDataEventKey::data_ver, dataVer_, serverVer,
                                                     [&](int64_t v) {
                                                         dataVer_ = v;
                                                         record_.data_ver = v;
                                                     });
    // Saving also marks the record as cached, so a later login in the same run compares versions
    // instead of taking the server's copy outright.
    SaveLocal();
}

void GameDataMgr::SyncOnLogin() {
    const std::optional<GameData> server = ReadLoginGameData();
    // With no server record the defaults serve as the base, so only members that differ from them
    // are uploaded.
    serverCopy_ = JsonUtil::ToJObject(server.value_or(GameData{}));
    if (!recordIsCached_) {
        // Nothing kept on the device: the server's record is the only one worth keeping.
        if (server) TakeServerRecord(*server);
        return;
    }
    LogUtil::LogFormat("[GameDataMgr]ClientCacheGameData.data_ver: {0}", record_.data_ver);
    // The comparison is strict: with 5 cached, a server copy at 7 replaces the record, while one
    // at 3 or 5 leaves it in place, and an identical copy sends nothing.
    if (server && server->data_ver > record_.data_ver) {
        LogUtil::Log("[GameDataMgr]使用服务器的GameData为最新");
        TakeServerRecord(*server);
        return;
    }
    LogUtil::Log("[GameDataMgr]使用客户端的GameData为最新");
    UploadChanges(record_);
}

void GameDataMgr::OnLoginSucceed(const Payload&) { SyncOnLogin(); }

void GameDataMgr::OnApplicationPause(const Payload&) { FlushAll(); }

}  // namespace ProjectApp
