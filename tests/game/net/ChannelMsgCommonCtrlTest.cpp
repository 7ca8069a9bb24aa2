// The channel messages that count towards tasks: one count per event however
// often a report of it is delivered or the listeners are added, a share
// counted whatever its flag says; and whether any shown task is finished.
// The account's messages: a social sign-in and a verified phone number fill
// the personal section, send it once, keep a refused send for the next login
// and leave nothing personal in the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "game/data/TaskVOModel.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/net/LoginStatus.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/ChannelMsg.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/ChannelMsg_CommonCtrl.h"
#include "game/net/InfoCtrl.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/TaskProgressHelper.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/ConfigFiles.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::ChannelMsg_CommonCtrl;
using ProjectApp::PreferencesMgr;
using ProjectApp::TaskProgressHelper;
using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::Payload;
namespace Protocol = ProjectApp::Protocol;

class ChannelMsgCommonCtrlTest : public qxtest::FrameworkTest {
protected:
    ChannelMsgCommonCtrlTest() {
        info = std::make_shared<ProjectApp::InfoModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::InfoModel::kModelName, info);
        info->Init();
        PreferencesMgr::Instance().InitFromLogin(nullptr);
        TaskProgressHelper::Instance().Init();
        ctrl.Init();
    }
    ~ChannelMsgCommonCtrlTest() override { ctrl.Dispose(); }

    static void Deliver(uint32_t id, Payload payload) {
        ChannelDispatcher::Instance()->Dispatch(id, std::move(payload));
    }
    static int Daily(const char* key) {
        const auto& daily = PreferencesMgr::Instance().Record().daily;
        return daily.contains(key) ? daily.at(key) : 0;
    }
    static int Life(const char* key) {
        const auto& life = PreferencesMgr::Instance().Record().life;
        return life.contains(key) ? life.at(key) : 0;
    }

    std::shared_ptr<ProjectApp::InfoModel> info;
    ChannelMsg_CommonCtrl ctrl;
};

TEST_F(ChannelMsgCommonCtrlTest, EachVideoAndShareCountsOnceInBothMaps) {
    // A video's reward reported twice in one delivery is one video.
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Frame(0.05f);
    EXPECT_EQ(Daily("Watch_N_videos"), 1);
    EXPECT_EQ(Life("Watch_N_videos"), 1);
    // The same report again a frame later is still the same video.
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Frame(0.05f);
    EXPECT_EQ(Daily("Watch_N_videos"), 1);
    // The next video, seconds later, counts.
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    Deliver(ChannelRawMsg::VideoAdRewarded, Payload{std::string("INDEX_REWARD")});
    Frame(0.05f);
    EXPECT_EQ(Daily("Watch_N_videos"), 2);
    EXPECT_EQ(Life("Watch_N_videos"), 2);

    // A share counts whatever its flag says; a video does not hold it back.
    Deliver(ChannelRawMsg::ShareSuccess, Payload{false});
    Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 1);
    EXPECT_EQ(Life("Have_N_share"), 1);
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    Deliver(ChannelRawMsg::ShareSuccess, Payload{true});
    Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 2);
    EXPECT_EQ(Daily("Watch_N_videos"), 2);
}

TEST_F(ChannelMsgCommonCtrlTest, ListenersAddedTwiceCountAnEventOnceAndAreGoneAfterDispose) {
    ctrl.Init();  // a second start adds no second listener
    Deliver(ChannelRawMsg::ShareSuccess, Payload{true});
    Frame(0.05f);
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 1);
    ctrl.Dispose();
    Deliver(ChannelRawMsg::ShareSuccess, Payload{true});
    Frame(0.05f);
    EXPECT_EQ(Daily("Have_N_share"), 1);
    ctrl.Init();  // the fixture disposes it again
}

// What the connection was handed, as JSON, and whether it takes it.
std::vector<std::string> gSends;
bool gConnectionTakes = true;
bool RecordSend(const ZendricCore::BaseC2SJsonProto& message) {
    gSends.push_back(ZendricCore::JsonUtil::ToJson(dynamic_cast<const Protocol::C2S_set_personal&>(message)));
    return gConnectionTakes;
}

