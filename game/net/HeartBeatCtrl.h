#pragma once
// Keeps the game socket busy and the server clock in step. From each socket
// open (announced after the login request went out) it sends C2S_heartbeat at
// once and then on a 6-second loop of unscaled time, but only while the
// previous heartbeat has been answered: at most one is outstanding. Every
// answer without an error sets the server clock from its data.time and posts
// CtrlMsg::ServerTimeSet; the clock never moves back, so a late or stale
// answer older than the time already known leaves it as it is. A socket close
// stops the loop. The controller never closes the socket itself.
//
// Main thread only.

#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

class HeartBeatCtrl : public ZendricCore::BaseCtrl {
public:
    HeartBeatCtrl();

    // The controller while it is initialised, else null.
    static HeartBeatCtrl* Instance() { return instance_; }

    bool replySeen() const { return replySeen_; }
    // Hands a server time to the clock (never backwards) and announces it.
    void UpdateClock(int32_t serverUnixSeconds);

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;
    void AddServerListener() override;
    void RemoveServerListener() override;

private:
    void OnSocketOpen(const ZendricCore::Payload& payload);
    void OnSocketClose(const ZendricCore::Payload& payload);
    void OnHeartbeat(const ZendricCore::WSNetDispatcher::Message& message);
    void Tick(ZendricCore::TimerTask& task);
    void StopLoop();

    static inline HeartBeatCtrl* instance_ = nullptr;
    bool replySeen_ = true;
    Protocol::C2S_heartbeat heartbeat_;
    ZendricCore::TimerTaskPtr loopTask_;
    ZendricCore::Action<const ZendricCore::Payload&> openListener_;
    ZendricCore::Action<const ZendricCore::Payload&> closeListener_;
    ZendricCore::WSNetDispatcher::Callback heartbeatListener_;
};

}  // namespace ProjectApp
