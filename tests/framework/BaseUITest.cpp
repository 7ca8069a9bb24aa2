// Screens through the screen manager: the hook order from creation to
// destruction, layers and masks, per-frame updates, hiding and showing, and the
// view bases that live inside screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "framework/ui/BaseUI.h"
#include "framework/assets/DynamicAssetLoader.h"
#include "framework/assets/ResMgr.h"
#include "framework/module/ModuleBases.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/ViewBases.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ZendricCore;
using Hooks = std::vector<std::string>;

// The fixture uses this folder as the packaged data path, so the screens package and the
// "Prefabs/Box" template are looked up from here.
const std::filesystem::path kTestData = std::filesystem::path(QX_TESTS_FOLDER) / "framework/data";

// Where the recording classes write; set by the fixture.
Hooks* gHooks = nullptr;
// Copied into a screen by SetUIInfo, which runs inside BaseUI::Create. It must therefore be filled
// before the screen is created, and later changes do not reach an existing screen.
UIInfo gNextInfo;

// Does nothing once the fixture has cleared the pointer, so a late hook cannot write to a list
// that no longer exists.
void Record(const std::string& hook) {
    if (gHooks) gHooks->push_back(hook);
}

// Records its hooks by name, some with the state at that moment. SetUIInfo and OnInit append
// uiName, which is still empty then: the tests expect "OnInit:" with nothing after the colon.
// OnDestroyUI adds ":loader" if a loader still exists, so the plain text the tests expect shows
// that the loader was released before the hook ran.
class HookScreen : public BaseUI {
public:
    int updates = 0;

protected:
    void SetUIInfo(UIInfo& info) override {
        Record("SetUIInfo:" + uiName);
        info = gNextInfo;
    }
    void OnUpdate() override { ++updates; }
    void OnPreInit() override { Record("OnPreInit"); }
    void OnInit() override { Record("OnInit:" + uiName); }
    void OnCreate() override {
        Record("OnCreate");
        // Uses the loader during creation, so there is something to release when the screen is
        // destroyed and a template to find in the dynamic cache afterwards.
        Loader().SyncLoadPrefab("Prefabs/Box");
    }
    // The cast throws unless the data holds a std::string, which is why the tests pass
    // std::string("d") and not a bare literal.
    void OnSetData(const std::any& data) override { Record("OnSetData:" + std::any_cast<std::string>(data)); }
    void OnOpen(const std::any& data) override { Record("OnOpen:" + std::any_cast<std::string>(data)); }
    void OnOpenAnimEnd() override { Record("OnOpenAnimEnd"); }
    void OnClose() override { Record("OnClose"); }
    void OnCloseAnimEnd() override { Record("OnCloseAnimEnd"); }
    void OnDestroyUI() override { Record(hasLoader() ? "OnDestroyUI:loader" : "OnDestroyUI"); }
    void OnHide() override { Record("OnHide"); }
    void OnShow(const std::any&) override { Record("OnShow"); }
    void AddListener() override { Record("AddListener"); }
    void RemoveListener() override { Record("RemoveListener"); }
    void AddServerListener() override { Record("AddServerListener"); }
    void RemoveServerListener() override { Record("RemoveServerListener"); }
};

// Opens a HookScreen with itself as the controller and keeps the latest one. A second OpenUI
// replaces the pointer without closing the earlier screen. CloseUI records its call before closing
// the screen, which lets a test tell a close that went through the controller from a direct one.
class HookCtrl : public BaseUICtrl {
public:
    std::shared_ptr<HookScreen> screen;
    void OpenUI(const std::any& data) override {
        screen = BaseUI::Create<HookScreen>(this);
        screen->Open(data);
    }
    void CloseUI(const std::any&) override {
        Record("CloseUI");
        if (screen) screen->Close();
    }

protected:
    void OnInit() override {}
    void OnDispose() override {}
};

// Smallest description used for a screen here: a component from the test package and a layer. The
// remaining fields keep the defaults of UIInfo, and tests change them on gNextInfo.
UIInfo ScreenInfo(UILayer layer = UILayer::Normal) {
    UIInfo info;
    info.packageName = "U001_screens";
    info.componentName = "com_screen";
    info.layer = layer;
    return info;
}

