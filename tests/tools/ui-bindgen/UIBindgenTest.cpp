// The UI binding generator: the source's faults with their lines, the binding
// code's member order, and package data that the toolkit builds with every
// child, controller and transition at the index the bindings take it from.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiWidgets.h"
#include "support/TestHost.h"
#include "tools/ui-bindgen/BindingCodeGenerator.h"
#include "tools/ui-bindgen/GeneratedFiles.h"
#include "tools/ui-bindgen/PackageDataGenerator.h"
#include "tools/ui-bindgen/UIPackageParser.h"

namespace {

namespace UIBindgen = ProjectTools::UIBindgen;
using UIBindgen::UIPackageParser::FormatError;
using UIBindgen::UIPackageParser::Parse;

// A package whose binder is ordered, so that a case adds only its own fault.
constexpr const char* kPackageHead = "order P\npackage P abcd1234\n";

struct BadSource {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    std::string text;
    const char* error;  // the one error expected, as the tool prints it
};

// Has no state of its own; it exists to carry the parameter.
class UIBindgenBadSourceTest : public ::testing::TestWithParam<BadSource> {};

// Requires exactly one error, so a case also shows that its fault doesn't set off further
// messages. On failure the first two errors are printed, each looked up only if it exists.
TEST_P(UIBindgenBadSourceTest, IsRefusedWithItsLine) {
    const auto& c = GetParam();
    const auto result = Parse(c.text);
    ASSERT_EQ(result.errors.size(), 1u)
        << (result.errors.empty() ? "" : FormatError("src.txt", result.errors[0]))
        << (result.errors.size() > 1 ? "\n" + FormatError("src.txt", result.errors[1]) : "");
    EXPECT_EQ(FormatError("src.txt", result.errors[0]), c.error);
}

// Strings, not literals, so that the cases can join text with +. kComponent is built from kHead at
// start-up, which works because globals of one file are initialised in the order of their
// definition.
const std::string kHead = kPackageHead;
const std::string kComponent = kHead + "component com_a aaa component\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, UIBindgenBadSourceTest,
    ::testing::Values(
        BadSource{"UnknownKeyword", kComponent + "  children 3\n", "src.txt:4: unknown keyword \"children\""},
        BadSource{"BadIndex", kComponent + "  child x text txt_a\n",
                  "src.txt:4: bad index \"x\": expected a whole number from 0 to 9999"},
        BadSource{"NegativeIndex", kComponent + "  controller -1 c0\n",
                  "src.txt:4: bad index \"-1\": expected a whole number from 0 to 9999"},
        BadSource{"DuplicateIndex",
                  kComponent + "  child 2 text txt_a\n  child 1 text txt_b\n  child 2 image img_c\n",
                  "src.txt:6: duplicate child index 2"},
        BadSource{"DuplicateMemberAcrossGroups", kComponent + "  controller 0 same\n  transition 0 same\n",
                  "src.txt:5: duplicate member name \"same\" in com_a"},
        BadSource{"MemberNotAnIdentifier", kComponent + "  child 0 text 9lives\n",
                  "src.txt:4: member \"9lives\" is not a C++ identifier"},
        BadSource{"MemberIsAKeyword", kComponent + "  child 0 button delete\n",
                  "src.txt:4: member \"delete\" is a C++ keyword or a name the binding class already has"},
        BadSource{"MemberNamedLikeItsClass", kComponent + "  child 0 button com_a\n",
                  "src.txt:4: member \"com_a\" is a C++ keyword or a name the binding class already has"},
        BadSource{"NestedComponentNotDeclared", kComponent + "  child 0 com_missing com_missing\n",
                  "src.txt:4: unknown kind \"com_missing\": neither a toolkit kind nor a component of P"},
        BadSource{"NestedInItself", kComponent + "  child 0 com_a com_inner\n",
                  "src.txt:4: component com_a cannot hold itself"},
        BadSource{"NestingCycle",
                  kHead +
                      "component com_a aaa component\n  child 0 com_b com_b\ncomponent com_b bbb component\n"
                      "  child 0 com_a com_a\n",
                  "src.txt:6: components com_b and com_a hold each other"},
        BadSource{"PackageWithoutId", "order P\npackage P\n",
                  "src.txt:2: \"package\" needs a name and an id"},
        BadSource{"OrderOfUndeclaredPackage", kHead + "order Q\n",
                  "src.txt:3: order names a package that is not declared: Q"},
        BadSource{"CommonOfUndeclaredPackage", kHead + "common Q\n",
                  "src.txt:3: common names a package that is not declared: Q"},
        BadSource{"PackageWithBinderNotOrdered", "package P abcd1234\n",
                  "src.txt:1: package P has a binder but no \"order\" line; add one or mark it nobinder"},
        BadSource{"TwoPackagesOneId", kHead + "package Q abcd1234\nnobinder\n",
                  "src.txt:3: packages P and Q have the same id abcd1234"},
        BadSource{"PackageIdNotEightCharacters", "package P abc\nnobinder\n",
                  "src.txt:1: package id \"abc\" is not 8 lowercase letters or digits"},
        BadSource{"DuplicateItemId", kComponent + "item icon aaa image\n",
                  "src.txt:4: duplicate item id \"aaa\" in package P"},
        BadSource{"ChildOutsideComponent", kHead + "child 0 text txt_a\n",
                  "src.txt:3: \"child\" outside a component"},
        BadSource{"NobinderAfterComponent", kComponent + "nobinder\n",
                  "src.txt:4: \"nobinder\" must come right after its \"package\" line"},
        BadSource{"UnknownBase", kHead + "component com_a aaa slider\n",
                  "src.txt:3: unknown base \"slider\": expected component, button or progress"},
        BadSource{"UnclosedQuote", kComponent + "  child 0 text txt_a text \"Hello\n",
                  "src.txt:4: a quoted text is not closed"},
        BadSource{"SelectedBeyondPages", kComponent + "  controller 0 c0 pages a,b selected 2\n",
                  "src.txt:4: selected page 2 is beyond the 2 pages"},
        BadSource{"LabelBeyondDuration", kComponent + "  transition 0 t0 duration 0.4 label end@0.5\n",
                  "src.txt:4: label \"end\" lies beyond the transition's duration"},
        BadSource{"RowsOnAChildThatIsNoList", kComponent + "  child 0 button btn_a item com_a\n",
                  "src.txt:4: \"item\" and \"rows\" are for list children"},
        BadSource{"RowThatIsNoComponent",
                  kComponent + "  child 0 list lst_a rows com_a,icon\nitem icon ic image\n",
                  "src.txt:4: list row \"icon\" is not a component of P"},
        BadSource{"UnknownOption", kComponent + "  child 0 text txt_a colour red\n",
                  "src.txt:4: unknown option \"colour\""},
        BadSource{"GearOnUnlistedController",
                  kComponent + "  controller 0 ctrl_layout pages one,two\n"
                               "  child 0 button btn_a visible-on ctrl_other one\n",
                  "src.txt:5: \"visible-on\" names controller \"ctrl_other\", which com_a does not list"},
        BadSource{"GearOnUnknownPage",
                  kComponent + "  child 0 button btn_a visible-on ctrl_layout one,three\n"
                               "  controller 0 ctrl_layout pages one,two\n",
                  "src.txt:4: \"visible-on\" names page \"three\", which controller \"ctrl_layout\" does not "
                  "have"},
        BadSource{"GearPageTwice",
                  kComponent + "  controller 0 ctrl_layout pages one,two\n"
                               "  child 0 button btn_a visible-on ctrl_layout two,two\n",
                  "src.txt:5: \"visible-on\" names page \"two\" twice"},
        BadSource{"GearWithoutPages",
                  kComponent + "  controller 0 ctrl_layout pages one,two\n"
                               "  child 0 button btn_a visible-on ctrl_layout\n",
                  "src.txt:5: option \"visible-on\" needs 2 values"}),
    [](const auto& info) { return std::string(info.param.what); });

