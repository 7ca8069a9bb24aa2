/*
 * Runs the phase steps of controllers and models and calls their hooks in a fixed order. Init
 * binds the references before it adds listeners and calls OnInit; Dispose removes listeners first
 * and unbinds last, so the hooks in between can still use the references. A disabled controller
 * skips the steps except ReadData, whereas models have no such switch.
 */
#include "framework/module/ModuleBases.h"

#include "framework/core/LoginSession.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/RedDot.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"

namespace ZendricCore {

// ---- BaseCtrl ----

void BaseCtrl::Construct() {
    if (isEnabled_) OnPreInit();
    isConstructed_ = true;
}

void BaseCtrl::Init() {
    if (!isEnabled_) return;
    BindRefs();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::StartUp() {
    if (isEnabled_) OnStartUp();
}

void BaseCtrl::ReadData() {
    OnReadData();
}

void BaseCtrl::StartGame() {
    if (isEnabled_) OnStartGame();
}

void BaseCtrl::Dispose() {
    if (!isEnabled_) return;
    RemoveListener();
    RemoveServerListener();
    OnDispose();
    UnbindRefs();
    // Lets ModuleMgr::SetEnabled build this controller again, since it refuses one that still
    // counts as constructed.
    isConstructed_ = false;
}

// ---- BaseUICtrl ----

void BaseUICtrl::BindRefs() {
    BaseCtrl::BindRefs();
    redDotDispatcher = &RedDotDispatcher::Instance();
}

void BaseUICtrl::UnbindRefs() {
    BaseCtrl::UnbindRefs();
    redDotDispatcher = nullptr;
}

void BaseUICtrl::AddListener() {
    UICtrlDispatcher& dispatcher = UICtrlDispatcher::Instance();
    if (const uint32_t id = GetOpenUIMsg())
        dispatcher.AddListener(id, UICtrlDispatcher::Callback(this, &BaseUICtrl::OpenUI));
    if (const uint32_t id = GetCloseUIMsg())
        dispatcher.AddListener(id, UICtrlDispatcher::Callback(this, &BaseUICtrl::CloseUI));
}

// The ids are asked for again here, so both getters have to return what they returned in
// AddListener; a changed id would leave the old registration in place.
void BaseUICtrl::RemoveListener() {
    UICtrlDispatcher& dispatcher = UICtrlDispatcher::Instance();
    if (const uint32_t id = GetOpenUIMsg())
        dispatcher.RemoveListener(id, UICtrlDispatcher::Callback(this, &BaseUICtrl::OpenUI));
    if (const uint32_t id = GetCloseUIMsg())
        dispatcher.RemoveListener(id, UICtrlDispatcher::Callback(this, &BaseUICtrl::CloseUI));
}

// With an id, the request reaches OpenUI through the listener that AddListener registers, so it
// needs a prior Init; with id 0 OpenUI runs directly.
void BaseUICtrl::Open(const std::any& data) {
    if (const uint32_t id = GetOpenUIMsg()) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    } else {
        OpenUI(data);
    }
}

void BaseUICtrl::Close(const std::any& data) {
    if (const uint32_t id = GetCloseUIMsg()) {
        UICtrlDispatcher::Instance().Dispatch(id, data);
    } else {
        CloseUI(data);
    }
}

// ---- BaseModel ----

void BaseModel::Init() {
    BindRefs();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseModel::Dispose() {
    RemoveListener();
    RemoveServerListener();
    OnDispose();
    UnbindRefs();
}

// For model name "Bag" and uid "42" this stores and returns "M_Bag_42". With no account or an
// empty uid it returns "M_Bag_" and stores nothing, so the next call looks again. A key set by
// SetSaveKey wins and has no "M_" prefix.
std::string BaseModel::SaveKey() {
    if (!saveKey_.empty()) return saveKey_;
    const LoginAccount* account = LoginSession::Account();
    const std::string uid = account ? account->uid : std::string();
    std::string key = "M_" + modelName_ + "_" + uid;
    if (!uid.empty()) saveKey_ = key;
    return key;
}

}  // namespace ZendricCore
