#pragma once
// The rules of the countdown timers, their server protocol and the one-second
// tick. A timer started through AddTimer is a net timer (kept by the server,
// which reports its end) when it runs while closed, the server's timers are
// known (first successful sync), its timeout is at least the server's
// `min_timeout` and fewer than `max_count` net timers exist; otherwise it is a
// local timer kept in the player record. A net timer whose add request cannot
// be sent becomes a local one, so it still ends. The tick, from the player
// record being ready, counts every timer by one and announces each local
// timer that is due on NetTimerDispatcher under its tag; the server's
// S2C_timer_out announces a net one.
//
// Until the first sync succeeds, every successful login sends it again (the
// one sent when the record became ready may not have gone out): until then
// the stored local timers are not restored and would never end.
//
// Every C2S_timer_sync that was sent gets exactly one answer, in order: the
// next S2C_timer_sync answers the oldest pending callback, with Synced or,
// when it carries an error, Failed; a login answers those still pending on
// the earlier connection with Failed.
//
// Registered as "NetTimerCtrl"; needs "NetTimerModel". Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/data/player/NetTimerModel.h"
#include "game/data/player/TimerRun.h"
#include "game/data/player/TimerSyncResult.h"
#include "game/net/protocol/ServerTimerMessages.h"

namespace ProjectApp {

class NetTimerCtrl : public ZendricCore::BaseCtrl {
public:
    using TimerPtr = NetTimerModel::TimerPtr;
    using SyncCallback = std::function<void(TimerSyncResult)>;

    static constexpr const char* kIdTag = "NetTimer";
    static constexpr int32_t kDefaultMinTimeout = 60;
    static constexpr int32_t kDefaultMaxCount = 30;
    // Start times come from the local clock while it is this close to the server's.
    static constexpr int64_t kLocalClockTolerance = 29;

    NetTimerCtrl();

    // The controller while it is initialised, else null.
    static NetTimerCtrl* Instance() { return instance_; }

    // The main entry: a net or local timer by the rule above; null when its id is taken.
    TimerPtr AddTimer(int32_t timeout, const Protocol::TimerCallBackData& data, TimerRun run);
    // A local timer that stops while closed and is not kept in the record.
    TimerPtr AddLocalTimer(int32_t timeout, const Protocol::TimerCallBackData& data);
    // Lengthens or shortens a timer that is not due yet; false for none or a due one.
    bool ChangeTimer(const std::string& id, int32_t delta);
    TimerPtr GetTimer(const std::string& id) const;
    // Removes the timer; a net one is also deleted on the server.
    TimerPtr RemoveTimer(const std::string& id);
    bool IsSynced() const { return synced_; }
    int32_t minTimeout() const { return minTimeout_; }
    int32_t maxCount() const { return maxCount_; }

    // Asks for the given timers (none: all). True when the request was
    // written; the callback is then answered by the next sync reply.
    bool SendTimerSync(std::optional<std::vector<std::string>> ids, SyncCallback callback);
    bool SendTimerAdd(const NetTimerData& timer);
    bool SendTimerDel(const std::vector<std::string>& ids);
    bool SendTimerDel(const std::string& id);
    // Announces a finished timer under its tag; one without callback data is not announced.
    void CompleteTimer(const Protocol::TimerData& timer);

    // One second of counting (run by the loop timer).
    void Tick();

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    TimerPtr CreateTimerData(TimerPlace place, TimerRun run, int32_t timeout,
                             const Protocol::TimerCallBackData& data) const;
    bool ChoosesNet(int32_t timeout, TimerRun run) const;
    void OnPreferencesReady(const ZendricCore::Payload& payload);
    void OnLogin(const ZendricCore::Payload& payload);
    void OnTick(ZendricCore::TimerTask& task);
    void OnTimerSync(const ZendricCore::WSNetDispatcher::Message& message);
    void OnTimerOut(const ZendricCore::WSNetDispatcher::Message& message);
    void OnTimerAdd(const ZendricCore::WSNetDispatcher::Message& message);
    void OnTimerDel(const ZendricCore::WSNetDispatcher::Message& message);
    void AnswerOldestSync(TimerSyncResult result);

    static inline NetTimerCtrl* instance_ = nullptr;

    std::shared_ptr<NetTimerModel> model_;
    int32_t minTimeout_ = kDefaultMinTimeout;
    int32_t maxCount_ = kDefaultMaxCount;
    bool synced_ = false;
    ZendricCore::TimerTaskPtr tickTask_;
    // One entry per sent sync request, oldest first; an entry may hold no callback.
    std::deque<SyncCallback> pendingSyncs_;
    Protocol::C2S_timer_sync syncMessage_;
    Protocol::C2S_timer_add addMessage_;
    Protocol::C2S_timer_del delMessage_;
    std::vector<std::string> delIds_;
    Protocol::TimerData outTimer_;
    std::vector<TimerPtr> dueTimers_;
    ZendricCore::Action<const ZendricCore::Payload&> preferencesReadyListener_;
    ZendricCore::Action<const ZendricCore::Payload&> loginListener_;
    ZendricCore::WSNetDispatcher::Callback syncListener_;
    ZendricCore::WSNetDispatcher::Callback outListener_;
    ZendricCore::WSNetDispatcher::Callback addListener_;
    ZendricCore::WSNetDispatcher::Callback delListener_;
};

}  // namespace ProjectApp