// Three unrelated faults in one source: an unknown keyword, a C++ keyword as a member name, and an
// order line for an undeclared package. The parser must go on after a fault, and list what it
// finds by line.
TEST(UIBindgenParseTest, ReportsEveryFaultInLineOrder) {
    const auto result = Parse(kComponent + "  bogus\n  child 1 text class\norder Missing\n");
    ASSERT_EQ(result.errors.size(), 3u);
    EXPECT_EQ(result.errors[0].line, 4);
    EXPECT_EQ(result.errors[1].line, 5);
    EXPECT_EQ(result.errors[2].line, 6);
}

// A small package: members out of order in the source, a nested binding,
// unbound entries and gaps that the data fills.
const std::string kValidSource = R"(# a comment
order T001_small
order EmptyBinder
common T001_small

package T001_small q1w2e3r4
  component com_outer outer component size 400x300 children 6
    transition 1 trans_show duration 0.8 label shown@0.2 label end@0.8
    child 4 com_inner com_inner
    child 2 button btn_close text "Close"
    controller 1 ctrl_state pages off,on,busy selected 2
    child 0 text txt_title text "A title with spaces"  # trailing comment
    controller 0 - name button pages up,down
    child 5 list - name lst_rows item row_plain rows com_inner,row_plain
  component com_inner inner button size 100x40
    child 1 progress pb_value
  item icon_small icons image
  item row_plain rowp component
)";

