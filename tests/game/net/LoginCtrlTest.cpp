// The login controller: against the development peer as a child process for
// the whole road, and with hand-made replies for the waits and the update
// prompts, on the test host's virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/NetSettings.h"
#include "framework/app/LaunchFlow.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/core/AppStrings.h"
#include "framework/core/NetConst.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/AppUpdatePromptArgs.h"
#include "game/net/LoginCtrl.h"
#include "game/net/LoginLocalData.h"
#include "game/net/WSNetMgr.h"
#include "game/net/WSNetProxyMgr.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "tools/game-server/process/GameServerProcess.h"


using namespace ZendricCore;
using ProjectApp::CtrlMsg;
using ProjectApp::InfoModel;
using ProjectApp::LoginCtrl;
using ProjectApp::LoginModel;
using ProjectApp::UICtrlMsg;
using ProjectApp::WSNetMgr;
namespace Protocol = ProjectApp::Protocol;

namespace {

// A distinctive text, because the first test searches the log for it; a common word could turn up
// there for other reasons and fail the test.
constexpr const char* kDeviceId = "device-of-the-login-ctrl-test";
// Bounds only keep a broken run from hanging; no assertion depends on them.
constexpr auto kBound = std::chrono::seconds(30);

// A device with an install referrer; the app events it is handed are noted.
class LoginTestChannel : public ZendricPlugin::BaseChannel {
public:
    // Keeps a reference to the fixture's endOfLogin, not a copy, so channel calls land in the same
    // list as the hook and the listeners. The list must outlive the channel; the fixture's
    // destructor disposes the channel before its members go.
    explicit LoginTestChannel(std::vector<std::string>& notes) : notes_(notes) {}
    std::string aid() override { return kDeviceId; }
    std::string getAdWords() override { return "utm_source=shop"; }
    void logFbEvent(const std::string& key) override { notes_.push_back("app event " + key); }

private:
    std::vector<std::string>& notes_;
};

// Records what a login sets off in two views. seen holds the labels of dispatched messages, with
// their payloads sorted by type into separate lists; endOfLogin mixes messages with channel calls,
// because the order between those two matters there. Tests drive the controller either over a real
// connection (UseServer) or by calling OnLoginReply themselves (UseNoServer).
class LoginCtrlTest : public qxtest::FrameworkTest {
protected:
    LoginCtrlTest() : server(QX_GAME_SERVER_EXECUTABLE, temp.path() / "game-server") {
        // The network counts as available whatever the state of the test host. The destructor
        // takes this answer away again.
        NetConst::NetAvailableQuery = [] { return true; };
        // The text cipher of the stored uid: a test key and vector.
        AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        ZendricPlugin::Channel::Init(std::make_unique<LoginTestChannel>(endOfLogin));
        // Only notes the referrer; this hook sends nothing to the peer.
        ZendricPlugin::ChannelGameHooks::Current().sendAdwords = [this](const std::string& referrer) {
            endOfLogin.push_back("C2S_adwords " + referrer);
        };
        // Separate from the Note calls below, since these listeners write into endOfLogin, where
        // the success message has to line up with the hook and the app event. The id is captured
        // by value because the loop variable is gone when the message arrives.
        for (uint32_t id : {CtrlMsg::LoginSucceed, CtrlMsg::ReloginSucceed}) {
            CtrlDispatcher::Instance().AddListener(id, [this, id](const Payload&) {
                endOfLogin.push_back(id == CtrlMsg::LoginSucceed ? "LoginSucceed" : "ReloginSucceed");
            });
        }
        // The models are in place before a test builds its controller, and the first test fetches
        // LoginModel under this same name to look at its configuration.
        ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, std::make_shared<LoginModel>());
        ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, std::make_shared<InfoModel>());
        Note(CtrlDispatcher::Instance(), CtrlMsg::LoginReceived, "LoginReceived");
        Note(CtrlDispatcher::Instance(), CtrlMsg::LoginSucceed, "LoginSucceed");
        Note(CtrlDispatcher::Instance(), CtrlMsg::ReloginSucceed, "ReloginSucceed");
        Note(CtrlDispatcher::Instance(), CtrlMsg::LoginMustDelay, "LoginMustDelay");
        Note(CtrlDispatcher::Instance(), CtrlMsg::LoginDelayOver, "LoginDelayOver");
        Note(UICtrlDispatcher::Instance(), UICtrlMsg::OpenUpdatePrompt, "OpenUpdatePrompt");
        Note(UICtrlDispatcher::Instance(), UICtrlMsg::OpenForcedUpdate, "OpenForcedUpdate");
    }
    // The controller is disposed first, while the managers, the channel and the models it was
    // built over are still there. The rest is process-wide state: left standing, it would carry
    // the logged-in flag, the session or the cached configuration into the next test.
    ~LoginCtrlTest() override {
        EndRun();
        // HasInstance is asked first so that teardown does not reach for a manager the test never
        // created.
        if (WSNetMgr::HasInstance()) net().Dispose();
        if (ProjectApp::WSNetProxyMgr::HasInstance()) ProjectApp::WSNetProxyMgr::Instance().Dispose();
        ZendricPlugin::Channel::Dispose();
        ZendricPlugin::ChannelGameHooks::Clear();
        NetConst::NetAvailableQuery = nullptr;
        engine::NetSettings::Reset();
        AppRunFlags::Reset();
        LoginSession::Reset();
        ProjectApp::LoginLocalData::ResetCachedConf();
    }

    static WSNetMgr& net() { return WSNetMgr::Instance(); }

    // A template because the two dispatchers are different types. The label is captured by value,
    // as the argument ends with this call while the listener stays.
    template <typename Dispatcher>
    void Note(Dispatcher& dispatcher, uint32_t id, std::string label) {
        dispatcher.AddListener(id, [this, label](const Payload& payload) {
            seen.push_back(label);
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. A
            // payload holds one type, so it enters at most one of the lists; a message with
            // another or an empty payload leaves just its label.
            if (const auto* seconds = std::any_cast<int>(&payload)) payloads.push_back(*seconds);
            if (const auto* update = std::any_cast<Protocol::Update>(&payload)) forced.push_back(*update);
            if (const auto* args = std::any_cast<ProjectApp::AppUpdatePromptArgs>(&payload))
                optional.push_back(*args);
        });
    }

    // The connection manager against the started peer.
    void UseServer(std::vector<std::string> switches = {}) {
        ASSERT_TRUE(server.Start(std::move(switches))) << "the development peer did not start";
        AppConst::ServerUrls = {"wss://127.0.0.1:" + std::to_string(server.port()) + "/"};
        AppConst::ReleaseServerPath = "/8006/";
        AppConst::DebugServerPath = "/8056/";
        // The connection is wss, so the client has to accept the peer's certificate; the authority
        // file comes from the peer itself. NetSettings::Reset in the destructor undoes this.
        engine::NetSettings::TrustedAuthorities = server.caFile().string();
        InitNet();
    }
    // The connection manager whose connections never complete.
    void UseNoServer() {
        AppConst::ServerUrls = {"wss://one.example/"};
        // The connector drops its result callback, so an attempt reports neither success nor
        // failure. The replies a test passes to OnLoginReply are then the only ones. It is set
        // before InitNet, so no real connector can be used in between.
        net().SetEndpointConnector([](const std::vector<std::string>&, WSNetMgr::ConnectResult) {});
        InitNet();
    }
    void InitNet() {
        // Both directions of the login message are registered before Init, under the names that
        // the peer's switches and the raw message listener also use.
        net().RegisterC2S<Protocol::C2S_reg_login>("C2S_reg_login");
        net().RegisterS2C<Protocol::S2C_reg_login>("S2C_reg_login");
        net().Init();
    }

    // A new run of the controller over the same device store.
    void NewRun() {
        // The old controller is disposed before the new one exists, so two never listen at once.
        // seen is cleared last, which drops anything noted during Construct and Init. payloads,
        // forced and optional are kept: a test that counts them over several runs clears them
        // itself, and one test needs a prompt to outlive its run.
        EndRun();
        ctrl = std::make_unique<LoginCtrl>();
        ctrl->Construct();
        ctrl->Init();
        seen.clear();
    }
    void EndRun() {
        // Does nothing without a controller, as on the first NewRun of a test, so it can be called
        // at any point.
        if (ctrl) ctrl->Dispose();
        ctrl.reset();
    }
    bool Saw(const std::string& label) { return std::find(seen.begin(), seen.end(), label) != seen.end(); }
    // Looks at everything in seen since the last clear, so a label left from an earlier login
    // counts as seen. False means that kBound ran out.
    bool PumpUntilSeen(const std::string& label) {
        return qxtest::PumpUntil(
            *host, [&] { return Saw(label); }, kBound);
    }
    // Counts over the whole log of the test, not since the last run, so an unchanged count after a
    // second login proves that it added no such line.
    int Lines(const std::string& text) const { return log.Count(engine::LogType::Info, text); }
    // The text as a whole word (a numeric uid also occurs inside longer numbers).
    bool AnyLineContains(const std::string& text) const {
        // An index past the end counts as a boundary, so a text at the very end of a line still
        // matches. The cast is needed because isalnum is undefined for negative char values.
        const auto boundary = [](const std::string& s, size_t at) {
            return at >= s.size() || !std::isalnum(static_cast<unsigned char>(s[at]));
        };
        for (const auto& line : log.Lines()) {
            const std::string& m = line.message;
            // The search goes on one character after each hit, so an embedded hit does not hide a
            // later whole word. For "42" in "1421 42" the hit at 1 fails, as a digit precedes it,
            // and the hit at 5 succeeds between a space and the end.
            for (size_t at = m.find(text); at != std::string::npos; at = m.find(text, at + 1)) {
                if ((at == 0 || boundary(m, at - 1)) && boundary(m, at + text.size())) return true;
            }
        }
        return false;
    }

    // An empty err makes a successful reply. data is filled even for an error, so a test can add a
    // wait to it afterwards, as the one with 2.1 seconds does.
    static LoginCtrl::ReplyPtr Reply(std::string err, std::optional<Protocol::Update> update = std::nullopt) {
        auto reply = std::make_shared<Protocol::S2C_reg_login>();
        reply->err = std::move(err);
        auto& data = reply->data.emplace();
        data.uid = "u-hand-made-1";
        data.now = 1700000000;
        data.reg_time = 1700000000;
        data.update = std::move(update);
        return reply;
    }
    // must alone separates a forced update from a recommended one; the version is the same in
    // both, so a test can check that the record arrived unchanged.
    static Protocol::Update UpdateRecord(bool must) {
        Protocol::Update update;
        update.must = must;
        update.ver = "2.0.0";
        return update;
    }

    // What the end of each login hands to the channel and posts, in order.
    std::vector<std::string> endOfLogin;
    ProjectTools::GameServerProcess server;
    std::unique_ptr<LoginCtrl> ctrl;
    std::vector<std::string> seen;
    // Int payloads of any noted message: the seconds of a wait and the reply count of a relogin
    // share this list. Tests therefore read back() right after the message they wait for, or
    // compare the whole list.
    std::vector<int> payloads;
    std::vector<Protocol::Update> forced;
    // Copies of the prompt arguments with their onContinue callbacks, which a test can call late,
    // twice, or after the controller that made them is gone.
    std::vector<ProjectApp::AppUpdatePromptArgs> optional;
};

