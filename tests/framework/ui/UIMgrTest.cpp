// The screen manager on a real host: set-up of the roots, layer windows,
// fonts, packages and translated texts; opening, closing, hiding and showing
// screens with their hooks, tweens, masks, input blocks, back stack,
// sub-screens and open queue; lifting objects between layers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/presets/EventSystem.h"
#include "framework/core/AppRoots.h"
#include "framework/core/DeviceChannel.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleBases.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIBinding.h"
#include "framework/ui/UIMgr.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ZendricCore;
using Hooks = std::vector<std::string>;

// The root of the packages, fonts and translations on disk. The fixture makes it the host's data
// path before any test asks the manager to load something.
const std::filesystem::path kTestData = std::filesystem::path(QX_TESTS_FOLDER) / "framework/ui/data";

// A screen of three buttons: one at the top, one inside a panel, one inside a
// button (which the press effect does not reach); a bound component whose
// binding asks for a child it lacks; a sub-screen that reports its disposal.
constexpr const char* kScreens = R"({
  "id": "t100scrn", "name": "T100_screens",
  "dependencies": [{"id": "t101comn", "name": "T101_common"}],
  "items": [
    {"id": "scr01", "name": "com_screen", "width": 720, "height": 1280, "children": [
      {"type": "text", "name": "txt_title", "width": 300, "height": 40, "text": "Title"},
      {"type": "button", "name": "btn_ok", "x": 100, "y": 200, "width": 120, "height": 60},
      {"src": "pnl01", "name": "com_panel", "x": 50, "y": 400},
      {"src": "out01", "name": "btn_outer", "x": 300, "y": 900}
    ]},
    {"id": "pnl01", "name": "com_panel", "width": 300, "height": 300, "children": [
      {"type": "button", "name": "btn_inner", "x": 10, "y": 20, "width": 80, "height": 40},
      {"type": "graph", "name": "graph_a", "x": 40, "y": 50, "width": 10, "height": 10},
      {"type": "graph", "name": "graph_b", "width": 10, "height": 10},
      {"type": "graph", "name": "graph_c", "width": 10, "height": 10}
    ]},
    {"id": "out01", "name": "btn_outer", "extension": "button", "width": 200, "height": 100, "children": [
      {"type": "button", "name": "btn_deep", "width": 50, "height": 30}
    ]},
    {"id": "bnd01", "name": "com_bound", "width": 720, "height": 1280},
    {"id": "sub01", "name": "com_sub", "width": 200, "height": 100, "children": [
      {"type": "button", "name": "btn_sub", "width": 50, "height": 30}
    ]}
  ]
})";

// Points at the hook list of the running test. Screens and listeners write through it, and outside
// a test it is null and entries are dropped.
Hooks* gHooks = nullptr;
// The settings the next screen will take. They go through a global because BaseUI::Create is given
// the controller alone, and SetUIInfo has no argument for them.
UIInfo gNextInfo;

void Record(const std::string& entry) {
    if (gHooks) gHooks->push_back(entry);
}

// A binding class whose package data lacks the child it binds.
class BoundView : public engine::GuiComponent, public UIBinding {
public:
    void BindChildren(const engine::GuiPackageItem& source) override {
        // The base class has to set up the children first, since the binding below looks among
        // them.
        GuiComponent::BindChildren(source);
        // com_bound has no children in the package data, so index 3 can't be found and the binding
        // fails, which is what the mismatch test relies on.
        txt_missing = BindChild<engine::GuiTextField>(*this, "T100_screens.com_bound", 3, "text");
    }
    engine::Ref<engine::GuiTextField> txt_missing;
};

// A sub-screen view that tells when it goes.
class RecordingSub : public engine::GuiComponent {
protected:
    void OnDispose() override {
        // The entry is written before the base class does its part, so the order of the entries is
        // the order in which the disposals began.
        Record("dispose:" + name());
        GuiComponent::OnDispose();
    }
};

// Writes every hook to the shared list, so a test can compare the whole life of a screen with one
// expected sequence. Updates are counted apart, because their number depends on the frames and
// would upset that sequence.
class Screen : public BaseUI {
public:
    int updates = 0;
    // Whether the view must be a BoundView.
    bool wantsBoundView = false;

    bool AcceptsView(const engine::GuiComponent& view) const override {
        // Accepts anything unless the test asks for a BoundView, so one class can serve both the
        // normal cases and the one with a view of the wrong class.
        return !wantsBoundView || dynamic_cast<const BoundView*>(&view) != nullptr;
    }

protected:
    void SetUIInfo(UIInfo& info) override { info = gNextInfo; }
    void OnUpdate() override { ++updates; }
    void OnCreate() override { Record("OnCreate"); }
    void OnSetData(const std::any&) override { Record("OnSetData"); }
    void OnOpen(const std::any&) override { Record("OnOpen"); }
    void OnOpenAnimEnd() override { Record("OnOpenAnimEnd"); }
    void OnClose() override { Record("OnClose"); }
    void OnCloseAnimEnd() override { Record("OnCloseAnimEnd"); }
    void OnDestroyUI() override { Record("OnDestroyUI"); }
    void OnHide() override { Record("OnHide"); }
    void OnShow(const std::any&) override { Record("OnShow"); }
};

// Closes every screen it made when asked to close.
class Ctrl : public BaseUICtrl {
public:
    // Shares ownership of the screens, so they stay reachable after a test drops its own pointer.
    // The fixture empties the list before it tears down the host.
    std::vector<std::shared_ptr<Screen>> screens;
    void OpenUI(const std::any&) override {}
    void CloseUI(const std::any&) override {
        Record("CloseUI");
        // Close is called on each screen made so far, including those that are already closed. A
        // test that needs a clean start clears the list.
        for (auto& s : screens) s->Close();
    }

protected:
    void OnInit() override {}
    void OnDispose() override {}
};