// kValidSource lists its entries shuffled, such as transition 1 before child 4 and child 4 before
// child 2. The test checks that the generated code sorts them: controllers first, then children by
// index, then transitions.
TEST(UIBindgenCodeTest, ClassesHoldTheirMembersInBindingOrder) {
    const auto parsed = Parse(kValidSource);
    // The message is evaluated just when the assertion fails, so errors[0] is not touched for a
    // source without errors.
    ASSERT_TRUE(parsed.ok()) << FormatError("src", parsed.errors[0]);
    const auto files = UIBindgen::BindingCodeGenerator::Generate(parsed.source, "src.txt");
    ASSERT_TRUE(files.contains("game/ui/bindings/T001_small.h"));
    ASSERT_TRUE(files.contains("game/ui/bindings/T001_small.cpp"));
    ASSERT_TRUE(files.contains("game/ui/bindings/UIPackageRegister.cpp"));
    ASSERT_TRUE(files.contains("game/ui/bindings/EmptyBinder.h"));
    const std::string& header = files.at("game/ui/bindings/T001_small.h");
    const std::string& code = files.at("game/ui/bindings/T001_small.cpp");

    // The nested class comes first, so that the outer one can hold it.
    const auto inner =
        header.find("class com_inner : public ::engine::GuiButton, public ::ZendricCore::UIBinding");
    const auto outer =
        header.find("class com_outer : public ::engine::GuiComponent, public ::ZendricCore::UIBinding");
    ASSERT_NE(inner, std::string::npos);
    ASSERT_NE(outer, std::string::npos);
    EXPECT_LT(inner, outer);
    // The URL joins the package id and the item id, not their names: q1w2e3r4 and outer.
    EXPECT_NE(header.find("static constexpr const char* URL = \"ui://q1w2e3r4outer\";"), std::string::npos);
    EXPECT_NE(header.find("static com_outer* CreateInstance();"), std::string::npos);

    // Children appear at indices 0, 2 and 4. The list at index 5 and controller 0 are written with
    // "-" in the source, which leaves them out of the class.
    const std::vector<std::string> members = {
        "::engine::GuiController* ctrl_state = nullptr;",
        "::engine::Ref<::engine::GuiTextField> txt_title;",
        "::engine::Ref<::engine::GuiButton> btn_close;",
        "::engine::Ref<::ProjectApp::T001_small::com_inner> com_inner;",
        "::engine::GuiTransition* trans_show = nullptr;",
    };
    // Searching from the outer class on keeps a similar member of com_inner from matching.
    size_t last = outer;
    for (const auto& member : members) {
        // The search starts at the class and not at the last match, so a misplaced member is
        // reported as out of order and not as missing.
        const auto at = header.find(member, outer);
        ASSERT_NE(at, std::string::npos) << member;
        EXPECT_GT(at, last) << member << " is out of binding order";
        last = at;
    }
    EXPECT_EQ(header.find("button = "), std::string::npos) << "an unbound controller has no member";

    // The base class binds first, then the members follow in the order of their declarations. The
    // numbers are the source's indices, with gaps kept: children 0, 2 and 4, controller 1 and
    // transition 1. A nested component names its own class as the type and its qualified name as
    // the expected kind.
    const std::vector<std::string> binds = {
        "::engine::GuiComponent::BindChildren(source);",
        "ctrl_state = BindController(*this, \"T001_small.com_outer\", 1);",
        "txt_title = BindChild<::engine::GuiTextField>(*this, \"T001_small.com_outer\", 0, \"text\");",
        "btn_close = BindChild<::engine::GuiButton>(*this, \"T001_small.com_outer\", 2, \"button\");",
        "com_inner = BindChild<::ProjectApp::T001_small::com_inner>(*this, \"T001_small.com_outer\", 4, "
        "\"T001_small.com_inner\");",
        "trans_show = BindTransition(*this, \"T001_small.com_outer\", 1);",
    };
    // Starts at the outer class's function, past any code of the inner one that comes before it.
    last = code.find("void com_outer::BindChildren");
    ASSERT_NE(last, std::string::npos);
    for (const auto& bind : binds) {
        // Here the search does continue from the last match, so a line that is out of order shows
        // up as not found.
        const auto at = code.find(bind, last);
        ASSERT_NE(at, std::string::npos) << bind;
        last = at;
    }
    // Registering the class under its URL is what ties the item in the package data to the
    // generated class.
    EXPECT_NE(code.find("::engine::GuiObjectFactory::Register<::ProjectApp::T001_small::com_outer>("
                        "::ProjectApp::T001_small::com_outer::URL);"),
              std::string::npos);

    const std::string& registrar = files.at("game/ui/bindings/UIPackageRegister.cpp");
    // The registrar's entries follow the order lines of the source, T001_small before EmptyBinder,
    // and the package marked common is passed to RegisterPackages.
    const auto first = registrar.find("{\"T001_small\", &::ProjectApp::T001_smallBinder::BindAll},");
    const auto second = registrar.find("{\"EmptyBinder\", &::ProjectApp::EmptyBinder::BindAll},");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(registrar.find("RegisterPackages({\"T001_small\"});"), std::string::npos);
}

