/*
 * Checks the life cycle of models, controllers, screen controllers and managers by their order of
 * calls. The test classes write a line into a shared journal from their hooks; a test runs a phase
 * on ModuleMgr or GlobalMgr and compares the journal with the expected sequence. The rest covers
 * registration, switching controllers on and off, opening screens by message, and the keys under
 * which models save their data.
 */
#include <gtest/gtest.h>

#include "framework/core/AppRoots.h"
#include "framework/core/AppSetting.h"
#include "framework/app/GlobalMgr.h"
#include "framework/app/LaunchFlow.h"
#include "framework/module/ModuleMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// Points at the journal of the running fixture and is null outside it. Note writes through it
// unchecked, so the hooks may run only while a ModuleTest exists.
std::vector<std::string>* g_journal = nullptr;
void Note(const std::string& s) { g_journal->push_back(s); }

class JournalCtrl : public BaseCtrl {
protected:
    void OnPreInit() override { Note(ctrlName() + ".PreInit"); }
    // The suffix appears only if the dispatcher reference is already set, so "+refs" in a sequence
    // proves that the references are filled in before OnInit.
    void OnInit() override { Note(ctrlName() + ".Init" + (refs.ctrlDispatcher ? "+refs" : "")); }
    void OnStartUp() override { Note(ctrlName() + ".StartUp"); }
    void OnReadData() override { Note(ctrlName() + ".ReadData"); }
    void OnStartGame() override { Note(ctrlName() + ".StartGame"); }
    void OnDispose() override { Note(ctrlName() + ".Dispose"); }
    void AddListener() override { Note(ctrlName() + ".AddListener"); }
    void RemoveListener() override { Note(ctrlName() + ".RemoveListener"); }
};

// Unlike JournalCtrl it does not override the listener hooks, so the sequences hold no listener
// lines for screen controllers, although these do listen to their two ids. An open id of 0 stands
// for no message.
class JournalUICtrl : public BaseUICtrl {
public:
    uint32_t openId = 0;
    uint32_t closeId = 0;
    uint32_t GetOpenUIMsg() const override { return openId; }
    uint32_t GetCloseUIMsg() const override { return closeId; }
    void OpenUI(const std::any&) override { Note(ctrlName() + ".OpenUI"); }
    void CloseUI(const std::any&) override { Note(ctrlName() + ".CloseUI"); }

protected:
    void OnPreInit() override { Note(ctrlName() + ".PreInit"); }
    void OnInit() override { Note(ctrlName() + ".Init"); }
    void OnStartUp() override { Note(ctrlName() + ".StartUp"); }
    void OnReadData() override { Note(ctrlName() + ".ReadData"); }
    void OnStartGame() override { Note(ctrlName() + ".StartGame"); }
    void OnDispose() override { Note(ctrlName() + ".Dispose"); }
};

class JournalModel : public BaseModel {
protected:
    void OnPreInit() override { Note(modelName() + ".PreInit"); }
    void OnInit() override { Note(modelName() + ".Init"); }
    void OnStartUp() override { Note(modelName() + ".StartUp"); }
    void OnReadData() override { Note(modelName() + ".ReadData"); }
    void OnStartGame() override { Note(modelName() + ".StartGame"); }
    // Leaves no line, so a reset would not show in the sequences.
    void OnReset() override {}
    void OnDispose() override { Note(modelName() + ".Dispose"); }
};

class ModuleTest : public qxtest::FrameworkTest {
protected:
    ModuleTest() { g_journal = &journal; }
    ~ModuleTest() override { g_journal = nullptr; }
    // Empties the journal while returning it, so each comparison covers just the calls since the
    // previous Take. Tests also call it to throw away lines that do not matter to them.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    std::vector<std::string> journal;
    ModuleMgr& mm = ModuleMgr::Instance();
};