// Stands in for the device and answers with one language code. The channel gets a plain pointer to
// it, so it has to be uninstalled before it goes out of scope.
class FakeDevice : public DeviceChannel {
public:
    explicit FakeDevice(std::string code) : code_(std::move(code)) {}
    void Vibrate(int64_t, int32_t) override {}
    std::string lang() override { return code_; }

private:
    std::string code_;
};

// Sets the package, component and layer and leaves every other field at its default, so a test
// shows just the settings it is about.
UIInfo Info(const char* component = "com_screen", UILayer layer = UILayer::Normal) {
    UIInfo info;
    info.packageName = "T100_screens";
    info.componentName = component;
    info.layer = layer;
    return info;
}

class UIMgrTest : public qxtest::FrameworkTest {
protected:
    UIMgrTest() {
        // Set first, because the manager reads its fonts, packages and translations from under
        // this path.
        host->app().packagedDataPath = kTestData;
        frame = host->CreateObject(AppRoots::ZendricFrameName);
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
        // The holder and the object with the EventSystem component are kept apart, because Init
        // renames and registers the holder while the manager hands out the object.
        eventHolder = host->CreateObject("EventSystemHolder");
        eventObject = host->CreateObject("EventSystem", eventHolder);
        eventObject->AddComponent<engine::EventSystem>();
        eventObject->AddComponent<engine::StandaloneInputModule>();
        gHooks = &hooks;
        gNextInfo = Info();
        // Records each call of the switch, repeated values included, so a test can tell how often
        // it was used and not just its last state.
        mgr().SetSceneInputSwitch([this](bool allowed) { inputSwitch.push_back(allowed); });
        for (uint32_t id : {AppMsg::UIOpened, AppMsg::UIClosed, AppMsg::UIHidden, AppMsg::UIDisplayed}) {
            // id is copied into the callback because the loop variable is gone when a message
            // arrives. A payload that is not a screen shows up as "?" in the list.
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Callback([id](const Payload& p) {
                auto ui = PayloadOr<std::shared_ptr<BaseUI>>(p, nullptr);
                Record(std::string(AppMsg::NameOf(id)) + ":" + (ui ? ui->uiName : "?"));
            }));
        }
    }
    // Screens go before the host they live in. gHooks is cleared after the host, so a hook that
    // runs during its teardown still has a live list to write to.
    ~UIMgrTest() override {
        ctrl.screens.clear();
        DeviceChannel::Install(nullptr);
        host.reset();
        gHooks = nullptr;
    }

    UIMgr& mgr() { return *UIMgr::Instance(); }
    // Init, then the screens' package (Init removes every package it did not load).
    void InitWithScreens() {
        mgr().Init();
        // The order matters: added before Init, this package would be removed again. A failed
        // assertion leaves this helper but not the test that called it.
        ASSERT_NE(engine::GuiPackage::AddPackageFromText(kScreens, "UI/T100_screens"), nullptr);
    }
    std::shared_ptr<Screen> Make(const UIInfo& info, const char* name = "Screen") {
        // The settings have to be in place before the screen is created, since the screen copies
        // them from there.
        gNextInfo = info;
        auto screen = BaseUI::Create<Screen>(&ctrl);
        // The name is what the manager looks screens up by and what the announcements carry, so
        // tests that open several give each its own.
        screen->uiName = name;
        ctrl.screens.push_back(screen);
        return screen;
    }
    std::shared_ptr<Screen> Open(const UIInfo& info, const char* name = "Screen") {
        auto screen = Make(info, name);
        screen->Open();
        return screen;
    }
    void Advance(float seconds) {
        // Moves on in whole frames of 0.05 seconds, as a tween would see them, so the time that
        // passes can be slightly more than asked for.
        for (float t = 0; t < seconds; t += 0.05f) Frame(0.05f);
    }

    engine::SceneObject* frame = nullptr;
    engine::SceneObject* eventHolder = nullptr;
    engine::SceneObject* eventObject = nullptr;
    Hooks hooks;
    std::vector<bool> inputSwitch;
    Ctrl ctrl;
};

// ---- set-up ----

TEST_F(UIMgrTest, InitBuildsTheRootsTheConfigurationAndTheEventSystem) {
    // Registered before Init, since Init writes the name into the new configuration as the default
    // font.
    mgr().RegisterFont("TestRounded");
    mgr().Init();
    EXPECT_TRUE(log.Contains("[UIMgr]InitUIMgr"));
    EXPECT_TRUE(log.Contains("[UIMgr]StandardResolution: 720x1280"));

    engine::SceneObject* ui = AppRoots::Get(AppRoots::UIName);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->name(), "[UI]");
    EXPECT_EQ(ui->parent(), frame);
    EXPECT_EQ(ui->layer(), LayerDefine::UILayerId());
    // The interface root is set far from the origin, while its z stays 0.
    EXPECT_EQ(ui->position(), (engine::Vec3{10000, 10000, 0}));
    auto* config = ui->GetComponent<engine::GuiConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->settings().defaultFont, "TestRounded");
    EXPECT_TRUE(config->settings().enhancedTextOutlineEffect);
    EXPECT_FALSE(config->settings().bringWindowToFrontOnClick);

    engine::GuiStage& stage = engine::GuiStage::Instance();
    EXPECT_EQ(stage.owner()->parent(), ui);
    engine::SceneObject* cache = AppRoots::Get(AppRoots::UICacheName);
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->parent(), frame);
    EXPECT_EQ(stage.cacheParent(), cache);

    EXPECT_EQ(eventHolder->name(), "[EngineEventSystem]");
    EXPECT_EQ(AppRoots::Get(AppRoots::EngineEventSystemName), eventHolder);
    // This is the child that carries the component, not the holder that was renamed.
    EXPECT_EQ(mgr().eventSystemObject(), eventObject);
    mgr().EnableEventSystem(false);
    EXPECT_FALSE(eventObject->GetComponent<engine::EventSystem>()->enabled());

    // The host's screen is the design size.
    EXPECT_FLOAT_EQ(mgr().GetUIContentScaleFactor(), 1.0f);
    // Half of the 720 by 1280 design size.
    EXPECT_EQ(mgr().screenCenter(), (engine::Vec2{360, 640}));
}