// Loads generated data into the real toolkit. Packages are held by the toolkit itself and outlive
// a test, so the destructor removes them, which happens even when an assertion ends the test
// early.
class UIBindgenDataTest : public qxtest::HostTest {
protected:
    ~UIBindgenDataTest() override { engine::GuiPackage::RemoveAllPackages(); }
};

// The bindings fetch children, controllers and transitions by index, so the data must put each at
// the number its source line gives. This test builds the same source that the code test uses and
// checks those positions on live objects.
TEST_F(UIBindgenDataTest, ToolkitBuildsEveryIndexTheSourceNames) {
    const auto parsed = Parse(kValidSource);
    ASSERT_TRUE(parsed.ok());
    const auto files = UIBindgen::PackageDataGenerator::Generate(parsed.source);
    ASSERT_EQ(files.size(), 1u);
    ASSERT_TRUE(files.contains("UI/T001_small.json"));
    // The package is loaded from the generated string, so nothing has to be written to disk first.
    engine::GuiPackage* package =
        engine::GuiPackage::AddPackageFromText(files.at("UI/T001_small.json"), "UI/T001_small");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->id(), "q1w2e3r4");
    ASSERT_NE(package->GetItemByName("icon_small"), nullptr);
    EXPECT_EQ(package->GetItemByName("icon_small")->type, engine::GuiItemType::Image);

    // Created by package name and item name. The cast gives null both when creation fails and when
    // the object is no component, so one check covers both.
    auto* outer =
        dynamic_cast<engine::GuiComponent*>(engine::GuiPackage::CreateObject("T001_small", "com_outer"));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->width(), 400);
    EXPECT_EQ(outer->height(), 300);
    // children 6: indices 0 to 5, the unlisted ones neutral graphs.
    ASSERT_EQ(outer->numChildren(), 6);
    struct Expected {
        const char* kind;
        const char* name;
    };
    // The source lists children 0, 2, 4 and 5. The gaps at 1 and 3 are filled with graphs named
    // after their index, n1 and n3; without them btn_close would slide from index 2 to 1. The list
    // has no member in the class but keeps the name lst_rows in the data.
    const Expected children[] = {{"text", "txt_title"}, {"graph", "n1"},         {"button", "btn_close"},
                                 {"graph", "n3"},       {"button", "com_inner"}, {"list", "lst_rows"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(outer->GetChildAt(i)->kindName(), children[i].kind) << "child " << i;
        EXPECT_EQ(outer->GetChildAt(i)->name(), children[i].name) << "child " << i;
    }
    auto* title = dynamic_cast<engine::GuiTextField*>(outer->GetChildAt(0));
    ASSERT_NE(title, nullptr);
    // The text ends at its closing quote; the comment behind it on the same source line is not
    // part of it.
    EXPECT_EQ(title->text(), "A title with spaces");
    auto* close = dynamic_cast<engine::GuiButton*>(outer->GetChildAt(2));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->title(), "Close");
    // The nested component is built from its own item, with its own children.
    auto* inner = dynamic_cast<engine::GuiComponent*>(outer->GetChildAt(4));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->resourceURL(), "ui://q1w2e3r4inner");
    // com_inner gives no child count and lists just child 1, so the count follows from the highest
    // index: 1 + 1 = 2, with index 0 filled in.
    ASSERT_EQ(inner->numChildren(), 2);
    EXPECT_NE(dynamic_cast<engine::GuiProgressBar*>(inner->GetChildAt(1)), nullptr);

    // The list knows its row component and holds the rows it starts with.
    auto* rows = dynamic_cast<engine::GuiList*>(outer->GetChildAt(5));
    ASSERT_NE(rows, nullptr);
    // Rows are named by item in the source and by id in the data: row_plain becomes rowp and
    // com_inner becomes inner. The default item comes from "item", the two starting rows from
    // "rows", in the order written.
    EXPECT_EQ(rows->defaultItem(), "ui://q1w2e3r4rowp");
    ASSERT_EQ(rows->numItems(), 2);
    EXPECT_EQ(rows->GetChildAt(0)->resourceURL(), "ui://q1w2e3r4inner");
    EXPECT_EQ(rows->GetChildAt(1)->resourceURL(), "ui://q1w2e3r4rowp");

    // Controller 0 is unbound and keeps the name given in the source. The bound one is named after
    // its index, c1, in the data, because the class finds it by number and not by ctrl_state.
    ASSERT_EQ(outer->numControllers(), 2);
    EXPECT_EQ(outer->GetControllerAt(0)->name(), "button");
    EXPECT_EQ(outer->GetControllerAt(1)->name(), "c1");
    EXPECT_EQ(outer->GetControllerAt(1)->pageCount(), 3);
    // Pages count from 0, so 2 is the last of off, on and busy.
    EXPECT_EQ(outer->GetControllerAt(1)->selectedIndex(), 2);
    // Transition 0 is not listed: a neutral one keeps index 1 where it belongs.
    ASSERT_EQ(outer->numTransitions(), 2);
    // The filler is named t0 after its index, and the listed transition becomes t1 for the same
    // reason as c1 above.
    EXPECT_EQ(outer->GetTransitionAt(0)->name(), "t0");
    const engine::GuiTransition* show = outer->GetTransitionAt(1);
    EXPECT_EQ(show->name(), "t1");
    // The duration and both label times must survive as written; the label "end" at 0.8 sits
    // exactly at the end of the transition, which is allowed.
    EXPECT_FLOAT_EQ(show->totalDuration(), 0.8f);
    EXPECT_FLOAT_EQ(show->GetLabelTime("shown"), 0.2f);
    EXPECT_FLOAT_EQ(show->GetLabelTime("end"), 0.8f);
    // The object is disposed before the fixture removes the package it was built from.
    outer->Dispose();
}

