/*
 * Tests the UI layer from package descriptions up to touches. The sample package is loaded from
 * the test data, objects are created from its items by URL or name, and a shown component hangs
 * below the stage's root. The stage owns what is created, whether placed or not, and disposing a
 * component takes its children along. Time moves only through Frame, which drives transitions and
 * tweens, and input goes in through the stage, so the order of calls in a test is the order of
 * events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/media/Texture.h"
#include "engine/scene/Host.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

// Both name the same item. The first form joins the package id "t001abcd" and the item id "main0"
// without a separator, while the second uses the two names with a slash.
constexpr const char* kMainUrl = "ui://t001abcdmain0";
constexpr const char* kMainNameUrl = "ui://T001_sample/com_main";

// A host whose packaged data is the test data folder.
class GuiTest : public qxtest::HostTest {
protected:
    // Package paths such as "UI/T001_sample" are looked up below this folder, so it has to be set
    // before the first AddPackage.
    GuiTest() { host->app().packagedDataPath = qxtest::SourceAssets().parent_path() / "tests/engine/data"; }

    GuiStage& stage() { return GuiStage::Instance(); }
    GuiPackage* LoadSample() { return GuiPackage::AddPackage("UI/T001_sample"); }
    // May be called repeatedly, since loading a package again returns the one already there. The
    // new object has no parent and counts as unplaced until it is added somewhere.
    GuiComponent* CreateMain() {
        LoadSample();
        return dynamic_cast<GuiComponent*>(GuiPackage::CreateObject("T001_sample", "com_main"));
    }
    // The main component on the root.
    GuiComponent* ShowMain() {
        GuiComponent* main = CreateMain();
        stage().root().AddChild(main);
        return main;
    }
    // Ten frames of the default step make one second, the full length of the transition "t0".
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

// ---- packages and creation ----

TEST_F(GuiTest, PackageLoadsAndCreatesByBothUrlFormsWithTypedChildren) {
    GuiPackage* pkg = LoadSample();
    ASSERT_NE(pkg, nullptr);
    EXPECT_EQ(pkg->id(), "t001abcd");
    EXPECT_EQ(pkg->name(), "T001_sample");
    EXPECT_EQ(GuiPackage::AddPackage("UI/T001_sample"), pkg) << "loaded once";
    EXPECT_EQ(GuiPackage::GetItemURL("T001_sample", "com_main"), kMainUrl);
    EXPECT_EQ(GuiPackage::NormalizeURL(kMainNameUrl), kMainUrl);
    // An unknown name gives an empty string, not a null or a made-up URL.
    EXPECT_EQ(GuiPackage::GetItemURL("T001_sample", "nope"), "");

    // Whichever form is used, the created object reports the id form as its resource URL.
    for (const char* url : {kMainUrl, kMainNameUrl}) {
        SCOPED_TRACE(url);
        auto* main = dynamic_cast<GuiComponent*>(GuiPackage::CreateObjectFromURL(url));
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->resourceURL(), kMainUrl);
        EXPECT_EQ(main->name(), "com_main");
        EXPECT_EQ(main->size(), (Vec2{720, 1280}));
        ASSERT_EQ(main->numChildren(), 14);

        // Bindings fetch children by index, so the order in the package is part of what is
        // checked. The names are looked up as well, to show that both ways lead to the same child.
        auto* btn = dynamic_cast<GuiButton*>(main->GetChildAt(1));
        ASSERT_NE(btn, nullptr);
        EXPECT_EQ(btn, main->GetChild("btn_ok"));
        EXPECT_EQ(btn->title(), "OK") << "the child entry overrides the item's title";
        EXPECT_EQ(btn->GetTextField()->text(), "OK");
        EXPECT_EQ(btn->xy(), (Vec2{100, 100}));
        EXPECT_EQ(btn->resourceURL(), "ui://t001abcdbtn01");

        auto* title = main->GetChildAs<GuiTextField>("txt_title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(main->GetChildIndex(title), 2);
        EXPECT_EQ(title->text(), "Hello");
        EXPECT_FLOAT_EQ(title->textFormat().size, 30);
        EXPECT_EQ(title->color(), (GuiColor{1, 0, 0, 1}));

        auto* loader = dynamic_cast<GuiLoader*>(main->GetChildAt(3));
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(loader->contentItem(), nullptr);
        EXPECT_EQ(loader->contentItem()->name, "icon_star");

        auto* image = dynamic_cast<GuiImage*>(main->GetChildAt(4));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->fillMethod(), GuiFillMethod::Horizontal);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
        EXPECT_EQ(image->size(), (Vec2{64, 64}));

        auto* bar = dynamic_cast<GuiProgressBar*>(main->GetChildAt(5));
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->max(), 200);
        EXPECT_DOUBLE_EQ(bar->value(), 50);
        // The value 50 of 200 is a quarter, which makes the full bar 400 wide and the title "25%".
        EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 100);
        EXPECT_EQ(dynamic_cast<GuiTextField*>(bar->GetChild("title"))->text(), "25%");

        EXPECT_NE(dynamic_cast<GuiList*>(main->GetChildAt(6)), nullptr);
        EXPECT_NE(dynamic_cast<GuiGroup*>(main->GetChildAt(7)), nullptr);
        auto* inner = dynamic_cast<GuiComponent*>(main->GetChildAt(9));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->baseUserData(), "inner-data");
        EXPECT_EQ(inner->GetChildAs<GuiTextField>("txt_name")->text(), "inner");
        // A path goes through nested components with a dot between the names.
        EXPECT_EQ(main->GetChildByPath("inner.txt_name"), inner->GetChild("txt_name"));
        EXPECT_NE(dynamic_cast<GuiTextInput*>(main->GetChildAt(10)), nullptr);
        EXPECT_EQ(dynamic_cast<GuiRichTextField*>(main->GetChildAt(11))->displayText(), "Hi there");
        EXPECT_EQ(dynamic_cast<GuiComboBox*>(main->GetChildAt(12))->items().size(), 2u);
        EXPECT_DOUBLE_EQ(dynamic_cast<GuiSlider*>(main->GetChildAt(13))->value(), 5);

        ASSERT_EQ(main->numControllers(), 2);
        EXPECT_EQ(main->GetControllerAt(1), main->GetController("c1"));
        EXPECT_EQ(main->GetController("c1")->selectedIndex(), 2);
        ASSERT_EQ(main->numTransitions(), 2);
        EXPECT_EQ(main->GetTransitionAt(0)->name(), "t0");
        EXPECT_EQ(main->GetTransition("t0")->labels(),
                  (std::vector<std::string>{"start", "mid", "shown", "end"}));
        EXPECT_FLOAT_EQ(main->GetTransition("t0")->totalDuration(), 1.0f);
        main->Dispose();
    }
}

TEST_F(GuiTest, ALoaderShowsATextureInPlaceOfItsUrlUntilAUrlReplacesIt) {
    LoadSample();
    GuiLoader loader;
    loader.SetURL("ui://T001_sample/icon_star");
    ASSERT_NE(loader.contentItem(), nullptr);
    const auto picture = std::make_shared<const Texture>("avatar", 3, 2);
    loader.SetTexture(picture);
    EXPECT_EQ(loader.texture(), picture);
    EXPECT_EQ(loader.contentItem(), nullptr) << "the package item is replaced";
    EXPECT_TRUE(loader.url().empty());
    EXPECT_TRUE(loader.hasContent());
    // The same URL as before is a new URL now, so it replaces the texture.
    loader.SetURL("ui://T001_sample/icon_star");
    EXPECT_EQ(loader.texture(), nullptr);
    ASSERT_NE(loader.contentItem(), nullptr);
    // Clearing the texture leaves the loader empty. The URL shown before it does not come back.
    loader.SetTexture(picture);
    loader.SetTexture(nullptr);
    EXPECT_FALSE(loader.hasContent());
}

TEST_F(GuiTest, ChildFromAnotherPackageAndAMissingOneKeepTheIndices) {
    LoadSample();
    ASSERT_NE(GuiPackage::AddPackage("UI/T002_other"), nullptr);
    ASSERT_EQ(GuiPackage::GetByName("T002_other")->dependencies().size(), 1u);
    auto* card = dynamic_cast<GuiComponent*>(GuiPackage::CreateObject("T002_other", "com_card"));
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->numChildren(), 4);
    auto* buy = dynamic_cast<GuiButton*>(card->GetChildAt(0));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->title(), "Buy");
    EXPECT_EQ(buy->resourceURL(), "ui://t001abcdbtn01");
    EXPECT_NE(dynamic_cast<GuiImage*>(card->GetChildAt(1)), nullptr);
    // The child whose package is missing still takes its place under its own name. Without it
    // "after" would move from index 3 to 2, and bindings by index would fetch the wrong child.
    EXPECT_EQ(card->GetChildAt(2)->name(), "broken");
    EXPECT_EQ(dynamic_cast<GuiTextField*>(card->GetChildAt(3))->text(), "after");
    EXPECT_TRUE(log.Contains("ui://T009_missing/btn"));
}

TEST_F(GuiTest, MissingPackagesAndItemsAreReportedAndGiveNothing) {
    EXPECT_EQ(GuiPackage::AddPackage("UI/T404_none"), nullptr);
    EXPECT_TRUE(log.Contains("UI/T404_none"));
    EXPECT_EQ(GuiPackage::CreateObject("T404_none", "com_x"), nullptr);
    // Loading the package and creating from it are reported separately, hence two errors.
    EXPECT_GE(log.Count(LogType::Error, "T404_none"), 2);
    LoadSample();
    EXPECT_EQ(GuiPackage::CreateObject("T001_sample", "com_nope"), nullptr);
    EXPECT_TRUE(log.Contains("com_nope"));
    EXPECT_EQ(GuiPackage::CreateObjectFromURL("ui://t001abcdzzzz"), nullptr);
    EXPECT_EQ(GuiPackage::CreateObjectFromURL("ui://T001_sample/zzzz"), nullptr);
    EXPECT_EQ(GuiPackage::CreateObjectFromURL("not-a-url"), nullptr);
    EXPECT_GE(log.Count(LogType::Error, "CreateObjectFromURL"), 3);
    EXPECT_EQ(GuiPackage::CreateObject("T001_sample", "font_big"), nullptr) << "a font is no object";
    EXPECT_EQ(GuiPackage::AddPackage("../outside"), nullptr);
    // None of the failed creations above may leave an object behind without a parent.
    EXPECT_EQ(stage().unplacedCount(), 0);

    GuiComponent* main = CreateMain();
    ASSERT_NE(main, nullptr);
    // Indices outside the range give null instead of failing, on either side of it.
    EXPECT_EQ(main->GetChildAt(99), nullptr);
    EXPECT_TRUE(log.Contains("GetChildAt(99)"));
    EXPECT_EQ(main->GetControllerAt(5), nullptr);
    EXPECT_EQ(main->GetTransitionAt(-1), nullptr);
}

// A description nested past the limit is refused before anything walks it;
// one at the limit still parses far enough to be judged on its content.
TEST_F(GuiTest, DescriptionsNestedPastTheLimitAreRefused) {
    auto nested = [](int levels) {
        // Each child level is an object and its "children" array: two JSON levels.
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += R"({"type":"graph","children":[)";
            close += "]}";
        }
        // The frame around the levels adds four more: the root object, its items array, the item
        // and its children array. So 60 levels nest 4 + 2 * 60 = 124 deep, just under the limit of
        // 128, and 3000 levels go far beyond it.
        return R"({"id":"x0000000","name":"Deep","items":[{"id":"a","name":"A","children":[)" + open + close +
               "]}]}";
    };
    log.Clear();
    EXPECT_EQ(GuiPackage::AddPackageFromText(nested(3000), "UI/Deep"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "nests deeper than 128 levels"), 1);

    log.Clear();
    // The result is left unchecked, because the content may be refused on other grounds. What
    // counts is that the depth is not the reason.
    GuiPackage::AddPackageFromText(nested(60), "UI/DeepButFine");
    EXPECT_EQ(log.Count(LogType::Error, "nests deeper than"), 0);
}

TEST_F(GuiTest, BadDescriptionsAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // The second field is a part of the expected message. In nested entries it can include the
    // place, as in "items[0] (A).children[0]", which leads an author straight to the faulty entry.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"([1])", "must be a JSON object"},
        {R"({"name":"X","items":[]})", "\"id\""},
        {R"({"id":"x0000000","name":"X"})", "\"items\""},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","type":"thing"}]})",
         "unknown item type"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A"},{"id":"a","name":"B"}]})",
         "used twice"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","children":[{"type":"blob"}]}]})",
         "items[0] (A).children[0]: unknown kind"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","children":[{"type":"text","fontSize":"big"}]}]})",
         "\"fontSize\" must be a number"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","children":[{"src":"zz"}]}]})",
         "unknown item id \"zz\""},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","children":[{"type":"text","color":"red"}]}]})",
         "colour"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","children":[{"type":"text","group":"g"}]}]})",
         "no group child"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","controllers":[{"name":"c0","pages":["p"],"selected":3}]}]})",
         "\"selected\""},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","transitions":[{"name":"t","items":[{"type":"Spin"}]}]}]})",
         "unknown action"},
        {R"({"id":"x0000000","name":"X","items":[{"id":"a","name":"A","transitions":[{"name":"t","items":[{"target":"ghost"}]}]}]})",
         "no child named \"ghost\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        // Each row gets a path of its own, so no row shares one with an earlier attempt.
        EXPECT_EQ(GuiPackage::AddPackageFromText(c.json, "UI/Bad" + std::to_string(n++)), nullptr);
        // Exactly one matching error: a fault is not reported again by the outer levels it lies
        // in.
        EXPECT_EQ(log.Count(LogType::Error, c.expect), 1);
    }
    // A refused description must not leave a half-read package registered.
    EXPECT_TRUE(GuiPackage::GetPackages().empty());
}

// ---- the factory ----

// A binding of the button item: its title child, bound in the construct hook.
class BoundButton : public GuiButton {
public:
    // Runs when the item's children already exist, so they can be fetched by index here. The
    // counter shows whether it ran more than once.
    void BindChildren(const GuiPackageItem& source) override {
        ++hooks;
        sourceName = source.name;
        titleText = dynamic_cast<GuiTextField*>(GetChildAt(1));
    }
    int hooks = 0;
    std::string sourceName;
    GuiTextField* titleText = nullptr;
};

// A binding of the main component: members by index, nested bindings typed.
class BoundMain : public GuiComponent {
public:
    void BindChildren(const GuiPackageItem&) override {
        ++hooks;
        c0 = GetControllerAt(0);
        // This cast succeeds only if the nested button was itself built through the factory and
        // registered as BoundButton. With a plain GuiButton the member stays null.
        ok = dynamic_cast<BoundButton*>(GetChildAt(1));
        bar = dynamic_cast<GuiProgressBar*>(GetChildAt(5));
        t0 = GetTransitionAt(0);
    }
    int hooks = 0;
    GuiController* c0 = nullptr;
    BoundButton* ok = nullptr;
    GuiProgressBar* bar = nullptr;
    GuiTransition* t0 = nullptr;
};

TEST_F(GuiTest, FactoryBuildsRegisteredClassesAndRunsTheConstructHookOnce) {
    // Registration comes before CreateMain loads the package, so a URL in the name form has to be
    // matched to its item later on.
    GuiObjectFactory::Register<BoundMain>(kMainUrl);
    GuiObjectFactory::Register<BoundButton>("ui://T001_sample/btn_common");  // the name form works as well
    GuiObjectFactory::Register<BoundMain>(kMainUrl);                         // again: still one registration
    // Two items are registered. Registering the same URL again replaces the entry instead of
    // adding one.
    EXPECT_EQ(GuiObjectFactory::registrationCount(), 2);
    int hooked = 0;
    // This hook is separate from BindChildren: it sees each component built from an item, whether
    // its class is registered or not.
    GuiObjectFactory::SetConstructHook([&](GuiComponent&) { ++hooked; });

    auto* main = dynamic_cast<BoundMain*>(CreateMain());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(GuiObjectFactory::IsRegistered(kMainNameUrl));
    EXPECT_EQ(main->hooks, 1);
    ASSERT_NE(main->ok, nullptr) << "the nested button came through the factory";
    EXPECT_EQ(main->ok->hooks, 1);
    EXPECT_EQ(main->ok->sourceName, "btn_common");
    EXPECT_EQ(main->ok->titleText, main->ok->GetChild("title"));
    EXPECT_EQ(main->c0, main->GetController("c0"));
    EXPECT_NE(main->bar, nullptr);
    EXPECT_EQ(main->t0, main->GetTransition("t0"));
    // main, btn_ok, pb_bar and inner are components built from items.
    EXPECT_EQ(hooked, 4);

    GuiObjectFactory::Unregister(kMainUrl);
    // After unregistering, the same URL gives a plain component again.
    GuiObject* plain = GuiPackage::CreateObjectFromURL(kMainUrl);
    EXPECT_EQ(dynamic_cast<BoundMain*>(plain), nullptr);
    EXPECT_NE(dynamic_cast<GuiComponent*>(plain), nullptr);
}

TEST_F(GuiTest, AThrowingConstructHookGivesNothingAndIsLogged) {
    struct Failing : GuiComponent {
        // The exception must not reach the caller. Creation turns it into a null result and a log
        // entry, and the partly built component is disposed, as the unplaced count shows.
        void BindChildren(const GuiPackageItem&) override {
            throw std::runtime_error("child 3 is no button");
        }
    };
    GuiObjectFactory::Register<Failing>(kMainUrl);
    LoadSample();
    EXPECT_EQ(GuiPackage::CreateObjectFromURL(kMainUrl), nullptr);
    EXPECT_TRUE(log.Contains("child 3 is no button"));
    EXPECT_EQ(stage().unplacedCount(), 0);
}

// ---- controllers, groups and texts ----

TEST_F(GuiTest, ControllerPageSwitchShowsItsPagesAndTellsListeners) {
    GuiComponent* main = ShowMain();
    GuiController* c0 = main->GetController("c0");
    GuiObject* info = main->GetChild("txt_info");
    EXPECT_EQ(c0->selectedPage(), "off");
    EXPECT_FALSE(info->visibleInParent()) << "shown on page 1 only";

    std::vector<int> seen;
    c0->onChanged().Add([&](GuiEvent& e) {
        // The event carries the controller as a GuiController* inside a std::any. The cast needs
        // exactly that type and throws on any other. The sender is the component, not the
        // controller.
        seen.push_back(std::any_cast<GuiController*>(e.data)->selectedIndex());
        EXPECT_EQ(e.sender, main);
    });
    c0->SetSelectedIndex(1);
    EXPECT_TRUE(info->visibleInParent());
    EXPECT_TRUE(info->visibleOnStage());
    EXPECT_EQ(c0->previousIndex(), 0);
    c0->SetSelectedIndex(1);  // no change, no event
    c0->SetSelectedPage("off");
    // The second argument switches the event off: the page changes, but the listener is not told.
    // So the list ends with the 0 from going back to "off".
    c0->SetSelectedIndex(1, false);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // A page that does not exist is logged and leaves the selection at 1.
    c0->SetSelectedIndex(7);
    EXPECT_EQ(c0->selectedIndex(), 1);
    EXPECT_TRUE(log.Contains("SetSelectedIndex(7)"));

    // The group hides its members with it.
    main->GetChild("grp_info")->SetVisible(false);
    EXPECT_FALSE(info->visibleInParent());
    // visible() is the object's own flag and stays true. visibleInParent() also takes controllers
    // and the group into account.
    EXPECT_TRUE(info->visible());
}

TEST_F(GuiTest, TranslatedTextsReplacePackageTexts) {
    GuiStrings& strings = stage().strings();
    // A key is made of package, component and child name. Entities are decoded, so &amp; becomes
    // "&" and &#x2714; becomes the three UTF-8 bytes E2 9C 94 compared below.
    ASSERT_TRUE(strings.LoadXml(R"(<?xml version="1.0" encoding="utf-8"?>
        <!-- Spanish -->
        <texts lang="es">
          <text key="T001_sample/com_main/txt_title">Hola &amp; bienvenido</text>
          <text key="T001_sample/com_main/btn_ok">Vale &#x2714;</text>
        </texts>)"));
    EXPECT_EQ(strings.size(), 2u);
    GuiComponent* main = CreateMain();
    EXPECT_EQ(main->GetChildAs<GuiTextField>("txt_title")->text(), "Hola & bienvenido");
    EXPECT_EQ(main->GetChildAs<GuiButton>("btn_ok")->title(), "Vale \xE2\x9C\x94");
    // A child without an entry in the table keeps the text from its package.
    EXPECT_EQ(main->GetChildAs<GuiTextField>("txt_info")->text(), "info");

    // One text is cut off and the other has the wrong root element. Both have to be refused before
    // the table is touched.
    EXPECT_FALSE(strings.LoadXml("<texts><text key=\"a\">open"));
    EXPECT_FALSE(strings.LoadXml("<words/>"));
    EXPECT_GE(log.Count(LogType::Error, "[GuiStrings]"), 2);
    EXPECT_EQ(strings.size(), 2u) << "a table that cannot be read leaves the texts as they were";
}

TEST_F(GuiTest, FontsByNameWithAliasesAndPackageFonts) {
    GuiFonts& fonts = stage().fonts();
    auto rounded = std::make_shared<GuiFont>(GuiFont{"ArialRounded", true, "DynamicFont/ArialRounded"});
    // The second argument is an alias, so the font answers to both "ArialRounded" and "Title".
    fonts.RegisterFont(rounded, "Title");
    // This font's own name clashes with that alias and does not take it over.
    fonts.RegisterFont(std::make_shared<GuiFont>(GuiFont{"Title", true, "other"}));
    EXPECT_EQ(fonts.GetFont("Title"), rounded) << "a name keeps its first font";
    EXPECT_EQ(fonts.GetFont("ArialRounded"), rounded);
    EXPECT_FALSE(fonts.HasFont("ERASBD"));
    // Asking for an unknown name has a side effect: it registers a font of that name, so HasFont
    // changes from false to true.
    EXPECT_EQ(fonts.GetFont("ERASBD")->name, "ERASBD");
    EXPECT_TRUE(fonts.HasFont("ERASBD")) << "an unknown name is registered on the spot";
    LoadSample();
    auto packaged = fonts.GetFont("ui://T001_sample/font_big");
    ASSERT_NE(packaged, nullptr);
    EXPECT_FALSE(packaged->dynamic);
    // The URL exists but names an item that is no font. Unlike an unknown plain name, it gives
    // null and no new font.
    EXPECT_EQ(fonts.GetFont("ui://T001_sample/img_coin"), nullptr);
}

// ---- transitions and value tweens ----

TEST_F(GuiTest, TransitionFiresItsLabelsInOrderAndCompletesOnce) {
    GuiComponent* main = ShowMain();
    GuiTransition* t0 = main->GetTransition("t0");
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    auto* title = main->GetChild("txt_title");
    std::vector<std::string> fired;
    for (const char* label : {"start", "mid", "shown", "end"}) {
        t0->SetHook(label, [&fired, label] { fired.push_back(label); });
    }
    // The button is first moved away from its package position, so (30, 40) can only come from the
    // value set on the label.
    ok->SetXY(0, 0);
    t0->SetValue("start", {30, 40});
    int completes = 0;
    // Play applies the items at time 0 before it returns, so the checks below hold without a
    // frame.
    t0->Play([&] { ++completes; });
    EXPECT_TRUE(t0->playing());
    EXPECT_EQ(fired, (std::vector<std::string>{"start"})) << "items at time 0 apply at once";
    EXPECT_EQ(ok->xy(), (Vec2{30, 40}));
    EXPECT_FLOAT_EQ(title->alpha(), 0.0f);
    // At 0.3 s of 1.0 s "mid" has passed and the fade is under way, while "shown" and "end" are
    // still to come.
    Frames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "mid"}));
    EXPECT_GT(title->alpha(), 0.0f);
    EXPECT_LT(title->alpha(), 1.0f);
    Frames(7);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "mid", "shown", "end"}));
    EXPECT_FLOAT_EQ(title->alpha(), 1.0f);
    EXPECT_EQ(ok->scale(), (Vec2{1.2f, 1.2f}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t0->playing());
    Frames(5);
    EXPECT_EQ(completes, 1);

    // Twice through: every label twice, the completion once.
    fired.clear();
    // Two runs of 1 s fit into the 25 frames, which cover 2.5 s. The hooks set earlier stay on the
    // labels and fire in both runs.
    t0->Play(2, 0, [&] { ++completes; });
    Frames(25);
    EXPECT_EQ(fired,
              (std::vector<std::string>{"start", "mid", "shown", "end", "start", "mid", "shown", "end"}));
    EXPECT_EQ(completes, 2);

    // Setting a value on an unknown label is refused and logged, not kept for later.
    EXPECT_FALSE(t0->SetValue("nowhere", {1}));
    EXPECT_TRUE(log.Contains("no label \"nowhere\""));
}

TEST_F(GuiTest, TransitionStopRestartAndDisposedOwner) {
    GuiComponent* main = ShowMain();
    GuiTransition* t0 = main->GetTransition("t0");
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    int first = 0, second = 0;
    t0->Play([&] { ++first; });
    Frames(2);
    t0->Play([&] { ++second; });  // a restart drops the first callback
    // Eleven frames pass the full second, so a callback still pending would have fired by now.
    Frames(11);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int stopped = 0;
    t0->Play([&] { ++stopped; });
    Frames(2);
    // The two flags ask for the end values to be applied and the callback to be called. Repeating
    // the call below does nothing, as the transition no longer plays.
    t0->Stop(true, true);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ok->scale(), (Vec2{1.2f, 1.2f})) << "stopping to the end applies the end values";
    EXPECT_FALSE(t0->playing());
    t0->Stop(true, true);
    EXPECT_EQ(stopped, 1);

    // A controller item switches the page on the timeline.
    GuiTransition* page = main->GetTransition("t_page");
    page->Play();
    // The switch lies later on the timeline: the page is still 0 after 0.1 s and has become 1 by
    // 0.3 s.
    Frames(1);
    EXPECT_EQ(main->GetController("c0")->selectedIndex(), 0);
    Frames(2);
    EXPECT_EQ(main->GetController("c0")->selectedIndex(), 1);

    int never = 0;
    t0->Play([&] { ++never; });
    // Disposing the owner ends its running transition without the completion call. The pointers t0
    // and page belong to main and are not used after this.
    main->Dispose();
    Frames(12);
    EXPECT_EQ(never, 0);
}

TEST_F(GuiTest, ProgressBarValueTweenEndsOnTimeOnTheVirtualClock) {
    GuiComponent* main = ShowMain();
    auto* bar = main->GetChildAs<GuiProgressBar>("pb_bar");
    bar->SetValue(0);
    int completes = 0;
    bar->TweenValue(160, 0.5f).OnComplete([&] { ++completes; });
    // The value itself jumps to the target at once. Only shownValue() moves with the tween, so
    // logic reading value() does not have to wait for it.
    EXPECT_DOUBLE_EQ(bar->value(), 160);
    // At 60 frames a second, half a second is 30 frames. After 29 of them the shown value is close
    // to 160 but not there yet, and the next frame completes it.
    for (int i = 0; i < 29; ++i) Frame(1.0f / 60.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_LT(bar->shownValue(), 160);
    EXPECT_GT(bar->shownValue(), 150);
    Frame(1.0f / 60.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(bar->shownValue(), 160);
    // 160 of 200 is 80%, and 80% of the full width of 400 is 320.
    EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 320);
    EXPECT_EQ(dynamic_cast<GuiTextField*>(bar->GetChild("title"))->text(), "80%");

    // A new value tween replaces the running one; time scale 0 holds it.
    bar->TweenValue(0, 1.0f);
    // The tween runs on scaled time, so these frames leave it at its starting value of 160.
    host->SetTimeScale(0);
    Frames(5);
    EXPECT_DOUBLE_EQ(bar->shownValue(), 160);
    host->SetTimeScale(1);
    bar->SetValue(20);
    Frames(5);
    EXPECT_DOUBLE_EQ(bar->shownValue(), 20) << "setting the value stops the tween";
}

TEST_F(GuiTest, ObjectTweensStopWithTheObject) {
    GuiComponent* main = ShowMain();
    GuiObject* ok = main->GetChild("btn_ok");
    int completes = 0;
    ok->TweenMove({300, 100}, 1.0f).OnComplete([&] { ++completes; });
    ok->TweenFade(0.0f, 1.0f).SetUnscaled();
    Frames(5);
    // Halfway through the second the button has covered half of the way from 100 to 300, and the
    // fade is at half as well.
    EXPECT_NEAR(ok->x(), 200, 1e-3);
    EXPECT_NEAR(ok->alpha(), 0.5f, 1e-4);
    // Both tweens end with their object, the unscaled one too. Otherwise they would go on writing
    // to a disposed button.
    ok->Dispose();
    Frames(10);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Instance().activeCount(), 0);
}

// ---- touches and events ----

TEST_F(GuiTest, TouchReachesTheTopmostTouchableVisibleObjectOnly) {
    GuiRoot& root = stage().root();
    // Makes a window that fills the root. It is not modal, so a touch where it has no content
    // falls through to what lies below.
    auto makeLayer = [&](const char* name, int order) {
        auto* w = stage().Create<GuiWindow>();
        w->SetName(name);
        w->SetSize(root.width(), root.height());
        w->SetSortingOrder(order);
        w->Show();
        return w;
    };
    GuiWindow* top = makeLayer("Top", 3);
    GuiWindow* normal = makeLayer("Normal", 2);  // shown later, yet under Top by its order
    // Children are kept in sorting order, so Normal comes before Top even though it was shown
    // later.
    EXPECT_EQ(root.GetChildIndex(normal), 0);
    auto makeGraph = [&](GuiWindow* layer, const char* name) {
        auto* g = stage().Create<GuiGraph>();
        g->SetName(name);
        // Placed at (50, 50) with a side of 100, the square covers 50 to 150 on both axes, so the
        // touch at (100, 100) meets its centre. Both graphs get the same place.
        g->DrawRect(100, 100, 0, GuiColor::Black(), GuiColor::White());
        g->SetXY(50, 50);
        layer->AddChild(g);
        return g;
    };
    GuiGraph* low = makeGraph(normal, "low");
    GuiGraph* high = makeGraph(top, "high");

    std::vector<std::string> clicks;
    low->onClick().Add([&] { clicks.push_back("low"); });
    high->onClick().Add([&] { clicks.push_back("high"); });
    // The initiator is the object the click began on, while the handler runs on the window. The
    // text therefore records the way an event bubbled up.
    top->onClick().Add([&](GuiEvent& e) { clicks.push_back("top<-" + e.initiator->name()); });

    struct Case {
        const char* what;
        std::function<void()> setup;
        std::vector<std::string> expect;
    };
    // The setups change shared objects, and only one thing at a time, so a wrong result points to
    // the rule that its row names.
    const Case cases[] = {
        {"both shown: the upper one, bubbling to its layer", [] {}, {"high", "top<-high"}},
        {"upper hidden", [&] { high->SetVisible(false); }, {"low"}},
        {"upper untouchable", [&] { high->SetTouchable(false); }, {"low"}},
        {"upper layer hidden", [&] { top->SetVisible(false); }, {"low"}},
        {"upper layer untouchable", [&] { top->SetTouchable(false); }, {"low"}},
        {"lower drawn above by its order", [&] { normal->SetSortingOrder(4); }, {"low"}},
        {"outside both",
         [&] {
             high->SetXY(400, 400);
             low->SetXY(400, 400);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts both graphs and windows back to their starting state, because the previous row's
        // setup is still in effect.
        high->SetVisible(true);
        high->SetTouchable(true);
        high->SetXY(50, 50);
        low->SetXY(50, 50);
        top->SetVisible(true);
        top->SetTouchable(true);
        normal->SetSortingOrder(2);
        c.setup();
        clicks.clear();
        stage().Click({100, 100});
        EXPECT_EQ(clicks, c.expect);
    }

    // A modal window keeps touches from what lies under it, even off its content.
    high->SetXY(400, 400);
    top->SetModal(true);
    clicks.clear();
    // Nothing touchable lies at this point in the window, so the modal window itself is the target
    // and also the initiator of the click.
    EXPECT_EQ(stage().Click({100, 100}), top);
    EXPECT_EQ(clicks, (std::vector<std::string>{"top<-Top"}));
}

TEST_F(GuiTest, ClicksOnPackageButtonsRespectCoveringAndScreenScale) {
    host->device().screenWidth = 1080;
    host->device().screenHeight = 2340;
    GuiRoot& root = stage().root();
    // The width asks for 1080 / 720 = 1.5 and the height for 2340 / 1280, about 1.83. The smaller
    // factor wins, so the design fits, and the root gets the spare height: 2340 / 1.5 = 1560.
    root.SetContentScaleFactor(720, 1280);
    EXPECT_FLOAT_EQ(root.contentScaleFactor(), 1.5f);
    EXPECT_EQ(root.size(), (Vec2{720, 1560}));

    GuiComponent* main = ShowMain();
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    int clicks = 0;
    ok->onClick().Add([&] { ++clicks; });
    // The button covers (100, 100)-(300, 180) in root space: (150, 150)-(450, 270) on screen.
    EXPECT_EQ(stage().HitTest({160, 160}), ok);
    EXPECT_EQ(stage().HitTest({140, 160}), main->GetChild("bg")) << "left of the button lies the background";
    EXPECT_TRUE(stage().ClickObject(ok));
    EXPECT_EQ(clicks, 1);

    auto* mask = stage().Create<GuiGraph>();
    mask->DrawRect(5000, 5000, 0, GuiColor::Black(), GuiColor{0, 0, 0, 0.65f});
    // With the pivot as anchor, the position is the centre of the graph, so 5000 by 5000 reaches
    // beyond the root on each side.
    mask->SetPivot(0.5f, 0.5f, true);
    mask->SetXY(root.width() / 2, root.height() / 2);
    root.AddChild(mask);
    // The click lands on the mask, so the button hears nothing and the call reports false.
    EXPECT_FALSE(stage().ClickObject(ok));
    EXPECT_EQ(clicks, 1);
    mask->Dispose();
    EXPECT_TRUE(stage().ClickObject(ok));
    EXPECT_EQ(clicks, 2);
    ok->SetVisible(false);
    EXPECT_FALSE(stage().ClickObject(ok));
}

TEST_F(GuiTest, TapsOnObjectsWithoutASizeReachThemUnlessCoveredOrHidden) {
    GuiComponent* main = ShowMain();
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    ok->SetSize(0, 0);
    std::vector<std::string> seen;
    ok->onTouchBegin().Add([&] { seen.push_back("begin"); });
    ok->onTouchEnd().Add([&] { seen.push_back("end"); });
    ok->onClick().Add([&] { seen.push_back("click"); });
    // ClickObject works through a point on the screen and a hit test, which an object of zero size
    // can never win. TapObject below aims at the object itself.
    EXPECT_FALSE(stage().ClickObject(ok)) << "a finger cannot find an object without a size";
    EXPECT_TRUE(seen.empty());

    // Taken before the tap, to show that whatever lets the tap reach the button does not stay in
    // force.
    const GuiObject* before = stage().HitTest({150, 150});
    EXPECT_TRUE(stage().TapObject(ok));
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "end", "click"}));
    EXPECT_EQ(stage().HitTest({150, 150}), before) << "hit tests answer as before once the tap is over";

    GuiRoot& root = stage().root();
    auto* mask = stage().Create<GuiGraph>();
    mask->DrawRect(5000, 5000, 0, GuiColor::Black(), GuiColor{0, 0, 0, 0.65f});
    mask->SetPivot(0.5f, 0.5f, true);
    mask->SetXY(root.width() / 2, root.height() / 2);
    root.AddChild(mask);
    seen.clear();
    // A tap aimed at the object still respects what a player could reach: a cover, the touchable
    // flag and the visibility of its parents each stop it.
    EXPECT_FALSE(stage().CanTouchObject(ok)) << "a mask drawn after it covers it";
    EXPECT_FALSE(stage().TapObject(ok));
    EXPECT_TRUE(seen.empty());
    mask->Dispose();

    ok->SetTouchable(false);
    EXPECT_FALSE(stage().TapObject(ok));
    ok->SetTouchable(true);
    main->SetVisible(false);
    EXPECT_FALSE(stage().TapObject(ok)) << "hidden with its parent";
    EXPECT_TRUE(seen.empty());
}

// A package component whose two buttons the host does not lay out: both lie
// at its top-left corner, the second drawn over the first.
TEST_F(GuiTest, APackageMemberIsTappedOnItselfPastTheMembersOfItsComponentButNotPastAMask) {
    // Neither button has a position, so both cover (0, 0) to (300, 90) and btn_restart, being the
    // later child, lies on top.
    ASSERT_NE(GuiPackage::AddPackageFromText(
                  R"({"id":"t009stck","name":"T009_stacked","items":[{"id":"w0","name":"com_window",
                      "width":720,"height":1280,"children":[
                        {"type":"button","name":"btn_help","width":300,"height":90},
                        {"type":"button","name":"btn_restart","width":300,"height":90}]}]})",
                  "UI/T009_stacked"),
              nullptr);
    auto* window = dynamic_cast<GuiComponent*>(GuiPackage::CreateObject("T009_stacked", "com_window"));
    ASSERT_NE(window, nullptr);
    stage().root().AddChild(window);
    auto* help = window->GetChildAs<GuiButton>("btn_help");
    auto* restart = window->GetChildAs<GuiButton>("btn_restart");
    std::vector<std::string> clicks;
    help->onClick().Add([&] { clicks.push_back("help"); });
    restart->onClick().Add([&] { clicks.push_back("restart"); });
    // Marks a child that was built as part of a package component. An object placed by code, like
    // the window, is none.
    EXPECT_TRUE(help->isPackageMember());
    EXPECT_FALSE(window->isPackageMember()) << "the window itself lies on the root";

    EXPECT_EQ(stage().Click({150, 45}), restart) << "a point meets the member drawn last";
    clicks.clear();
    EXPECT_TRUE(stage().CanTouchObject(help));
    // Siblings from the same package component do not count as a cover for a tap, so the lower
    // button gets its click, although a click at the same point goes to the upper one.
    EXPECT_TRUE(stage().TapObject(help));
    EXPECT_TRUE(stage().TapObject(restart));
    EXPECT_EQ(clicks, (std::vector<std::string>{"help", "restart"}));

    auto* mask = stage().Create<GuiGraph>();
    mask->DrawRect(5000, 5000, 0, GuiColor::Black(), GuiColor{0, 0, 0, 0.65f});
    mask->SetPivot(0.5f, 0.5f, true);
    mask->SetXY(stage().root().width() / 2, stage().root().height() / 2);
    // The mask is not a member of the window but lies above it on the root, so it does count as a
    // cover.
    stage().root().AddChild(mask);
    clicks.clear();
    EXPECT_FALSE(stage().CanTouchObject(help)) << "a mask drawn after the window covers its members";
    EXPECT_FALSE(stage().TapObject(help));
    EXPECT_TRUE(clicks.empty());
    mask->Dispose();
}

class ClickCounter {
public:
    void OnClick() { ++count; }
    int count = 0;
};

TEST_F(GuiTest, HandlersDedupeByIdentityAndLambdasAccumulate) {
    GuiComponent* main = ShowMain();
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    ClickCounter counter;
    // A method handler is identified by its object and method, so adding it twice keeps one.
    ok->onClick().Add(GuiHandler(&counter, &ClickCounter::OnClick));
    ok->onClick().Add(GuiHandler(&counter, &ClickCounter::OnClick));
    int bound = 0;
    // Bind gives a lambda an identity, the object and the key 7, so the second one is taken as the
    // same handler.
    ok->onClick().Add(GuiHandler::Bind(&counter, 7, [&] { ++bound; }));
    ok->onClick().Add(GuiHandler::Bind(&counter, 7, [&] { ++bound; }));
    int lambdas = 0;
    // Plain lambdas have no identity and are both kept. With the method and the bound handler that
    // makes four.
    for (int i = 0; i < 2; ++i) ok->onClick().Add([&] { ++lambdas; });
    EXPECT_EQ(ok->onClick().count(), 4u);
    stage().ClickObject(ok);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(lambdas, 2);
    // A newly built handler with the same object and method is enough to remove the old one.
    ok->onClick().Remove(GuiHandler(&counter, &ClickCounter::OnClick));
    stage().ClickObject(ok);
    EXPECT_EQ(counter.count, 1);
    ok->onClick().Clear();
    EXPECT_FALSE(ok->hasListeners(GuiEventType::Click));
}

TEST_F(GuiTest, TouchEventsBubbleUntilStoppedAndPressScale) {
    GuiComponent* main = ShowMain();
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    ok->SetPressScale(0.9f);
    std::vector<std::string> seen;
    ok->onTouchBegin().Add([&] { seen.push_back("ok-begin"); });
    main->onTouchBegin().Add([&] { seen.push_back("main-begin"); });
    ok->onTouchEnd().Add([&] { seen.push_back("ok-end"); });
    main->onClick().Add([&] { seen.push_back("main-click"); });
    ok->onClick().Add([&](GuiEvent& e) {
        seen.push_back("ok-click");
        // Ends the bubbling here, which is why "main-click" is missing from the expected list,
        // while the touch begin above reaches main.
        e.StopPropagation();
    });
    const Vec2 at = ok->LocalToGlobal({10, 10});
    EXPECT_TRUE(stage().TouchBegin(at));
    EXPECT_TRUE(ok->pressed());
    EXPECT_EQ(ok->scale(), (Vec2{0.9f, 0.9f}));
    EXPECT_EQ(ok->GetController("button")->selectedPage(), "down");
    // The touched button follows the touch by itself. Its parent does so only while it is
    // registered as a monitor for that touch.
    EXPECT_EQ(stage().touchTarget(), ok);
    EXPECT_TRUE(stage().IsFollowingTouch(ok));
    EXPECT_FALSE(stage().IsFollowingTouch(main));
    stage().AddTouchMonitor(0, main);
    EXPECT_TRUE(stage().IsFollowingTouch(main));
    stage().RemoveTouchMonitor(main);
    stage().TouchEnd(at);
    EXPECT_FALSE(stage().IsFollowingTouch(ok));
    EXPECT_EQ(ok->scale(), (Vec2{1, 1}));
    EXPECT_EQ(ok->GetController("button")->selectedPage(), "up");
    EXPECT_EQ(seen, (std::vector<std::string>{"ok-begin", "main-begin", "ok-end", "ok-click"}));

    // A touch that ends off the object is no click.
    seen.clear();
    stage().TouchBegin(at);
    // The end of a touch goes to the object it began on, even far away from it. A click also needs
    // the end to lie on that object.
    stage().TouchEnd({700, 1200});
    EXPECT_EQ(seen, (std::vector<std::string>{"ok-begin", "main-begin", "ok-end"}));
}

TEST_F(GuiTest, ButtonModesAndClickSound) {
    GuiComponent* main = ShowMain();
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    auto click = AudioClip::Create("ui_ButtonDefault", 0.2f);
    stage().settings().buttonSound = click;
    stage().SetSoundVolume(0.5f);
    stage().ClickObject(ok);
    ASSERT_NE(stage().soundSource(), nullptr);
    // The clip plays at the stage's volume of 0.5.
    EXPECT_EQ(stage().soundSource()->oneShotsStarted(), 1);
    EXPECT_EQ(stage().soundSource()->lastOneShotClip(), click);
    EXPECT_FLOAT_EQ(stage().soundSource()->lastOneShotVolume(), 0.5f);
    stage().SetSoundVolume(0);
    stage().ClickObject(ok);
    stage().SetSoundVolume(1);
    stage().DisableSound();
    stage().ClickObject(ok);
    // Neither the click at volume 0 nor the one with sound disabled started a clip, so the count
    // is still 1.
    EXPECT_EQ(stage().soundSource()->oneShotsStarted(), 1);
    stage().EnableSound();

    int changes = 0;
    ok->onChanged().Add([&] { ++changes; });
    // Check mode toggles with each click and gives two changes. In radio mode the first click
    // selects, and the second changes nothing, which makes three.
    ok->SetMode(GuiButtonMode::Check);
    stage().ClickObject(ok);
    EXPECT_TRUE(ok->selected());
    stage().ClickObject(ok);
    EXPECT_FALSE(ok->selected());
    ok->SetMode(GuiButtonMode::Radio);
    stage().ClickObject(ok);
    stage().ClickObject(ok);
    EXPECT_TRUE(ok->selected());
    EXPECT_EQ(changes, 3);
}

TEST_F(GuiTest, UserInputOnTextsSlidersAndComboBoxes) {
    GuiComponent* main = ShowMain();
    auto* input = main->GetChildAs<GuiTextInput>("inp_name");
    auto* slider = main->GetChildAs<GuiSlider>("sl_volume");
    auto* combo = main->GetChildAs<GuiComboBox>("cb_choice");
    int changes = 0;
    // The explicit element type is needed, because the three pointers differ in type and share
    // only the base class.
    for (GuiObject* o : std::initializer_list<GuiObject*>{input, slider, combo}) {
        o->onChanged().Add([&] { ++changes; });
    }
    EXPECT_EQ(input->displayText(), "your name");
    input->SimulateTyping("Ana\xC3\xAFs Maria");
    // The limit counts characters and not bytes: the two-byte letter makes these five characters
    // six bytes long. The password display shows one star for each character as well.
    EXPECT_EQ(input->text(), "Ana\xC3\xAFs") << "held to 5 characters";
    input->SetPassword(true);
    EXPECT_EQ(input->displayText(), "*****");
    input->SetEditable(false);
    // Typing into a field that cannot be edited changes nothing and raises no event.
    input->SimulateTyping("x");
    // Dragged values snap to whole steps and are held to the maximum, so 7.6 becomes 8 and 50
    // becomes 10.
    slider->SimulateDrag(7.6);
    EXPECT_DOUBLE_EQ(slider->value(), 8);
    slider->SimulateDrag(50);
    EXPECT_DOUBLE_EQ(slider->value(), 10);
    slider->SimulateDrag(10);  // no move, no event
    combo->SimulateChoose(1);
    EXPECT_EQ(combo->text(), "B");
    EXPECT_EQ(combo->value(), "b");
    combo->SimulateChoose(1);
    // One change comes from typing, two from the slider and one from the combo box. Repeating a
    // value adds none.
    EXPECT_EQ(changes, 4);
}

// ---- lists ----

TEST_F(GuiTest, ListItemsComeFromThePoolAndClicksNameTheItem) {
    GuiComponent* main = ShowMain();
    auto* list = main->GetChildAs<GuiList>("lst_rows");
    std::vector<int> rendered;
    // Runs for each row when the item count is set, in index order, and has to fill the item
    // completely, because a pooled item may still carry another row's title.
    list->SetItemRenderer([&](int index, GuiObject* item) {
        rendered.push_back(index);
        dynamic_cast<GuiButton*>(item)->SetTitle("row " + std::to_string(index));
    });
    list->SetNumItems(3);
    ASSERT_EQ(list->numChildren(), 3);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2}));
    // Row 2 starts after two rows and two gaps: 2 * (100 + 10) = 220.
    EXPECT_EQ(list->GetChildAt(2)->y(), 220) << "rows of 100 with gaps of 10";
    GuiObject* third = list->GetChildAt(2);
    list->SetNumItems(1);
    // Shrinking from three to one puts two rows into the pool, and growing again empties it
    // instead of creating new ones.
    EXPECT_EQ(list->poolSize(), 2);
    list->SetNumItems(3);
    EXPECT_EQ(list->poolSize(), 0);
    // Which index a pooled row comes back at is left open.
    EXPECT_TRUE(list->GetChildAt(1) == third || list->GetChildAt(2) == third) << "pooled rows come back";

    GuiObject* clicked = nullptr;
    // The event carries a GuiObject*, so handlers have to cast to exactly that type even though
    // the rows are buttons.
    list->onClickItem().Add([&](GuiEvent& e) { clicked = std::any_cast<GuiObject*>(e.data); });
    ASSERT_TRUE(stage().ClickObject(list->GetChildAt(1)));
    EXPECT_EQ(clicked, list->GetChildAt(1));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(dynamic_cast<GuiButton*>(list->GetChildAt(1))->selected());
}

TEST_F(GuiTest, VirtualListMakesOnlyTheRowsInView) {
    GuiComponent* main = ShowMain();
    auto* list = main->GetChildAs<GuiList>("lst_rows");
    std::vector<int> rendered;
    list->SetItemRenderer([&](int index, GuiObject*) { rendered.push_back(index); });
    list->SetVirtual();
    list->SetNumItems(1000);
    EXPECT_EQ(list->numItems(), 1000);
    EXPECT_EQ(list->numChildren(), 5) << "400 high, rows of 110: four in view and one more";
    EXPECT_EQ(rendered.back(), 4);
    rendered.clear();
    // Row 500 becomes the last of the five rows that exist, so the first one is 496.
    list->ScrollToView(500);
    EXPECT_EQ(list->firstIndexInView(), 496);
    EXPECT_EQ(rendered, (std::vector<int>{496, 497, 498, 499, 500}));
    // Child indices count only the rows that exist: child 4 shows item 500, and item 10 has no
    // child and gives -1.
    EXPECT_EQ(list->ChildIndexToItemIndex(4), 500);
    EXPECT_EQ(list->ItemIndexToChildIndex(10), -1);
    // The new count is far below the scroll position, so the view goes back to the start.
    list->SetNumItems(2);
    EXPECT_EQ(list->numChildren(), 2);
    EXPECT_EQ(list->firstIndexInView(), 0);
}

// ---- ownership, spaces and windows ----

TEST_F(GuiTest, DisposeEmptiesHandlesAndIsSafeInsideAHandler) {
    GuiComponent* main = ShowMain();
    auto* ok = main->GetChildAs<GuiButton>("btn_ok");
    // A ref turns empty once its object is disposed, whereas the raw pointer would not show it.
    Ref<GuiObject> okRef = ok->ref();
    Ref<GuiObject> titleRef = ok->GetChild("title")->ref();
    int after = 0;
    // The object is disposed in the middle of its own event. Delivery goes on from there to the
    // second handler and then to main, which together make the two calls in "after".
    ok->onClick().Add([&](GuiEvent& e) { e.sender->Dispose(); });
    ok->onClick().Add([&] { ++after; });
    main->onClick().Add([&] { ++after; });
    EXPECT_FALSE(stage().ClickObject(ok)) << "the object is gone after its click";
    EXPECT_FALSE(okRef);
    EXPECT_FALSE(titleRef) << "children go with their component";
    // The component started with 14 children, and the disposed one leaves the list at once,
    // without waiting for a frame.
    EXPECT_EQ(main->numChildren(), 13);
    EXPECT_EQ(main->GetChild("btn_ok"), nullptr);
    EXPECT_EQ(after, 2) << "the rest of its handlers and its parent still hear of the click";
    Frame();

    GuiObject* title = main->GetChild("txt_title");
    main->RemoveChild(title);
    EXPECT_EQ(title->parent(), nullptr);
    // Removing a child does not dispose it. It goes back to the stage as unplaced until it gets a
    // new parent.
    EXPECT_EQ(stage().unplacedCount(), 1);
    auto* other = stage().Create<GuiComponent>();
    other->AddChild(title);
    EXPECT_EQ(title->parent(), other);
    // Still one: title has found a parent, but "other" has none itself.
    EXPECT_EQ(stage().unplacedCount(), 1);
    // A component cannot become its own child.
    EXPECT_EQ(other->AddChild(other), nullptr);
    EXPECT_EQ(title->As<GuiComponent>(), nullptr);
    // Takes title along as its child, which brings the count to zero.
    other->Dispose();
    EXPECT_EQ(stage().unplacedCount(), 0);
    // This call still reads title after it was disposed, so the object's memory has to last beyond
    // Dispose.
    EXPECT_EQ(main->AddChild(title), nullptr) << "a disposed object is not placed again";
}

TEST_F(GuiTest, SpacesConvertBothWays) {
    GuiRoot& root = stage().root();
    auto* panel = stage().Create<GuiComponent>();
    panel->SetSize(200, 100);
    panel->SetXY(100, 50);
    root.AddChild(panel);
    auto* child = stage().Create<GuiGraph>();
    child->SetSize(40, 20);
    child->SetPivot(0.5f, 0.5f, true);
    child->SetXY(50, 50);
    child->SetScale(2, 2);
    child->SetRotation(90);
    panel->AddChild(child);

    EXPECT_EQ(panel->LocalToRoot({10, 10}), (Vec2{110, 60}));
    // (20, 10) is the child's pivot, which lies at (50, 50) in the panel, and the panel lies at
    // (100, 50), giving (150, 100).
    const Vec2 centre = child->LocalToRoot({20, 10});
    EXPECT_NEAR(centre.x, 150, 1e-3);
    EXPECT_NEAR(centre.y, 100, 1e-3);
    // The point is 20 right of the pivot, doubled to 40 by the scale. The quarter turn points it
    // down, so it ends at y = 100 + 40.
    const Vec2 corner = child->LocalToRoot({40, 10});  // right of the pivot, turned down
    EXPECT_NEAR(corner.x, 150, 1e-3);
    EXPECT_NEAR(corner.y, 140, 1e-3);
    // Converting there and back has to give the same point even with pivot, scale and rotation
    // combined.
    for (Vec2 p : {Vec2{0, 0}, Vec2{13, 7}, Vec2{40, 20}}) {
        const Vec2 back = child->RootToLocal(child->LocalToRoot(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // Same point seen from the panel, so without the panel's own offset of (100, 50).
    const Vec2 inPanel = child->TransformPoint({40, 10}, panel);
    EXPECT_NEAR(inPanel.x, 50, 1e-3);
    EXPECT_NEAR(inPanel.y, 90, 1e-3);

    // A pivot moved without the anchor leaves the object where it is.
    auto* box = stage().Create<GuiGraph>();
    box->SetSize(100, 100);
    box->SetXY(10, 10);
    box->SetPivot(0.5f, 0.5f);
    EXPECT_EQ(box->xy(), (Vec2{10, 10}));
    EXPECT_EQ(box->LocalToParent({0, 0}), (Vec2{10, 10}));
    // The box stays in place, but as an anchor the pivot is now the point that xy() reports: 10 +
    // 50 = 60.
    box->SetPivot(0.5f, 0.5f, true);
    EXPECT_EQ(box->xy(), (Vec2{60, 60}));
    box->Center();
    // The anchor is the middle of the box, so a centred box reports the middle of the root.
    EXPECT_EQ(box->xy(), (Vec2{root.width() / 2, root.height() / 2}));
    box->MakeFullScreen();
    EXPECT_EQ(box->size(), root.size());
}

TEST_F(GuiTest, WindowsShowWithContentAndTheStageLivesOnItsSceneObject) {
    auto* w = stage().Create<GuiWindow>();
    auto* pane = stage().Create<GuiComponent>();
    pane->SetSize(300, 200);
    // The window takes over the size of its pane.
    w->SetContentPane(pane);
    EXPECT_EQ(w->contentPane(), pane);
    EXPECT_EQ(w->size(), (Vec2{300, 200}));
    EXPECT_FALSE(w->isShowing());
    w->Show();
    EXPECT_TRUE(w->isShowing());
    EXPECT_EQ(stage().root().topWindow(), w);
    EXPECT_TRUE(pane->onStage());
    // Hiding takes the window off the stage but keeps it and its pane alive, as the ref below
    // relies on.
    w->Hide();
    EXPECT_FALSE(w->isShowing());
    EXPECT_FALSE(pane->onStage());

    Ref<GuiObject> paneRef = pane->ref();
    SceneObject* stageObject = host->Find(GuiStage::kObjectName);
    ASSERT_NE(stageObject, nullptr);
    // Takes effect at once: the checks below run before the next frame.
    host->Destroy(stageObject);
    EXPECT_FALSE(paneRef) << "the stage takes every UI object with it";
    EXPECT_EQ(GuiStage::Find(), nullptr);
    Frame();
    EXPECT_TRUE(GuiPackage::GetPackages().empty()) << "a new stage starts without packages";
}

}  // namespace
