/*
 * Opens, layers, hides and closes screens under one root object. An open runs through
 * Internal_OpenUI, CreateUI and OnUICreated; a close through Internal_CloseUI, an optional tween
 * and FinishCloseUI, which disposes the view. openUIs_ decides which screens count as open, while
 * the update list, back stack, blocking list and tween map follow it and are cleared as a screen
 * closes. Hooks and message listeners may call back into the manager, so the state is tested again
 * after them and several loops walk copies. No screen opens until InitUIMgr has built the layers.
 */
#include "framework/ui/UIMgr.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/TextAsset.h"
#include "engine/media/Font.h"
#include "engine/scene/Host.h"
#include "framework/assets/ResMgr.h"
#include "framework/assets/ResourcesLoader.h"
#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIBinding.h"
#include "framework/util/device/LanguageUtil.h"
#include "framework/util/json/JsonUtil.h"

namespace ZendricCore {

namespace {

constexpr engine::Vec3 UIRootWorldPosition{10000, 10000, 0};

void Post(uint32_t id, const std::shared_ptr<BaseUI>& ui) { AppDispatcher::Instance().Dispatch(id, Payload{ui}); }

// Screens are compared by address, so two objects of one class are two different screens.
bool Contains(const std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI* ui) {
    return std::any_of(list.begin(), list.end(), [ui](const std::shared_ptr<BaseUI>& p) { return p.get() == ui; });
}

bool Erase(std::vector<std::shared_ptr<BaseUI>>& list, const BaseUI* ui) {
    return std::erase_if(list, [ui](const std::shared_ptr<BaseUI>& p) { return p.get() == ui; }) > 0;
}

// Whether a packaged resource file exists, probed without the error line a
// missing load writes: optional data (fonts, translations) may be absent.
bool PackagedResourceExists(std::string_view path, std::initializer_list<const char*> extensions) {
    if (!engine::Host::TryCurrent()) return false;
    // An empty extension in the list tests the bare path itself.
    return std::any_of(extensions.begin(), extensions.end(), [path](const char* ext) {
        const auto file = engine::Files::Packaged(std::string(path) + ext);
        return !file.empty() && engine::Files::IsFile(file);
    });
}

// The text of an optional text resource (the engine's text lookup order), or nothing.
std::optional<std::string> LoadOptionalText(std::string_view path) {
    if (!PackagedResourceExists(path, {".json", ".txt", ".bytes", ""})) return std::nullopt;
    auto asset = ResourcesLoader::SyncLoad<engine::TextAsset>(path);
    // A file that is there but empty counts as absent, so callers have one case to handle.
    if (!asset || asset->text().empty()) return std::nullopt;
    return asset->text();
}

// A language code from the shipped list becomes part of a resource path, so
// only the characters language codes use are let through.
bool IsLanguageCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '@';
    });
}

// typeid on the reference gives the derived class, which names the screen in the log when uiName
// is still empty.
std::string ScreenClassName(const BaseUI& ui) { return detail::PlainClassName(typeid(ui)); }

}  // namespace

// ---- life cycle ----

void UIMgr::Init() {
    BaseMonoMgr<UIMgr>::Init();
    if (initialized_) return;  // the containers are made once per manager
    InitUIMgr();
}

void UIMgr::DisposeBefore() {
    BaseMonoMgr<UIMgr>::DisposeBefore();
    // Closing here takes the screens through their close hooks while the manager is still whole;
    // OnDestroy merely drops the pointers.
    DisposeAllUI();
}

void UIMgr::OnDestroy() {
    for (auto& [ui, tween] : openTweens_) tween.Kill();
    openTweens_.clear();
    if (engine::SceneObject* root = uiRoot_.get()) {
        // The shared entry is cleared only while it still names this root, so a root registered
        // later by someone else stays.
        if (AppRoots::Get(AppRoots::UIName) == root) AppRoots::Set(AppRoots::UIName, nullptr);
        // A host that is closing is not asked to destroy the root.
        if (!root->host().closing()) root->host().Destroy(root);
    }
    uiRoot_.reset();
    commonPackages_.clear();
    openUIs_.clear();
    updateUIs_.clear();
    normalStack_.clear();
    blockingUIs_.clear();
    openRequests_.clear();
    openRequestPool_.Dispose();
    BaseMonoMgr<UIMgr>::OnDestroy();
}

void UIMgr::InitUIMgr() {
    // The order matters: the stage is hung under uiRoot_, the layers are made on the stage, and
    // the layers must exist before initialized_ lets Internal_OpenUI through.
    LogUtil::Log("[UIMgr]InitUIMgr");
    engine::Host& host = owner()->host();
    engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName);
    engine::SceneObject* root = host.CreateObject(AppRoots::UIName);
    root->SetLayer(LayerDefine::UILayerId());
    AppRoots::Set(AppRoots::UIName, root);
    if (frame) {
        root->SetParent(frame, false);
    } else {
        DontDestroyUtil::SetDontDestroy(root);  // the stage moves under it and must outlive scene loads
    }
    root->SetPosition(UIRootWorldPosition);
    uiRoot_ = root->ref();

    InitEventSystem();
    InitUIConfig();
    InitStage();
    InitUILayers();
    initialized_ = true;
    LoadCommonPackages();
    InitMultiLanguage();
}

