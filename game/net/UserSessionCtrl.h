#pragma once
// How the player uses the game, as user statuses (a name with its current
// value: "PayPal_turn_on" 1 or 0, "sdkChannel" and the install channel),
// counted user events and named events with a map of values.
//
// In direct mode, the mode of this game, every status and every user event
// goes at once to the core analytics SDK (logUserStatus, logUserEvent with the
// count 1). In the collecting mode statuses (the latest value per name) and
// event counts are gathered, uploaded every 2 seconds of scaled time while
// logged in as C2S_user_status and C2S_user_event, and parked in the
// key-value store ("UserSessionCtrl_status", "UserSessionCtrl_events")
// whenever the application pauses without an upload that went out; the next
// run takes them back when the main scene is shown. JSON events go to the core
// SDK's logNormalForJson in every mode. Without a core SDK a report is
// dropped quietly. No report is logged with its value here: the core SDK's own
// lines keep personal values out.
//
// Registered as "UserSessionCtrl". Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "framework/util/json/JsonUtil.h"
#include "game/net/LoginModel.h"

namespace ProjectApp {

class UserSessionCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "UserSessionCtrl";
    static constexpr const char* kStatusKey = "UserSessionCtrl_status";
    static constexpr const char* kEventsKey = "UserSessionCtrl_events";
    static constexpr float statusInterval = 2.0f;
    static constexpr float eventInterval = 2.0f;

    enum class ReportMode { Direct, Collecting };
    // Direct unless a test says otherwise; read when a report is made and when
    // the main scene is shown.
    static ReportMode Mode() { return mode_; }
    static void SetMode(ReportMode mode) { mode_ = mode; }

    UserSessionCtrl();

    // The controller while it is initialised, else null.
    static UserSessionCtrl* Instance() { return instance_; }

    // The reports. In the collecting mode a report made while no controller
    // is initialised is dropped (logged as a warning).
    static void SetUserStatus(const std::string& name, const std::string& value);
    static void SetUserStatus(const std::string& name, int32_t value);
    static void LogUserEvent(const std::string& name);
    // The map as one compact JSON object text.
    template <typename Value>
    static void LogJsonEvent(const std::string& name, const std::map<std::string, Value>& values) {
        SendJsonEvent(name, ZendricCore::JsonUtil::ToJson(values));
    }

    // Collecting mode: what waits for the next upload.
    const std::map<std::string, std::string>& PendingStatus() const { return pendingStatus_; }
    const std::map<std::string, int32_t>& PendingEvents() const { return pendingEvents_; }

    // Collecting mode: each sends what is pending when the client is logged in
    // and clears it once sent; true when nothing is left to send.
    bool UploadStatus();
    bool UploadEvents();

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    static void SendJsonEvent(const std::string& name, const std::string& mapJson);
    // The initialised controller in the collecting mode, else null (logged).
    static UserSessionCtrl* Collector(const std::string& name);
    void OnSceneShown(const ZendricCore::Payload& payload);
    void OnPause(const ZendricCore::Payload& payload);
    void ParkOrUpload();
    void RestoreAndUpload();
    void StartTimers();
    void StopTimers();
    void OnStatusTick(ZendricCore::TimerTask& task);
    void OnEventTick(ZendricCore::TimerTask& task);

    static inline UserSessionCtrl* instance_ = nullptr;
    static inline ReportMode mode_ = ReportMode::Direct;

    std::map<std::string, std::string> pendingStatus_;
    std::map<std::string, int32_t> pendingEvents_;
    ZendricCore::Action<const ZendricCore::Payload&> sceneShownListener_;
    ZendricCore::Action<const ZendricCore::Payload&> pauseListener_;
    // The session time of the event uploads; bound when the collecting starts.
    std::weak_ptr<LoginModel> loginModel_;
    engine::Ref<ZendricCore::Timer> timer_;
    // Shared with the timer that runs them, as every timer task is.
    ZendricCore::TimerTaskPtr statusTask_;
    ZendricCore::TimerTaskPtr eventTask_;
};

}  // namespace ProjectApp
