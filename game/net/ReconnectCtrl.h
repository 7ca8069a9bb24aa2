#pragma once
// Logs in again by itself after the game socket is lost. A socket close or
// error schedules one re-login on the scaled simple timer after a growing
// delay (1, 2, 4 ... seconds, at most 60); the network coming back, the return
// from a pause and, once the main scene is shown, a 10-second watchdog start
// the sequence over from 1 second. Nothing is scheduled while the application
// is paused, a socket is connected, the network is unavailable, the server
// asked for a login wait or an attempt is already scheduled or running; the
// login controller's ResetReconnect (called on every online login request)
// lets the next attempt through.
//
// A socket that is still connected keeps its login: the network-back message
// then changes nothing, so sends keep working until the socket itself drops.
//
// Main thread only.

#include <cstdint>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"

namespace ProjectApp {

class ReconnectCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "ReconnectCtrl";
    static constexpr float kFirstDelay = 1.0f;
    static constexpr float kMaxDelay = 60.0f;
    static constexpr float kWatchdogInterval = 10.0f;

    ReconnectCtrl();
    ~ReconnectCtrl() override;

    // The controller while it is initialised, else null.
    static ReconnectCtrl* Instance() { return instance_; }

    void ResetReconnect();
    void AutoReConnectLogin();

    bool isAutoReConnecting() const { return isAutoReConnecting_; }
    int32_t reconnectCount() const { return reconnectCount_; }
    float reconnectDelay() const { return reconnectDelay_; }
    bool watchdogRunning() const { return loopTask_ != nullptr; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnReconnectTimer();
    void OnNetworkConnected(const ZendricCore::Payload& payload);
    void OnAppResume(const ZendricCore::Payload& payload);
    void OnSocketClose(const ZendricCore::Payload& payload);
    void OnSocketError(const ZendricCore::Payload& payload);
    void StartWatchdog(const ZendricCore::Payload& payload);
    void WatchdogTick(ZendricCore::TimerTask& task);
    void StopWatchdog();
    void CancelPendingAttempt();

    static inline ReconnectCtrl* instance_ = nullptr;

    bool isAutoReConnecting_ = false;
    int32_t reconnectCount_ = 0;
    float reconnectDelay_ = kFirstDelay;
    float loopInterval_ = kWatchdogInterval;
    ZendricCore::TimerTaskPtr loopTask_;

    ZendricCore::Action<> reconnectTimer_;
    ZendricCore::Action<const ZendricCore::Payload&> networkConnectedListener_;
    ZendricCore::Action<const ZendricCore::Payload&> appResumeListener_;
    ZendricCore::Action<const ZendricCore::Payload&> socketCloseListener_;
    ZendricCore::Action<const ZendricCore::Payload&> socketErrorListener_;
    ZendricCore::Action<const ZendricCore::Payload&> sceneShownListener_;
};

}  // namespace ProjectApp