TEST_F(UIMgrTest, LayerWindowsAreNamedAndSortedByLayerValue) {
    mgr().Init();
    const struct {
        UILayer layer;
        const char* name;
    } layers[] = {
        {UILayer::Background, "Background"}, {UILayer::Bottom, "Bottom"},  {UILayer::Normal, "Normal"},
        {UILayer::Top, "Top"},               {UILayer::Popup, "Popup"},    {UILayer::FullScreen, "FullScreen"},
        {UILayer::Highest, "Highest"},       {UILayer::Animation, "Animation"}, {UILayer::Tips, "Tips"},
        {UILayer::Loading, "Loading"},       {UILayer::System, "System"},
    };
    const std::vector<engine::GuiObject*> rootChildren = mgr().GetGRootAllUI();
    ASSERT_EQ(rootChildren.size(), 11u);
    for (const auto& c : layers) {
        SCOPED_TRACE(c.name);
        // The layer's value serves as its sorting order and as its index among the root's
        // children. The checks below therefore hold only while the eleven layers have the values 0
        // to 10 without a gap.
        const int value = static_cast<int>(c.layer);
        engine::GuiWindow* window = mgr().GetLayerContainer(c.layer);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name(), c.name);
        EXPECT_EQ(window->nativeName(), c.name);
        EXPECT_EQ(window->sortingOrder(), value);
        EXPECT_TRUE(window->isShowing());
        EXPECT_EQ(rootChildren[value], window);
    }
    // None is not a real layer and has no window, so callers have to expect null for it.
    EXPECT_EQ(mgr().GetLayerContainer(UILayer::None), nullptr);
}

TEST_F(UIMgrTest, APopupScreenLiesBelowAFullScreenOneOpenedBeforeIt) {
    InitWithScreens();
    UIInfo full = Info("com_screen", UILayer::FullScreen);
    full.isMask = true;
    UIInfo popup = Info("com_screen", UILayer::Popup);
    popup.isMask = true;
    // The FullScreen one is opened first on purpose: if the order of opening decided, the popup's
    // mask would be hit below.
    auto fullScreen = Open(full, "FullScreenUI");
    auto popupScreen = Open(popup, "PopupUI");
    // A touch at the centre lands on the topmost mask: the FullScreen one.
    engine::GuiObject* hit = engine::GuiStage::Instance().HitTest({360, 640});
    ASSERT_NE(hit, nullptr);
    // The centre is free of the screen's own children. The panel at x 50 is 300 wide and ends at
    // 350, just left of 360, so the touch falls through to the mask.
    EXPECT_EQ(hit, fullScreen->maskObject.get());
    EXPECT_EQ(popupScreen->view->parent(), mgr().GetLayerContainer(UILayer::Popup));
}

TEST_F(UIMgrTest, CommonPackagesLoadOnceAndReplaceWhatWasLoadedBefore) {
    mgr().RegisterCommonPackage("T101_common");
    // The same package a second time, through the other call. The list must still hold it once, or
    // Init would load it twice.
    mgr().RegisterCommonPackages({"T101_common"});
    EXPECT_EQ(mgr().commonPackages(), (std::vector<std::string>{"UI/T101_common"}));
    // Loaded by hand before Init and not registered as common, so Init has to throw it out. One
    // package is left afterwards.
    ASSERT_NE(engine::GuiPackage::AddPackageFromText(kScreens, "UI/T100_screens"), nullptr);
    mgr().Init();
    const auto packages = engine::GuiPackage::GetPackages();
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages.front()->name(), "T101_common");

    // A screen's package loads on demand, once.
    mgr().EnsureUIPackage("T101_common");
    EXPECT_EQ(engine::GuiPackage::GetPackages().size(), 1u);
    // After the removal the next Ensure has to load the package from disk again, so the manager
    // can't rely on having loaded it once before.
    mgr().RemoveUIPackage("T101_common");
    EXPECT_EQ(engine::GuiPackage::GetByName("T101_common"), nullptr);
    mgr().EnsureUIPackage("T101_common");
    EXPECT_NE(engine::GuiPackage::GetByName("T101_common"), nullptr);
}

TEST_F(UIMgrTest, FontsRegisterWhereTheirAssetsExistAndMissingOnesAreSkippedSilently) {
    // Taken as a baseline, so warnings from the set-up don't count against the silent skipping
    // checked below.
    const int warningsBefore = log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error);
    mgr().RegisterFont("TestRounded", {"NoSuchFont", "TestBold"});
    // Gives TestBold a second name. Looking up "Headline" therefore returns a font whose own name
    // is still "TestBold".
    mgr().RegisterReplaceFont("Headline", "TestBold");
    mgr().RegisterReplaceFont("Missing", "NoSuchFont");
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), warningsBefore);
    EXPECT_EQ(mgr().defaultFontName(), "TestRounded");

    engine::GuiFonts& fonts = engine::GuiStage::Instance().fonts();
    EXPECT_TRUE(fonts.HasFont("TestRounded"));
    EXPECT_TRUE(fonts.HasFont("TestBold"));
    EXPECT_FALSE(fonts.HasFont("NoSuchFont"));
    // A replacement whose target doesn't exist is dropped as well, so the alias leads nowhere and
    // does not point at a missing font.
    EXPECT_FALSE(fonts.HasFont("Missing"));
    auto headline = mgr().GetFont("Headline");
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(headline->name, "TestBold");
    EXPECT_EQ(headline->source, "DynamicFont/TestBold");
}