// Members geared to pages: by a bound controller's member, by an unbound
// controller's name, on one page or several; options may follow a gear.
const std::string kGearedSource = R"(order T002_geared
package T002_geared a1b2c3d4
  component com_dialog dlg component
    child 0 button btn_single visible-on ctrl_layout one
    child 1 button btn_pair visible-on ctrl_layout two,three text "Pair"
    child 2 text txt_hint visible-on mode detailed
    child 3 button btn_close
    controller 0 - name mode pages brief,detailed
    controller 1 ctrl_layout pages one,two,three
)";

// The source puts the controllers after the children that refer to them, so the generator has to
// resolve a gear after it knows the whole component.
TEST_F(UIBindgenDataTest, GearedChildrenShowOnlyOnTheirPages) {
    const auto parsed = Parse(kGearedSource);
    ASSERT_TRUE(parsed.ok()) << FormatError("src", parsed.errors[0]);
    const auto files = UIBindgen::PackageDataGenerator::Generate(parsed.source);
    ASSERT_NE(engine::GuiPackage::AddPackageFromText(files.at("UI/T002_geared.json"), "UI/T002_geared"),
              nullptr);
    auto* dialog =
        dynamic_cast<engine::GuiComponent*>(engine::GuiPackage::CreateObject("T002_geared", "com_dialog"));
    ASSERT_NE(dialog, nullptr);
    // Fetched by index, like the bindings do. ctrl_layout is called c1 in the data, so the gears
    // written with the member's name must have been translated to that controller.
    engine::GuiController* layout = dialog->GetControllerAt(1);
    engine::GuiController* mode = dialog->GetControllerAt(0);
    ASSERT_EQ(layout->name(), "c1");
    // The text option follows a gear with two pages, so this shows that the page list ends where
    // it should.
    EXPECT_EQ(dynamic_cast<engine::GuiButton*>(dialog->GetChildAt(1))->title(), "Pair");

    // The two pages to select, and which of the three geared children must then be visible.
    struct Case {
        int layoutPage;
        int modePage;
        bool single, pair, hint;
    };
    // Layout page 0 is "one" and shows the single button; pages 1 and 2 are "two" and "three" and
    // both show the pair. Mode page 1 is "detailed" and shows the hint whatever the layout is. The
    // last row goes back to layout 0, so a child that was hidden must also come back.
    const Case cases[] = {{0, 0, true, false, false},
                          {1, 0, false, true, false},
                          {2, 1, false, true, true},
                          {0, 1, true, false, true}};
    for (const auto& c : cases) {
        // Both controllers are set in each round, so a case does not depend on the pages left by
        // the one before.
        layout->SetSelectedIndex(c.layoutPage);
        mode->SetSelectedIndex(c.modePage);
        // Names the two pages in a failure message, since the checks below are the same for all
        // cases.
        const std::string at =
            "layout " + std::to_string(c.layoutPage) + ", mode " + std::to_string(c.modePage);
        EXPECT_EQ(dialog->GetChildAt(0)->visibleInParent(), c.single) << at;
        EXPECT_EQ(dialog->GetChildAt(1)->visibleInParent(), c.pair) << at;
        EXPECT_EQ(dialog->GetChildAt(2)->visibleInParent(), c.hint) << at;
        EXPECT_TRUE(dialog->GetChildAt(3)->visibleInParent()) << at << ": an ungeared child is always shown";
    }
    dialog->Dispose();
}

