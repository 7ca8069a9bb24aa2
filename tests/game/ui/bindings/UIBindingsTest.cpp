// The generated bindings of the game's UI packages, against the package data
// the build generates into the packaged data folder: the registrar's order
// and what each binder registers, bound objects with their nested bindings,
// and package data that does not match the bindings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GuiObject.h"
#include "engine/gui/GuiPackage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/log/Log.h"
#include "framework/ui/UIBinding.h"
#include "framework/ui/UIMgr.h"
#include "game/ui/bindings/C502_wakeUp.h"
#include "game/ui/bindings/C504_raffle.h"
#include "game/ui/bindings/C505_tips.h"
#include "game/ui/bindings/CS608_loading.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "support/FrameworkTest.h"

namespace {

namespace UIPackageRegister = ProjectApp::UIPackageRegister;
namespace C505_tips = ProjectApp::C505_tips;
using engine::GuiObjectFactory;
using engine::GuiPackage;

// One expected position in the registrar: the name a binder reports and the number of classes its
// bindAll adds to the factory. EmptyBinder occurs twice with 0 classes, so a name does not
// identify a position and rows are matched by index.
struct BinderClasses {
    const char* package;
    int classes;
};

// BindAllPackages' order and the classes each binder registers.
const BinderClasses kBindAllPackagesOrder[] = {
    {"C502_wakeUp", 4},
    {"C504_raffle", 14},
    {"CS601_taskAchievements", 3},
    {"CS606_sprintActivity", 3},
    {"CS607_broadcast", 2},
    {"CS610_paypalTrial", 4},
    {"CS611_googleplayCard", 4},
    {"CS612_amazon_sns", 8},
    {"CS613_pp_redeem", 8},
    {"A000_common", 4},
    {"EmptyBinder", 0},
    {"C505_tips", 2},
    {"CS603_gameWindows", 4},
    {"CS608_loading", 2},
    {"EmptyBinder", 0},
    {"G001_tutorial", 4},
    {"G002_topBar", 10},
    {"G006_gameSetting", 8},
    {"G101_propWindow", 1},
    {"G102_hammerProp", 2},
    {"G103_endGame", 3},
    {"G105_passLevel", 4},
    {"G115_interstitialAnim", 1},
    {"G116_rate", 2},
    {"G501_encourage", 1},
    {"KV101_basicInfo", 5},
    {"KV201_consumeCoinAni", 1},
    {"KV202_rewardAni", 3},
    {"KV203_congratulation", 3},
    {"KV302_dailySignIn", 4},
    {"KV304_commonWindow", 1},
    {"KV307_FlightReward", 3},
    {"KV501_invite", 4},
    {"KV507_commonMask", 1},
    {"KV510_ChristmasActivity", 18},
    {"KV511_CharactorRedeem", 14},
    {"KV512_MainCardRedeem", 9},
    {"KV512_PaypleRedeem", 14},
    {"KV513_Guide", 3},
    {"KV513_PassLevelReward", 4},
    {"KV9_kvTool", 2},
};

// The object factory and the package list are reached through static calls and so are shared by
// the tests of one process. The fixture clears the factory on both sides of a test and drops
// loaded packages afterwards, which lets the tests below count registrations and packages from
// zero and rely on a package being absent until they load it.
class UIBindingsTest : public qxtest::FrameworkTest {
protected:
    UIBindingsTest() { GuiObjectFactory::Clear(); }
    ~UIBindingsTest() override {
        // Packages are removed here and not in the constructor, so a test that expects a package
        // to be absent depends on this teardown of the test before it.
        GuiPackage::RemoveAllPackages();
        GuiObjectFactory::Clear();
    }