// Sets up the screen manager and points the global recorder at its own list. UI messages go
// through the same recorder as the screen hooks, so the expected lists also fix where a message
// falls between hooks.
class BaseUITest : public qxtest::FrameworkTest {
protected:
    BaseUITest() {
        host->app().packagedDataPath = kTestData;
        mgr().Init();
        gHooks = &hooks;
        gNextInfo = ScreenInfo();
        for (uint32_t id : {AppMsg::UIOpened, AppMsg::UIClosed, AppMsg::UIHidden, AppMsg::UIDisplayed}) {
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Callback([id](const Payload& p) {
                // A payload of another type gives null, which is recorded as "?" so that the
                // comparison fails readably instead of crashing.
                auto ui = PayloadOr<std::shared_ptr<BaseUI>>(p, nullptr);
                Record(std::string(AppMsg::NameOf(id)) + ":" + (ui ? ui->uiName : "?"));
            }));
        }
    }
    // The controller's screen is released while the host still exists. The recorder is cut off
    // last, because hooks may still run during the host's teardown and the list is valid until
    // this body ends.
    ~BaseUITest() override {
        ctrl.screen.reset();
        host.reset();
        gHooks = nullptr;
    }

    UIMgr& mgr() { return *UIMgr::Instance(); }
    // Advances n frames of 0.05 s, so Frames(10) covers half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(0.05f);
    }

    Hooks hooks;
    HookCtrl ctrl;
};