void UIMgr::InitEventSystem() {
    // The first event system found is the one used. When there is none, eventSystem_ stays empty
    // and EnableEventSystem does nothing.
    const auto systems = owner()->host().FindComponents<engine::EventSystem>();
    if (systems.empty()) {
        LogUtil::LogWarning("[UIMgr]InitEventSystem: the engine event system is missing");
        return;
    }
    engine::EventSystem* system = systems.front();
    engine::SceneObject* object = system->owner();
    if (engine::SceneObject* holder = object->parent()) {
        holder->SetName(AppRoots::EngineEventSystemName);
        AppRoots::Set(AppRoots::EngineEventSystemName, holder);
    }
    eventSystemObject_ = object->ref();
    eventSystem_ = system->refAs<engine::EventSystem>();
    if (auto* input = object->GetComponentInChildren<engine::StandaloneInputModule>(true)) {
        inputModule_ = input->refAs<engine::StandaloneInputModule>();
    }
}

void UIMgr::InitUIConfig() {
    auto* config = uiRoot_->AddComponent<engine::GuiConfig>();
    // Without a registered font the toolkit keeps its own default.
    if (!defaultFontName_.empty()) config->SetDefaultFont(defaultFontName_);
    config->SetEnhancedTextOutlineEffect(true);
    // Clicking a layer container must never reorder the containers.
    config->SetBringWindowToFrontOnClick(false);
}

void UIMgr::InitStage() {
    engine::Host& host = owner()->host();
    engine::SceneObject* frame = AppRoots::Get(AppRoots::ZendricFrameName);
    engine::SceneObject* cache = host.CreateObject(AppRoots::UICacheName, frame);
    if (!frame) DontDestroyUtil::SetDontDestroy(cache);
    AppRoots::Set(AppRoots::UICacheName, cache);

    engine::GuiStage& stage = engine::GuiStage::Instance();
    stage.SetCacheParent(cache);
    // uiRoot_ must already be set here; InitUIMgr does so before it calls this step.
    stage.owner()->SetParent(uiRoot_.get(), false);
    const auto [width, height] = AppSetting::DesignResolution;
    engine::GuiRoot& root = stage.root();
    root.SetContentScaleFactor(width, height, engine::GuiScreenMatch::MatchWidthOrHeight);
    // Read after the scale factor is set, so the centre is in the root's scaled units. GetMask
    // places new masks on it.
    screenCenter_ = {root.width() * 0.5f, root.height() * 0.5f};
    LogUtil::LogFormat("[UIMgr]StandardResolution: {0}x{1}", width, height);
}

void UIMgr::InitUILayers() {
    engine::GuiStage& stage = engine::GuiStage::Instance();
    // The index serves as name index, sorting order and map key at once, so Names must stay in
    // step with UILayer. Index 4, for example, makes the window "Popup", sorted 4 and found
    // through UILayer::Popup.
    for (size_t i = 0; i < UILayerNames::Names.size(); ++i) {
        const int order = static_cast<int>(i);
        auto* window = stage.Create<engine::GuiWindow>();
        window->SetName(UILayerNames::Names[i]);
        window->SetNativeName(UILayerNames::Names[i]);
        window->SetSortingOrder(order);
        window->Show();
        layerContainers_[order] = window->refAs<engine::GuiWindow>();
    }
}

void UIMgr::LoadCommonPackages() {
    // Starts from an empty package list, then adds the registered paths in the order they were
    // registered.
    engine::GuiPackage::RemoveAllPackages();
    ResMgr& res = ResMgr::Instance();
    for (const std::string& path : commonPackages_) res.AddUIPackage(path);
}

void UIMgr::InitMultiLanguage() {
    if (!AppSetting::IsMultiLanguage) return;
    engine::GuiStrings& strings = engine::GuiStage::Instance().strings();
    // Set first, so that each early return below leaves the default language in force.
    strings.SetLanguage(AppSetting::DefaultLanguage);
    const auto listText = LoadOptionalText(MultiLanguageInfoPath);
    if (!listText) return;
    const auto codes = JsonUtil::FromJson<std::vector<std::string>>(*listText);
    if (!codes || codes->empty()) return;
    const std::string picked = LanguageUtil::GetLanguage(*codes);
    if (picked == AppSetting::DefaultLanguage) return;  // the packages carry the default texts
    if (!IsLanguageCode(picked)) {
        LogUtil::LogWarningFormat("[UIMgr]InitMultiLanguage: \"{0}\" is not a language code", picked);
        return;
    }
    const auto table = LoadOptionalText(std::string(MultiLanguageFolder) + picked);
    if (!table) return;
    // A table the toolkit cannot read keeps the default texts, so the
    // language stays the default one too.
    if (strings.LoadXml(*table)) strings.SetLanguage(picked);
}