constexpr const char* kHeldPhone = "+15550100";
constexpr const char* kOtherPhone = "+15550199";
constexpr const char* kEmail = "mira.k@example.com";
constexpr const char* kPushToken = "fcm-7c1e90b2d4";

// The personal section the server holds for the player: a verified phone,
// an invitation and a redeem record.
Protocol::Personal ServerSection() {
    Protocol::Personal personal;
    personal.mobile = kHeldPhone;
    personal.invited = 1;
    personal.redeem_cnt = 2;
    personal.redeem_email = "old.k@example.com";
    personal.nick = "Old";
    return personal;
}

ZendricCore::FirebaseUserInfo SignIn(bool success) {
    ZendricCore::FirebaseUserInfo result;
    result.isSuccess = success;
    result.type = "facebook";
    result.id = "10223344";
    result.nick = "Mira";
    result.icon = "https://pictures.example/mira.png";
    result.sex = "f";
    result.mobile = kOtherPhone;
    result.email = kEmail;
    result.firebase_token = kPushToken;
    return result;
}

// The account's messages with a connection the test opens and closes.
class PersonalSectionTest : public ChannelMsgCommonCtrlTest {
protected:
    PersonalSectionTest() {
        gSends.clear();
        gConnectionTakes = true;
        Protocol::SetClientMessageSink(&RecordSend);
        info->SetPersonal(ServerSection());
        Note(ProjectApp::CtrlMsg::PersonalInfoChanged, "PersonalInfoChanged");
        Note(ProjectApp::CtrlMsg::MobileChanged, "MobileChanged");
        ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::LoginModel::kModelName,
                                                         std::make_shared<ProjectApp::LoginModel>());
        infoCtrl.Init();
    }
    ~PersonalSectionTest() override {
        infoCtrl.Dispose();
        Protocol::SetClientMessageSink(nullptr);
    }

    void Note(uint32_t id, std::string label) {
        listeners.push_back(std::make_unique<ZendricCore::Action<const Payload&>>(
            [this, label](const Payload&) { posted.push_back(label); }));
        ZendricCore::CtrlDispatcher::Instance().AddListener(id, *listeners.back());
    }
    static void LoginStatus(ZendricCore::LoginStatus status) {
        ZendricCore::AppDispatcher::Instance().Dispatch(ZendricCore::AppMsg::LoginStatusChanged, Payload{status});
    }
    // A member of the index-th send's payload; "" when absent.
    static std::string Sent(size_t index, const char* member) {
        const auto sent = ZendricCore::JsonUtil::ParseJObject(gSends.at(index));
        if (!sent) return "unreadable";
        EXPECT_EQ(sent->Find("type").GetString(), "C2S_set_personal");
        return std::string(sent->Find("data").Find(member).GetString().value_or(""));
    }
    const Protocol::Personal& Held() const { return *info->Personal(); }

    static Protocol::S2C_reg_login LoginReply(const Protocol::Personal& personal) {
        Protocol::S2C_reg_login reply;
        reply.data.emplace().personal = personal;
        return reply;
    }

    ProjectApp::InfoCtrl infoCtrl;
    std::vector<std::unique_ptr<ZendricCore::Action<const Payload&>>> listeners;
    std::vector<std::string> posted;
};

