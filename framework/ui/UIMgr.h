#pragma once
// The screen manager: opens, hides, shows and closes screens (BaseUI) in
// their layer containers under the UI root, keeps the open list, the
// Normal-layer back stack, the per-frame list and the popup queue, and posts
// AppMsg::UIOpened/UIClosed/UIDisplayed/UIHidden with the screen as a
// std::shared_ptr<BaseUI>.

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiObject.h"
#include "framework/core/Singleton.h"
#include "framework/ui/UIDefine.h"

namespace ZendricCore {

class BaseUI;

class UIMgr : public BaseMonoMgr<UIMgr> {
public:
    // Seconds of the open and close tweens.
    static constexpr float TweenDuration = 0.2f;

    void Construct() override;
    void Update() override;
    void Dispose() override;

    void Internal_OpenUI(const std::shared_ptr<BaseUI>& ui, const std::any& data);
    // isDispose changes nothing in the close itself.
    void Internal_CloseUI(const std::shared_ptr<BaseUI>& ui, bool isDispose);
    // Queues the screen; it opens when it reaches the head of the popup queue.
    void Internal_OpenUISequence(const std::shared_ptr<BaseUI>& ui, const std::any& data);
    void Internal_HideUI(const std::shared_ptr<BaseUI>& ui);
    void Internal_DisplayUI(const std::shared_ptr<BaseUI>& ui, const std::any& data);

    std::shared_ptr<SubUIInfo> OpenSubUI(BaseUI& ui, const std::string& packageName, const std::string& componentName);
    void CloseSubUI(BaseUI& ui, const std::shared_ptr<SubUIInfo>& info);
    void CloseAllSubUI(BaseUI& ui);

    // "UI/<name>" joins the common packages (loaded at set-up), once.
    void RegisterCommonPackage(const std::string& packageName);
    void RegisterCommonPackages(const std::vector<std::string>& packageNames);
    const std::vector<std::string>& commonPackages() const { return commonPackages_; }

    // Closes, last opened first, every open screen marked to close on a scene switch.
    void SwitchSceneCloseAllUI();

    // The container of a layer key (a UILayer value), created with the others on first use.
    engine::GuiComponent* GetLayerContainer(int key);
    engine::GuiComponent* GetLayerContainer(UILayer layer) { return GetLayerContainer(static_cast<int>(layer)); }

    // Open and close tweens play only while this is on.
    bool isTweenEnabled() const { return tweenEnabled_; }
    void SetTweenEnabled(bool on) { tweenEnabled_ = on; }
    // Whether an open screen blocks clicks on the board's world objects.
    bool isWorldInputBlocked() const { return worldInputBlocked_; }

    const std::vector<std::shared_ptr<BaseUI>>& openList() const { return openList_; }
    const std::vector<std::shared_ptr<BaseUI>>& backStack() const { return backStack_; }
    size_t maskPoolSize() const { return maskPool_.size(); }

private:
    bool LoadPackage(const std::string& packageName);
    void EnsureLayers();
    void AttachMask(const std::shared_ptr<BaseUI>& ui, engine::GuiComponent& view);
    void ReturnMask(BaseUI& ui);
    void UpdateWorldInputBlock();
    void FinishClose(const std::shared_ptr<BaseUI>& ui);
    static void Erase(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI* ui);

    std::vector<std::string> commonPackages_;
    std::map<int, engine::Ref<engine::GuiComponent>> layers_;
    std::vector<std::shared_ptr<BaseUI>> openList_;
    std::vector<std::shared_ptr<BaseUI>> backStack_;
    std::vector<std::shared_ptr<BaseUI>> updateList_;
    struct Queued {
        std::shared_ptr<BaseUI> ui;
        std::any data;
    };
    std::deque<Queued> popupQueue_;
    std::vector<engine::Ref<engine::GuiObject>> maskPool_;
    bool tweenEnabled_ = true;
    bool worldInputBlocked_ = false;
};

}  // namespace ZendricCore