TEST_F(LoginCtrlTest, FirstLoginStoresTheUidOnceAndTheNextRunReusesItAndTheCachedConfiguration) {
    UseServer();
    NewRun();
    ctrl->CheckLocalDataVersion();
    EXPECT_FALSE(ProjectApp::LoginLocalData::GetLocalUid());
    ASSERT_TRUE(ctrl->ConnectLogin());
    ASSERT_TRUE(PumpUntilSeen("LoginSucceed"));
    // Comparing the whole list also shows that no wait and no update prompt came in between.
    EXPECT_EQ(seen, (std::vector<std::string>{"LoginReceived", "LoginSucceed"}));
    EXPECT_TRUE(AppRunFlags::IsLoggedIn);
    EXPECT_TRUE(ctrl->firstLoginDone());
    EXPECT_EQ(net().loginStatus(), LoginStatus::LoginSuccess);
    ASSERT_NE(LaunchFlow::Account(), nullptr);
    const std::string uid = LaunchFlow::Account()->uid;
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(ProjectApp::LoginLocalData::GetLocalUid(), uid);
    EXPECT_EQ(Lines("[LoginLocalData]Update OperationConfig Succeed"), 1);

    // A new run over the same store: a first login again, with the stored uid
    // and the cached configuration's hash, so the server leaves the
    // configuration out and the cache is not rewritten.
    net().Close();
    NewRun();
    ctrl->CheckLocalDataVersion();
    ASSERT_TRUE(ctrl->ConnectLogin());
    ASSERT_TRUE(PumpUntilSeen("LoginSucceed"));
    EXPECT_EQ(seen, (std::vector<std::string>{"LoginReceived", "LoginSucceed"}));
    EXPECT_EQ(LaunchFlow::Account()->uid, uid);
    EXPECT_EQ(Lines("[LoginLocalData]Update OperationConfig Succeed"), 1);
    auto model = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
    ASSERT_TRUE(model && model->GetConf()) << "the cached configuration takes the missing one's place";

    // A relogin in the same run is the second reply: ReloginSucceed with 2.
    net().Close();
    // The login before raised this flag, so closing the connection must be what lowers it.
    EXPECT_FALSE(AppRunFlags::IsLoggedIn);
    seen.clear();
    ASSERT_TRUE(ctrl->ConnectLogin());
    ASSERT_TRUE(PumpUntilSeen("ReloginSucceed"));
    // The count belongs to the controller, and NewRun made a new one. The first login of this run
    // was reply 1 and this one is 2, whatever the run before received; ReloginSucceed carries the
    // same number as its payload.
    EXPECT_EQ(ctrl->replyCount(), 2);
    EXPECT_EQ(payloads.back(), 2);
    EXPECT_EQ(ProjectApp::LoginLocalData::GetLocalUid(), uid);
    EXPECT_EQ(Lines("[LoginLocalData]The player id of this installation is stored"), 1);

    // Checked at the end, when the log covers a first login, a login with a stored uid and a
    // relogin.
    EXPECT_FALSE(AnyLineContains(uid)) << "the uid reached a log line";
    EXPECT_FALSE(AnyLineContains(kDeviceId)) << "the device id reached a log line";
}