TEST_F(UIMgrTest, TheDeviceLanguageChoosesTheTranslatedTexts) {
    // The list holds en, es and pt; only es has a translation file.
    const struct {
        const char* device;
        const char* language;
        const char* title;
    } cases[] = {
        {"es-ES", "es", "Título"},
        {"en-US", "en", "Title"},  // the default language: the step is skipped
        {"pt-BR", "en", "Title"},  // listed, but without a translation file
        {"fr-FR", "en", "Title"},  // not listed: the default language
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        FakeDevice device(c.device);
        DeviceChannel::Install(&device);
        // The texts belong to the stage and not to the manager, so those of the case before would
        // otherwise survive into this one.
        engine::GuiStage::Instance().strings().Clear();
        auto manager = UIMgr::Instance();
        manager->Init();
        ASSERT_NE(engine::GuiPackage::AddPackageFromText(kScreens, "UI/T100_screens"), nullptr);
        // The region is left out of the match: "es-ES" finds the listed "es". When no translation
        // can be used, the language falls back to "en" and the title stays as the package has it.
        EXPECT_EQ(engine::GuiStage::Instance().strings().language(), c.language);
        auto* view = engine::GuiPackage::CreateObject("T100_screens", "com_screen")->As<engine::GuiComponent>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetChildAs<engine::GuiTextField>("txt_title")->text(), c.title);
        // The view was created without a screen or a parent, so the test has to dispose of it
        // itself.
        view->Dispose();
        // The device is a local of this pass of the loop, so the channel has to let go of it
        // before the pass ends.
        DeviceChannel::Install(nullptr);
        // The next case needs a manager that has not been set up yet.
        host->Destroy(manager->owner());
        Frame();
    }
}

// ---- open and close ----

TEST_F(UIMgrTest, OpenAndCloseRunTheirStepsInOrderWithAndWithoutTweens) {
    // The steps that are the same in all cases. The two hooks for the end of a tween are put
    // between them further down, where the case calls for them.
    const Hooks opening = {"OnCreate", "OnSetData", "OnOpen", "UIOpened:Screen"};
    const Hooks closing = {"OnClose"};
    const Hooks destruction = {"OnDestroyUI", "UIClosed:Screen"};
    const struct {
        const char* name;
        bool tweensOn;
        bool openAnim;
        bool closeAnim;
    } cases[] = {
        {"no tweens asked", true, false, false},
        {"tweens asked but switched off", false, true, true},
        {"open tween only", true, true, false},
        {"close tween only", true, false, true},
        {"both tweens", true, true, true},
    };
    InitWithScreens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.clear();
        mgr().SetTweenEnabled(c.tweensOn);
        UIInfo info = Info();
        info.isOpenAnim = c.openAnim;
        info.isCloseAnim = c.closeAnim;
        auto screen = Open(info);
        // A tween runs when the manager's switch and the screen's own flag are both on, so the
        // case with the switch off has to behave like the one without tweens.
        const bool openTween = c.tweensOn && c.openAnim;
        const bool closeTween = c.tweensOn && c.closeAnim;
        ASSERT_TRUE(screen->view.alive());
        if (openTween) {
            // An opening screen starts at 0.65 of its size and grows around its centre, hence the
            // pivot.
            EXPECT_EQ(screen->view->scale(), (engine::Vec2{0.65f, 0.65f}));
            EXPECT_EQ(screen->view->pivot(), (engine::Vec2{0.5f, 0.5f}));
            // The opening takes 0.3 seconds. After 0.2 the end hook must not have come, and after
            // the further 0.2 below, 0.4 in all, the tween is over and the scale is 1.
            Advance(0.2f);
            EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "OnOpenAnimEnd"), 0);  // 0.3 s
        }
        Advance(0.2f);
        EXPECT_EQ(screen->view->scale(), (engine::Vec2{1, 1}));

        screen->Close();
        if (closeTween) {
            // A closing tween keeps the view alive until it has run out. Without one the view is
            // gone as soon as Close returns.
            Advance(0.2f);
            EXPECT_TRUE(screen->view.alive());  // still shrinking
            EXPECT_LT(screen->view->scaleX(), 1.0f);
        }
        Advance(0.2f);
        EXPECT_FALSE(screen->view.alive());

        Hooks expected = opening;
        if (openTween) expected.push_back("OnOpenAnimEnd");
        expected.insert(expected.end(), closing.begin(), closing.end());
        if (closeTween) expected.push_back("OnCloseAnimEnd");
        expected.insert(expected.end(), destruction.begin(), destruction.end());
        // Compares the whole list, so an extra hook or one out of order fails as surely as a
        // missing one. With both tweens the end of the closing comes before OnDestroyUI.
        EXPECT_EQ(hooks, expected);
        EXPECT_TRUE(mgr().openUIs().empty());
    }
}

TEST_F(UIMgrTest, AScreenClosedDuringItsOpenTweenNeverGetsItsOpenAnimEnd) {
    InitWithScreens();
    UIInfo info = Info();
    info.isOpenAnim = true;
    auto screen = Open(info);
    // A third of the way into the 0.3 second tween, so it is still running when the screen closes.
    Advance(0.1f);
    screen->Close();
    // Long enough for the rest of the opening tween to have fired its end hook, had it not been
    // stopped along with the screen.
    Advance(0.5f);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "OnOpenAnimEnd"), 0);
    EXPECT_EQ(hooks.back(), "UIClosed:Screen");
}

