#pragma once
// The base of every screen. A screen controller makes the screen (Create),
// the screen describes itself in SetUIInfo, and UIMgr opens, hides, shows,
// closes and destroys it through the Do* steps below, which run the hooks in
// a fixed order. A screen object serves one opening.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/module/ModuleRefs.h"
#include "framework/ui/UIDefine.h"

namespace ZendricCore {

class BaseUICtrl;
class DynamicAssetLoader;
class UIMgr;

class BaseUI : public std::enable_shared_from_this<BaseUI> {
public:
    BaseUI();
    virtual ~BaseUI();
    BaseUI(const BaseUI&) = delete;
    BaseUI& operator=(const BaseUI&) = delete;

    // Makes a screen of class T for its controller and constructs it.
    template <typename T>
    static std::shared_ptr<T> Create(BaseUICtrl* ctrl) {
        auto ui = std::make_shared<T>();
        ui->Construct(ctrl);
        return ui;
    }
    // Binds the references and builds the description; nothing without a
    // controller. Ends by naming the screen after its class.
    void Construct(BaseUICtrl* ctrl);

    // Requests to the screen manager.
    void Open(const std::any& data = {});
    void OpenInSequence(const std::any& data = {});
    void Close();
    void Hide();
    void Display(const std::any& data = {});
    std::shared_ptr<SubUIInfo> OpenSubUI(const std::string& componentName);
    std::shared_ptr<SubUIInfo> OpenSubUI(const std::string& packageName, const std::string& componentName);
    void CloseSubUI(const std::shared_ptr<SubUIInfo>& info);
    void CloseAllSubUI();
    // Asks the owning controller to close the screen (a mask click does this).
    void RequestClose();
    uint32_t GetOpenUIMsg() const { return uiInfo.openUIMsg; }
    uint32_t GetCloseUIMsg() const { return uiInfo.closeUIMsg; }
    // The screen's asset loader, created on first use.
    DynamicAssetLoader& Loader();
    bool hasLoader() const { return loader != nullptr; }

    // Steps the screen manager calls.
    void DoCreate();
    void DoSetData(const std::any& data);
    void DoOpen(const std::any& data);
    void DoOpenAnimEnd();
    void DoClose();
    void DoCloseAnimEnd();
    void DoDestroy();
    void DoHide();
    void DoShow(const std::any& data);
    virtual void OnUpdate() {}

    // Whether the created view is the one this screen is written for; the
    // screen manager disposes a refused view and does not open the screen.
    // A screen that reaches its view's members through a binding class checks
    // the class here (dynamic_cast), so that it never runs on another view.
    virtual bool AcceptsView(const engine::GuiComponent&) const { return true; }

    // Framework references: the modules' eight and the screen manager.
    ModuleRefs refs;
    UIMgr* uiMgr = nullptr;

    std::string uiName;
    std::string objectId;
    UIInfo uiInfo;
    BaseUICtrl* uiCtrl = nullptr;  // the owning controller (it outlives its screen)
    engine::Ref<engine::GuiObject> viewObject;
    engine::Ref<engine::GuiComponent> view;
    engine::Ref<engine::GuiWindow> window;
    engine::Ref<engine::GuiObject> maskObject;
    std::optional<std::vector<std::shared_ptr<SubUIInfo>>> subUIList;
    bool isOpen = false;
    bool isShow = false;
    bool isClose = false;

protected:
    virtual void BindRefs();
    virtual void UnbindRefs();
    virtual void SetUIInfo(UIInfo& info) = 0;
    virtual void OnPreInit() {}
    virtual void OnInit() {}
    virtual void OnCreate() {}
    virtual void OnSetData(const std::any&) {}
    virtual void OnOpen(const std::any&) {}
    virtual void OnOpenAnimEnd() {}
    virtual void OnClose() {}
    virtual void OnCloseAnimEnd() {}
    virtual void OnDestroyUI() {}
    virtual void OnHide() {}
    virtual void OnShow(const std::any&) {}
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

private:
    void ResetInfo();
    std::shared_ptr<BaseUI> Self(const char* request);

    std::unique_ptr<DynamicAssetLoader> loader;
};

}  // namespace ZendricCore