// ---- packages ----

void UIMgr::RegisterCommonPackage(const std::string& packageName) {
    // Only the full path is noted here; LoadCommonPackages does the loading. A name registered
    // twice is kept once.
    std::string path = UIPackageFolder + packageName;
    if (std::find(commonPackages_.begin(), commonPackages_.end(), path) == commonPackages_.end())
        commonPackages_.push_back(std::move(path));
}

void UIMgr::RegisterCommonPackages(const std::vector<std::string>& packageNames) {
    for (const std::string& name : packageNames) RegisterCommonPackage(name);
}

void UIMgr::RemoveUIPackage(const std::string& packageName) { engine::GuiPackage::RemovePackage(packageName); }

std::vector<engine::GuiPackage::Dependency> UIMgr::GetUIPackageDependencies(const engine::GuiPackage& package) {
    return package.dependencies();
}

void UIMgr::EnsureUIPackage(const std::string& packageName) {
    // The test goes by package name and the load by path, so a package has to carry the same name
    // as its file for the test to find it the next time.
    if (engine::GuiPackage::GetByName(packageName)) return;
    ResMgr::Instance().AddUIPackage(UIPackageFolder + packageName);
}

// ---- fonts ----

void UIMgr::RegisterFont(const std::string& fontName, const std::vector<std::string>& extraFontNames) {
    // InitUIConfig reads this name, so a font meant as the toolkit's default has to be registered
    // before Init builds the interface.
    defaultFontName_ = fontName;
    RegisterDynamicFont(fontName, {});
    for (const std::string& extra : extraFontNames) RegisterDynamicFont(extra, {});
}

void UIMgr::RegisterReplaceFont(const std::string& alias, const std::string& fontName) {
    RegisterDynamicFont(fontName, alias);
}

void UIMgr::RegisterDynamicFont(const std::string& fontName, std::string_view alias) {
    const std::string path = DynamicFontFolder + fontName;
    // A font that is not packaged is passed over without a log line. One that exists must also
    // load before it is registered, and the toolkit font then refers to it by path.
    if (!PackagedResourceExists(path, {".asset"})) return;
    if (!ResourcesLoader::SyncLoad<engine::Font>(path)) return;
    auto font = std::make_shared<engine::GuiFont>();
    font->name = fontName;
    font->dynamic = true;
    font->source = path;
    engine::GuiStage::Instance().fonts().RegisterFont(std::move(font), alias);
}

std::shared_ptr<engine::GuiFont> UIMgr::GetFont(std::string_view name) {
    return engine::GuiStage::Instance().fonts().GetFont(name);
}

// ---- layers ----

engine::GuiWindow* UIMgr::GetLayerContainer(UILayer layer) const {
    // UILayer::None is -1 and has no container, so it gives null, as does any layer before
    // InitUILayers has run.
    const auto it = layerContainers_.find(static_cast<int>(layer));
    return it == layerContainers_.end() ? nullptr : it->second.get();
}

// Index 0 puts the view beneath everything else in that layer, while SetUILayerAddTop puts it
// above. Neither changes uiInfo.layer, so the back stack still goes by the layer the screen
// described.
void UIMgr::SetUILayerAddBottom(BaseUI* ui, UILayer layer) {
    if (!ui) return;
    engine::GuiWindow* container = GetLayerContainer(layer);
    engine::GuiObject* view = ui->viewObject.get();
    if (container && view) container->AddChildAt(view, 0);
}

void UIMgr::SetUILayerAddTop(BaseUI* ui, UILayer layer) {
    if (!ui) return;
    engine::GuiWindow* container = GetLayerContainer(layer);
    engine::GuiObject* view = ui->viewObject.get();
    if (container && view) container->AddChild(view);
}

void UIMgr::SetGObjectUILayer(UILayer layer, const std::vector<engine::GuiObject*>& objects) {
    engine::GuiWindow* container = GetLayerContainer(layer);
    if (!container) {
        LogUtil::LogErrorFormat("[UIMgr]SetGObjectUILayer: no container for layer {0}", static_cast<int>(layer));
        return;
    }
    for (engine::GuiObject* object : objects) {
        if (!object || !object->alive()) continue;
        engine::GuiComponent* parent = object->parent();
        // Taken before the move, while the old parent can still convert it. The root position is
        // what stays constant, so the object keeps its place on screen although its parent
        // changes.
        const engine::Vec2 rootPosition = parent ? parent->LocalToRoot(object->xy()) : object->xy();
        // Only the first move is recorded. An object moved to Top and then to Popup still returns
        // to the parent it had before Top.
        if (!layerBackups_.contains(object->id())) {
            UILayerBackup backup;
            if (parent) {
                backup.childIndex = parent->GetChildIndex(object);
                backup.parent = parent->refAs<engine::GuiComponent>();
            }
            layerBackups_.emplace(object->id(), std::move(backup));
        }
        container->AddChild(object);
        object->SetPosition(container->RootToLocal(rootPosition));
    }
}

