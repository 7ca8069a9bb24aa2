#pragma once
// The registry of the game's modules by name (models, screen types, controllers
// and screen controllers) and the module phases. Each phase walks models, then
// controllers, then screen controllers, each in registration order.

#include <functional>
#include <memory>
#include <string>

#include "framework/module/ModuleBases.h"
#include "framework/core/NamedRegistry.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class BaseUI;

// A screen class: its name and a way to make a new screen object.
struct UIClassInfo {
    std::string typeName;
    std::function<std::shared_ptr<BaseUI>()> create;
};

class ModuleMgr : public BaseMgr<ModuleMgr> {
public:
    void RegisterModel(const std::string& name, std::shared_ptr<BaseModel> model);
    void RegisterUI(const std::string& name, UIClassInfo type);
    void RegisterCtrl(const std::string& name, std::shared_ptr<BaseCtrl> ctrl);
    void RegisterUICtrl(const std::string& name, std::shared_ptr<BaseUICtrl> ctrl);

    // The registered object, or nothing after an error line naming it.
    std::shared_ptr<BaseModel> GetModel(const std::string& name) const;
    const UIClassInfo* GetUIType(const std::string& name) const;
    std::shared_ptr<BaseCtrl> GetCtrl(const std::string& name) const;
    std::shared_ptr<BaseUICtrl> GetUICtrl(const std::string& name) const;
    template <typename T>
    std::shared_ptr<T> GetModel(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetModel(name));
    }
    template <typename T>
    std::shared_ptr<T> GetCtrl(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetCtrl(name));
    }
    template <typename T>
    std::shared_ptr<T> GetUICtrl(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetUICtrl(name));
    }

    void Init() override;
    void InitModule();
    void StartUpAllModule();
    void AllModuleReadData();
    void AllModuleStartGame();

    void SetCtrlEnabled(const std::string& name, bool enabled);
    void SetUICtrlEnabled(const std::string& name, bool enabled);
    void ResetModel(const std::string& name);
    void ResetAllModel();

    void DisposeAllModel();
    void DisposeAllCtrl();
    void DisposeAllModule();
    void Dispose() override;

    size_t ModelCount() const { return models_.size(); }
    size_t CtrlCount() const { return ctrls_.size(); }
    size_t UICtrlCount() const { return uiCtrls_.size(); }

private:
    template <typename Ctrl>
    static void SetEnabled(Ctrl& ctrl, bool enabled);

    NamedRegistry<std::shared_ptr<BaseModel>> models_;
    NamedRegistry<UIClassInfo> uiTypes_;
    NamedRegistry<std::shared_ptr<BaseCtrl>> ctrls_;
    NamedRegistry<std::shared_ptr<BaseUICtrl>> uiCtrls_;
};

}  // namespace ZendricCore