TEST_F(ModuleTest, PhasesWalkModelsThenCtrlsThenUICtrlsInRegistrationOrder) {
    // M2 is registered before M1 to tell registration order from order by name. "Off" comes after
    // the screen controller, yet its line stands before U1's, because the kinds are walked one
    // after another.
    mm.RegisterModel("M2", std::make_shared<JournalModel>());
    mm.RegisterModel("M1", std::make_shared<JournalModel>());
    mm.RegisterCtrl("C1", std::make_shared<JournalCtrl>());
    mm.RegisterUICtrl("U1", std::make_shared<JournalUICtrl>());
    mm.RegisterCtrl("Off", std::make_shared<JournalCtrl>());
    // Set after the registration and before InitModule, so the list must take effect at
    // initialisation and not when a controller is registered.
    AppSetting::DisableModuleList = {"Off"};

    mm.InitModule();
    // One phase finishes for all modules before the next begins: no Init runs until the last
    // PreInit is done. Within a controller the listeners are added before OnInit.
    EXPECT_EQ(Take(), (std::vector<std::string>{"M2.PreInit", "M1.PreInit", "C1.PreInit", "U1.PreInit", "M2.Init",
                                                "M1.Init", "C1.AddListener", "C1.Init+refs", "U1.Init"}));
    mm.StartUpAllModule();
    mm.AllModuleReadData();
    mm.AllModuleStartGame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"M2.StartUp", "M1.StartUp", "C1.StartUp", "U1.StartUp",
                                                "M2.ReadData", "M1.ReadData", "C1.ReadData", "Off.ReadData",
                                                "U1.ReadData", "M2.StartGame", "M1.StartGame", "C1.StartGame",
                                                "U1.StartGame"}))
        << "the disabled controller gets only ReadData";
    EXPECT_FALSE(mm.GetCtrl("Off")->isEnabled());

    mm.DisposeAllModule();
    // Listeners are removed before OnDispose. The disabled controller was never initialised and
    // gets no dispose calls.
    EXPECT_EQ(Take(), (std::vector<std::string>{"M2.Dispose", "M1.Dispose", "C1.RemoveListener", "C1.Dispose",
                                                "U1.Dispose"}));
    // The registrations are gone after disposal, so the lookup returns null and logs one error.
    EXPECT_EQ(mm.GetCtrl("C1"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ModuleMgr]No Have This Ctrl C1"), 1);
    Frame();
}

TEST_F(ModuleTest, ReenablingRunsTheWholeConstructionAgain) {
    mm.RegisterCtrl("C", std::make_shared<JournalCtrl>());
    mm.InitModule();
    Take();
    mm.SetCtrlEnabled("C", true);  // already enabled: nothing
    EXPECT_TRUE(Take().empty());
    mm.SetCtrlEnabled("C", false);
    mm.SetCtrlEnabled("C", true);
    // Disabling takes the controller down and enabling builds it up again, including StartUp,
    // although StartUpAllModule is never called in this test.
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.RemoveListener", "C.Dispose", "C.PreInit", "C.AddListener",
                                                "C.Init+refs", "C.StartUp"}));
    mm.SetCtrlEnabled("nobody", true);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ModuleMgr]No Have This Ctrl nobody"), 1);
}

TEST_F(ModuleTest, ReplacingARegistrationKeepsItsPlace) {
    // Holding the first model keeps its address from being reused, so the pointer comparison below
    // cannot be equal by chance.
    auto first = std::make_shared<JournalModel>();
    mm.RegisterModel("A", first);
    mm.RegisterModel("B", std::make_shared<JournalModel>());
    mm.RegisterModel("A", std::make_shared<JournalModel>());
    mm.InitModule();
    EXPECT_EQ(Take().front(), "A.PreInit");
    EXPECT_NE(mm.GetModel("A"), first);
    EXPECT_EQ(mm.ModelCount(), 2u);
}

TEST_F(ModuleTest, ScreenControllerOpensByMessageOrDirectly) {
    auto direct = std::make_shared<JournalUICtrl>();
    auto viaMsg = std::make_shared<JournalUICtrl>();
    viaMsg->openId = 42;
    mm.RegisterUICtrl("Direct", direct);
    mm.RegisterUICtrl("ViaMsg", viaMsg);
    // With id 0 Open calls OpenUI directly. With id 42 it only sends a message, which is lost as
    // long as nobody listens.
    direct->Open();
    viaMsg->Open();
    EXPECT_EQ(Take(), std::vector<std::string>{"Direct.OpenUI"}) << "no listener for id 42 yet";
    // Added by hand because neither controller is initialised here; Init is what makes a screen
    // controller listen to its own ids.
    UICtrlDispatcher::Instance().AddListener(42, UICtrlDispatcher::Callback([&](const Payload& p) { viaMsg->OpenUI(p); }));
    viaMsg->Open();
    EXPECT_EQ(Take(), std::vector<std::string>{"ViaMsg.OpenUI"});
}

TEST_F(ModuleTest, ScreenControllerAnswersItsOpenAndCloseIdsWhileInitialised) {
    auto ctrl = std::make_shared<JournalUICtrl>();
    ctrl->openId = 42;
    ctrl->closeId = 43;
    mm.RegisterUICtrl("Pair", ctrl);
    ctrl->Init();
    // Drops the lines written by Init, so only the reactions to the two messages are compared.
    Take();
    UICtrlDispatcher::Instance().Dispatch(42, Payload{});
    UICtrlDispatcher::Instance().Dispatch(43, Payload{});
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pair.OpenUI", "Pair.CloseUI"}));
    ctrl->Dispose();
    Take();
    UICtrlDispatcher::Instance().Dispatch(42, Payload{});
    UICtrlDispatcher::Instance().Dispatch(43, Payload{});
    EXPECT_TRUE(Take().empty()) << "a disposed controller hears neither id";
}

