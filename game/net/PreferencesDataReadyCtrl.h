#pragma once
// The once-per-start bookkeeping of the player record. When the record is
// ready (CtrlMsg PreferencesReady) it decides from the login reply's server
// time, turned into a day on the device's time zone, whether a new day began:
// on the same day it counts one more start of the day; on a new day (or the
// very first start) it stores the day, restarts the day's count at 1 and holds
// CtrlMsg NewDay. A changed login-day count is stored, announced at once
// (LoginDaysChangedNow) and held as LoginDaysChanged. Every ready record also
// counts one game start here, and only here, so one start raises
// `gameStartCount` by exactly one.
//
// Held messages go out in the order they were found when the game is shown
// (CtrlMsg SceneShownAfter), so daily resets reach the screens that exist by
// then. Without a login reply the day cannot be told: the day check is skipped
// (logged) and only the start is counted.
//
// Registered as "PreferencesDataReadyCtrl". Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class LoginModel;

class PreferencesDataReadyCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "PreferencesDataReadyCtrl";

    PreferencesDataReadyCtrl();

    // The ids held until the game is shown, in posting order.
    const std::vector<uint32_t>& PendingMessages() const { return pendingMessages_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnPreferencesReady(const ZendricCore::Payload& payload);
    void FlushPending(const ZendricCore::Payload& payload);
    void CheckDay();

    std::weak_ptr<LoginModel> loginModel_;
    std::vector<uint32_t> pendingMessages_;
    ZendricCore::Action<const ZendricCore::Payload&> readyListener_;
    ZendricCore::Action<const ZendricCore::Payload&> shownListener_;
};

}  // namespace ProjectApp