void UIMgr::ResetGObjectUILayer(const std::vector<engine::GuiObject*>& objects) {
    for (engine::GuiObject* object : objects) {
        if (!object || !object->alive()) continue;
        const auto it = layerBackups_.find(object->id());
        if (it == layerBackups_.end()) continue;
        // The entry is taken out before the parent is checked, so a backup is used up even when
        // the old parent is gone, and a later move records a new one.
        const UILayerBackup backup = std::move(it->second);
        layerBackups_.erase(it);
        engine::GuiComponent* parent = backup.parent.get();
        if (!parent) {
            LogUtil::LogWarningFormat("[UIMgr]ResetGObjectUILayer: the old parent of {0} is gone", object->name());
            continue;
        }
        const engine::GuiComponent* current = object->parent();
        const engine::Vec2 rootPosition = current ? current->LocalToRoot(object->xy()) : object->xy();
        const engine::Vec2 local = parent->RootToLocal(rootPosition);
        const int count = parent->numChildren();
        // The old parent may have lost children meanwhile. With a saved index of 3, a parent that
        // now holds 3 children takes the object at the end through AddChildAt; one that holds 2
        // takes it through AddChild, since index 3 would lie beyond its list.
        if (count > 0 && count >= backup.childIndex) {
            parent->AddChildAt(object, backup.childIndex);
        } else {
            parent->AddChild(object);
        }
        object->SetPosition(local);
    }
}

bool UIMgr::HasLayerBackup(const engine::GuiObject& object) const { return layerBackups_.contains(object.id()); }

// ---- geometry and toolkit queries ----

void UIMgr::SetGObjectPosCenter(engine::GuiObject& object) const {
    const engine::GuiRoot& root = engine::GuiStage::Instance().root();
    // On a root 720 wide, an object 200 wide gets x = 260. The object's own scale is not counted.
    object.SetXY((root.width() - object.width()) / 2, (root.height() - object.height()) / 2);
}

// Each axis is scaled by itself, so the object fills the root but may be stretched: 360x320 on a
// 720x1280 root gets scale 2 by 4. A zero size would divide by zero and is turned away first.
void UIMgr::SetGObjectFullScreen(engine::GuiObject& object) const {
    if (object.width() <= 0 || object.height() <= 0) {
        LogUtil::LogWarningFormat("[UIMgr]SetGObjectFullScreen: {0} has no size to scale", object.name());
        return;
    }
    const engine::GuiRoot& root = engine::GuiStage::Instance().root();
    object.SetScale(root.width() / object.width(), root.height() / object.height());
}

std::vector<engine::GuiObject*> UIMgr::GetGRootAllUI() const { return engine::GuiStage::Instance().root().children(); }

int UIMgr::GetStageRenderOrder() const { return engine::GuiStage::Instance().renderingOrder(); }

float UIMgr::GetUIContentScaleFactor() const { return engine::GuiStage::Instance().root().contentScaleFactor(); }

void UIMgr::EnableEventSystem(bool enable) {
    if (engine::EventSystem* system = eventSystem_.get()) system->SetEnabled(enable);
}

// ---- open ----

void UIMgr::Internal_OpenUI(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    if (!ui) return;
    if (!initialized_) {
        LogUtil::LogErrorFormat("[UIMgr]Open {0}: the screen manager is not initialised", ui->uiName);
        return;
    }
    if (ui->isClose) {
        LogUtil::LogWarningFormat("[UIMgr]Open {0}: the screen object was closed and serves no second opening",
                                  ui->uiName);
        return;
    }
    // isOpen is set at the end of DoOpen, so a second open made from an earlier hook is caught by
    // the list test instead.
    if (ui->isOpen || Contains(openUIs_, ui.get())) {
        LogUtil::LogWarningFormat("[UIMgr]Open {0}: the screen is already open", ui->uiName);
        return;
    }
    EnsureUIPackage(ui->uiInfo.packageName);
    if (!CreateUI(ui)) return;
    OnUICreated(ui, data);
}

