#pragma once
// The screen manager: sets up the UI toolkit under "[UI]", keeps one layer
// container per UILayer, loads UI packages, registers fonts and the
// translated texts, and opens, hides, shows and closes screens (BaseUI).
//
// Before Init only the registration calls (fonts, common packages) and the
// scene-input switch are valid; Init builds the roots, the eleven layer
// windows (sorted by layer value, so a Popup screen lies below a FullScreen
// one), loads the common packages and the language's texts. A screen that is
// opened before Init is refused with a logged error.
//
// Opening creates the screen's view at full root size on its layer, lays a
// pooled mask under it when asked, runs the hooks DoCreate, DoSetData and
// DoOpen, keeps the open list, the Normal-layer back stack and the per-frame
// list, blocks scene input for blocking screens, posts AppMsg::UIOpened and
// plays the open tween. Closing runs DoClose, the close tween, then releases
// the mask and the input block, closes the sub-screens, disposes the view,
// runs DoDestroy, posts AppMsg::UIClosed and moves the sequential open queue
// on. Every message carries the screen as a std::shared_ptr<BaseUI>.
//
// A screen object serves one opening: opening one that is open, closing or
// destroyed is refused with a logged warning. A view whose binding reports a
// mismatch (UIBinding::isBound) or that the screen does not accept
// (BaseUI::AcceptsView) is disposed and the screen is not opened. A screen
// closed while its open tween runs has that tween stopped at once:
// OnOpenAnimEnd never runs for a closed screen, and the close tween starts
// from the scale reached. A Normal screen leaves the back stack when it
// closes, wherever it lies in it.
//
// The manager counts the open blocking screens and reports whether scene
// input is allowed through the installed scene-input switch (the camera
// manager installs its raycast switch there). Main thread only.

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/presets/EventSystem.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"
#include "framework/ui/UIDefine.h"
#include "framework/ui/UIMgrSettings.h"
#include "framework/util/containers/ObjectPool.h"

namespace ZendricCore {

class BaseUI;

class UIMgr : public BaseMonoMgr<UIMgr> {
public:
    // Where an object lifted by SetGObjectUILayer came from.
    struct UILayerBackup {
        int childIndex = 0;
        engine::Ref<engine::GuiComponent> parent;
    };
    // One entry of the sequential open queue.
    struct UIOpenRequest {
        std::shared_ptr<BaseUI> ui;
        std::any data;
        bool started = false;
    };

    static constexpr const char* MaskName = "UIMask";
    static constexpr float MaskSize = 5000;
    static constexpr const char* DynamicFontFolder = "DynamicFont/";
    static constexpr const char* MultiLanguageInfoPath = "Data/MultiLanguage/#MultiLanguageInfo";
    static constexpr const char* MultiLanguageFolder = "Data/MultiLanguage/";
    static constexpr const char* UIPackageFolder = "UI/";

    // ---- life cycle ----
    void Init() override;
    void DisposeBefore() override;
    void Update() override;
    void OnDestroy() override;
    bool isInitialized() const { return initialized_; }

    // ---- packages ----
    // "UI/<name>" joins the common packages (loaded at Init), once.
    void RegisterCommonPackage(const std::string& packageName);
    void RegisterCommonPackages(const std::vector<std::string>& packageNames);
    const std::vector<std::string>& commonPackages() const { return commonPackages_; }
    void RemoveUIPackage(const std::string& packageName);
    static std::vector<engine::GuiPackage::Dependency> GetUIPackageDependencies(const engine::GuiPackage& package);
    // Loads "UI/<name>" synchronously unless a package of that name is loaded.
    void EnsureUIPackage(const std::string& packageName);

    // ---- fonts ----
    // Becomes the toolkit's default font at Init; the font and each extra font
    // that has an engine font asset "DynamicFont/<name>" is registered under
    // its name. Missing assets are skipped without a log line.
    void RegisterFont(const std::string& fontName, const std::vector<std::string>& extraFontNames = {});
    // Text asking for the alias is drawn with the font (when its asset exists).
    void RegisterReplaceFont(const std::string& alias, const std::string& fontName);
    std::shared_ptr<engine::GuiFont> GetFont(std::string_view name);
    const std::string& defaultFontName() const { return defaultFontName_; }

