#include "framework/ui/UIMgr.h"

#include <algorithm>

#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/ui/BaseUI.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"

namespace ZendricCore {

namespace {
void Post(uint32_t id, const std::shared_ptr<BaseUI>& ui) { AppDispatcher::Instance().Dispatch(id, Payload{ui}); }
}  // namespace

void UIMgr::Construct() { EnsureLayers(); }

void UIMgr::Dispose() {
    for (auto& mask : maskPool_) {
        if (auto* m = mask.get()) m->Dispose();
    }
    maskPool_.clear();
    popupQueue_.clear();
    updateList_.clear();
    backStack_.clear();
    openList_.clear();
    BaseMonoMgr<UIMgr>::Dispose();
}

void UIMgr::EnsureLayers() {
    engine::GuiRoot& root = engine::GuiStage::Instance().root();
    for (size_t i = 0; i < UILayerNames::Names.size(); ++i) {
        const int key = static_cast<int>(i);
        if (layers_[key].alive()) continue;
        auto* layer = engine::GuiStage::Instance().Create<engine::GuiComponent>();
        layer->SetName(UILayerNames::Names[i]);
        layer->SetSortingOrder(key);
        layer->MakeFullScreen();
        root.AddChild(layer);
        layers_[key] = layer->refAs<engine::GuiComponent>();
    }
}

engine::GuiComponent* UIMgr::GetLayerContainer(int key) {
    EnsureLayers();
    auto it = layers_.find(key);
    return it == layers_.end() ? nullptr : it->second.get();
}

bool UIMgr::LoadPackage(const std::string& packageName) {
    if (engine::GuiPackage::GetByName(packageName)) return true;
    return engine::GuiPackage::AddPackage("UI/" + packageName) != nullptr;
}

void UIMgr::Erase(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI* ui) {
    std::erase_if(list, [ui](const std::shared_ptr<BaseUI>& p) { return p.get() == ui; });
}

void UIMgr::Internal_OpenUI(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    if (!ui) return;
    const UIInfo& info = ui->uiInfo;
    LoadPackage(info.packageName);
    if (ui->uiName.empty()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", detail::PlainClassName(typeid(*ui)),
                                info.packageName, info.componentName);
        return;
    }
    engine::GuiObject* object = engine::GuiPackage::CreateObject(info.packageName, info.componentName);
    auto* view = object ? object->As<engine::GuiComponent>() : nullptr;
    if (!view) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} is not a component", ui->uiName, info.packageName,
                                info.componentName);
        if (object) object->Dispose();
        return;
    }
    ui->viewObject = object->ref();
    ui->view = view->refAs<engine::GuiComponent>();
    ui->objectId = object->id();
    view->SetName(ui->uiName);
    view->MakeFullScreen();
    if (info.containerType == UIContainerType::Window) ui->window = view->refAs<engine::GuiWindow>();
    if (info.isMask) AttachMask(ui, *view);
    if (auto* layer = GetLayerContainer(info.layer)) {
        layer->AddChild(view);
    } else {
        LogUtil::LogErrorFormat("[UIMgr]{0} has no layer container {1}", ui->uiName, static_cast<int>(info.layer));
        engine::GuiStage::Instance().root().AddChild(view);
    }

    openList_.push_back(ui);
    ui->DoCreate();
    ui->DoSetData(data);
    ui->DoOpen(data);

    if (info.layer == UILayer::Normal) backStack_.push_back(ui);
    if (info.isUpdate) updateList_.push_back(ui);
    Post(AppMsg::UIOpened, ui);
    UpdateWorldInputBlock();
    if (tweenEnabled_ && info.isOpenAnim && ui->viewObject.alive()) {
        engine::GuiObject* v = ui->viewObject.get();
        v->SetAlpha(0);
        std::weak_ptr<BaseUI> weak = ui;
        v->TweenFade(1, TweenDuration).OnComplete([weak] {
            if (auto screen = weak.lock(); screen && !screen->isClose) screen->DoOpenAnimEnd();
        });
    }
}

void UIMgr::AttachMask(const std::shared_ptr<BaseUI>& ui, engine::GuiComponent& view) {
    engine::GuiGraph* mask = nullptr;
    while (!maskPool_.empty() && !mask) {
        mask = dynamic_cast<engine::GuiGraph*>(maskPool_.back().get());
        maskPool_.pop_back();
    }
    if (!mask) mask = engine::GuiStage::Instance().Create<engine::GuiGraph>();
    const engine::GuiColor color = ui->uiInfo.maskColor;
    const engine::GuiRoot& root = engine::GuiStage::Instance().root();
    mask->DrawRect(root.width(), root.height(), 0, color, color);
    mask->SetVisible(true);
    mask->onClick().Clear();
    if (ui->uiInfo.isMaskClickClose) {
        std::weak_ptr<BaseUI> weak = ui;
        mask->onClick().Set([weak] {
            if (auto screen = weak.lock()) screen->RequestClose();
        });
    }
    view.AddChildAt(mask, 0);
    ui->maskObject = mask->ref();
}