// Every refusal comes before the screen's fields are written, so a false return leaves the screen
// as it was. A view that was made and then refused is disposed here, because nothing else holds it
// yet.
bool UIMgr::CreateUI(const std::shared_ptr<BaseUI>& ui) {
    const UIInfo& info = ui->uiInfo;
    if (ui->uiName.empty()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", ScreenClassName(*ui), info.packageName,
                                info.componentName);
        return false;
    }
    engine::GuiWindow* container = GetLayerContainer(info.layer);
    if (!container) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2}: layer {3} has no container", ui->uiName, info.packageName,
                                info.componentName, static_cast<int>(info.layer));
        return false;
    }
    engine::GuiObject* object = engine::GuiPackage::CreateObject(info.packageName, info.componentName);
    auto* view = object ? object->As<engine::GuiComponent>() : nullptr;
    if (!view) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2}: no component to show", ui->uiName, info.packageName,
                                info.componentName);
        if (object) object->Dispose();
        return false;
    }
    // A view that is not a UIBinding has nothing to report and goes on to AcceptsView.
    if (const auto* binding = dynamic_cast<const UIBinding*>(view); binding && !binding->isBound()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2}: the package data does not match the binding: {3}",
                                ui->uiName, info.packageName, info.componentName, binding->bindingError());
        view->Dispose();
        return false;
    }
    if (!ui->AcceptsView(*view)) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2}: the view is not of the class the screen expects",
                                ui->uiName, info.packageName, info.componentName);
        view->Dispose();
        return false;
    }

    ui->viewObject = view->ref();
    ui->view = view->refAs<engine::GuiComponent>();
    ui->objectId = view->id();
    view->SetName(ui->uiName);
    view->SetBatchingEnabled(true);
    view->MakeFullScreen();
    ApplyButtonEffect(*view);
    if (info.containerType == UIContainerType::Window) ui->window = view->refAs<engine::GuiWindow>();
    if (info.isMask) {
        engine::GuiGraph* mask = GetMask(info.maskColor);
        ui->maskObject = mask->ref();
        // At index 0 the mask lies behind the screen's own content but above whatever the view
        // covers. As a child of the view it also hides and moves with it.
        view->AddChildAt(mask, 0);
        if (info.isMaskClickClose) {
            // The handler is kept by the mask, so a strong pointer in it would hold the screen for
            // as long as the handler stays there.
            std::weak_ptr<BaseUI> weak = ui;
            mask->onClick().Add([weak] {
                if (auto screen = weak.lock()) screen->RequestClose();
            });
        }
    }
    // Added last and on top, so the layer receives the view fully set up and above the screens
    // already in it.
    container->AddChild(view);
    return true;
}

void UIMgr::ApplyButtonEffect(engine::GuiComponent& component) const {
    for (engine::GuiObject* child : component.children()) {
        if (auto* button = dynamic_cast<engine::GuiButton*>(child)) {
            // The middle pivot makes the press effect shrink a button towards its centre. Passing
            // pivotAsAnchor back keeps the button's own anchoring mode. The walk goes down into
            // other components but not into a button's children.
            button->SetPivot(0.5f, 0.5f, button->pivotAsAnchor());
            button->SetPressScale(settings_.buttonPressScale);
        } else if (auto* nested = dynamic_cast<engine::GuiComponent*>(child)) {
            ApplyButtonEffect(*nested);
        }
    }
}

void UIMgr::OnUICreated(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    const UIInfo& info = ui->uiInfo;
    // Listed before the first hook runs, because Internal_CloseUI ignores a screen that is not in
    // openUIs_ and a Close from OnCreate would be lost.
    openUIs_.push_back(ui);
    // A hook or listener may close the screen at once; what follows would then
    // act on a destroyed screen, so each step checks.
    ui->DoCreate();
    if (ui->isClose) return;
    ui->DoSetData(data);
    if (ui->isClose) return;
    ui->DoOpen(data);
    if (ui->isClose) return;
    // Stacked before the message goes out, so a listener that asks GetNowBaseUI already gets the
    // new screen.
    AddNormalBaseUI(ui);
    Post(AppMsg::UIOpened, ui);
    if (ui->isClose) return;
    if (info.isUpdate) updateUIs_.push_back(ui);
    if (info.isBlockWorldInput) {
        // Each entry here is matched by one raised block. FinishCloseUI lowers the block only when
        // it finds the entry, which keeps the two in step.
        blockingUIs_.push_back(ui.get());
        SetRaycastEnabled(false);
    }
    engine::GuiObject* view = ui->viewObject.get();
    if (!settings_.openTweenEnabled || !info.isOpenAnim || !view) return;
    // The tween starts from the small scale set here and grows to 1, with the middle pivot keeping
    // the view centred. A screen without this animation gets no DoOpenAnimEnd call.
    view->SetPivot(0.5f, 0.5f, view->pivotAsAnchor());
    view->SetScale(settings_.tweenScale.x, settings_.tweenScale.y);
    std::weak_ptr<BaseUI> weak = ui;
    const BaseUI* key = ui.get();
    engine::Tween tween = view->TweenScale({1, 1}, settings_.tweenDuration);
    // The address serves only as a map key and is never followed; the weak pointer tells whether
    // the screen is still there.
    tween.SetEase(engine::Ease::OutBack).OnComplete([weak, key] {
        if (UIMgr* mgr = UIMgr::Existing()) mgr->openTweens_.erase(key);
        if (auto screen = weak.lock(); screen && !screen->isClose) screen->DoOpenAnimEnd();
    });
    openTweens_[key] = tween;
}