TEST_F(LoginCtrlTest, AnOnlineLoginSendsTheReferrerAndEndsWithTheActivationEvent) {
    UseServer();
    NewRun();
    ASSERT_TRUE(ctrl->ConnectLogin());
    ASSERT_TRUE(PumpUntilSeen("LoginSucceed"));
    // Three sources write into this one list: the hook, the dispatcher's listener and the channel.
    // The comparison thus fixes the order across them: referrer, success message, activation
    // event.
    EXPECT_EQ(endOfLogin, (std::vector<std::string>{"C2S_adwords utm_source=shop", "LoginSucceed",
                                                    "app event fb_mobile_activate_app"}));
    EXPECT_EQ(Lines("[ChannelMgr]SendAdwords adwords:utm_source=shop"), 1);

    // Every later login of the run ends the same way.
    net().Close();
    // Without the clear the three entries of the first login would still stand in front and the
    // exact comparison would fail.
    endOfLogin.clear();
    ASSERT_TRUE(ctrl->ConnectLogin());
    ASSERT_TRUE(PumpUntilSeen("ReloginSucceed"));
    EXPECT_EQ(endOfLogin, (std::vector<std::string>{"C2S_adwords utm_source=shop", "ReloginSucceed",
                                                    "app event fb_mobile_activate_app"}));
}

