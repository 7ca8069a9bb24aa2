/*
 * Carries an update request from its message to the prompt and on to the continue action. A
 * request handler raises the shown flag, stores the record and opens the prompt. CloseUI ends a
 * request whose prompt is showing, and FinishRequest ends one whose prompt did not open; both run
 * the continue action before they lower the flag. The screen, the opening handlers and OpenStore
 * all work from the one stored record.
 */
#include "game/shell/screens/UpdataUICtrl.h"

#include <any>
#include <string>
#include <utility>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/CommonUIConst.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/LoginModel.h"
#include "platform/Channel.h"

namespace ProjectApp {

using namespace ZendricCore;

UpdataUICtrl::UpdataUICtrl() {
    SetEnabledFlag(FeatureSwitches::IsOpenUpdate);
}

void UpdataUICtrl::OnInit() {
    loginModel_ = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
}

void UpdataUICtrl::OnDispose() {
    screen_.CloseAndDrop();
    loginModel_.reset();
}

void UpdataUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data);
}

void UpdataUICtrl::CloseUI(const std::any&) {
    // A close message without a live prompt stops here, so it neither runs a continue action nor
    // touches the flag.
    if (!screen_.IsLive()) return;
    // The login goes on before the prompt leaves, as the login road expects.
    RunContinueOnce();
    screen_.CloseAndDrop();
    CommonUIConst::SetUpdateScreenShown(false);
}

void UpdataUICtrl::OpenStore() {
    // The prompt can also be opened by the plain open message, which stores no record, so a press
    // on the update button may find none.
    if (!record_) {
        LogUtil::LogErrorFormat("[{0}]OpenStore without an update record", tag);
        return;
    }
    ZendricPlugin::BaseChannel* channel = ZendricPlugin::Channel::Current();
    if (!channel) {
        LogUtil::LogErrorFormat("[{0}]OpenStore without a platform channel", tag);
        return;
    }
    channel->updateApp(JsonUtil::ToJson(record_->update));
}

uint32_t UpdataUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenUpdate;
}
uint32_t UpdataUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseUpdate;
}

void UpdataUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.AddListener(UICtrlMsg::OpenUpdatePrompt,
                   UICtrlDispatcher::Callback(this, &UpdataUICtrl::OnOptionalUpdate));
    ui.AddListener(UICtrlMsg::OpenForcedUpdate,
                   UICtrlDispatcher::Callback(this, &UpdataUICtrl::OnForcedUpdate));
}

void UpdataUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    auto& ui = UICtrlDispatcher::Instance();
    ui.RemoveListener(UICtrlMsg::OpenUpdatePrompt,
                      UICtrlDispatcher::Callback(this, &UpdataUICtrl::OnOptionalUpdate));
    ui.RemoveListener(UICtrlMsg::OpenForcedUpdate,
                      UICtrlDispatcher::Callback(this, &UpdataUICtrl::OnForcedUpdate));
}

void UpdataUICtrl::OnOptionalUpdate(const Payload& payload) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload ends in the log line below with flag and record unchanged.
    const auto* args = std::any_cast<AppUpdatePromptArgs>(&payload);
    if (!args) {
        LogUtil::LogErrorFormat("[{0}]Optional update request without an AppUpdatePromptArgs; ignored", tag);
        return;
    }
    // Raised before the opening, because a failed opening lowers the flag again inside
    // OpenForRequest; raised afterwards, it would stay set with no prompt to clear it.
    CommonUIConst::SetUpdateScreenShown(true);
    record_ = *args;
    OpenForRequest(OptionalPromptData);
}

void UpdataUICtrl::OnForcedUpdate(const Payload& payload) {
    const auto* update = std::any_cast<Protocol::Update>(&payload);
    if (!update) {
        LogUtil::LogErrorFormat("[{0}]Forced update request without an Update record; ignored", tag);
        return;
    }
    CommonUIConst::SetUpdateScreenShown(true);
    // The empty second field is the continue action, so closing a forced prompt finds nothing to
    // run.
    record_ = AppUpdatePromptArgs{*update, {}};
    OpenForRequest(ForcedPromptData);
}

// The open data matters only for a new screen. The wording follows the record's must field, so a
// live prompt that goes from an optional to a forced offer only needs its text written again. The
// caller must have stored the record first.
void UpdataUICtrl::OpenForRequest(int promptData) {
    if (screen_.IsLive()) {
        // The prompt stays; it now offers the new request's version.
        if (screen_.get() && record_) screen_.get()->ShowOffer(record_->update);
        return;
    }
    if (screen_.Open(this, promptData)) return;
    LogUtil::LogErrorFormat("[{0}]The update prompt could not be shown", tag);
    FinishRequest();
}

void UpdataUICtrl::FinishRequest() {
    RunContinueOnce();
    CommonUIConst::SetUpdateScreenShown(false);
}

// The exchange leaves an empty action in the record, so a close that happens while the action runs
// does not run it a second time. The local copy stays valid even if the action replaces the whole
// record. The update data itself is left in place for OpenStore.
void UpdataUICtrl::RunContinueOnce() {
    if (!record_) return;
    // Taken out first: the action may post a new request that replaces the record.
    Action<> onContinue = std::exchange(record_->onContinue, Action<>());
    if (onContinue) onContinue();
}

}  // namespace ProjectApp