TEST_F(UIMgrTest, TheViewIsSizedNamedBatchedAndItsButtonsGetThePressEffect) {
    InitWithScreens();
    auto screen = Open(Info());
    engine::GuiComponent* view = screen->view.get();
    ASSERT_NE(view, nullptr);
    // The view takes the screen's name in place of the component's name from the package.
    EXPECT_EQ(view->name(), "Screen");
    EXPECT_EQ(screen->objectId, view->id());
    EXPECT_TRUE(view->batchingEnabled());
    EXPECT_EQ(view->size(), engine::GuiStage::Instance().root().size());
    EXPECT_EQ(view->parent(), mgr().GetLayerContainer(UILayer::Normal));

    auto* ok = view->GetChildAs<engine::GuiButton>("btn_ok");
    ASSERT_NE(ok, nullptr);
    // The press effect shrinks a button around its centre, so the pivot is changed. The position
    // has to be kept while doing so, which the next check covers.
    EXPECT_EQ(ok->pivot(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(ok->xy(), (engine::Vec2{100, 200}));  // it did not move
    EXPECT_FLOAT_EQ(ok->pressScale(), 0.9f);
    // Reached by a path through the panel, which shows that the walk goes down into plain
    // components.
    auto* inner = dynamic_cast<engine::GuiButton*>(view->GetChildByPath("com_panel.btn_inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_FLOAT_EQ(inner->pressScale(), 0.9f);
    auto* outer = view->GetChildAs<engine::GuiButton>("btn_outer");
    ASSERT_NE(outer, nullptr);
    EXPECT_FLOAT_EQ(outer->pressScale(), 0.9f);
    auto* deep = outer->GetChildAs<engine::GuiButton>("btn_deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_FLOAT_EQ(deep->pressScale(), 1.0f);  // the walk does not enter buttons
}

TEST_F(UIMgrTest, OpeningAScreenThatIsOpenOrClosedDoesNothing) {
    InitWithScreens();
    auto screen = Open(Info());
    hooks.clear();
    // The screen is already open, so this call should leave a warning and nothing else: no hook,
    // no second view in the layer and no second entry in the count.
    screen->Open();
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(mgr().GetLayerContainer(UILayer::Normal)->numChildren(), 1);
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[UIMgr]Open Screen"), 1);

    // The destroyed screen has no manager reference left, so ask the manager itself.
    screen->Close();
    hooks.clear();
    // Goes to the manager directly, past the screen's own Open. The warning count rises from 1 to
    // 2, so the refusal comes from the manager.
    mgr().Internal_OpenUI(screen, {});
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(mgr().GetLayerContainer(UILayer::Normal)->numChildren(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[UIMgr]Open Screen"), 2);
}

TEST_F(UIMgrTest, AViewThatDoesNotFitItsScreenIsDisposedAndTheScreenStaysShut) {
    InitWithScreens();
    // From here on, creating com_bound from the package gives a BoundView, whose binding fails.
    // The first case is therefore refused by the binding, the second by AcceptsView.
    engine::GuiObjectFactory::Register<BoundView>("ui://T100_screens/com_bound");
    const struct {
        const char* name;
        const char* component;
        bool wantsBoundView;
        const char* error;
    } cases[] = {
        {"binding mismatch", "com_bound", false, "does not match the binding"},
        {"view of another class", "com_screen", true, "not of the class the screen expects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.clear();
        // A baseline of the objects that have no place on the stage. The rejected view has been
        // created by then, and an equal count afterwards shows that it was disposed of and not
        // left lying about.
        const int unplaced = engine::GuiStage::Instance().unplacedCount();
        auto screen = Make(Info(c.component));
        screen->wantsBoundView = c.wantsBoundView;
        screen->Open();
        EXPECT_TRUE(hooks.empty());  // no hook, no message
        EXPECT_FALSE(screen->view.alive());
        EXPECT_FALSE(screen->isOpen);
        EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
        EXPECT_EQ(mgr().GetLayerContainer(UILayer::Normal)->numChildren(), 0);
        EXPECT_EQ(engine::GuiStage::Instance().unplacedCount(), unplaced);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
    }
}

TEST_F(UIMgrTest, ScreensOpenedBeforeInitOrWithoutANameAreRefused) {
    auto early = Make(Info());
    early->Open();
    EXPECT_FALSE(early->isOpen);
    // Before Init there are no layer windows to put a view into, so the attempt is logged as an
    // error and the screen stays shut.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UIMgr]Open Screen"), 1);

    InitWithScreens();
    auto nameless = Make(Info());
    // The name is the key by which open screens are found, so a screen without one is refused even
    // though its package and component are fine.
    nameless->uiName.clear();
    nameless->Open();
    EXPECT_TRUE(hooks.empty());
    EXPECT_TRUE(log.Contains("[UIMgr]Create Screen T100_screens/com_screen UI Name Is Null"));
}

// ---- masks ----

TEST_F(UIMgrTest, MasksAreDrawnUnderTheViewPooledAndReusedOldestFirst) {
    InitWithScreens();
    UIInfo info = Info();
    info.isMask = true;
    info.isMaskClickClose = true;
    auto first = Open(info);
    auto* mask = dynamic_cast<engine::GuiGraph*>(first->maskObject.get());
    ASSERT_NE(mask, nullptr);
    // Index 0 is drawn first, so the mask lies behind all other children of the view and doesn't
    // cover the buttons.
    EXPECT_EQ(first->view->GetChildAt(0), mask);
    EXPECT_EQ(mask->name(), "UIMask");
    EXPECT_EQ(mask->nativeName(), "UIMask");
    EXPECT_EQ(mask->size(), (engine::Vec2{5000, 5000}));
    EXPECT_TRUE(mask->pivotAsAnchor());
    // The pivot serves as the anchor, so the position names that point of the mask and not its top
    // left corner. At 5000 by 5000 it reaches well past the 720 by 1280 screen.
    EXPECT_EQ(mask->xy(), mgr().screenCenter());
    EXPECT_EQ(mask->lineSize(), 0);
    EXPECT_EQ(mask->lineColor(), engine::GuiColor::Black());
    EXPECT_EQ(mask->color(), UIConst::DefaultMaskColor);

    // A click on the mask asks the controller to close.
    hooks.clear();
    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(mask));
    // The click doesn't close the screen by itself. It goes to the controller, whose CloseUI then
    // closes the screens it holds.
    EXPECT_EQ(hooks.front(), "CloseUI");
    EXPECT_TRUE(first->isClose);
    // The mask outlives the view it was drawn in: it is taken out and hidden, not disposed of with
    // the view.
    EXPECT_TRUE(mask->alive());
    EXPECT_FALSE(mask->visible());
    EXPECT_EQ(mask->parent(), nullptr);
    // The old click handler has to be gone before the mask is reused, or a click under the next
    // screen would still ask the former controller to close.
    EXPECT_TRUE(mask->onClick().isEmpty());
    EXPECT_EQ(mgr().maskPoolSize(), 1u);

    // Reopening takes the pooled mask with the new colour.
    info.isMaskClickClose = false;
    info.maskColor = {1, 0, 0, 0.4f};
    // Drops the closed screen, so the controller holds just the ones made from here on.
    ctrl.screens.clear();
    auto second = Open(info, "Second");
    EXPECT_EQ(second->maskObject.get(), mask);
    EXPECT_EQ(mask->color(), info.maskColor);
    // The alpha comes from the fourth part of the mask colour.
    EXPECT_FLOAT_EQ(mask->alpha(), 0.4f);
    EXPECT_TRUE(mask->visible());
    EXPECT_EQ(mgr().maskPoolSize(), 0u);

    // Two masked screens at once use two masks; released, they come back oldest first.
    auto third = Open(info, "Third");
    ASSERT_NE(third->maskObject.get(), nullptr);
    EXPECT_NE(third->maskObject.get(), mask);
    engine::GuiObject* thirdMask = third->maskObject.get();
    // second gives back its mask before third does, so that one is the older in the pool. The
    // fourth screen must get it and the fifth the other one, which a last-in, first-out pool would
    // swap.
    second->Close();
    third->Close();
    EXPECT_EQ(mgr().maskPoolSize(), 2u);
    EXPECT_EQ(Open(info, "Fourth")->maskObject.get(), mask);
    EXPECT_EQ(Open(info, "Fifth")->maskObject.get(), thirdMask);
}

// ---- scene input ----

TEST_F(UIMgrTest, SceneInputReturnsOnlyWhenEveryBlockingScreenHasClosed) {
    InitWithScreens();
    UIInfo blocking = Info();
    blocking.isBlockWorldInput = true;
    auto first = Open(blocking, "First");
    auto second = Open(blocking, "Second");
    // Opened and closed between the others, so a needless call of the switch would show up as an
    // extra entry below.
    Open(Info(), "Plain")->Close();  // a plain screen never touches the switch
    EXPECT_EQ(mgr().sceneInputBlockCount(), 2);
    first->Close();
    // Two openings and the first close give three calls. The count has gone 1, 2, 1, so the close
    // still reports false because one blocking screen is left.
    EXPECT_EQ(inputSwitch, (std::vector<bool>{false, false, false}));
    second->Close();
    // The count falls to 0 here, and that alone turns the input back on.
    EXPECT_EQ(inputSwitch, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(mgr().sceneInputBlockCount(), 0);
}

// ---- back stack ----

TEST_F(UIMgrTest, TheBackStackHoldsNormalScreensOncePerKindOnTop) {
    InitWithScreens();
    auto first = Open(Info(), "First");
    // The stack compares package and component, not the screen's name, so this one is open but
    // leaves the stack at one entry with first still on top.
    auto again = Open(Info(), "Again");  // the same package and component on top: not pushed
    EXPECT_EQ(mgr().normalStack().size(), 1u);
    EXPECT_EQ(mgr().GetNowBaseUI(), first);
    EXPECT_EQ(mgr().GetBeforeBaseUI(), nullptr);
    Open(Info("com_screen", UILayer::Popup), "Popup");  // other layers are not stacked
    EXPECT_EQ(mgr().normalStack().size(), 1u);

    UIInfo other = Info("com_sub");
    other.openUIMsg = 9001;
    other.closeUIMsg = 9002;
    // Changed after the screen has opened. The message is read when the stack goes back to that
    // screen, so the new value counts.
    first->uiInfo.openUIMsg = 9003;
    auto panel = Open(other, "Panel");
    EXPECT_EQ(mgr().GetNowBaseUI(), panel);
    EXPECT_EQ(mgr().GetBeforeBaseUI(), first);

    std::vector<uint32_t> posted;
    for (uint32_t id : {9001u, 9002u, 9003u}) {
        UICtrlDispatcher::Instance().AddListener(
            id, UICtrlDispatcher::Callback([&posted, id](const Payload&) { posted.push_back(id); }));
    }
    mgr().OpenBeforeNormalUI();
    // Going back is done by messages alone: the panel's close message 9002, then the open message
    // 9003 of the screen below. Nothing but the test listens here, so both screens stay as they
    // are and the stack is unchanged.
    EXPECT_EQ(posted, (std::vector<uint32_t>{9002, 9003}));  // close the top, reopen the one under it

    // A screen closed under another of a different kind leaves the stack too.
    first->Close();
    EXPECT_EQ(mgr().normalStack(), (std::vector<std::shared_ptr<BaseUI>>{panel}));
    EXPECT_EQ(mgr().GetBeforeBaseUI(), nullptr);
    // Was not pushed onto the stack, so closing it has to leave the remaining entry alone.
    again->Close();
    panel->Close();
    EXPECT_TRUE(mgr().normalStack().empty());
    posted.clear();
    // With an empty stack both calls have to do nothing. A message posted here would mean that an
    // entry which isn't there had been read.
    mgr().CloseNowNormalUI();
    mgr().OpenBeforeNormalUI();
    EXPECT_TRUE(posted.empty());
}

// ---- sub-screens ----

TEST_F(UIMgrTest, SubScreensAreRecordedInsideTheViewAndClosedNewestFirst) {
    InitWithScreens();
    // Makes the package build com_sub as the class that records its disposal, which is how the
    // closing order can be seen from outside.
    engine::GuiObjectFactory::Register<RecordingSub>("ui://T100_screens/com_sub");
    auto screen = Open(Info());
    // With one argument the component is looked up in the screen's own package, so this call and
    // the next create the same kind of view.
    auto first = screen->OpenSubUI("com_sub");
    auto second = screen->OpenSubUI("T100_screens", "com_sub");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->view.get(), second->view.get());
    ASSERT_TRUE(screen->subUIList.has_value());
    EXPECT_EQ(screen->subUIList->size(), 2u);
    engine::GuiObject* view = first->view.get();
    EXPECT_EQ(view->parent(), screen->view.get());
    // A sub-screen is named after its id, since several of one kind may lie in the same view. The
    // disposal entries below are matched by that name.
    EXPECT_EQ(view->name(), first->objectId);
    EXPECT_TRUE(view->batchingEnabled());
    // Unlike the view of a screen, a sub-screen is not stretched to the size of the root.
    EXPECT_EQ(view->size(), (engine::Vec2{200, 100}));  // its package size
    EXPECT_FLOAT_EQ(view->As<engine::GuiComponent>()->GetChildAs<engine::GuiButton>("btn_sub")->pressScale(), 0.9f);

    hooks.clear();
    screen->CloseAllSubUI();
    // The second one goes first, the reverse of the order in which they were opened.
    EXPECT_EQ(hooks, (Hooks{"dispose:" + second->objectId, "dispose:" + first->objectId}));
    // The list itself is taken away, not just emptied, so code that reads it has to check for a
    // value first.
    EXPECT_FALSE(screen->subUIList.has_value());
}

// ---- hide and show ----

TEST_F(UIMgrTest, HiddenScreensStillUpdateAndHideAndShowAreAnnounced) {
    InitWithScreens();
    UIInfo info = Info();
    // Frames call OnUpdate on a screen that asks for it, so the counter below needs this flag.
    info.isUpdate = true;
    auto screen = Open(info);
    hooks.clear();
    screen->Hide();
    EXPECT_FALSE(screen->view->visible());
    Frame();
    Frame();
    // Two frames passed while the screen was hidden and both counted, so hiding affects what is
    // drawn and not the updates.
    EXPECT_EQ(screen->updates, 2);
    screen->Display();
    EXPECT_TRUE(screen->view->visible());
    EXPECT_TRUE(screen->isShow);
    EXPECT_EQ(hooks, (Hooks{"OnHide", "UIHidden:Screen", "OnShow", "UIDisplayed:Screen"}));
    // Showing the screen again must not enter it a second time among the open ones.
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);

    screen->Close();
    hooks.clear();
    screen->Hide();
    screen->Display();
    EXPECT_TRUE(hooks.empty());  // a closed screen is neither hidden nor shown
    Frame();
    // Still 2 after one more frame, because a closed screen gets no updates even if the test keeps
    // it alive.
    EXPECT_EQ(screen->updates, 2);
}

// ---- close-all loops and queries ----

TEST_F(UIMgrTest, CloseAllLoopsVisitTheOpenScreensLastOpenedFirst) {
    InitWithScreens();
    auto a = Open(Info(), "A");
    auto b = Open(Info("com_sub"), "B");
    UIInfo flagged = Info("com_screen", UILayer::Top);
    // C is the only screen with this flag, so the scene switch closes C and leaves A and B open.
    flagged.isSwitchSceneClose = true;
    auto c = Open(flagged, "C");
    EXPECT_TRUE(mgr().IsExistUI("B"));
    EXPECT_EQ(mgr().GetDynamicUI("C"), c);
    EXPECT_EQ(mgr().GetDynamicUI("Z"), nullptr);

    hooks.clear();
    mgr().SwitchSceneCloseAllUI();
    EXPECT_EQ(hooks, (Hooks{"OnClose", "OnDestroyUI", "UIClosed:C"}));
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 2);

    // A listener that closes A while B closes: A is not visited again.
    AppDispatcher::Instance().AddListener(AppMsg::UIClosed, AppDispatcher::Callback([&a](const Payload& p) {
        auto ui = PayloadOr<std::shared_ptr<BaseUI>>(p, nullptr);
        // Closes A from inside the loop that is closing B, so the list of open screens changes
        // while the manager is still working through it.
        if (ui && ui->uiName == "B") a->Close();
    }));
    hooks.clear();
    mgr().CloseAllUI();
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "UIClosed:A"), 1);
    // B was opened after A and goes first, with OnClose, OnDestroyUI and then its message at index
    // 2. The entries of A follow, because the fixture's listener was added before the one that
    // closes A.
    EXPECT_EQ(hooks[2], "UIClosed:B");
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);

    Open(Info(), "D");
    // Closes what is open and removes the packages too, so nothing can be opened afterwards
    // without loading again.
    mgr().DisposeBefore();
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    EXPECT_TRUE(engine::GuiPackage::GetPackages().empty());
}

// ---- the open queue ----

TEST_F(UIMgrTest, TheOpenQueueOpensOneScreenAtATimeAndSkipsOneThatCannotOpen) {
    InitWithScreens();
    auto broken = Make(Info(), "Broken");
    // Without a name the screen can't open, so it would block the queue for good if the queue
    // waited for it to close.
    broken->uiName.clear();  // refused when its turn comes
    auto a = Make(Info(), "A");
    auto b = Make(Info(), "B");
    auto c = Make(Info(), "C");
    broken->OpenInSequence();
    a->OpenInSequence();
    b->OpenInSequence();
    c->OpenInSequence();
    EXPECT_TRUE(a->isOpen);
    EXPECT_FALSE(b->isOpen);
    // broken has been dropped, and the three are a, b and c: the screen that is open keeps its
    // entry until it closes.
    EXPECT_EQ(mgr().openRequestCount(), 3u);
    // Takes c out while it is still waiting, so it must not open when its turn would have come.
    mgr().RemoveUISequence(*c);
    EXPECT_EQ(mgr().openRequestCount(), 2u);
    // The close is what moves the queue on: b opens inside this call, without a frame in between.
    a->Close();
    EXPECT_TRUE(b->isOpen);
    b->Close();
    EXPECT_FALSE(c->isOpen);
    EXPECT_EQ(mgr().openRequestCount(), 0u);

    a = Make(Info(), "A2");
    b = Make(Info(), "B2");
    a->OpenInSequence();
    b->OpenInSequence();
    // Empties the queue while A2 is open. A2 itself stays open, but its close then finds nothing
    // to open next.
    mgr().ClearUISequence();
    a->Close();
    EXPECT_FALSE(b->isOpen);
}

// ---- moving objects between layers ----

TEST_F(UIMgrTest, ObjectsLiftedToALayerKeepTheirPlaceAndReturnToTheirFirstOrigin) {
    InitWithScreens();
    auto screen = Open(Info());
    auto* panel = screen->view->GetChildAs<engine::GuiComponent>("com_panel");
    ASSERT_NE(panel, nullptr);
    engine::GuiObject* graph = panel->GetChild("graph_a");
    // The graph lies at (40, 50) in a panel at (50, 400), so at (90, 450) within the screen. This
    // place in root space has to stay the same when the parent changes.
    const engine::Vec2 onScreen = graph->LocalToRoot({0, 0});

    mgr().SetGObjectUILayer(UILayer::Top, {graph});
    EXPECT_EQ(graph->parent(), mgr().GetLayerContainer(UILayer::Top));
    EXPECT_EQ(graph->LocalToRoot({0, 0}), onScreen);
    // Lifted again without a reset. The backup has to keep the panel as origin; if it were
    // overwritten, the reset would leave the graph in the Top layer.
    mgr().SetGObjectUILayer(UILayer::Tips, {graph});  // the first origin stays
    EXPECT_EQ(graph->parent(), mgr().GetLayerContainer(UILayer::Tips));
    EXPECT_TRUE(mgr().HasLayerBackup(*graph));

    mgr().ResetGObjectUILayer({graph});
    EXPECT_EQ(graph->parent(), panel);
    // The graph goes back behind btn_inner, which has index 0, and not to the end of the panel.
    EXPECT_EQ(panel->GetChildIndex(graph), 1);
    EXPECT_EQ(graph->xy(), (engine::Vec2{40, 50}));
    // The backup is used up by the reset, so a later lift records a new origin.
    EXPECT_FALSE(mgr().HasLayerBackup(*graph));
    mgr().ResetGObjectUILayer({graph});  // never moved now: skipped
    EXPECT_EQ(graph->parent(), panel);
}

TEST_F(UIMgrTest, AResetObjectGoesBackToItsIndexWhileTheParentHasThatManyChildren) {
    // com_panel holds btn_inner, graph_a, graph_b, graph_c.
    const struct {
        const char* name;
        const char* lifted;
        int removedBeforeReset;  // children taken out of the panel meanwhile
        int expectedIndex;
    } cases[] = {
        {"index 1, three left", "graph_a", 0, 1},
        {"index 3, three left", "graph_c", 0, 3},
        {"index 3, one left", "graph_c", 2, 1},
        {"index 1, none left", "graph_a", 3, 0},
    };
    InitWithScreens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = Open(Info());
        auto* panel = screen->view->GetChildAs<engine::GuiComponent>("com_panel");
        engine::GuiObject* lifted = panel->GetChild(c.lifted);
        mgr().SetGObjectUILayer(UILayer::Highest, {lifted});
        // Taking from the front shifts the rest down, so index 0 is right each time. The lifted
        // object is no longer in the panel and can't be hit by this.
        for (int i = 0; i < c.removedBeforeReset; ++i) panel->RemoveChildAt(0, true);
        mgr().ResetGObjectUILayer({lifted});
        EXPECT_EQ(lifted->parent(), panel);
        EXPECT_EQ(panel->GetChildIndex(lifted), c.expectedIndex);
        // Each case takes children out of its panel for good, so the next one needs a new screen
        // with all four.
        screen->Close();
    }
}

TEST_F(UIMgrTest, AScreenCanBeMovedUnderOrAboveTheOthersOfALayer) {
    InitWithScreens();
    auto first = Open(Info(), "First");
    auto second = Open(Info(), "Second");
    engine::GuiWindow* normal = mgr().GetLayerContainer(UILayer::Normal);
    EXPECT_EQ(normal->GetChildIndex(second->viewObject.get()), 1);  // the later one above
    // Moves within the same layer: second goes below first, to index 0, and stays open all the
    // while.
    mgr().SetUILayerAddBottom(second.get(), UILayer::Normal);
    EXPECT_EQ(normal->GetChildIndex(second->viewObject.get()), 0);
    mgr().SetUILayerAddTop(second.get(), UILayer::Normal);
    EXPECT_EQ(normal->GetChildIndex(second->viewObject.get()), 1);
    // The target may be another layer than the one the screen was opened in, and the view then
    // changes its parent window.
    mgr().SetUILayerAddTop(first.get(), UILayer::Top);
    EXPECT_EQ(first->viewObject->parent(), mgr().GetLayerContainer(UILayer::Top));
    mgr().SetUILayerAddBottom(nullptr, UILayer::Top);  // nothing to move
}

TEST_F(UIMgrTest, GeometryHelpersWorkInRootSpaceAndPackagesReportTheirDependencies) {
    InitWithScreens();
    auto* object = engine::GuiStage::Instance().Create<engine::GuiGraph>();
    object->SetSize(200, 100);
    mgr().SetGObjectPosCenter(*object);
    // The position is that of the top left corner: (720 - 200) / 2 = 260 and (1280 - 100) / 2 =
    // 590.
    EXPECT_EQ(object->xy(), (engine::Vec2{260, 590}));
    mgr().SetGObjectFullScreen(*object);
    // The object is scaled, not resized, and each axis on its own: 720 / 200 = 3.6 and 1280 / 100
    // = 12.8. The proportions are not kept.
    EXPECT_EQ(object->scale(), (engine::Vec2{3.6f, 12.8f}));
    EXPECT_EQ(mgr().GetStageRenderOrder(), engine::GuiStage::Instance().renderingOrder());
    // The graph was created straight on the stage and belongs to no screen, so nothing else in
    // this test would dispose of it.
    object->Dispose();

    // The answer comes from the dependency list in the package's own data, which names one
    // package.
    const auto dependencies = UIMgr::GetUIPackageDependencies(*engine::GuiPackage::GetByName("T100_screens"));
    ASSERT_EQ(dependencies.size(), 1u);
    EXPECT_EQ(dependencies.front().name, "T101_common");
}

}  // namespace