    // The generated package data as the packaged data folder holds it.
    static void LoadTips() { ASSERT_NE(GuiPackage::AddPackage("UI/C505_tips"), nullptr); }
};

TEST_F(UIBindingsTest, BindAllPackagesRunsEveryBinderInItsPlace) {
    const auto binders = UIPackageRegister::Binders();
    // Fatal on purpose: the loop uses the same index for the expected table, and a registrar with
    // more than 41 binders would read past the table's end.
    ASSERT_EQ(binders.size(), 41u);
    int total = 0;
    for (size_t i = 0; i < binders.size(); ++i) {
        const auto& expected = kBindAllPackagesOrder[i];
        EXPECT_EQ(binders[i].packageName, expected.package) << "position " << i + 1;
        // The count is taken around each bindAll so a wrong number is blamed on one binder. As the
        // factory keeps one class per URL, a binder reusing a URL registered earlier would show up
        // as a difference that is too small.
        const int before = GuiObjectFactory::registrationCount();
        binders[i].bindAll();
        EXPECT_EQ(GuiObjectFactory::registrationCount() - before, expected.classes) << expected.package;
        total += expected.classes;
    }
    // Checks the table's own sum (4 + 14 + 3 + ... + 2), so the 187 expected of BindAllPackages
    // below agrees with the rows above.
    EXPECT_EQ(total, 187);

    // Without this reset the 187 classes left by the loop would satisfy the last check even if
    // BindAllPackages registered nothing.
    GuiObjectFactory::Clear();
    UIPackageRegister::BindAllPackages();
    EXPECT_EQ(GuiObjectFactory::registrationCount(), 187);
}

TEST_F(UIBindingsTest, BindingAgainKeepsOneClassPerURL) {
    UIPackageRegister::BindAllPackages();
    const int registered = GuiObjectFactory::registrationCount();
    // Guards the comparison at the end: two passes that registered nothing would also give equal
    // counts.
    EXPECT_GT(registered, 0);
    EXPECT_TRUE(GuiObjectFactory::IsRegistered(C505_tips::com_tips::URL));
    UIPackageRegister::BindAllPackages();
    EXPECT_EQ(GuiObjectFactory::registrationCount(), registered);
}

// Every registered component of every bound package, made from the generated
// package data, is of a binding class whose members all found their kind.
TEST_F(UIBindingsTest, EveryBoundComponentMatchesItsPackageData) {
    UIPackageRegister::BindAllPackages();
    int created = 0;
    for (const auto& binder : UIPackageRegister::Binders()) {
        // This binder registers no classes, so there is nothing to create for either of its two
        // positions.
        if (binder.packageName == "EmptyBinder") continue;
        const GuiPackage* package = GuiPackage::AddPackage("UI/" + std::string(binder.packageName));
        ASSERT_NE(package, nullptr) << binder.packageName;
        for (const auto& item : package->items()) {
            // A package also holds items without a binding class; they are passed over, and the
            // total after the loop makes sure that no registered class was passed over with them.
            if (!GuiObjectFactory::IsRegistered(item->url())) continue;
            engine::GuiObject* object = GuiPackage::CreateObjectFromURL(item->url());
            // The cast gives null both when no object was created and when the object is not of a
            // binding class, so the one assertion after it covers the two failures.
            auto* binding = dynamic_cast<ZendricCore::UIBinding*>(object);
            ASSERT_NE(binding, nullptr) << item->nameURL();
            EXPECT_TRUE(binding->isBound()) << item->nameURL() << ": " << binding->bindingError();
            // The created object is a raw pointer that the test has to dispose of itself; the
            // binding pointer refers to the same object and must not be used after this.
            object->Dispose();
            ++created;
        }
    }
    // The loop goes from items to classes, so a class whose URL belongs to no item is never
    // visited. It still counts as registered, which makes the two totals differ.
    EXPECT_EQ(created, GuiObjectFactory::registrationCount())
        << "every registered URL is an item of its package";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A bound child: its index in the component's children, the kind the
// bindings give it, and whether the member holds that very child of that kind.
struct BoundChild {
    int index;
    const char* kind;
    // A plain function pointer, so an instantiation of IsA below can be named directly in a table
    // row; kind is only the wording for a failure message.
    bool (*isKind)(const engine::GuiObject*);
    const engine::GuiObject* member;
};

// Accepts derived classes too, and gives false for null. A generated button class therefore passes
// as a GuiButton as well as under its own type.
template <typename T>
bool IsA(const engine::GuiObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// The member is compared by address with the child at the index, so a child of the right kind at
// another position still fails. A null member ends this helper at once, but not the test that
// called it; the rows after it are then left unchecked.
void ExpectChildren(const engine::GuiComponent& component, const std::vector<BoundChild>& expected) {
    for (const BoundChild& c : expected) {
        ASSERT_NE(c.member, nullptr) << "child " << c.index;
        EXPECT_EQ(c.member, component.GetChildAt(c.index)) << "child " << c.index << " is bound by index";
        EXPECT_TRUE(c.isKind(c.member)) << "child " << c.index << " is a " << c.kind;
    }
}

// One class of each base, member by member as the raffle and loading tables give them.
TEST_F(UIBindingsTest, EachBaseBindsItsMembersAtTheirIndicesAndKinds) {
    namespace C504_raffle = ProjectApp::C504_raffle;
    namespace CS608_loading = ProjectApp::CS608_loading;
    // Here the packages are loaded before the binders run, while the test above does it the other
    // way round. Either order works as long as both are done before CreateInstance.
    ASSERT_NE(GuiPackage::AddPackage("UI/C504_raffle"), nullptr);
    ASSERT_NE(GuiPackage::AddPackage("UI/CS608_loading"), nullptr);
    UIPackageRegister::BindAllPackages();

    // A component: ten children, two of them nested bindings.
    C504_raffle::com_raffle* raffle = C504_raffle::com_raffle::CreateInstance();
    ASSERT_NE(raffle, nullptr);
    EXPECT_TRUE(raffle->isBound()) << raffle->bindingError();
    EXPECT_EQ(std::string(C504_raffle::com_raffle::URL), "ui://08oki4gvudwsp");
    // The gaps between the indices (3, 8, 10 and so on) are children without a member. Since
    // binding goes by position, inserting a child in the package data moves the ones behind it and
    // needs new bindings.
    ExpectChildren(*raffle, {
        {3, "button", IsA<engine::GuiButton>, raffle->btn_close.get()},
        {8, "text field", IsA<engine::GuiTextField>, raffle->txt_lastNumber.get()},
        {10, "text field", IsA<engine::GuiTextField>, raffle->txt_lastPrize.get()},
        {11, "com_playerPortraitLottery", IsA<C504_raffle::com_playerPortraitLottery>, raffle->com_lastWinner.get()},
        {12, "button", IsA<engine::GuiButton>, raffle->btn_moreWinners.get()},
        {14, "list", IsA<engine::GuiList>, raffle->list_odds.get()},
        {16, "com_pend", IsA<C504_raffle::com_pend>, raffle->com_currentDraw.get()},
        {19, "text field", IsA<engine::GuiTextField>, raffle->txt_name.get()},
        {22, "text field", IsA<engine::GuiTextField>, raffle->txt_ticketCount.get()},
        {23, "list", IsA<engine::GuiList>, raffle->list_offers.get()},
    });
    // The nested bindings are bound through the outer members at once.
    ASSERT_TRUE(raffle->com_currentDraw);
    EXPECT_NE(raffle->com_currentDraw->ctrl_countdown, nullptr);
    ExpectChildren(*raffle->com_currentDraw, {
        {1, "text field", IsA<engine::GuiTextField>, raffle->com_currentDraw->txt_countdown.get()},
        {3, "progress bar", IsA<engine::GuiProgressBar>, raffle->com_currentDraw->pb_progress.get()},
    });
    raffle->Dispose();

    // A button: controller 0 and child 2.
    C504_raffle::btn_buy* buy = C504_raffle::btn_buy::CreateInstance();
    ASSERT_NE(buy, nullptr);
    // The generated class is itself the toolkit's button, not a component that merely contains
    // one.
    EXPECT_TRUE(IsA<engine::GuiButton>(buy));
    EXPECT_EQ(std::string(C504_raffle::btn_buy::URL), "ui://08oki4gvghdr2t");
    // Controllers have their own numbering, apart from that of the children, so index 0 here says
    // nothing about child 0.
    EXPECT_EQ(buy->ctrl_state, buy->GetControllerAt(0));
    ExpectChildren(*buy, {{2, "text field", IsA<engine::GuiTextField>, buy->txt_price.get()}});
    buy->Dispose();

    // A progress bar: child 2, an image; and its screen component holding it at 3.
    CS608_loading::com_loading* loading = CS608_loading::com_loading::CreateInstance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(std::string(CS608_loading::pb_bar::URL), "ui://9euvtldhpjc9p");
    ExpectChildren(*loading, {
        {2, "text field", IsA<engine::GuiTextField>, loading->txt_server.get()},
        {3, "pb_bar", IsA<CS608_loading::pb_bar>, loading->pb_loading.get()},
    });
    ASSERT_TRUE(loading->pb_loading);
    // The same child passes as pb_bar in the table above and as the toolkit's progress bar here,
    // which shows that the nested class keeps its toolkit base.
    EXPECT_TRUE(IsA<engine::GuiProgressBar>(loading->pb_loading.get()));
    ExpectChildren(*loading->pb_loading, {{2, "image", IsA<engine::GuiImage>, loading->pb_loading->img2.get()}});
    loading->Dispose();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The eleven members are the ten children listed below and one controller, out of 33 children in
// all. Only this package's binder is run, which is enough for the nested help button too.
TEST_F(UIBindingsTest, WakeUpBindsElevenMembersAndItsNestedHelpButton) {
    ASSERT_NE(GuiPackage::AddPackage("UI/C502_wakeUp"), nullptr);
    ProjectApp::C502_wakeUpBinder::BindAll();
    namespace C502_wakeUp = ProjectApp::C502_wakeUp;
    C502_wakeUp::com_wakeUp* wakeUp = C502_wakeUp::com_wakeUp::CreateInstance();
    ASSERT_NE(wakeUp, nullptr);
    EXPECT_TRUE(wakeUp->isBound()) << wakeUp->bindingError();
    EXPECT_EQ(wakeUp->numChildren(), 33);
    // Runs parallel to the indices array: the first entry belongs at child 3, the second at child
    // 6, the last at child 32. A member added to one list needs its index at the same place in the
    // other.
    const std::vector<const engine::GuiObject*> bound = {
        wakeUp->btn_close.get(),       wakeUp->img6.get(),
        wakeUp->list_ranking.get(),    wakeUp->btn_invite.get(),
        wakeUp->txt_wakeUpCount.get(), wakeUp->txt_inactiveCount.get(),
        wakeUp->txt_total.get(),       wakeUp->txt_pendingCount.get(),
        wakeUp->btn_wakeUp.get(),      wakeUp->btn_needHelp.get()};
    const int indices[] = {3, 6, 12, 14, 18, 21, 24, 28, 31, 32};
    for (size_t i = 0; i < bound.size(); ++i)
        EXPECT_EQ(bound[i], wakeUp->GetChildAt(indices[i])) << indices[i];
    EXPECT_EQ(wakeUp->ctrl_rank, wakeUp->GetControllerAt(0));
    ASSERT_TRUE(wakeUp->btn_needHelp);
    // Reaches a member of the nested button, which is filled only if that button was built as its
    // own binding class and bound as well.
    EXPECT_TRUE(wakeUp->btn_needHelp->rtxt0);
    wakeUp->Dispose();
}

TEST_F(UIBindingsTest, CreatedTipsHoldTheirBoundContent) {
    LoadTips();
    ProjectApp::C505_tipsBinder::BindAll();
    C505_tips::com_tips* tips = C505_tips::com_tips::CreateInstance();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isBound()) << tips->bindingError();
    EXPECT_NE(tips->t0, nullptr);
    // The nested content was built as its own class and bound before the outer hook ran.
    ASSERT_TRUE(tips->com_tipContent);
    C505_tips::com_tipContent& content = *tips->com_tipContent;
    EXPECT_TRUE(content.isBound()) << content.bindingError();
    // The member refers to the child that sits in the component tree, not to a separately created
    // object.
    EXPECT_EQ(content.parent(), tips);
    EXPECT_NE(content.c0, nullptr);
    ASSERT_TRUE(content.txt_message);
    EXPECT_EQ(content.txt_message.get(), content.GetChildAt(1));
    ASSERT_NE(content.trans_show, nullptr);
    EXPECT_EQ(content.trans_show, content.GetTransitionAt(0));
    tips->Dispose();
    EXPECT_FALSE(content.txt_message) << "children read empty once their component is gone";
}

// The package is loaded but the fixture has emptied the factory, so the item has no class to be
// built as. CreateInstance then returns null and logs one error naming the package and the
// component.
TEST_F(UIBindingsTest, ComponentCreatedBeforeItsBinderIsRefused) {
    LoadTips();
    EXPECT_EQ(C505_tips::com_tips::CreateInstance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UIBinding]C505_tips.com_tips"), 1);
}

// The reverse of the case above: the class is registered but its package is not loaded. The result
// is null again, this time without an error from the bindings.
TEST_F(UIBindingsTest, MissingPackageGivesNothing) {
    ProjectApp::C505_tipsBinder::BindAll();
    EXPECT_EQ(C505_tips::com_tips::CreateInstance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UIBinding]"), 0) << "the toolkit reports a missing package";
}

struct MismatchCase {
    // Becomes the last part of the test's name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* what;
    const char* contentChildren;  // the children of com_tipContent in the package data
    // The exact text of bindingError; the log entry carries the same text behind the "[UIBinding]"
    // prefix.
    const char* error;
};

class UIBindingsMismatchTest : public UIBindingsTest, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(UIBindingsMismatchTest, LeavesTheMemberEmptyAndLogsIt) {
    const auto& c = GetParam();
    // The tips package as hand-edited data: same ids and names, another layout.
    const std::string package = std::string(R"({"id": "g7l3moc6", "name": "C505_tips", "items": [
        {"id": "anuhn", "name": "com_tipContent", "controllers": [{"name": "c0", "pages": ["0", "1"]}],
         "children": )") + c.contentChildren +
                                R"(,
         "transitions": [{"name": "t0", "items": [{"time": 0.5}]}]}]})";
    // The text is added under the path of the real package, so CreateInstance finds this layout in
    // place of the generated one.
    ASSERT_NE(GuiPackage::AddPackageFromText(package, "UI/C505_tips"), nullptr);
    ProjectApp::C505_tipsBinder::BindAll();
    C505_tips::com_tipContent* content = C505_tips::com_tipContent::CreateInstance();
    ASSERT_NE(content, nullptr) << "the object is of its class; only its members do not match";
    EXPECT_FALSE(content->isBound());
    EXPECT_EQ(content->bindingError(), c.error);
    EXPECT_FALSE(content->txt_message);
    // A mismatch costs only the member concerned: the controller and the transition present in the
    // text are still bound, although isBound is false for the whole object.
    EXPECT_NE(content->c0, nullptr) << "the other members are bound";
    EXPECT_NE(content->trans_show, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, std::string("[UIBinding]") + c.error), 1);
    content->Dispose();
}