TEST_F(ModuleTest, SaveKeys) {
    auto model = std::make_shared<JournalModel>();
    mm.RegisterModel("LoginModel", model);
    EXPECT_EQ(model->SaveKey(), "M_LoginModel_") << "before login the key has no uid";
    // The key is "M_", the model name, "_" and the uid. With an empty uid it is built anew on the
    // next request, which lets this login still change it; once it holds a uid it stays, even when
    // the account changes to 2002.
    LaunchFlow::SetAccount({"1001"});
    EXPECT_EQ(model->SaveKey(), "M_LoginModel_1001") << "and is not kept: after login the uid is in it";
    LaunchFlow::SetAccount({"2002"});
    EXPECT_EQ(model->SaveKey(), "M_LoginModel_1001") << "a key with a uid is kept";

    model->SaveData(std::vector<int>{1, 2});
    EXPECT_TRUE(model->HasSaveData());
    EXPECT_EQ(model->ReadSaveData<std::vector<int>>(), (std::vector<int>{1, 2}));
    model->DeleteSaveData();
    EXPECT_FALSE(model->HasSaveData());

    auto other = std::make_shared<JournalModel>();
    mm.RegisterModel("LoginModel", other);
    // A key set by hand replaces the uid and drops the "M_" prefix: "2" gives "LoginModel_2",
    // although an account is logged in. The new model does not inherit the key its predecessor
    // kept.
    other->SetSaveKey("2");
    EXPECT_EQ(other->SaveKey(), "LoginModel_2");
}

class MgrA : public BaseMgr<MgrA> {
public:
    void Init() override { Note("A.Init"); }
    void StartUp() override { Note("A.StartUp"); }
    void DisposeBefore() override { Note("A.DisposeBefore"); }
    void Dispose() override {
        Note("A.Dispose");
        // Passes on to the base class after the note, so the base part of the disposal still runs.
        BaseMgr<MgrA>::Dispose();
    }
};

// Does not override DisposeBefore, so the disposal sequence holds just one such line, the one from
// MgrA.
class MonoB : public BaseMonoMgr<MonoB> {
public:
    void Init() override { Note("B.Init"); }
    void StartUp() override { Note("B.StartUp"); }
    void Dispose() override { Note("B.Dispose"); }
};

TEST_F(ModuleTest, ManagerListOrderAndEndMessage) {
    auto* frame = host->CreateObject("[ZendricFrame]");
    AppRoots::Set(AppRoots::ZendricFrameName, frame);
    // Both roots are registered before the managers are added, so they are in place when the
    // component manager and its group object are created.
    AppRoots::Set(AppRoots::EngineSingletonName, host->CreateObject("[EngineSingleton]", frame));
    mm.RegisterCtrl("C", std::make_shared<JournalCtrl>());
    GlobalMgr::Instance().AddMgr<ModuleMgr>();
    GlobalMgr::Instance().AddMgr<MgrA>();
    GlobalMgr::Instance().AddMgr<MonoB>();
    GlobalMgr::Instance().AddMgr<MgrA>();  // the same manager again: no effect
    AppDispatcher::Instance().AddListener(AppMsg::GlobalStartUpEnd,
                                          AppDispatcher::Callback([](const Payload&) { Note("GlobalStartUpEnd"); }));
    GlobalMgr::Instance().StartUp();
    // All managers are initialised in the order they were added, which puts the controller first
    // as ModuleMgr leads the list. Start-up differs: the controller's StartUp follows those of the
    // other managers, and the end message comes last. The repeated MgrA leaves no second line.
    EXPECT_EQ(Take(), (std::vector<std::string>{"C.PreInit", "C.AddListener", "C.Init+refs", "A.Init", "B.Init",
                                                "A.StartUp", "B.StartUp", "C.StartUp", "GlobalStartUpEnd"}));

    // The reference does not keep the object alive, so it turns false once DisposeAll has
    // destroyed the group.
    engine::Ref<engine::SceneObject> group = AppRoots::Get(AppRoots::MonoManagerName)->ref();
    GlobalMgr::Instance().DisposeAll();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.DisposeBefore", "A.Dispose", "B.Dispose"}));
    EXPECT_FALSE(group);
    // Asking for the instance after disposal builds a new manager, together with a new group
    // object to hold it.
    MonoB* again = MonoB::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(AppRoots::Get(AppRoots::MonoManagerName), nullptr) << "a new group object";
    Frame();
}

}  // namespace