// ---- masks ----

engine::GuiGraph* UIMgr::GetMask(engine::GuiColor color) {
    while (!maskPool_.empty()) {
        // The pool holds weak handles, so an entry may have gone empty while it waited. A reused
        // mask keeps its shape and position and only takes the new colour and visibility.
        engine::GuiGraph* pooled = maskPool_.front().get();
        maskPool_.pop_front();
        if (!pooled) continue;  // disposed with the stage meanwhile
        pooled->SetColor(color);
        pooled->SetAlpha(color.a);
        pooled->SetVisible(true);
        return pooled;
    }
    auto* mask = engine::GuiStage::Instance().Create<engine::GuiGraph>();
    mask->SetNativeName(MaskName);
    mask->SetName(MaskName);
    // The pivot is also the anchor, so placing the mask at the screen centre spreads it evenly to
    // all sides.
    mask->DrawRect(MaskSize, MaskSize, 0, engine::GuiColor::Black(), color);
    mask->SetPivot(0.5f, 0.5f, true);
    mask->SetXY(screenCenter_.x, screenCenter_.y);
    return mask;
}

void UIMgr::ReleaseMask(BaseUI& ui) {
    auto* mask = dynamic_cast<engine::GuiGraph*>(ui.maskObject.get());
    ui.maskObject.reset();
    if (!mask) return;
    // Taking the mask out of the view keeps it from being disposed along with it. Clearing the
    // click handlers stops it from asking the previous screen to close once another screen uses
    // it.
    if (engine::GuiComponent* parent = mask->parent()) parent->RemoveChild(mask);
    mask->onClick().Clear();
    mask->SetVisible(false);
    maskPool_.push_back(mask->refAs<engine::GuiGraph>());
}

// ---- close ----

void UIMgr::Internal_CloseUI(const std::shared_ptr<BaseUI>& ui, bool) {
    // A second close, for instance during the close animation, ends here because the screen has
    // already left the list.
    if (!ui || !Contains(openUIs_, ui.get())) return;
    // The screen leaves the lists before DoClose, so queries made from its close hooks no longer
    // find it and a nested Close does nothing.
    Erase(openUIs_, ui.get());
    RemoveNormalBaseUI(*ui);
    Erase(updateUIs_, ui.get());
    if (auto it = openTweens_.find(ui.get()); it != openTweens_.end()) {
        // A running open tween works on the same scale as the close tween and would also report
        // the end of an opening that is over.
        it->second.Kill();
        openTweens_.erase(it);
    }
    ui->DoClose();
    engine::GuiObject* view = ui->viewObject.get();
    // Without an animation the screen is destroyed before Close returns, and DoCloseAnimEnd is not
    // called.
    if (!settings_.closeTweenEnabled || !ui->uiInfo.isCloseAnim || !view) {
        FinishCloseUI(ui);
        return;
    }
    // The tween holds the screen until it has finished closing.
    auto closing = ui;
    // While this plays, the mask and the block on scene input both stay in place, since
    // FinishCloseUI is what removes them. isClose is already set, so the screen gets no more
    // updates.
    view->TweenScale(settings_.tweenScale, settings_.tweenDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([closing] {
            if (engine::GuiObject* v = closing->viewObject.get()) v->RemoveFromParent();
            closing->DoCloseAnimEnd();
            if (UIMgr* mgr = UIMgr::Existing()) mgr->FinishCloseUI(closing);
        });
}

void UIMgr::FinishCloseUI(const std::shared_ptr<BaseUI>& ui) {
    // The mask must go back to the pool before the view is disposed, and the sub-screens are
    // closed while the parent view still exists.
    ReleaseMask(*ui);
    if (std::erase(blockingUIs_, ui.get()) > 0) SetRaycastEnabled(true);
    CloseAllSubUI(*ui);
    if (engine::GuiObject* view = ui->viewObject.get()) {
        view->RemoveFromParent();
        view->Dispose();
    }
    ui->view.reset();
    ui->DoDestroy();
    // Sent after DoDestroy, so listeners get a screen without view or references, though its name
    // and description can still be read.
    Post(AppMsg::UIClosed, ui);
    // Comes last, so the next queued screen opens only after this one is destroyed and its closing
    // has been announced.
    OnSequenceUIClosed(*ui);
}

void UIMgr::CloseOpenUIs(const std::function<bool(const BaseUI&)>& filter, bool isDispose) {
    // Closing changes openUIs_, so the loop walks a copy, the latest opened first.
    const auto open = openUIs_;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        // A listener may have closed it meanwhile.
        if (Contains(openUIs_, it->get()) && filter(**it)) Internal_CloseUI(*it, isDispose);
    }
}