// Writes a set of files, ages them, changes one and writes again; the timestamps then tell which
// file was rewritten.
TEST(UIBindgenFilesTest, WritesOnlyWhatChanged) {
    qxtest::TempDir temp;
    // One path has a folder that doesn't exist yet in the fresh directory, so the first write must
    // create it.
    UIBindgen::GeneratedFiles::FileSet files{{"a/one.txt", "one"}, {"two.txt", "two"}};
    std::string error;
    ASSERT_TRUE(UIBindgen::GeneratedFiles::WriteChanged(temp.path(), files, error)) << error;
    // Set a whole day back, so that a rewrite shows even where file times are coarse and both
    // writes fall into the same tick.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(temp.path() / "a/one.txt", old);
    std::filesystem::last_write_time(temp.path() / "two.txt", old);

    files["two.txt"] = "changed";
    ASSERT_TRUE(UIBindgen::GeneratedFiles::WriteChanged(temp.path(), files, error)) << error;
    EXPECT_EQ(std::filesystem::last_write_time(temp.path() / "a/one.txt"), old)
        << "an unchanged file is not touched";
    // The counterpart of the check above: without it, a writer that skipped both files would pass
    // on timestamps.
    EXPECT_NE(std::filesystem::last_write_time(temp.path() / "two.txt"), old);
    // A new timestamp alone doesn't prove the content, so the file is read back in full.
    std::ifstream in(temp.path() / "two.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "changed");
}

}  // namespace