void UIMgr::ReturnMask(BaseUI& ui) {
    if (auto* mask = ui.maskObject.get()) {
        mask->onClick().Clear();
        mask->RemoveFromParent();
        maskPool_.push_back(mask->ref());
    }
    ui.maskObject.reset();
}

void UIMgr::UpdateWorldInputBlock() {
    worldInputBlocked_ = std::any_of(openList_.begin(), openList_.end(), [](const std::shared_ptr<BaseUI>& ui) {
        return ui->uiInfo.isBlockWorldInput;
    });
}

void UIMgr::Internal_CloseUI(const std::shared_ptr<BaseUI>& ui, bool) {
    if (!ui || std::find(openList_.begin(), openList_.end(), ui) == openList_.end()) return;
    Erase(openList_, ui.get());
    Erase(backStack_, ui.get());
    Erase(updateList_, ui.get());
    ui->DoClose();
    if (tweenEnabled_ && ui->uiInfo.isCloseAnim && ui->viewObject.alive()) {
        auto keep = ui;
        ui->viewObject->TweenFade(0, TweenDuration).OnComplete([keep] {
            if (auto* v = keep->viewObject.get()) v->RemoveFromParent();
            keep->DoCloseAnimEnd();
            if (UIMgr* mgr = UIMgr::Existing()) mgr->FinishClose(keep);
        });
        return;
    }
    FinishClose(ui);
}

void UIMgr::FinishClose(const std::shared_ptr<BaseUI>& ui) {
    ReturnMask(*ui);
    UpdateWorldInputBlock();
    CloseAllSubUI(*ui);
    if (auto* v = ui->viewObject.get()) {
        v->RemoveFromParent();
        v->Dispose();
    }
    ui->DoDestroy();
    Post(AppMsg::UIClosed, ui);
    if (!popupQueue_.empty() && popupQueue_.front().ui == ui) {
        popupQueue_.pop_front();
        if (!popupQueue_.empty()) Internal_OpenUI(popupQueue_.front().ui, popupQueue_.front().data);
    }
}

void UIMgr::Internal_OpenUISequence(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    if (!ui) return;
    popupQueue_.push_back({ui, data});
    if (popupQueue_.size() == 1) Internal_OpenUI(ui, data);
}

void UIMgr::Internal_HideUI(const std::shared_ptr<BaseUI>& ui) {
    if (!ui) return;
    ui->DoHide();
    Post(AppMsg::UIHidden, ui);
}

void UIMgr::Internal_DisplayUI(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    if (!ui) return;
    ui->DoShow(data);
    Post(AppMsg::UIDisplayed, ui);
}

std::shared_ptr<SubUIInfo> UIMgr::OpenSubUI(BaseUI& ui, const std::string& packageName,
                                            const std::string& componentName) {
    engine::GuiComponent* parent = ui.view.get();
    if (!parent) {
        LogUtil::LogErrorFormat("[UIMgr]OpenSubUI {0}/{1}: {2} has no view", packageName, componentName, ui.uiName);
        return nullptr;
    }
    LoadPackage(packageName);
    engine::GuiObject* object = engine::GuiPackage::CreateObject(packageName, componentName);
    if (!object) return nullptr;
    auto info = std::make_shared<SubUIInfo>(packageName, componentName);
    info->view = object->ref();
    info->objectId = object->id();
    object->SetName(info->objectId);
    if (!ui.subUIList) ui.subUIList.emplace();
    ui.subUIList->push_back(info);
    parent->AddChild(object);
    return info;
}

void UIMgr::CloseSubUI(BaseUI& ui, const std::shared_ptr<SubUIInfo>& info) {
    if (!info) return;
    if (ui.subUIList) std::erase(*ui.subUIList, info);
    if (auto* v = info->view.get()) {
        v->RemoveFromParent();
        v->Dispose();
    }
    info->view.reset();
}

void UIMgr::CloseAllSubUI(BaseUI& ui) {
    if (!ui.subUIList) return;
    while (ui.subUIList && !ui.subUIList->empty()) CloseSubUI(ui, ui.subUIList->back());
    ui.subUIList.reset();
}

void UIMgr::RegisterCommonPackage(const std::string& packageName) {
    std::string path = "UI/" + packageName;
    if (std::find(commonPackages_.begin(), commonPackages_.end(), path) == commonPackages_.end())
        commonPackages_.push_back(std::move(path));
}

void UIMgr::RegisterCommonPackages(const std::vector<std::string>& packageNames) {
    for (const std::string& name : packageNames) RegisterCommonPackage(name);
}

void UIMgr::SwitchSceneCloseAllUI() {
    const auto open = openList_;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if ((*it)->uiInfo.isSwitchSceneClose) Internal_CloseUI(*it, false);
    }
}

void UIMgr::Update() {
    const auto list = updateList_;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!(*it)->isClose && (*it)->uiInfo.isUpdate) (*it)->OnUpdate();
    }
}

}  // namespace ZendricCore