    // ---- layers ----
    // The container of a layer, or null before Init and for UILayer::None.
    engine::GuiWindow* GetLayerContainer(UILayer layer) const;
    // Puts the screen's view under (bottom) or above (top) everything else on the layer.
    void SetUILayerAddBottom(BaseUI* ui, UILayer layer);
    void SetUILayerAddTop(BaseUI* ui, UILayer layer);
    // Lifts the objects onto the layer without moving them on screen; the
    // first origin of an object moved twice is the one kept.
    void SetGObjectUILayer(UILayer layer, const std::vector<engine::GuiObject*>& objects);
    // Puts lifted objects back: at their old index when the old parent has at
    // least one child and at least that many, else at its end. Others are skipped.
    void ResetGObjectUILayer(const std::vector<engine::GuiObject*>& objects);
    bool HasLayerBackup(const engine::GuiObject& object) const;

    // ---- geometry and toolkit queries ----
    void SetGObjectPosCenter(engine::GuiObject& object) const;
    void SetGObjectFullScreen(engine::GuiObject& object) const;
    std::vector<engine::GuiObject*> GetGRootAllUI() const;
    int GetStageRenderOrder() const;
    float GetUIContentScaleFactor() const;
    // Half the UI root's size, taken at Init after content scaling.
    engine::Vec2 screenCenter() const { return screenCenter_; }
    void EnableEventSystem(bool enable);
    engine::SceneObject* eventSystemObject() const { return eventSystemObject_.get(); }
    engine::EventSystem* eventSystem() const { return eventSystem_.get(); }

    // ---- screens ----
    void Internal_OpenUI(const std::shared_ptr<BaseUI>& ui, const std::any& data);
    // isDispose changes nothing in the close itself.
    void Internal_CloseUI(const std::shared_ptr<BaseUI>& ui, bool isDispose);
    void Internal_HideUI(const std::shared_ptr<BaseUI>& ui);
    void Internal_DisplayUI(const std::shared_ptr<BaseUI>& ui, const std::any& data);

    std::shared_ptr<SubUIInfo> OpenSubUI(BaseUI& ui, const std::string& packageName, const std::string& componentName);
    void CloseSubUI(BaseUI& ui, const std::shared_ptr<SubUIInfo>& sub);
    // Closes every sub-screen, newest first, and drops the list.
    void CloseAllSubUI(BaseUI& ui);

    // Close, last opened first, every screen still open at its turn.
    void CloseAllUI();
    // The same, then every UI package is removed from the toolkit.
    void DisposeAllUI();
    // The same for the screens marked to close on a scene switch.
    void SwitchSceneCloseAllUI();

    bool IsExistUI(std::string_view uiName) const;
    // The first open screen of that name in opening order, or null.
    std::shared_ptr<BaseUI> GetDynamicUI(std::string_view uiName) const;
    int GetExistDynamicUICount() const { return static_cast<int>(openUIs_.size()); }
    const std::vector<std::shared_ptr<BaseUI>>& openUIs() const { return openUIs_; }
    const std::vector<std::shared_ptr<BaseUI>>& updateUIs() const { return updateUIs_; }

    // ---- back stack of Normal-layer screens ----
    // Pushes unless the top is of the same package and component; whether it pushed.
    bool AddNormalBaseUI(const std::shared_ptr<BaseUI>& ui);
    // Takes this very screen out of the stack; whether it was there.
    bool RemoveNormalBaseUI(const BaseUI& ui);
    std::shared_ptr<BaseUI> GetNowBaseUI() const;
    // The entry under the top, or null with fewer than two.
    std::shared_ptr<BaseUI> GetBeforeBaseUI() const;
    // Posts the top screen's close id on UICtrlDispatcher (when not 0).
    void CloseNowNormalUI();
    // Goes back: closes the top and posts the open id of the one under it.
    void OpenBeforeNormalUI();
    const std::vector<std::shared_ptr<BaseUI>>& normalStack() const { return normalStack_; }

