#pragma once
// The controller of the application update prompt. UICtrlMsg OpenUpdatePrompt
// (1, an AppUpdatePromptArgs) asks for the optional prompt and
// OpenForcedUpdate (2, a Protocol::Update) for the forced one: each sets the
// update-prompt flag (CommonUIConst::SetUpdateScreenShown), replaces the kept
// request record (the forced one with no continue action) and opens the prompt
// with the boxed int 1 or 0; a request while the prompt shows replaces the
// record and the offer the prompt shows. UICtrlMsg OpenUpdate (10007) opens it with its payload and
// CloseUpdate (10008) closes it.
//
// Closing runs the kept continue action once (it is used up), closes and drops
// the screen, then clears the flag. A prompt that could not be opened is
// finished the same way at once, so that neither the login nor the reconnect
// screen waits for a prompt nobody sees. OpenStore hands the kept `Update` as
// compact JSON to the current channel's updateApp; the prompt stays. The kept
// record outlives the prompt until the next request replaces it. A request
// payload of the wrong type is logged and ignored. Init binds the registered
// "LoginModel" (none: empty); the prompt reads nothing from it.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/net/AppUpdatePromptArgs.h"
#include "game/shell/screens/UpdataUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class LoginModel;

class UpdataUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "UpdataUICtrl";
    // The open data of the two prompts.
    static constexpr int OptionalPromptData = 1;
    static constexpr int ForcedPromptData = 0;

    UpdataUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void OpenStore();

    // The open prompt, or null.
    UpdataUI* screen() const { return screen_.get(); }
    const std::optional<AppUpdatePromptArgs>& record() const { return record_; }
    const std::weak_ptr<LoginModel>& loginModel() const { return loginModel_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnOptionalUpdate(const ZendricCore::Payload& payload);
    void OnForcedUpdate(const ZendricCore::Payload& payload);
    // Opens the prompt for a new request; finishes the request when it cannot show.
    void OpenForRequest(int promptData);
    // Runs the continue action once and clears the update-prompt flag.
    void FinishRequest();
    // Runs the kept continue action, which is used up.
    void RunContinueOnce();

    HeldScreen<UpdataUI> screen_;
    std::optional<AppUpdatePromptArgs> record_;
    std::weak_ptr<LoginModel> loginModel_;
};

}  // namespace ProjectApp
