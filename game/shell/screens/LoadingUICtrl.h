#pragma once
// The controller of the launch loading screen. It opens the screen on
// UICtrlMsg OpenLoading (10049) and AppMsg OpenLoading (13), closes it on
// UICtrlMsg CloseLoading (10050) and AppMsg CloseLoading (14), and hands each
// AppMsg LaunchProgressValue (16, a boxed int percent) to the open screen; a
// payload of another type is logged under "LoadingUICtrl" and ignored.
//
// It also turns start-up failures into the reconnect screen (UICtrlMsg
// OpenReconnect, 10005): a configuration parse error (AppMsg 11), a server
// message that could not be read during start-up (AppMsg 38), and the login
// watchdog: every game-settings request (AppMsg 39) arms, or re-arms, a 5 s
// call on the shared scaled-time SimpleTimer, keyed by the callback so that
// only one call is ever pending; a login success (CtrlMsg LoginSucceed 2,
// ReloginSucceed 5) disarms it. The watchdog belongs to the controller and
// works while the screen is closed. Dispose disarms it and closes the screen.
//
// The start-up's own texts and questions are shown here as well, in the
// player's words (LaunchTexts): each AppMsg LaunchProgressText (15, a text) is
// written under the bar (and kept, so that a screen opened later shows the
// last one), and each AppMsg ShowConfirm (22, a ConfirmRequest) is asked
// through the common window with the request's text and its two labels, no
// close button. The loading screen lies above
// every window, so it gives way while the question is open and comes back
// when the confirm button is pressed; the cancel button leaves it closed. The
// pressed button's action runs after the window has closed.

#include <any>
#include <cstdint>
#include <string>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/shell/screens/LoadingUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class LoadingUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "LoadingUICtrl";
    static constexpr float SettingsTimeoutSeconds = 5.0f;

    LoadingUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    // The open screen, or null.
    LoadingUISkin* screen() const { return screen_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnProgress(const ZendricCore::Payload& payload);
    void OnProgressText(const ZendricCore::Payload& payload);
    void OnConfirmRequest(const ZendricCore::Payload& payload);
    void OnConfigParseError(const ZendricCore::Payload& payload);
    void OnPreferencesParseError(const ZendricCore::Payload& payload);
    void OnSettingsDownloadStart(const ZendricCore::Payload& payload);
    void OnLoginSucceeded(const ZendricCore::Payload& payload);
    void OnSettingsTimeout();

    HeldScreen<LoadingUISkin> screen_;
    std::string progressText_;
};

}  // namespace ProjectApp