// Runs one open and close in three set-ups. The animation-end hooks are expected when the manager
// has tweens enabled and the screen asks for them; with either one off, the rest of the order is
// the same and both end hooks are absent.
TEST_F(BaseUITest, OpenAndCloseRunTheHooksInTheirFixedOrder) {
    const Hooks creation = {"OnPreInit", "SetUIInfo:", "OnInit:"};
    const Hooks opening = {"OnCreate", "OnSetData:d", "OnOpen:d", "AddListener", "AddServerListener",
                           "UIOpened:HookScreen"};
    const Hooks closing = {"RemoveListener", "RemoveServerListener", "OnClose"};
    const Hooks destruction = {"OnDestroyUI", "UIClosed:HookScreen"};
    struct Case {
        const char* name;
        bool tweens;
        bool anims;
        bool animEnds;
    } cases[] = {
        {"tweens on, screen without tweens", true, false, false},
        {"tweens off, screen with tweens", false, true, false},
        {"tweens on, screen with tweens", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one list, so the hooks of the previous row have to be dropped first.
        hooks.clear();
        mgr().SetTweenEnabled(c.tweens);
        // Must be set before OpenUI, since the screen takes its description while it is being
        // created.
        gNextInfo = ScreenInfo();
        gNextInfo.isOpenAnim = gNextInfo.isCloseAnim = c.anims;

        ctrl.OpenUI(std::string("d"));
        auto screen = ctrl.screen;
        EXPECT_EQ(screen->uiName, "HookScreen");
        EXPECT_TRUE(screen->isOpen);
        // Opening sets isOpen but leaves isShow false; in the hiding test below it becomes true
        // through Display.
        EXPECT_FALSE(screen->isShow);
        ASSERT_TRUE(screen->view.alive());
        EXPECT_EQ(screen->view->name(), "HookScreen");
        EXPECT_EQ(screen->objectId, screen->view->id());
        Frames(10);  // any open tween ends
        screen->Close();
        // The flag is set as soon as Close is called, while destruction may still be waiting for
        // the tween.
        EXPECT_TRUE(screen->isClose);
        Frames(10);  // any close tween ends
        screen->Close();  // a second close does nothing

        // Joins the parts in order. For the third row OnOpenAnimEnd falls between opening and
        // closing, and OnCloseAnimEnd between OnClose and OnDestroyUI, so destruction waits for
        // the close animation.
        Hooks expected = creation;
        expected.insert(expected.end(), opening.begin(), opening.end());
        if (c.animEnds) expected.push_back("OnOpenAnimEnd");
        expected.insert(expected.end(), closing.begin(), closing.end());
        if (c.animEnds) expected.push_back("OnCloseAnimEnd");
        expected.insert(expected.end(), destruction.begin(), destruction.end());
        EXPECT_EQ(hooks, expected);

        EXPECT_FALSE(screen->isOpen);
        EXPECT_FALSE(screen->isShow);
        // The shared pointer keeps the screen object itself, so its state can still be read after
        // its view has been destroyed and its references cleared.
        EXPECT_FALSE(screen->viewObject.alive());
        EXPECT_FALSE(screen->view.alive());
        EXPECT_EQ(screen->refs.moduleMgr, nullptr);
        EXPECT_EQ(screen->uiMgr, nullptr);
        EXPECT_TRUE(mgr().openUIs().empty());
        EXPECT_TRUE(mgr().normalStack().empty());
        // The loader is gone; its template stays in the dynamic cache.
        EXPECT_EQ(ResMgr::Instance().GetDynamicPaths().size(), 1u);
        EXPECT_EQ(mgr().GetLayerContainer(UILayer::Normal)->numChildren(), 0);
    }
}

TEST_F(BaseUITest, AScreenWithoutControllerOrNameDoesNotOpen) {
    // Without a controller, creation stops before the first hook: even OnPreInit is missing and
    // the description stays empty.
    auto orphan = BaseUI::Create<HookScreen>(nullptr);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(orphan->uiMgr, nullptr);
    EXPECT_TRUE(orphan->uiInfo.packageName.empty());

    auto nameless = BaseUI::Create<HookScreen>(&ctrl);
    // Create has given the screen a name, so the test clears it to reach the refusal. The creation
    // hooks are dropped as well, which leaves the list to show whether Open ran anything.
    nameless->uiName.clear();
    hooks.clear();
    nameless->Open(std::string("d"));
    EXPECT_TRUE(hooks.empty());
    EXPECT_FALSE(nameless->view.alive());
    // The message still says HookScreen although uiName is empty, so a refused screen can be
    // identified in the log.
    EXPECT_TRUE(log.Contains("[UIMgr]Create HookScreen U001_screens/com_screen UI Name Is Null"));
    EXPECT_TRUE(mgr().openUIs().empty());
}

TEST_F(BaseUITest, LayersKeepTheirNamesAndMaskClicksAskTheControllerToClose) {
    // The Popup container (4) draws below the FullScreen one (5).
    gNextInfo = ScreenInfo(UILayer::Popup);
    gNextInfo.isMask = gNextInfo.isMaskClickClose = true;
    ctrl.OpenUI(std::string("d"));
    auto popup = ctrl.screen;
    engine::GuiComponent* popupLayer = popup->view->parent();
    ASSERT_NE(popupLayer, nullptr);
    EXPECT_EQ(popupLayer->name(), "Popup");
    EXPECT_EQ(popupLayer, mgr().GetLayerContainer(UILayer::Popup));
    engine::GuiComponent* fullLayer = mgr().GetLayerContainer(UILayer::FullScreen);
    EXPECT_EQ(fullLayer->name(), "FullScreen");
    EXPECT_GT(fullLayer->sortingOrder(), popupLayer->sortingOrder());
    EXPECT_TRUE(mgr().normalStack().empty());  // only Normal screens are stacked

    ASSERT_TRUE(popup->maskObject.alive());
    // The mask is the first child of the popup's own view, not a separate object in the layer.
    EXPECT_EQ(popup->view->GetChildAt(0), popup->maskObject.get());
    auto* mask = popup->maskObject->As<engine::GuiGraph>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->color(), UIConst::DefaultMaskColor);

    // Drops the opening hooks, so that the first entry is whatever the click sets off.
    hooks.clear();
    EXPECT_TRUE(engine::GuiStage::Instance().ClickObject(mask));
    // CloseUI comes first, so the click goes to the controller, which closes the screen in turn. A
    // controller whose CloseUI did nothing would leave this popup open.
    EXPECT_EQ(hooks.front(), "CloseUI");
    EXPECT_TRUE(popup->isClose);
    // Accepts a mask that is gone or one that is merely detached from its parent; the checks below
    // then settle that it was detached and pooled.
    EXPECT_FALSE(popup->maskObject.alive() && popup->maskObject->parent());
    EXPECT_EQ(mgr().maskPoolSize(), 1u);
    EXPECT_TRUE(mask->alive());  // pooled, not disposed with the view
}