void UIMgr::CloseAllUI() {
    CloseOpenUIs([](const BaseUI&) { return true; }, false);
}

void UIMgr::DisposeAllUI() {
    CloseOpenUIs([](const BaseUI&) { return true; }, true);
    // Packages go only after the close calls have been made for the screens built from them.
    engine::GuiPackage::RemoveAllPackages();
}

void UIMgr::SwitchSceneCloseAllUI() {
    CloseOpenUIs([](const BaseUI& ui) { return ui.uiInfo.isSwitchSceneClose; }, false);
}

// ---- hide and show ----

void UIMgr::Internal_HideUI(const std::shared_ptr<BaseUI>& ui) {
    // A hidden screen stays in openUIs_, so it can still be displayed or closed, and it goes on
    // receiving OnUpdate.
    if (!ui || !Contains(openUIs_, ui.get())) return;
    ui->DoHide();
    Post(AppMsg::UIHidden, ui);
}

void UIMgr::Internal_DisplayUI(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    if (!ui || !Contains(openUIs_, ui.get())) return;
    ui->DoShow(data);
    Post(AppMsg::UIDisplayed, ui);
}

void UIMgr::Update() {
    if (updateUIs_.empty()) return;
    const auto list = updateUIs_;  // OnUpdate may open or close screens
    // The latest opened screen is updated first. The isClose test skips a screen that an earlier
    // OnUpdate in this same pass has closed; one opened during the pass waits for the next.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const std::shared_ptr<BaseUI>& ui = *it;
        if (ui && !ui->isClose && ui->uiInfo.isUpdate) ui->OnUpdate();
    }
}

// ---- queries ----

bool UIMgr::IsExistUI(std::string_view uiName) const { return GetDynamicUI(uiName) != nullptr; }

std::shared_ptr<BaseUI> UIMgr::GetDynamicUI(std::string_view uiName) const {
    // With several open screens of one name, the one opened first is returned. A screen playing
    // its close animation is no longer found.
    const auto it = std::find_if(openUIs_.begin(), openUIs_.end(),
                                 [uiName](const std::shared_ptr<BaseUI>& ui) { return ui->uiName == uiName; });
    return it == openUIs_.end() ? nullptr : *it;
}

// ---- sub-screens ----

std::shared_ptr<SubUIInfo> UIMgr::OpenSubUI(BaseUI& ui, const std::string& packageName,
                                            const std::string& componentName) {
    engine::GuiComponent* parent = ui.view.get();
    if (!parent) {
        LogUtil::LogErrorFormat("[UIMgr]OpenSubUI {0}/{1}: {2} has no view", packageName, componentName, ui.uiName);
        return nullptr;
    }
    EnsureUIPackage(packageName);
    engine::GuiObject* object = engine::GuiPackage::CreateObject(packageName, componentName);
    if (!object) return nullptr;
    if (const auto* binding = dynamic_cast<const UIBinding*>(object); binding && !binding->isBound()) {
        LogUtil::LogErrorFormat("[UIMgr]OpenSubUI {0}/{1}: the package data does not match the binding: {2}",
                                packageName, componentName, binding->bindingError());
        object->Dispose();
        return nullptr;
    }
    auto sub = std::make_shared<SubUIInfo>(packageName, componentName);
    sub->view = object->ref();
    sub->objectId = object->id();
    object->SetName(sub->objectId);
    object->SetBatchingEnabled(true);
    if (auto* component = object->As<engine::GuiComponent>()) ApplyButtonEffect(*component);
    // The list exists only once a sub-screen has been opened, which lets CloseAllSubUI leave at
    // once for screens that never had one.
    if (!ui.subUIList) ui.subUIList.emplace();
    ui.subUIList->push_back(sub);
    parent->AddChild(object);
    return sub;
}

void UIMgr::CloseSubUI(BaseUI& ui, const std::shared_ptr<SubUIInfo>& sub) {
    if (!sub) return;
    // The view is disposed even when this screen's list does not hold the entry. A repeated call
    // finds the handle empty and changes nothing.
    if (ui.subUIList) std::erase(*ui.subUIList, sub);
    if (engine::GuiObject* view = sub->view.get()) {
        view->RemoveFromParent();
        view->Dispose();
    }
    sub->view.reset();
}

void UIMgr::CloseAllSubUI(BaseUI& ui) {
    if (!ui.subUIList) return;
    // CloseSubUI erases from the screen's list, so the loop walks a copy, which also keeps each
    // entry alive through its own call.
    const auto subs = *ui.subUIList;
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) CloseSubUI(ui, *it);
    ui.subUIList.reset();
}

// ---- back stack ----