TEST_F(LoginCtrlTest, TheServersMustDelayRefusesLoginsUntilTheWaitHasPassed) {
    UseServer({"--error-reply", "S2C_reg_login", LoginCtrl::kMustDelayError});
    NewRun();
    ASSERT_TRUE(ctrl->ConnectLogin());
    ASSERT_TRUE(PumpUntilSeen("LoginMustDelay"));
    EXPECT_TRUE(ctrl->isDelayLogin());
    EXPECT_EQ(net().loginStatus(), LoginStatus::LoginFailed_MustDelay);
    // The development peer sends no wait: the shortest one still holds.
    EXPECT_EQ(payloads.back(), 1);
    // This refusal comes from the controller itself: ConnectLogin returns false and logs a line
    // while the wait runs, without asking the peer again.
    EXPECT_FALSE(ctrl->ConnectLogin());
    EXPECT_EQ(Lines("[LoginCtrl]ConnectLogin Fail: Need DelayLogin"), 1);
    EXPECT_FALSE(Saw("LoginSucceed"));
    // One second on the virtual clock is the whole wait, so a single frame ends it.
    Frame(1.0f);
    EXPECT_TRUE(Saw("LoginDelayOver"));
}

TEST_F(LoginCtrlTest, TheServersMustUpdateWithoutARecordStopsTheLogin) {
    UseServer({"--error-reply", "S2C_reg_login", LoginCtrl::kMustUpdateError});
    NewRun();
    ASSERT_TRUE(ctrl->ConnectLogin());
    int replies = 0;
    // A refused login without a record dispatches none of the noted messages, so there is no label
    // to wait for. Listening to the raw message tells the test that the reply has arrived.
    WSNetDispatcher::Instance()->AddListener("S2C_reg_login",
                                             [&](const WSNetDispatcher::Message&) { ++replies; });
    ASSERT_TRUE(qxtest::PumpUntil(
        *host, [&] { return replies > 0; }, kBound));
    // Some more frames give a message that comes late the chance to show up; an empty list right
    // after the reply would prove less.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(AppRunFlags::IsLoggedIn);
    // A reply with an error is not counted, so the next good one would still be the first login.
    EXPECT_EQ(ctrl->replyCount(), 0);
}

