/*
 * Checks what the start-up registries leave behind: the managers, models, controllers, screens,
 * protocols and scenes, by name, by type and partly by order. Some tests call Start() and compare
 * the result with full expected lists; others pass small tables of test modules straight to
 * ModuleRegister or SceneRegister and read back what ModuleMgr or SceneMgr holds. The test modules
 * write their phases through Note into the vector of the running RegistryTest, so one list shows
 * which instances ran and in what order. A block of static_asserts checks at compile time that
 * certain screens and rows can be built only through their skin classes.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/app/GlobalMgr.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/scene/SceneMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/CtrlNames.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/ModelNames.h"
#include "game/defs/ProtocolNames.h"
#include "game/defs/SceneNames.h"
#include "game/defs/UICtrlNames.h"
#include "game/defs/UINames.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUISkin.h"
#include "game/features/cashout/gpcard/GPCardExchangeUISkin.h"
#include "game/features/engagement/activity/ActivityUISkin.h"
#include "game/features/engagement/broadcast/BroadcastUISkin.h"
#include "game/features/engagement/raffle/LotteryRankUISkin.h"
#include "game/features/engagement/raffle/RaffleRewardPopUISkin.h"
#include "game/features/engagement/raffle/RaffleRulesUISkin.h"
#include "game/features/engagement/raffle/RaffleUISkin.h"
#include "game/features/engagement/tasks/TaskAchievenmentUISkin.h"
#include "game/features/engagement/wakeup/WakeUpRuleUISkin.h"
#include "game/features/engagement/wakeup/WakeUpUISkin.h"
#include "game/features/engagement/raffle/TicketAndDiamondSkin.h"
#include "game/features/engagement/raffle/LotteryAwardsChanceSkin.h"
#include "game/features/engagement/raffle/LotteryRankItemSkin.h"
#include "game/features/engagement/tasks/TaskTreeSkin.h"
#include "game/features/engagement/tasks/TaskItemSkin.h"
#include "game/features/engagement/activity/SprintActivityListSkin.h"
#include "game/features/engagement/wakeup/WakeUpItemSkin.h"
#include "game/net/screens/LoginUISkin.h"
#include "game/shell/screens/LoadingUISkin.h"
#include "game/ui/rewards/CommonCongratulationUISkin.h"
#include "game/ui/windows/TipsUISkin.h"
#include "game/net/WSNetMgr.h"
#include "game/shell/AppResourceRegister.h"
#include "game/shell/GameBootstrap.h"
#include "game/shell/GameScene.h"
#include "game/shell/LobbyScene.h"
#include "game/shell/MainScene.h"
#include "game/shell/ModuleRegister.h"
#include "game/shell/SceneRegister.h"
#include "ShellTest.h"

using namespace ZendricCore;
namespace ModuleRegister = ProjectApp::ModuleRegister;
namespace SceneRegister = ProjectApp::SceneRegister;
namespace GameBootstrap = ProjectApp::GameBootstrap;
namespace FeatureSwitches = ProjectApp::FeatureSwitches;
using ProjectApp::CtrlNames;
using ProjectApp::ModelNames;
using ProjectApp::ProtocolNames;
using ProjectApp::SceneNames;
using ProjectApp::UICtrlNames;
using ProjectApp::UINames;

namespace {

// Points at the calls vector of the running fixture. Modules are created by the registry's maker
// functions, which pass them no arguments, so they reach the vector through this global. It is
// null outside a RegistryTest.
std::vector<std::string>* g_calls = nullptr;

// Drops the note when no fixture is alive, so a module that outlives its test can still run a
// phase without writing to a destroyed vector.
void Note(std::string call) {
    if (g_calls) g_calls->push_back(std::move(call));
}

// A controller that notes its phases under a label.
template <const char* Label>
class NotingCtrl : public BaseCtrl {
protected:
    // Uses the template's label instead of the registered name, because two of these controllers
    // are registered under the same name and the notes must tell them apart.
    void OnInit() override { Note(std::string(Label) + ".Init"); }
    void OnDispose() override { Note(std::string(Label) + ".Dispose"); }
};
// The labels are named arrays at namespace scope because a string literal cannot be a template
// argument for a const char* parameter. Each array has its own address, which makes
// NotingCtrl<kFirst>, NotingCtrl<kEarlier> and NotingCtrl<kLater> three distinct types.
constexpr char kFirst[] = "first";
constexpr char kEarlier[] = "earlier";
constexpr char kLater[] = "later";

// A model that notes its Init under modelName(). The class sets no name itself, so a note such as
// "TestModel.Init" also shows that the name of the table entry reached the instance.
class NotingModel : public BaseModel {
protected:
    void OnInit() override { Note(modelName() + ".Init"); }
    void OnReset() override {}
    void OnDispose() override {}
};

// The smallest screen that can be instantiated. It exists to be made through a registered type and
// recognised by a cast; it is never opened here.
class TestUI : public BaseUI {
protected:
    void SetUIInfo(UIInfo&) override {}
};

// Notes its Init under ctrlName(), which comes from the registration as it does for NotingModel.
// Opening and closing do nothing, since the tests stop at the module phases.
class NotingUICtrl : public BaseUICtrl {
public:
    void OpenUI(const std::any&) override {}
    void CloseUI(const std::any&) override {}

protected:
    void OnInit() override { Note(ctrlName() + ".Init"); }
    void OnDispose() override {}
};

// A controller gated by a feature switch, as the game's gated controllers are.
template <bool Switch>
class GatedCtrl : public BaseCtrl {
public:
    // The flag is set in the constructor, so it already holds when the registry gets the instance
    // and before InitModule decides what to start.
    GatedCtrl() { SetEnabledFlag(Switch); }

protected:
    void AddListener() override {
        // The callback is built from this object and the member function. RemoveListener builds an
        // equal one instead of keeping the first, so both places must name the same object and
        // method or the removal would not find this entry.
        CtrlDispatcher::Instance().AddListener(ProjectApp::CtrlMsg::NewDay, CtrlDispatcher::Callback(this, &GatedCtrl::OnNewDay));
    }
    void RemoveListener() override {
        CtrlDispatcher::Instance().RemoveListener(ProjectApp::CtrlMsg::NewDay,
                                                  CtrlDispatcher::Callback(this, &GatedCtrl::OnNewDay));
    }
    // Both phases are noted under the registered name, so the on and off variants stay
    // distinguishable even though they share this code.
    void OnInit() override { Note(ctrlName() + ".Init"); }
    void OnDispose() override { Note(ctrlName() + ".Dispose"); }

private:
    void OnNewDay(const Payload&) { Note(ctrlName() + ".NewDay"); }
};

// A scene with a fixed id and a label. The id is what SceneMgr looks scenes up by; the label has
// no meaning to the manager and lets a test tell two scenes with one id apart. The label pointer
// is stored, not copied, so it must outlive the scene, as the string literals passed below do.
class TestScene : public BaseScene {
public:
    TestScene(int id, const char* label) : id_(id), label_(label) {}
    int SceneId() const override { return id_; }
    int GetPreloadGroup() const override { return 0; }
    AssetLoader* GetAssetLoader() override { return nullptr; }
    const char* label() const { return label_; }

protected:
    void OnEnter() override {}
    void OnLeave() override {}
    void OnSceneReady(const std::any&) override {}

private:
    int id_;
    const char* label_;
};
// Shares id 1 with SecondLobby on purpose: the pair forms the duplicate for the scene test. The
// ids are fixed in default constructors because SceneRegister::Make is given just a type.
struct FirstLobby : TestScene {
    FirstLobby() : TestScene(1, "first lobby") {}
};
struct SecondLobby : TestScene {
    SecondLobby() : TestScene(1, "second lobby") {}
};
// Has an id of its own, so the scene test can see that a registration following a refused
// duplicate still goes through.
struct TestMain : TestScene {
    TestMain() : TestScene(0, "main") {}
};

// Adds the call record to the shell fixture. Its lifetime frames g_calls: set once the base is
// constructed, cleared before the calls vector is destroyed.
class RegistryTest : public qxtest::ShellTest {
protected:
    RegistryTest() { g_calls = &calls; }
    // The body of a destructor runs before the members are destroyed and before the base
    // destructor. Clearing the pointer here means that phases run during the base's teardown are
    // dropped by Note.
    ~RegistryTest() override { g_calls = nullptr; }

    // Returns the class names of the managers in the order GlobalMgr holds them. typeid is applied
    // to the dereferenced pointer, which gives the dynamic class; typeid(m) would name the pointer
    // type for every entry.
    std::vector<std::string> ManagerNames() const {
        std::vector<std::string> names;
        for (IMgr* m : GlobalMgr::Instance().Managers()) names.push_back(detail::PlainClassName(typeid(*m)));
        return names;
    }

    std::vector<std::string> calls;
};

// Runs the real start and compares its result with complete lists, so adding, removing, renaming
// or reordering a manager or a table entry has to be repeated here. The order counts for the
// managers and for the name tables; the lookups afterwards show that the names lead to registered
// modules.
TEST_F(RegistryTest, StartUpRegistersTheManagersInOrderAndEveryNamedModule) {
    Start();
    const std::vector<std::string> managers = {
        "ModuleMgr",     "AssistDebugMgr", "AssetBundleMgr", "ConfigMgr",        "TimeMgr",       "DispatcherMgr",
        "GameMgr",       "PermanentAssetMgr", "LoadPipelineMgr", "LogMgr",       "ResMgr",        "SceneMgr",
        "AppVersionMgr", "WSNetMgr",       "WSNetProxyMgr",  "CoroutineMgr",     "HttpMgr",       "SceneSwitchMgr",
        "ScreenshotMgr", "TickMgr",        "TimerMgr",       "VersionUpdateMgr", "WorldSpaceMgr", "ChannelMgr",
        "GameDataMgr",   "PreferencesMgr", "TestMgr",
        // the three of the application's resources
        "CameraMgr", "AudioMgr", "UIMgr",
    };
    // Guards the expected list itself: 27 managers followed by the 3 of the application's
    // resources make 30. As an ASSERT it ends the test before a longer comparison fails for a
    // mistyped list.
    ASSERT_EQ(managers.size(), 30u);
    EXPECT_EQ(ManagerNames(), managers);

    ModuleMgr& modules = ModuleMgr::Instance();
    // The table's entries are turned into std::string so that the comparison is by text; comparing
    // const char* values would compare addresses.
    EXPECT_EQ(std::vector<std::string>(ModelNames::names.begin(), ModelNames::names.end()),
              (std::vector<std::string>{"DailyTaskModel", "MainCardRedeemModel", "PropModel", "SignInModel", "TitleBarModel",
                                        "InfoModel", "LoginModel", "NetTimerModel", "NetworkErrorModel", "ActivityModel",
                                        "BroadcastModel", "GPCardCongratulationModel",
                                        "GPCardExchangeModel", "PayPalTrialModel",
                                        "PayPalTrialFriendsModel", "RaffleModel", "TaskAchievementConfigModel"}));
    EXPECT_EQ(std::vector<std::string>(CtrlNames::names.begin(), CtrlNames::names.end()),
              (std::vector<std::string>{"AdtCtrl", "KVAdCtrl", "KVCtrl", "KVLocalDataCtrl", "HeartBeatCtrl", "InfoCtrl",
                                        "LanguageCtrl", "LoginCtrl", "ModuleControlCtrl", "NetTimerCtrl",
                                        "NetworkErrorCtrl", "OfflineTimeCtrl", "ReconnectCtrl", "StatisticCtrl",
                                        "UserSessionCtrl", "WeakNetworkCtrl", "ChannelMsg_CommonCtrl", "CommonInitCtrl",
                                        "PreferencesDataReadyCtrl", "RaffleCtrl", "TaskAchievementCtrl", "GpCardCtrl"}));
    const std::vector<std::string> screens{
        "CharacterBalanceUI",     "CharacterDescUI",   "CharacterGameIDUI",      "CharacterInfoUI",
        "CharacterRewardUI",      "CharactorRedeemUI",
        "ChristmasRewardUI",      "ItemInfoUI",        "ChristmasActivityUI",
        "CommonMaskUI",           "CommonWindowUI",    "CommonCongratulationUI", "ConsumeCoinUI",
        "EncourageUI",            "FlightItemUI",      "GameSettingUI",          "GuideUI",
        "InterstitialUI",         "MainCardnputEmailUI", "MainCardPrivacyUI",  "MainCardRedeemUI",
        "KvToolsUI",         "PassLevelRewardUI",      "CongratulationRewardUI",
        "PaypalBalanceUI",        "PaypalCongratulationsUI", "PaypalDescUI",     "PaypalInfoUI",
        "PaypalInputGameIDUI",    "PaypalRedeemUI",
        "PropWindowUI",           "RateUI",            "RevivalUI",              "RewardTrasitionByIPoneUI",
        "RewardTrasitionCloneUI", "RewardTrasitionUI", "SignInUI",               "TipsUI",                 "TitleBarUI",
        "TopBarUI",               "TutorialUI",        "ActivityUI",
        "GetVerifyCodeUI",        "CountryListDialogUI",
        "VerifyCodeUI",           "BroadcastUI",       "GameLoadingUI",     "LoginUI",            "ReconnectUI",
        "UpdataUI",               "WaterMaskUI",       "GPCardCongratulationUI", "GPCardExchangeUI",  "LoadingUI",
        "NetworkErrorUI",         "PayPalTrialUI",     "PayPalTrialFriendsUI",   "PPRedeemUI",
        "LotteryRankUI",          "RaffleRewardPopUI", "RaffleRulesUI",          "TicketBannerUI",
        "RaffleUI",               "TaskAchievenmentUI", "WakeUpRuleUI",          "WakeUpUI"};
    // Counts the expected list before it is used, so a slip made while editing the table above is
    // reported as a wrong count and not as a long difference between two lists.
    ASSERT_EQ(screens.size(), 66u);
    EXPECT_EQ(std::vector<std::string>(UINames::names.begin(), UINames::names.end()), screens);
    const std::vector<std::string> screenCtrls{
        "CharacterBalanceUICtrl",     "CharacterDescUICtrl",      "CharacterGameIDUICtrl",
        "CharacterInfoUICtrl",        "CharacterRewardUICtrl",    "CharactorRedeemUICtrl",
        "ChristmasRewardUICtrl",      "ItemInfoUICtrl",           "ChristmasActivityUICtrl",
        "CommonMaskUICtrl",           "CommonWindowUICtrl",       "CommonCongratulationUICtrl",
        "ConsumeCoinUICtrl",          "DailyTaskUICtrl",          "EncourageUICtrl",
        "FlightItemUICtrl",           "GameSettingUICtrl",        "GuideUICtrl",
        "InterstitialUICtrl",         "MainCardnputEmailUICtrl",  "MainCardPrivacyUICtrl",
        "MainCardRedeemUICtrl",       "KvToolsUICtrl",            "PassLevelRewardUICtrl",
        "CongratulationRewardUICtrl", "PaypalBalanceUICtrl",      "PaypalCongratulationsUICtrl",
        "PaypalDescUICtrl",           "PaypalInfoUICtrl",         "PaypalInputGameIDUICtrl",
        "PaypalRedeemUICtrl",         "PropWindowUICtrl",         "RateUICtrl",
        "RevivalUICtrl",              "RewardTrasitionByIPoneUICtrl", "RewardTrasitionCloneUICtrl",
        "RewardTrasitionUICtrl",      "SignInUICtrl",             "TipsUICtrl",
        "TitleBarUICtrl",             "TopBarUICtrl",             "TutorialUICtrl",
        "ActivityUICtrl",             "GetVerifyCodeUICtrl",      "CountryListDialogUICtrl",
        "VerifyCodeUICtrl",           "BroadcastUICtrl",          "GameLoadingUICtrl",
        "LoginUICtrl",                "ReconnectUICtrl",          "UpdataUICtrl",
        "WaterMaskUICtrl",            "GPCardCongratulationUICtrl", "GPCardExchangeUICtrl",
        "LoadingUICtrl",              "NetworkErrorUICtrl",       "PayPalTrialUICtrl",
        "PayPalTrialFriendsUICtrl",   "PPRedeemUICtrl",           "LotteryRankUICtrl",
        "RaffleRewardPopUICtrl",      "RaffleRulesUICtrl",        "TicketBannerUICtrl",
        "RaffleUICtrl",               "TaskAchievenmentUICtrl",   "WakeUpRuleUICtrl",
        "WakeUpUICtrl"};
    // One more than the 66 screens: DailyTaskUICtrl has no DailyTaskUI in the list above. All
    // other entries pair up as the screen's name plus "Ctrl", in the same order.
    ASSERT_EQ(screenCtrls.size(), 67u);
    EXPECT_EQ(std::vector<std::string>(UICtrlNames::names.begin(), UICtrlNames::names.end()), screenCtrls);
    // 51 client and 48 server messages, each registered with the connection.
    EXPECT_EQ(ProtocolNames::count, 99u);
    // The prefix picks the direction to ask about: a name starting with "C2S_" must be registered
    // for sending, and any other name for receiving. A name listed in the table but never
    // registered therefore fails here and is printed.
    for (const char* name : ProtocolNames::names) {
        const std::string text(name);
        EXPECT_TRUE(text.starts_with("C2S_") ? ProjectApp::WSNetMgr::Instance().IsC2SRegistered(text)
                                             : ProjectApp::WSNetMgr::Instance().IsS2CRegistered(text))
            << name;
    }
    // Compared as an ordered list, so one more message kept out of the receive log fails the test
    // just as a missing one does.
    EXPECT_EQ(ProjectApp::WSNetMgr::Instance().NoLogReceiveNames(),
              (std::vector<std::string>{"S2C_heartbeat", "S2C_broadcast"}));
    // The three scene controllers, registered game first, each under its scene id.
    EXPECT_EQ(std::vector<std::string>(SceneNames::names.begin(), SceneNames::names.end()),
              (std::vector<std::string>{"Game", "Lobby", "Main"}));
    // The cast checks two things at once: it gives null when no scene has the id and also when the
    // scene under that id is of another class.
    EXPECT_NE(dynamic_cast<ProjectApp::MainScene*>(SceneMgr::Instance().GetScene(0)), nullptr);
    EXPECT_NE(dynamic_cast<ProjectApp::LobbyScene*>(SceneMgr::Instance().GetScene(1)), nullptr);
    EXPECT_NE(dynamic_cast<ProjectApp::GameScene*>(SceneMgr::Instance().GetScene(2)), nullptr);
    EXPECT_EQ(SceneMgr::Instance().CurrentSceneId(), 0) << "the start enters the main scene";
    // Every name of a name table is registered under that name.
    for (const char* name : ModelNames::names) EXPECT_NE(modules.GetModel(name), nullptr) << name;
    // Screens are registered as types, not as instances, so this looks up a UIClassInfo where the
    // models and controllers around it return live objects.
    for (const char* name : UINames::names) EXPECT_NE(modules.GetUIType(name), nullptr) << name;
    for (const char* name : CtrlNames::names) EXPECT_NE(modules.GetCtrl(name), nullptr) << name;
    for (const char* name : UICtrlNames::names) EXPECT_NE(modules.GetUICtrl(name), nullptr) << name;
    // The PayPal trial's controllers are registered but off as shipped.
    for (const char* name : {"PayPalTrialUICtrl", "PayPalTrialFriendsUICtrl"}) {
        // An ASSERT, because the next line dereferences the result and a null would end the whole
        // test program instead of this test.
        ASSERT_NE(modules.GetUICtrl(name), nullptr) << name;
        EXPECT_FALSE(modules.GetUICtrl(name)->isEnabled()) << name;
    }
    // The loops above prove that every listed name is found, but would not notice a module
    // registered beyond the lists. These totals do: 17 models, 22 controllers and 67 screen
    // controllers, the same as the tables.
    EXPECT_EQ(modules.ModelCount(), 17u);
    EXPECT_EQ(modules.CtrlCount(), 22u);
    EXPECT_EQ(modules.UICtrlCount(), 67u);
    // The phone screens are always on; the special-coin screen is off as shipped.
    for (const char* name : {"GetVerifyCodeUICtrl", "CountryListDialogUICtrl", "VerifyCodeUICtrl"})
        EXPECT_TRUE(modules.GetUICtrl(name)->isEnabled()) << name;
    // Being registered and being enabled are separate: the name loop above has already found this
    // controller, and here its flag must be off.
    EXPECT_FALSE(modules.GetUICtrl("PPRedeemUICtrl")->isEnabled());
    // The raffle's controllers are on as shipped.
    EXPECT_TRUE(modules.GetCtrl("RaffleCtrl")->isEnabled());
    for (const char* name : {"LotteryRankUICtrl", "RaffleRewardPopUICtrl", "RaffleRulesUICtrl", "TicketBannerUICtrl",
                             "RaffleUICtrl"})
        EXPECT_TRUE(modules.GetUICtrl(name)->isEnabled()) << name;
    // The tasks are on as shipped.
    EXPECT_TRUE(modules.GetCtrl("TaskAchievementCtrl")->isEnabled());
    EXPECT_TRUE(modules.GetUICtrl("TaskAchievenmentUICtrl")->isEnabled());
    // The wake-up screens and the activity list are on as shipped, the broadcast banner is off.
    for (const char* name : {"WakeUpUICtrl", "WakeUpRuleUICtrl", "ActivityUICtrl"})
        EXPECT_TRUE(modules.GetUICtrl(name)->isEnabled()) << name;
    EXPECT_FALSE(modules.GetUICtrl("BroadcastUICtrl")->isEnabled());

    // Running the manager registries again adds nobody twice.
    GameBootstrap::RegisterManagers();
    ProjectApp::AppResourceRegister::RegisterManagers();
    // Compares the full ordered list and not just the size, so a second run that removed a manager
    // and appended it again would fail too.
    EXPECT_EQ(ManagerNames(), managers);
}

// Each screen and row written against plain toolkit members is made only as
// its skin: the base cannot be made on its own, the skin can.
template <typename Base, typename Skin, typename... Args>
constexpr bool kMadeOnlyAsSkin = !std::is_constructible_v<Base, Args...> && std::is_constructible_v<Skin, Args...>;
using RaffleRowModel = std::weak_ptr<ProjectApp::RaffleModel>;
// With no further arguments this asks about default construction. is_constructible is false both
// for an abstract class and for one whose constructor is not accessible, so either way of closing
// the base satisfies the check. A base that becomes constructible stops the build.
static_assert(kMadeOnlyAsSkin<ProjectApp::TipsUI, ProjectApp::TipsUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::LoadingUI, ProjectApp::LoadingUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::LoginUI, ProjectApp::LoginUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::CommonCongratulationUI, ProjectApp::CommonCongratulationUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::GPCardExchangeUI, ProjectApp::GPCardExchangeUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::GPCardCongratulationUI, ProjectApp::GPCardCongratulationUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::RaffleUI, ProjectApp::RaffleUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::RaffleRulesUI, ProjectApp::RaffleRulesUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::RaffleRewardPopUI, ProjectApp::RaffleRewardPopUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::LotteryRankUI, ProjectApp::LotteryRankUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::TaskAchievenmentUI, ProjectApp::TaskAchievenmentUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::ActivityUI, ProjectApp::ActivityUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::BroadcastUI, ProjectApp::BroadcastUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::WakeUpUI, ProjectApp::WakeUpUISkin>);
static_assert(kMadeOnlyAsSkin<ProjectApp::WakeUpRuleUI, ProjectApp::WakeUpRuleUISkin>);
// Rows take constructor arguments, so the same argument list is tried on both classes. The skin
// half matters here: a wrong list would make the base look unconstructible for the wrong reason,
// but then the skin could not be built either. The two raffle rows of this form also take a weak
// pointer to the model.
static_assert(
    kMadeOnlyAsSkin<ProjectApp::RafflePoolRow, ProjectApp::TicketAndDiamondSkin, engine::GuiObject*, RaffleRowModel>);
static_assert(
    kMadeOnlyAsSkin<ProjectApp::RaffleOddsRow, ProjectApp::LotteryAwardsChanceSkin, engine::GuiObject*, RaffleRowModel>);
// This row and the ones below take the toolkit object alone, without a model.
static_assert(
    kMadeOnlyAsSkin<ProjectApp::RaffleWinnerRow, ProjectApp::LotteryRankItemSkin, engine::GuiObject*>);
static_assert(
    kMadeOnlyAsSkin<ProjectApp::TaskAchievementGroupItem, ProjectApp::TaskTreeSkin, engine::GuiObject*>);
static_assert(kMadeOnlyAsSkin<ProjectApp::TaskAchievementItem, ProjectApp::TaskItemSkin, engine::GuiObject*>);
static_assert(
    kMadeOnlyAsSkin<ProjectApp::ActivityRow, ProjectApp::SprintActivityListSkin, engine::GuiObject*>);
static_assert(
    kMadeOnlyAsSkin<ProjectApp::WakeUpCommissionItem, ProjectApp::WakeUpItemSkin, engine::GuiObject*>);

// Tells whether a screen is a T or derived from it. The pointer form of dynamic_cast gives null on
// a mismatch where the reference form would throw. As a template function it has an address per
// type, which the test below stores in its table.
template <typename T>
bool IsA(const BaseUI& ui) {
    return dynamic_cast<const T*>(&ui) != nullptr;
}

// A screen written against plain toolkit members works only on its skin, so
// the registered screen type makes the skin; the others make the screen itself.
TEST_F(RegistryTest, AScreenTypeWithASkinIsMadeAsItsSkin) {
    // Registers the game's screen table directly without a full start, since making a screen from
    // its type is all this test needs.
    ModuleRegister::RegisterUIs(ModuleRegister::GameUIs());
    const struct {
        const char* screen;
        bool (*isSkin)(const BaseUI&);
    } cases[] = {
        {"TipsUI", &IsA<ProjectApp::TipsUISkin>},
        {"LoadingUI", &IsA<ProjectApp::LoadingUISkin>},
        {"LoginUI", &IsA<ProjectApp::LoginUISkin>},
        {"CommonCongratulationUI", &IsA<ProjectApp::CommonCongratulationUISkin>},
        {"GPCardExchangeUI", &IsA<ProjectApp::GPCardExchangeUISkin>},
        {"GPCardCongratulationUI", &IsA<ProjectApp::GPCardCongratulationUISkin>},
        {"RaffleUI", &IsA<ProjectApp::RaffleUISkin>},
        {"RaffleRulesUI", &IsA<ProjectApp::RaffleRulesUISkin>},
        {"RaffleRewardPopUI", &IsA<ProjectApp::RaffleRewardPopUISkin>},
        {"LotteryRankUI", &IsA<ProjectApp::LotteryRankUISkin>},
        {"TaskAchievenmentUI", &IsA<ProjectApp::TaskAchievenmentUISkin>},
        {"ActivityUI", &IsA<ProjectApp::ActivityUISkin>},
        {"BroadcastUI", &IsA<ProjectApp::BroadcastUISkin>},
        {"WakeUpUI", &IsA<ProjectApp::WakeUpUISkin>},
        {"WakeUpRuleUI", &IsA<ProjectApp::WakeUpRuleUISkin>},
    };
    // Matches the 15 screens in the static_asserts above. A screen that gains a skin needs an
    // entry in both places, and this number raised.
    ASSERT_EQ(std::size(cases), 15u);
    for (const auto& c : cases) {
        // Adds the screen's name to any failure within this pass, which the checks below do not
        // print themselves.
        SCOPED_TRACE(c.screen);
        const UIClassInfo* type = ModuleMgr::Instance().GetUIType(c.screen);
        ASSERT_NE(type, nullptr);
        // The type keeps the screen's own name although create() makes the skin: for "TipsUI" the
        // name stays "TipsUI" while the object is a TipsUISkin.
        EXPECT_EQ(type->typeName, c.screen);
        const std::shared_ptr<BaseUI> made = type->create();
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.isSkin(*made));
    }
    // The counterpart case: CommonWindowUI has no skin in this test, so the object must be of
    // exactly that class. An IsA check would also accept a derived class, so the dynamic class
    // name is compared.
    const std::shared_ptr<BaseUI> window = ModuleMgr::Instance().GetUIType("CommonWindowUI")->create();
    EXPECT_EQ(detail::PlainClassName(typeid(*window)), "CommonWindowUI");
}

// The registry keeps the modules' own spellings; the corrected forms are
// names of nothing, and asking for one is logged with the name asked for.
TEST_F(RegistryTest, TheModulesAreFoundUnderTheirOwnSpellingsOnly) {
    // Both tables are needed, because each spelling is looked up once as a screen and once as its
    // controller.
    ModuleRegister::RegisterUIs(ModuleRegister::GameUIs());
    ModuleRegister::RegisterUICtrls(ModuleRegister::GameUICtrls());
    ModuleMgr& modules = ModuleMgr::Instance();
    const struct {
        const char* kept;
        const char* corrected;
    } screens[] = {{"TaskAchievenmentUI", "TaskAchievementUI"},
                   {"CharactorRedeemUI", "CharacterRedeemUI"},
                   {"MainCardnputEmailUI", "MainCardInputEmailUI"},
                   {"RewardTrasitionUI", "RewardTransitionUI"},
                   {"UpdataUI", "UpdateUI"}};
    for (const auto& c : screens) {
        SCOPED_TRACE(c.kept);
        EXPECT_NE(modules.GetUIType(c.kept), nullptr);
        // The controller's name is derived from the screen's, so "UpdataUI" leads to
        // "UpdataUICtrl" and both halves of a pair must keep the same spelling.
        EXPECT_NE(modules.GetUICtrl(std::string(c.kept) + "Ctrl"), nullptr);
        // This lookup and the next one produce the log lines counted below. Each corrected name is
        // asked for once per kind; asking again in this test would raise the counts.
        EXPECT_EQ(modules.GetUIType(c.corrected), nullptr);
        EXPECT_EQ(modules.GetUICtrl(std::string(c.corrected) + "Ctrl"), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string("this UI ") + c.corrected), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string("This UICtrl ") + c.corrected + "Ctrl"), 1);
    }
    // Five pairs with one failed screen lookup and one failed controller lookup each make 10
    // errors. The exact total also shows that finding the kept spellings logged no error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 10);
}

TEST_F(RegistryTest, TheLoginReplyIsRefusedWhenItsPlayerRecordDoesNotRead) {
    Start();
    // The reply is handed in as text, as if it had arrived on the connection. It is well-formed
    // JSON, with an array as the value of data_ver, so what fails is reading the record and not
    // parsing the text. The expected error names the path down to the record, data.preferences.
    ProjectApp::WSNetMgr::Instance().ReceiveProtoMsg(
        std::string(R"({"type":"S2C_reg_login","data":{"preferences":{"data_ver":[9]}}})"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ProtoJson]Read S2C_reg_login Fail: data.preferences"), 1);
}

TEST_F(RegistryTest, ModuleRegistryStepsKeepTheirOrder) {
    std::vector<std::string> names;
    // Reads the names from the step table without running any step, so the test needs no Start()
    // and changes no registry.
    for (const auto& step : GameBootstrap::moduleRegistrySteps) names.emplace_back(step.name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "SceneRegister.RegisterScenes", "ConfigTableRegister", "ProtocolRegister.RegisterProtocols",
                         "ModuleRegister.RegisterModels", "ModuleRegister.RegisterUIs", "ModuleRegister.RegisterCtrls",
                         "ModuleRegister.RegisterUICtrls", "UIPackageRegister.BindAllPackages",
                         "UIPackageRegister.AddCommonPackages"}));
}

TEST_F(RegistryTest, ALaterModuleOfANameReplacesTheEarlierAndEveryRegistrationMakesFreshModules) {
    // Three entries under two names. The labels differ from the names, so the notes show which of
    // the two "SharedCtrl" instances survived.
    const std::array<ModuleRegister::CtrlEntry, 3> ctrls{{
        {"FirstCtrl", &ModuleRegister::Make<BaseCtrl, NotingCtrl<kFirst>>},
        {"SharedCtrl", &ModuleRegister::Make<BaseCtrl, NotingCtrl<kEarlier>>},
        {"SharedCtrl", &ModuleRegister::Make<BaseCtrl, NotingCtrl<kLater>>},
    }};
    const std::array<ModuleRegister::ModelEntry, 1> models{{{"TestModel", &ModuleRegister::Make<BaseModel, NotingModel>}}};
    const std::array<ModuleRegister::UIEntry, 1> uis{{{"TestUI", &ModuleRegister::Make<BaseUI, TestUI>}}};
    const std::array<ModuleRegister::UICtrlEntry, 1> uiCtrls{
        {{"TestUICtrl", &ModuleRegister::Make<BaseUICtrl, NotingUICtrl>}}};
    ModuleRegister::RegisterModels(models);
    ModuleRegister::RegisterUIs(uis);
    ModuleRegister::RegisterCtrls(ctrls);
    ModuleRegister::RegisterUICtrls(uiCtrls);

    ModuleMgr& modules = ModuleMgr::Instance();
    // Three entries leave two controllers, because the second "SharedCtrl" takes the place of the
    // first and is not added beside it.
    EXPECT_EQ(modules.CtrlCount(), 2u);
    // The typed lookup tells which one stayed: it asks for the class labelled "later", which the
    // earlier entry is not.
    EXPECT_NE(modules.GetCtrl<NotingCtrl<kLater>>("SharedCtrl"), nullptr);
    const UIClassInfo* ui = modules.GetUIType("TestUI");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->typeName, "TestUI");
    // The cast on the created object shows that the registered maker builds a TestUI, beyond the
    // name having been stored.
    EXPECT_NE(std::dynamic_pointer_cast<TestUI>(ui->create()), nullptr);
    modules.InitModule();
    // Models start first, then controllers, then screen controllers. "later.Init" stands after
    // "first.Init", and "earlier" is missing, so the replaced controller was never started. The
    // screen type adds no note, as nothing is instantiated for it.
    EXPECT_EQ(calls, (std::vector<std::string>{"TestModel.Init", "first.Init", "later.Init", "TestUICtrl.Init"}));

    // A second registration (as on a restart) makes new instances; the old ones hear no phase.
    const std::shared_ptr<BaseCtrl> old = modules.GetCtrl("FirstCtrl");
    // Empties the record, so the list checked next covers the second registration and the second
    // InitModule alone.
    calls.clear();
    ModuleRegister::RegisterCtrls(ctrls);
    // The old pointer is still held here, which keeps the first instance alive. Its address cannot
    // be reused by the new one, so unequal pointers really mean two objects.
    EXPECT_NE(modules.GetCtrl("FirstCtrl"), old);
    modules.InitModule();
    // One "first.Init" and not two: the replaced instance is not started again. No ".Dispose"
    // appears either, so replacing a controller does not run its dispose phase. The model was not
    // registered anew, yet InitModule starts it once more.
    EXPECT_EQ(calls, (std::vector<std::string>{"TestModel.Init", "first.Init", "later.Init", "TestUICtrl.Init"}));
    EXPECT_EQ(modules.CtrlCount(), 2u);
}

// Scenes follow the opposite rule to modules: for a repeated id the first registration is kept,
// where a repeated module name keeps the last.
TEST_F(RegistryTest, TheFirstSceneOfAnIdStays) {
    const std::array<SceneRegister::SceneMaker, 3> scenes{
        &SceneRegister::Make<FirstLobby>, &SceneRegister::Make<SecondLobby>, &SceneRegister::Make<TestMain>};
    SceneRegister::RegisterScenes(scenes);
    // Cast to TestScene because label() is declared there and the manager returns the scene
    // through a more general type.
    auto* lobby = dynamic_cast<TestScene*>(SceneMgr::Instance().GetScene(1));
    ASSERT_NE(lobby, nullptr);
    EXPECT_STREQ(lobby->label(), "first lobby");
    EXPECT_NE(SceneMgr::Instance().GetScene(0), nullptr);
}

TEST_F(RegistryTest, AControllerWhoseSwitchIsOffNeitherStartsNorListensNorDisposes) {
    // The test relies on one switch being on and the other off. If a shipped value changes, the
    // build stops here instead of the call list failing without a clear cause.
    static_assert(FeatureSwitches::IsOpenRaffle && !FeatureSwitches::IsOpenBroadcast);
    const std::array<ModuleRegister::CtrlEntry, 2> ctrls{{
        {"RaffleGatedCtrl", &ModuleRegister::Make<BaseCtrl, GatedCtrl<FeatureSwitches::IsOpenRaffle>>},
        {"BroadcastGatedCtrl", &ModuleRegister::Make<BaseCtrl, GatedCtrl<FeatureSwitches::IsOpenBroadcast>>},
    }};
    ModuleRegister::RegisterCtrls(ctrls);
    ModuleMgr& modules = ModuleMgr::Instance();
    modules.InitModule();
    // Sent between InitModule and DisposeAllModule, when the enabled controller listens. The
    // disabled one has the same handler, so a note from it would show that its listener had been
    // added.
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::NewDay, {});
    modules.DisposeAllModule();
    // The same message after disposal must reach nobody. Without the removal in RemoveListener a
    // second "RaffleGatedCtrl.NewDay" would follow the Dispose note.
    CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::NewDay, {});
    // An exact list covers the absences too: no note with "BroadcastGatedCtrl" in any phase, and
    // nothing after the Dispose.
    EXPECT_EQ(calls, (std::vector<std::string>{"RaffleGatedCtrl.Init", "RaffleGatedCtrl.NewDay",
                                               "RaffleGatedCtrl.Dispose"}));
}

}  // namespace