bool UIMgr::AddNormalBaseUI(const std::shared_ptr<BaseUI>& ui) {
    // Only screens of the Normal layer take part in going back; popups, tips and the rest never
    // enter the stack.
    if (!ui || ui->uiInfo.layer != UILayer::Normal) return false;
    if (!normalStack_.empty()) {
        const UIInfo& top = normalStack_.back()->uiInfo;
        // A second screen of the same component directly on top is not stacked, so going back
        // never leads to a copy of the current screen. The same component further down does not
        // count: A, B, A is stacked in full.
        if (top.packageName == ui->uiInfo.packageName && top.componentName == ui->uiInfo.componentName) return false;
    }
    normalStack_.push_back(ui);
    return true;
}

bool UIMgr::RemoveNormalBaseUI(const BaseUI& ui) {
    if (ui.uiInfo.layer != UILayer::Normal) return false;
    // Wherever it lies: a closed screen left under another would be what going back reaches.
    const auto it = std::find_if(normalStack_.begin(), normalStack_.end(),
                                 [&ui](const std::shared_ptr<BaseUI>& entry) { return entry.get() == &ui; });
    if (it == normalStack_.end()) return false;
    normalStack_.erase(it);
    return true;
}

std::shared_ptr<BaseUI> UIMgr::GetNowBaseUI() const { return normalStack_.empty() ? nullptr : normalStack_.back(); }

std::shared_ptr<BaseUI> UIMgr::GetBeforeBaseUI() const {
    return normalStack_.size() < 2 ? nullptr : normalStack_[normalStack_.size() - 2];
}

void UIMgr::CloseNowNormalUI() {
    const auto top = GetNowBaseUI();
    // The close goes out as a message for the controllers to act on. A top screen whose closeUIMsg
    // is 0 stays open.
    if (top && top->uiInfo.closeUIMsg != 0) UICtrlDispatcher::Instance().Dispatch(top->uiInfo.closeUIMsg, Payload{});
}

void UIMgr::OpenBeforeNormalUI() {
    // Fetched before the close, which may take the top entry off and so change which screen counts
    // as the one before.
    const auto before = GetBeforeBaseUI();
    if (!before) return;
    CloseNowNormalUI();
    if (before->uiInfo.openUIMsg != 0) UICtrlDispatcher::Instance().Dispatch(before->uiInfo.openUIMsg, Payload{});
}

// ---- sequential open queue ----

void UIMgr::Internal_OpenUISequence(const std::shared_ptr<BaseUI>& ui, const std::any& data) {
    if (!ui) return;
    auto request = openRequestPool_.Get();
    // A pooled request may have served before, so each field is written anew; a leftover started
    // flag would stop the queue.
    request->ui = ui;
    request->data = data;
    request->started = false;
    openRequests_.push_back(std::move(request));
    RunUISequence();
}

void UIMgr::RunUISequence() {
    // A started head means its screen is still being shown, and later requests wait until
    // OnSequenceUIClosed removes it.
    while (!openRequests_.empty() && !openRequests_.front()->started) {
        const auto head = openRequests_.front();
        // Marked before Open, because a hook may queue another screen and enter this method again;
        // the mark makes that inner call return at once.
        head->started = true;
        // The screen is held separately, since the request may be back in the pool by the time
        // Open returns.
        const auto ui = head->ui;
        ui->Open(head->data);
        // A screen that did not open would never close and hold the queue for ever.
        if (openRequests_.empty() || openRequests_.front() != head || ui->isOpen || ui->isClose) return;
        LogUtil::LogWarningFormat("[UIMgr]RunUISequence: {0} did not open; the next one goes", ui->uiName);
        openRequests_.pop_front();
        openRequestPool_.Release(head);
    }
}

void UIMgr::OnSequenceUIClosed(const BaseUI& ui) {
    // Only the screen at the head moves the queue on. Closing a screen that was opened directly
    // leaves the waiting requests alone.
    if (openRequests_.empty() || openRequests_.front()->ui.get() != &ui) return;
    auto head = openRequests_.front();
    openRequests_.pop_front();
    openRequestPool_.Release(std::move(head));
    RunUISequence();
}

void UIMgr::RemoveUISequence(const BaseUI& ui) {
    for (auto it = openRequests_.begin(); it != openRequests_.end();) {
        // The same screen may have been queued more than once, so the walk goes on after a match,
        // using the iterator erase returns.
        if ((*it)->ui.get() == &ui) {
            openRequestPool_.Release(*it);
            it = openRequests_.erase(it);
        } else {
            ++it;
        }
    }
}

void UIMgr::ClearUISequence() {
    for (auto& request : openRequests_) openRequestPool_.Release(request);
    openRequests_.clear();
}

// ---- scene input ----

void UIMgr::SetRaycastEnabled(bool enable) {
    // Counts blocks instead of keeping a flag. Two blocking screens bring the count to 2; closing
    // one leaves 1 and the scene input stays off, and closing the other gives 0 and turns it on
    // again.
    sceneInputBlockCount_ += enable ? -1 : 1;
    if (sceneInputSwitch_) sceneInputSwitch_(sceneInputBlockCount_ <= 0);
}

}  // namespace ZendricCore