TEST_F(LoginCtrlTest, AWaitOfTwoPointOneSecondsRefusesForThreeSeconds) {
    UseNoServer();
    NewRun();
    auto reply = Reply(LoginCtrl::kMustDelayError);
    reply->data->must_delay = 2.1;
    ctrl->OnLoginReply(reply);
    // The wait is rounded up to whole seconds: 2.1 becomes 3. The whole list is compared, so the
    // wait is announced once.
    ASSERT_EQ(payloads, std::vector<int>{3});
    Frame(1.0f);
    Frame(1.0f);
    // Two of the three seconds have passed and the login is still refused; the third frame below
    // ends the wait.
    EXPECT_FALSE(ctrl->ConnectLogin());
    EXPECT_FALSE(Saw("LoginDelayOver"));
    Frame(1.0f);
    EXPECT_TRUE(Saw("LoginDelayOver"));
    EXPECT_FALSE(ctrl->isDelayLogin());
    EXPECT_EQ(Lines("[LoginCtrl]ConnectLogin Fail: Need DelayLogin"), 1);
}

TEST_F(LoginCtrlTest, UpdatePrompts) {
    UseNoServer();
    // One reply and its expected outcome. proceeds says whether the login goes on at once, seen by
    // LoginReceived.
    struct Case {
        const char* name;
        std::string err;
        std::optional<Protocol::Update> update;
        const char* prompt;  // nullptr: none
        bool proceeds;
    };
    // A forced record prompts with or without the error. A recommended one prompts only in a reply
    // without error, and then holds the login back. The error without a forced record stops the
    // login with no prompt, so only the last case goes straight on.
    const Case cases[] = {
        {"forced in a reply", "", UpdateRecord(true), "OpenForcedUpdate", false},
        {"forced on MUST UPDATE", LoginCtrl::kMustUpdateError, UpdateRecord(true), "OpenForcedUpdate", false},
        {"recommended on MUST UPDATE", LoginCtrl::kMustUpdateError, UpdateRecord(false), nullptr, false},
        {"no record on MUST UPDATE", LoginCtrl::kMustUpdateError, std::nullopt, nullptr, false},
        {"recommended in the first reply", "", UpdateRecord(false), "OpenUpdatePrompt", false},
        {"none", "", std::nullopt, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        // NewRun leaves these lists alone. Uncleared, the second forced case would find two
        // records instead of one.
        forced.clear();
        optional.clear();
        ctrl->OnLoginReply(Reply(c.err, c.update));
        // For a null prompt the && stops before Saw, which would otherwise build a string from a
        // null pointer. The check of isUpdatePrompting below then covers the absence of a prompt.
        EXPECT_EQ(c.prompt != nullptr && Saw(c.prompt), c.prompt != nullptr);
        EXPECT_EQ(ctrl->isUpdatePrompting(), c.prompt != nullptr);
        EXPECT_EQ(Saw("LoginReceived"), c.proceeds);
        if (c.prompt && std::string(c.prompt) == "OpenForcedUpdate") {
            ASSERT_EQ(forced.size(), 1u);
            EXPECT_TRUE(forced[0].must);
            EXPECT_EQ(forced[0].ver, "2.0.0");
        }
    }
}

TEST_F(LoginCtrlTest, ClosingTheOptionalPromptResumesTheLoginExactlyOnce) {
    UseNoServer();
    NewRun();
    ctrl->OnLoginReply(Reply("", UpdateRecord(false)));
    ASSERT_EQ(optional.size(), 1u);
    EXPECT_EQ(optional[0].update.ver, "2.0.0");
    EXPECT_FALSE(Saw("LoginReceived"));
    optional[0].onContinue();
    EXPECT_FALSE(ctrl->isUpdatePrompting());
    ASSERT_TRUE(qxtest::PumpUntil(
        *host, [&] { return Saw("LoginSucceed"); }, kBound));
    // The second call must find the login already resumed. The frames after it leave time for a
    // repeated message before the counts are taken.
    optional[0].onContinue();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "LoginReceived"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "LoginSucceed"), 1);

    // A recommended update in a relogin reply shows nothing.
    ctrl->OnLoginReply(Reply("", UpdateRecord(false)));
    EXPECT_EQ(optional.size(), 1u);
    EXPECT_TRUE(Saw("ReloginSucceed"));
}