TEST_F(BaseUITest, UpdatesHidingAndSubScreensFollowTheOpenScreen) {
    // Asks for per-frame updates before the screen is created; three frames then give exactly
    // three OnUpdate calls.
    gNextInfo.isUpdate = true;
    ctrl.OpenUI(std::string("d"));
    auto screen = ctrl.screen;
    Frames(3);
    EXPECT_EQ(screen->updates, 3);

    // Starts the list afresh, so the comparison covers hiding and showing alone. In both
    // directions the screen's hook comes before the message to other listeners.
    hooks.clear();
    screen->Hide();
    EXPECT_FALSE(screen->isShow);
    EXPECT_FALSE(screen->view->visible());
    screen->Display(std::string("again"));
    EXPECT_TRUE(screen->isShow);
    EXPECT_TRUE(screen->view->visible());
    EXPECT_EQ(hooks, (Hooks{"OnHide", "UIHidden:HookScreen", "OnShow", "UIDisplayed:HookScreen"}));

    // The short form names just the component, the longer one also the package; here both succeed
    // with "com_sub". Sub-screen views are placed inside the screen's view and named after their
    // object id, which tells two copies of one component apart.
    auto first = screen->OpenSubUI("com_sub");
    auto second = screen->OpenSubUI("U001_screens", "com_sub");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->view->parent(), screen->view.get());
    EXPECT_EQ(first->view->name(), first->objectId);
    ASSERT_TRUE(screen->subUIList);
    EXPECT_EQ(screen->subUIList->size(), 2u);
    screen->CloseSubUI(first);
    EXPECT_FALSE(first->view.alive());
    EXPECT_EQ(screen->subUIList->size(), 1u);

    screen->Close();
    // Three more frames after the close must leave the count at 3, so closing also ends the
    // updates.
    Frames(3);
    EXPECT_EQ(screen->updates, 3);
    // The second sub-screen was still open, so its view goes with the parent's. The list itself is
    // reset to no value rather than left empty, so it has to be tested before use.
    EXPECT_FALSE(second->view.alive());
    EXPECT_FALSE(screen->subUIList.has_value());
}

// The second screen waits while the first is open. No frame is stepped between a->Close() and the
// check on b, so the next screen opens within the close call itself. Closing the last one leaves
// no screen open.
TEST_F(BaseUITest, PopupQueueOpensTheNextScreenWhenTheHeadCloses) {
    auto a = BaseUI::Create<HookScreen>(&ctrl);
    auto b = BaseUI::Create<HookScreen>(&ctrl);
    a->OpenInSequence(std::string("a"));
    b->OpenInSequence(std::string("b"));
    EXPECT_TRUE(a->isOpen);
    EXPECT_FALSE(b->isOpen);
    a->Close();
    EXPECT_TRUE(b->isOpen);
    b->Close();
    EXPECT_TRUE(mgr().openUIs().empty());
}