TEST_F(PersonalSectionTest, ASignInFillsTheSectionKeepsTheVerifiedPhoneAndSendsItOnce) {
    Deliver(ProjectApp::ChannelMsg::LoginBindToken, Payload{SignIn(true)});
    // The same result relayed again in the same moment is the same sign-in.
    Deliver(ProjectApp::ChannelMsg::LoginBindToken, Payload{SignIn(true)});
    Frame(0.05f);

    EXPECT_EQ(Held().nick, "Mira");
    EXPECT_EQ(Held().icon, "https://pictures.example/mira.png");
    EXPECT_EQ(Held().sex, "f");
    EXPECT_EQ(Held().email, kEmail);
    EXPECT_EQ(Held().firebase_token, std::optional<std::string>(kPushToken));
    EXPECT_EQ(Held().mobile, kHeldPhone);  // not the sign-in's number
    EXPECT_EQ(Held().invited, 0);
    EXPECT_EQ(Held().redeem_cnt, 0);
    EXPECT_EQ(Held().redeem_email, "");

    ASSERT_EQ(gSends.size(), 1u);
    EXPECT_EQ(Sent(0, "nick"), "Mira");
    EXPECT_EQ(Sent(0, "mobile"), kHeldPhone);
    EXPECT_EQ(Sent(0, "email"), kEmail);
    EXPECT_EQ(Sent(0, "firebase_token"), kPushToken);
    EXPECT_EQ(posted, std::vector<std::string>{"PersonalInfoChanged"});

    // The log says a sign-in arrived, and nothing of who signed in.
    bool logged = false;
    for (const engine::LogEntry& line : log.Lines()) {
        if (line.message.starts_with("登陆绑定的Token   ")) logged = true;
        for (const char* personal : {kPushToken, kEmail, kOtherPhone, kHeldPhone, "10223344", "mira.png"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
    }
    EXPECT_TRUE(logged);
}

TEST_F(PersonalSectionTest, AFailedSignInChangesAndSendsNothing) {
    Deliver(ProjectApp::ChannelMsg::LoginBindToken, Payload{SignIn(false)});
    Frame(0.05f);
    EXPECT_EQ(Held().nick, "Old");
    EXPECT_EQ(Held().invited, 1);
    EXPECT_TRUE(gSends.empty());
    EXPECT_TRUE(posted.empty());
}

TEST_F(PersonalSectionTest, AVerifiedPhoneBecomesTheSectionsMobileOnce) {
    Deliver(ZendricCore::ChannelRawMsg::AccountKitMobile, Payload{std::string()});
    Frame(0.05f);
    EXPECT_TRUE(gSends.empty());  // an empty number is no number

    Deliver(ZendricCore::ChannelRawMsg::AccountKitMobile, Payload{std::string(kOtherPhone)});
    Deliver(ZendricCore::ChannelRawMsg::AccountKitMobile, Payload{std::string(kOtherPhone)});
    Frame(0.05f);
    EXPECT_EQ(Held().mobile, kOtherPhone);
    EXPECT_EQ(Held().nick, "Old");
    EXPECT_EQ(Held().invited, 1);
    ASSERT_EQ(gSends.size(), 1u);
    EXPECT_EQ(Sent(0, "mobile"), kOtherPhone);
    EXPECT_EQ(Sent(0, "nick"), "Old");
    EXPECT_EQ(posted, std::vector<std::string>{"MobileChanged"});
    for (const engine::LogEntry& line : log.Lines())
        EXPECT_EQ(line.message.find(kOtherPhone), std::string::npos) << line.message;
}

TEST_F(PersonalSectionTest, ARefusedSendIsDeliveredOnceAtTheNextLogin) {
    gConnectionTakes = false;
    Deliver(ZendricCore::ChannelRawMsg::AccountKitMobile, Payload{std::string(kOtherPhone)});
    Frame(0.05f);
    ASSERT_EQ(gSends.size(), 1u);  // tried and refused
    EXPECT_EQ(Held().mobile, kOtherPhone);
    EXPECT_EQ(posted, std::vector<std::string>{"MobileChanged"});

    // Statuses on the way to the login send nothing.
    LoginStatus(ZendricCore::LoginStatus::Connecting);
    LoginStatus(ZendricCore::LoginStatus::Connected);
    EXPECT_EQ(gSends.size(), 1u);

    gConnectionTakes = true;
    LoginStatus(ZendricCore::LoginStatus::LoginSuccess);
    ASSERT_EQ(gSends.size(), 2u);
    EXPECT_EQ(Sent(1, "mobile"), kOtherPhone);
    EXPECT_EQ(Sent(1, "nick"), "Old");

    // The login reply, applied next, brings what the server held before the
    // send, with a newer invitation: the sent phone number stays held.
    Protocol::Personal server = ServerSection();
    server.invited = 2;
    infoCtrl.ApplyLoginInfo(LoginReply(server));
    EXPECT_EQ(Held().mobile, kOtherPhone);
    EXPECT_EQ(Held().invited, 2);
    EXPECT_EQ(Held().nick, "Old");

    // Once through, nothing is sent or put back again.
    LoginStatus(ZendricCore::LoginStatus::LoginSuccess);
    EXPECT_EQ(gSends.size(), 2u);
    server.mobile = kOtherPhone;
    server.nick = "Renamed";
    infoCtrl.ApplyLoginInfo(LoginReply(server));
    EXPECT_EQ(Held().nick, "Renamed");
}

TEST_F(PersonalSectionTest, ASectionRefusedTwiceWaitsForALaterLoginAndOutlivesTheController) {
    gConnectionTakes = false;
    Deliver(ProjectApp::ChannelMsg::LoginBindToken, Payload{SignIn(true)});
    Frame(0.05f);
    LoginStatus(ZendricCore::LoginStatus::LoginSuccess);  // the connection drops again at once
    ASSERT_EQ(gSends.size(), 2u);

    // The game's modules start again: a new controller, an empty section.
    ctrl.Dispose();
    info->Init();
    ChannelMsg_CommonCtrl next;
    next.Init();
    gConnectionTakes = true;
    LoginStatus(ZendricCore::LoginStatus::LoginSuccess);
    next.Dispose();
    ASSERT_EQ(gSends.size(), 3u);
    EXPECT_EQ(Sent(2, "nick"), "Mira");
    EXPECT_EQ(Sent(2, "mobile"), kHeldPhone);
    ASSERT_NE(info->Personal(), nullptr);
    EXPECT_EQ(Held().email, kEmail);
    LoginStatus(ZendricCore::LoginStatus::LoginSuccess);
    EXPECT_EQ(gSends.size(), 3u);
    ctrl.Init();  // the fixture disposes it again
}

// The shown tasks of a small table: a daily video chain and a share achievement.
class FinishedTaskTest : public qxtest::FrameworkTest {
protected:
    static constexpr const char* kVersion = "20220507150813";
    FinishedTaskTest() {
        const std::filesystem::path packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        ZendricCore::AppSetting::ClientConfigVersion = kVersion;
        ZendricCore::AppSetting::ConfigRollbackEnabled = true;
        qxtest::WriteClientConfig(packaged, kVersion, R"({"Task":[
            {"id":1,"type":1,"taskKey":"Watch_N_videos","desc":"","value":2,"joinId":1,"rewardType":1,"reward":10},
            {"id":2,"type":1,"taskKey":"Watch_N_videos","desc":"","value":4,"joinId":0,"rewardType":1,"reward":20},
            {"id":3,"type":2,"taskKey":"Have_N_share","desc":"","value":3,"joinId":0,"rewardType":1,"reward":30}]})");
        ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
        configs.RegisterConfig(ProjectApp::TaskVOModel::Instance().VOName(),
                               ProjectApp::TaskVOModel::InstancePtr());
        configs.ParseClientConfigs();
        PreferencesMgr::Instance().InitFromLogin(nullptr);
    }
};

TEST_F(FinishedTaskTest, AnyShownTaskAtItsTargetCounts) {
    ASSERT_EQ(ProjectApp::TaskVOModel::Instance().Count(), 3);
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    struct Case {
        const char* what;
        int dailyVideos;
        int lifeShares;
        bool firstStepClaimed;
        bool finished;
    };
    const Case cases[] = {
        {"nothing done", 1, 2, false, false},
        {"the first step done", 2, 0, false, true},
        {"the first step claimed, the second not yet done", 3, 0, true, false},
        {"the second step done", 4, 0, true, true},
        {"an achievement done", 0, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.Daily() = {{"Watch_N_videos", c.dailyVideos}};
        prefs.Life() = {{"Have_N_share", c.lifeShares}};
        prefs.ClaimDailyTasks().clear();
        if (c.firstStepClaimed)
            prefs.ClaimDailyTasks()["Watch_N_videos"]["2"] = ProjectApp::TaskReward(1, 10);
        EXPECT_EQ(TaskProgressHelper::Instance().HasAnyFinishedTask(), c.finished);
    }
}

}  // namespace