// txt_message is bound to child 1 as a text. In the first case child 1 exists but is an image; in
// the second the only child has index 0, so index 1 lies beyond a count of 1.
INSTANTIATE_TEST_SUITE_P(
    PackageData, UIBindingsMismatchTest,
    ::testing::Values(MismatchCase{"WrongKind",
                                   R"([{"type": "graph"}, {"type": "image", "name": "txt_message"}])",
                                   "C505_tips.com_tipContent: child 1 is a image, not a text"},
                      MismatchCase{"IndexBeyondChildren", R"([{"type": "graph"}])",
                                   "C505_tips.com_tipContent: child 1 is beyond its 1 children"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UIBindingsTest, CommonPackagesGoToTheScreenManagerInPlayMode) {
    UIPackageRegister::AddCommonPackages();
    ASSERT_NE(ZendricCore::UIMgr::Existing(), nullptr);
    // The screen manager keeps them in its own form (by name or by "UI/" path).
    const auto& common = ZendricCore::UIMgr::Existing()->commonPackages();
    ASSERT_EQ(common.size(), 2u);
    EXPECT_TRUE(common[0].ends_with("A000_common")) << common[0];
    EXPECT_TRUE(common[1].ends_with("A001_commonModule")) << common[1];
}

TEST_F(UIBindingsTest, EditorLoadsTheCommonPackagesNotLoadedYet) {
    // Has to be set before AddCommonPackages, which chooses by this flag between loading the
    // packages itself and handing them to the screen manager.
    host->app().isEditor = true;
    GuiPackage* common = GuiPackage::AddPackage("UI/A000_common");
    ASSERT_NE(common, nullptr);
    UIPackageRegister::AddCommonPackages();
    // The same pointer as before shows that the package loaded by hand was kept and not loaded a
    // second time; the count of 2 below is that one plus the newly added module.
    EXPECT_EQ(GuiPackage::GetByName("A000_common"), common);
    const GuiPackage* module = GuiPackage::GetByName("A001_commonModule");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->path(), "UI/A001_commonModule");
    EXPECT_EQ(GuiPackage::GetPackages().size(), 2u);
    EXPECT_EQ(ZendricCore::UIMgr::Existing(), nullptr) << "nothing reaches the screen manager in the editor";
}

}  // namespace
