#pragma once
// Keeps the game socket busy and the server clock in step. From each socket
// open (announced after the login request went out) it sends C2S_heartbeat at
// once and then on a 6-second loop of unscaled time, but only while the
// previous heartbeat has been answered: at most one is outstanding. Every
// answer without an error sets the server clock from its data.time; the
// login reply's `now` sets it at each socket open (the reply of the previous
// login, on a reconnection) and at each finished online login (late
// listener of CtrlMsg::LoginSucceed and CtrlMsg::ReloginSucceed, so the new
// reply is in the login model by then). Every clock update, the login
// controller's own included, posts CtrlMsg::ServerTimeSet. Only a live login
// reply may move the clock back: a late or stale heartbeat answer, or the
// previous login's reply at a reconnection, older than the time already
// known leaves it as it is. A socket close stops the loop. The controller never
// closes the socket itself.
//
// Main thread only.

#include <cstdint>
#include <memory>

#include "framework/dispatch/Payload.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

class LoginModel;

class HeartBeatCtrl : public ZendricCore::BaseCtrl {
public:
    HeartBeatCtrl();

    // The controller while it is initialised, else null.
    static HeartBeatCtrl* Instance() { return instance_; }

    bool replySeen() const { return replySeen_; }
    // How a time handed to the clock is taken: a heartbeat's answer or an
    // earlier login's reply never winds the clock back; a live login reply is
    // the server's word and is taken as given.
    enum class ClockRule { NeverBack, TakeAsGiven };
    // Hands a server time to the clock and announces it with
    // CtrlMsg::ServerTimeSet; whoever updates the clock goes through here.
    static void UpdateClock(int32_t serverUnixSeconds, ClockRule rule = ClockRule::NeverBack);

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
    void OnLoginSucceeded(const ZendricCore::Payload& payload);
    // The clock from the login model's reply, when it holds one.
    void UpdateClockFromLogin(ClockRule rule);
    void OnHeartbeat(const ZendricCore::WSNetDispatcher::Message& message);
    void Tick(ZendricCore::TimerTask& task);
    void StopLoop();

    static inline HeartBeatCtrl* instance_ = nullptr;
    bool replySeen_ = true;
    Protocol::C2S_heartbeat heartbeat_;
    ZendricCore::TimerTaskPtr loopTask_;
    ZendricCore::Action<const ZendricCore::Payload&> openListener_;
    ZendricCore::Action<const ZendricCore::Payload&> closeListener_;
    ZendricCore::Action<const ZendricCore::Payload&> loginListener_;
    std::weak_ptr<LoginModel> loginModel_;
    ZendricCore::WSNetDispatcher::Callback heartbeatListener_;
};

}  // namespace ProjectApp