// Uses a 1080 by 2340 screen against a 720 by 1280 design. Both aspects are height over width,
// about 2.167 and 1.778. The scaled height is 1.778 * 2340 = 4160, which makes the ratio 1080 /
// 4160, about 0.26, and the width scale is 1080 / 720 = 1.5. No fixture is needed, as Compute
// works from its arguments alone.
TEST(ScreenConstTest, FiguresForTheDesignResolution) {
    const ScreenConst c = ScreenConst::Compute(1080, 2340, 720, 1280);
    EXPECT_FLOAT_EQ(c.OrthographicSize, 6.4f);
    EXPECT_FLOAT_EQ(c.DesignAspect, 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(c.ScreenAspect, 2340.0f / 1080.0f);
    EXPECT_EQ(c.ScreenSizeText, "1080x2340");
    EXPECT_FLOAT_EQ(c.WidthOverScaledHeight, 1080.0f / (c.DesignAspect * 2340.0f));
    EXPECT_FLOAT_EQ(c.WidthScale, 1.5f);
}

// ---- view bases ----

struct Row {
    int value = 0;
};

// Counts refreshes and records the listener hooks, so a test can see whether SetData accepted its
// value and whether construction through New had already subscribed the item.
class RecordingItem : public BaseUIListItem<engine::GuiComponent, Row> {
public:
    using BaseUIListItem::BaseUIListItem;
    int refreshes = 0;
    void Refresh() override { ++refreshes; }

protected:
    void AddListener() override { Record("item.AddListener"); }
    void RemoveListener() override { Record("item.RemoveListener"); }
};

// Requires its view to be a window, which gives the widget test a type that a plain component
// cannot satisfy.
class WindowWidget : public BaseUIWidget<engine::GuiWindow> {
public:
    using BaseUIWidget::BaseUIWidget;
};

class RecordingComponent : public BaseUIComponent {
protected:
    void AddListener() override { Record("comp.AddListener"); }
    void RemoveListener() override { Record("comp.RemoveListener"); }
};

using ViewBasesTest = BaseUITest;

TEST_F(ViewBasesTest, ListItemsAndWidgets) {
    // New without a component still gives a usable item: its listener hook has run, the index is
    // -1, and view and component are unset, so code in an item has to check them before use.
    auto bare = RecordingItem::New<RecordingItem>();
    EXPECT_EQ(bare->itemIndex, -1);
    EXPECT_FALSE(bare->view.alive());
    EXPECT_FALSE(bare->component.alive());
    EXPECT_EQ(hooks, (Hooks{"item.AddListener"}));

    bare->SetData(Row{7});
    bare->SetData(std::string("not a row"));  // refused, the row stays
    ASSERT_TRUE(bare->data.has_value());
    EXPECT_EQ(bare->data->value, 7);
    // Still 1 after two SetData calls, so the refused value caused no refresh.
    EXPECT_EQ(bare->refreshes, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BaseUIListItem]SetData"), 1);
    // An empty value clears the row, unlike a value of the wrong type, which is refused and leaves
    // it.
    bare->SetData({});
    EXPECT_FALSE(bare->data.has_value());
    bare->Dispose();
    EXPECT_EQ(hooks.back(), "item.RemoveListener");

    auto* comp = engine::GuiStage::Instance().Create<engine::GuiComponent>();
    auto typed = RecordingItem::New<RecordingItem>(comp);
    EXPECT_EQ(typed->view.get(), comp);

    // A plain component is not a window: kept as the component, refused as the view.
    auto widget = WindowWidget::New<WindowWidget>(std::weak_ptr<BaseUI>{}, comp);
    EXPECT_EQ(widget->component.get(), comp);
    EXPECT_FALSE(widget->view.alive());
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BaseUIWidget]"), 1);
    // The widget keeps its data as std::any, so an int is accepted here, whereas the list item
    // takes just its own row type.
    widget->SetData(3);
    EXPECT_EQ(std::any_cast<int>(widget->data), 3);
    // The component was created directly on the stage without a parent, so the test disposes of it
    // itself.
    comp->Dispose();
}

// Takes one component through Init and Dispose twice. Dispose must clear the loader and the
// references, and the next Init must bring a new loader with no recorded paths. Otherwise paths
// from the first life would be carried into the second.
TEST_F(ViewBasesTest, ComponentDisposeDropsLoaderAndRefsAndInitStartsAfresh) {
    RecordingComponent comp;
    comp.Init();
    ASSERT_NE(comp.loader(), nullptr);
    EXPECT_NE(comp.refs().moduleMgr, nullptr);
    ASSERT_NE(comp.loader()->SyncLoadPrefab("Prefabs/Box"), nullptr);
    // The first load is recorded by this loader. The same load after the second Init succeeds too
    // but leaves the list empty, so an empty list does not mean that nothing was loaded.
    EXPECT_EQ(comp.loader()->loadedPaths().size(), 1u);

    comp.Dispose();
    EXPECT_EQ(comp.loader(), nullptr);
    EXPECT_EQ(comp.refs().moduleMgr, nullptr);
    EXPECT_EQ(comp.refs().uiCtrlDispatcher, nullptr);

    comp.Init();
    ASSERT_NE(comp.loader(), nullptr);
    EXPECT_TRUE(comp.loader()->loadedPaths().empty());
    // The template comes from the dynamic cache now, so this loader records nothing.
    EXPECT_NE(comp.loader()->SyncLoadPrefab("Prefabs/Box"), nullptr);
    EXPECT_TRUE(comp.loader()->loadedPaths().empty());
    comp.Dispose();
    // Additions and removals alternate, so the second Init does not subscribe on top of a
    // subscription left from the first.
    EXPECT_EQ(hooks, (Hooks{"comp.AddListener", "comp.RemoveListener", "comp.AddListener", "comp.RemoveListener"}));
}

}  // namespace