TEST_F(LoginCtrlTest, WhileAPromptHoldsTheFirstLoginALaterReplyOnlyLogsIn) {
    UseNoServer();
    NewRun();
    ctrl->OnLoginReply(Reply("", UpdateRecord(false)));
    ASSERT_EQ(optional.size(), 1u);
    // Lowered by hand so that the true below can only come from the second reply.
    AppRunFlags::SetLoggedIn(false);
    ctrl->OnLoginReply(Reply(""));
    // The held reply is already counted although its login is unfinished, which makes this one
    // number 2. It raises the flag but posts nothing, so seen still ends with the prompt.
    EXPECT_EQ(ctrl->replyCount(), 2);
    EXPECT_TRUE(AppRunFlags::IsLoggedIn);
    EXPECT_EQ(seen, std::vector<std::string>{"OpenUpdatePrompt"});
    // The held first reply still finishes the login as the first one.
    optional[0].onContinue();
    // The held reply keeps its place as the first one: although the count stands at 2 by now,
    // resuming it posts LoginSucceed and not ReloginSucceed.
    EXPECT_TRUE(Saw("LoginSucceed"));
    EXPECT_FALSE(Saw("ReloginSucceed"));
}

TEST_F(LoginCtrlTest, ARecommendedUpdateAfterTheSceneWasShownShowsNothing) {
    UseNoServer();
    NewRun();
    // The controller learns from this message that the scene is up. After it a recommended update
    // no longer interrupts even the first login, which runs through as if the reply had no record.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::SceneShown, Payload{});
    ctrl->OnLoginReply(Reply("", UpdateRecord(false)));
    EXPECT_TRUE(optional.empty());
    EXPECT_FALSE(ctrl->isUpdatePrompting());
    EXPECT_TRUE(Saw("LoginSucceed"));
}

TEST_F(LoginCtrlTest, APromptClosedAfterARestartChangesNothing) {
    UseNoServer();
    NewRun();
    ctrl->OnLoginReply(Reply("", UpdateRecord(false)));
    ASSERT_EQ(optional.size(), 1u);
    // Disposes the controller that handed out the callback and builds another. optional survives,
    // so the old callback is called without its owner and must neither fail nor move the new
    // controller's login.
    NewRun();
    optional[0].onContinue();
    EXPECT_TRUE(seen.empty());
}

TEST_F(LoginCtrlTest, AnUnknownServerErrorRaisesTheAlertAndNothingElse) {
    UseNoServer();
    NewRun();
    ctrl->OnLoginReply(Reply("SERVER ERROR"));
    EXPECT_TRUE(seen.empty());
    // The server's text is passed on in the error line. The reply is neither counted nor logged
    // in, just like the known errors.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[LoginCtrl]Login Resp Error: SERVER ERROR"), 1);
    EXPECT_EQ(ctrl->replyCount(), 0);
    EXPECT_FALSE(AppRunFlags::IsLoggedIn);
}

}  // namespace
