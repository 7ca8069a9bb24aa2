/*
 * Passes a screen's own requests to the screen manager and runs the screen's hooks when the
 * manager calls back. Open, Close, Hide and the sub-screen calls first go through Self, which
 * refuses them with a log line when the screen cannot be handed on. The Do* methods are the way
 * back, and they set isOpen, isShow and isClose, which the manager tests before it acts.
 */
#include "framework/ui/BaseUI.h"

#include "framework/module/ModuleBases.h"
#include "framework/assets/DynamicAssetLoader.h"
#include "framework/core/LogUtil.h"
#include "framework/core/Singleton.h"
#include "framework/ui/UIMgr.h"

namespace ZendricCore {

BaseUI::BaseUI() = default;
BaseUI::~BaseUI() = default;

// Runs after the constructor, because BindRefs, SetUIInfo and typeid must reach the derived class.
// With a null controller uiMgr stays null, so Self refuses later requests.
void BaseUI::Construct(BaseUICtrl* ctrl) {
    uiCtrl = ctrl;
    if (!uiCtrl) return;
    BindRefs();
    OnPreInit();
    ResetInfo();
    uiName = detail::PlainClassName(typeid(*this));
}

void BaseUI::ResetInfo() {
    isClose = false;
    isOpen = false;
    isShow = false;
    // A fresh description takes the default mask colour of this moment; SetUIInfo then overrides
    // what it needs.
    uiInfo = UIInfo{};
    SetUIInfo(uiInfo);
    OnInit();
}

void BaseUI::BindRefs() {
    refs.Bind();
    uiMgr = UIMgr::Instance();
}

void BaseUI::UnbindRefs() {
    refs.Unbind();
    uiMgr = nullptr;
}

// The returned pointer keeps the screen alive for the length of the request, even if the manager
// drops its own pointers meanwhile.
std::shared_ptr<BaseUI> BaseUI::Self(const char* request) {
    auto self = weak_from_this().lock();
    if (!self) {
        LogUtil::LogErrorFormat("[BaseUI]{0} {1}: the screen is not owned by a shared pointer", uiName, request);
        return nullptr;
    }
    if (!uiMgr) {
        LogUtil::LogErrorFormat("[BaseUI]{0} {1}: no screen manager", uiName, request);
        return nullptr;
    }
    return self;
}

void BaseUI::Open(const std::any& data) {
    if (auto self = Self("Open")) uiMgr->Internal_OpenUI(self, data);
}

void BaseUI::OpenInSequence(const std::any& data) {
    if (auto self = Self("OpenInSequence")) uiMgr->Internal_OpenUISequence(self, data);
}

void BaseUI::Close() {
    // DoClose sets isClose only after OnClose, so a Close made inside that hook gets past this
    // test; the manager then ignores it, having already taken the screen off its open list.
    if (isClose) return;
    if (auto self = Self("Close")) uiMgr->Internal_CloseUI(self, false);
}

void BaseUI::Hide() {
    if (auto self = Self("Hide")) uiMgr->Internal_HideUI(self);
}

void BaseUI::Display(const std::any& data) {
    if (auto self = Self("Display")) uiMgr->Internal_DisplayUI(self, data);
}

std::shared_ptr<SubUIInfo> BaseUI::OpenSubUI(const std::string& componentName) {
    return OpenSubUI(uiInfo.packageName, componentName);
}

std::shared_ptr<SubUIInfo> BaseUI::OpenSubUI(const std::string& packageName, const std::string& componentName) {
    auto self = Self("OpenSubUI");
    return self ? uiMgr->OpenSubUI(*self, packageName, componentName) : nullptr;
}

void BaseUI::CloseSubUI(const std::shared_ptr<SubUIInfo>& info) {
    if (auto self = Self("CloseSubUI")) uiMgr->CloseSubUI(*self, info);
}

void BaseUI::CloseAllSubUI() {
    if (auto self = Self("CloseAllSubUI")) uiMgr->CloseAllSubUI(*self);
}

void BaseUI::RequestClose() {
    if (uiCtrl) uiCtrl->Close();
}

DynamicAssetLoader& BaseUI::Loader() {
    if (!loader) loader = std::make_unique<DynamicAssetLoader>();
    return *loader;
}

void BaseUI::DoCreate() { OnCreate(); }

void BaseUI::DoSetData(const std::any& data) { OnSetData(data); }

void BaseUI::DoOpen(const std::any& data) {
    OnOpen(data);
    AddListener();
    AddServerListener();
    isOpen = true;
}

void BaseUI::DoOpenAnimEnd() { OnOpenAnimEnd(); }

void BaseUI::DoClose() {
    RemoveListener();
    RemoveServerListener();
    OnClose();
    isClose = true;
}

void BaseUI::DoCloseAnimEnd() { OnCloseAnimEnd(); }

void BaseUI::DoDestroy() {
    if (loader) {
        // The assets stay in the dynamic cache until the next scene switch empties it.
        loader->ClearLoadedPaths();
        loader->Dispose();
        loader.reset();
    }
    // The hook runs before UnbindRefs, so it can still use refs and uiMgr.
    OnDestroyUI();
    UnbindRefs();
    isClose = true;
    isOpen = false;
    isShow = false;
    viewObject.reset();
    view.reset();
    window.reset();
}

void BaseUI::DoHide() {
    isShow = false;
    if (auto* v = viewObject.get()) v->SetVisible(false);
    OnHide();
}

void BaseUI::DoShow(const std::any& data) {
    isShow = true;
    if (auto* v = viewObject.get()) v->SetVisible(true);
    OnShow(data);
}

}  // namespace ZendricCore