    // ---- sequential open queue ----
    // Queues the screen; it opens when it reaches the head, the next one when it closes.
    void Internal_OpenUISequence(const std::shared_ptr<BaseUI>& ui, const std::any& data);
    // Drops the queued entries of the screen without starting anything.
    void RemoveUISequence(const BaseUI& ui);
    void ClearUISequence();
    size_t openRequestCount() const { return openRequests_.size(); }

    // ---- scene input ----
    // Called with whether scene input is allowed each time the count changes.
    void SetSceneInputSwitch(std::function<void(bool)> sceneInputSwitch) {
        sceneInputSwitch_ = std::move(sceneInputSwitch);
    }
    // Counts a blocking screen in (false) or out (true), then reports
    // count <= 0 through the scene-input switch.
    void SetRaycastEnabled(bool enable);
    int sceneInputBlockCount() const { return sceneInputBlockCount_; }

    // ---- tweens and masks ----
    UIMgrSettings& settings() { return settings_; }
    // Both tween switches at once.
    void SetTweenEnabled(bool enabled) { settings_.openTweenEnabled = settings_.closeTweenEnabled = enabled; }
    size_t maskPoolSize() const { return maskPool_.size(); }

private:
    void InitUIMgr();
    void InitEventSystem();
    void InitUIConfig();
    void InitStage();
    void InitUILayers();
    void LoadCommonPackages();
    void InitMultiLanguage();

    // Makes and places the screen's view; false (logged) when it cannot be made or is refused.
    bool CreateUI(const std::shared_ptr<BaseUI>& ui);
    void OnUICreated(const std::shared_ptr<BaseUI>& ui, const std::any& data);
    void FinishCloseUI(const std::shared_ptr<BaseUI>& ui);
    void ApplyButtonEffect(engine::GuiComponent& component) const;
    engine::GuiGraph* GetMask(engine::GuiColor color);
    void ReleaseMask(BaseUI& ui);
    void RunUISequence();
    void OnSequenceUIClosed(const BaseUI& ui);
    // Closes, last opened first, the screens still open at their turn that pass the filter.
    void CloseOpenUIs(const std::function<bool(const BaseUI&)>& filter, bool isDispose);
    void RegisterDynamicFont(const std::string& fontName, std::string_view alias);

    bool initialized_ = false;
    engine::Ref<engine::SceneObject> uiRoot_;
    engine::Ref<engine::SceneObject> eventSystemObject_;
    engine::Ref<engine::EventSystem> eventSystem_;
    engine::Ref<engine::StandaloneInputModule> inputModule_;  // kept with the event system
    std::string defaultFontName_;
    std::vector<std::string> commonPackages_;
    std::map<int, engine::Ref<engine::GuiWindow>> layerContainers_;
    std::deque<engine::Ref<engine::GuiGraph>> maskPool_;
    // Keyed by the object's id, which no other object ever takes.
    std::map<std::string, UILayerBackup, std::less<>> layerBackups_;
    std::vector<std::shared_ptr<BaseUI>> openUIs_;
    std::vector<std::shared_ptr<BaseUI>> updateUIs_;
    std::vector<std::shared_ptr<BaseUI>> normalStack_;
    std::deque<std::shared_ptr<UIOpenRequest>> openRequests_;
    ObjectPool<UIOpenRequest> openRequestPool_{nullptr, [](UIOpenRequest& request) { request = UIOpenRequest{}; }};
    // The running open tweens, by screen; stopped when the screen closes first.
    std::map<const BaseUI*, engine::Tween> openTweens_;
    engine::Vec2 screenCenter_;
    int sceneInputBlockCount_ = 0;
    // The open screens that counted themselves in, so that each counts out exactly once.
    std::vector<const BaseUI*> blockingUIs_;
    std::function<void(bool)> sceneInputSwitch_;
    UIMgrSettings settings_;
};

}  // namespace ZendricCore
