// The game's answers to the channel manager's and the ad controllers' hooks and
// the dialog buttons' rewarded video: each hook reads the module it names, and
// answers neutrally while that module is not running.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleMgr.h"
#include "framework/ui/BaseUI.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/net/AnalyticsFixture.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/LoginModel.h"
#include "game/shell/ChannelServices.h"
#include "game/shell/ScreenServices.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"
#include "platform/ChannelMgr.h"
#include "platform/CoreSDK.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::GpCardCtrl;
using ProjectApp::KVCtrl;
using ProjectApp::KVLocalDataCtrl;
using ProjectApp::LoginModel;
using ZendricPlugin::ChannelGameHooks;
namespace Protocol = ProjectApp::Protocol;

// A development build of a phone whose rewarded video has not loaded.
class UnreadyVideoChannel : public ZendricPlugin::BaseChannel {
public:
    // The list is borrowed by reference, so the test can read the recorded placements after it has
    // handed the channel over.
    explicit UnreadyVideoChannel(std::vector<std::string>& preloads) : preloads_(preloads) {}
    ZendricPlugin::BuildType buildType() override { return ZendricPlugin::BuildType::Debug; }
    // The answer is no whatever the placement, so a video request can't be served from here and
    // has to take the path that asks for a preload.
    bool isPreLoadVideoAdSuccess(const std::string&) override { return false; }
    void preLoadVideoAd(const std::string& placement) override { preloads_.push_back(placement); }

private:
    std::vector<std::string>& preloads_;
};

class NamedScreen : public ZendricCore::BaseUI {
public:
    // The inherited name is set directly and nothing else of a screen is built, since the name is
    // all that the screen test looks up.
    explicit NamedScreen(std::string name) { uiName = std::move(name); }
    void SetUIInfo(ZendricCore::UIInfo&) override {}
};

// The hooks are installed for each test, but modules run only in a test that calls
// StartGameModules. That split lets one fixture cover both the real answers and the neutral ones.
class ChannelServicesTest : public qxtest::FrameworkTest {
protected:
    // Installed before any module exists, so a hook has to find its module when it is called and
    // not when it is installed.
    ChannelServicesTest() { ProjectApp::ChannelServices::Install(); }
    // The channel, its manager, the hooks and the button services are reached through static
    // calls, so whatever a test leaves in them would be seen by the next one. The modules go
    // first, while the hooks are still in place.
    ~ChannelServicesTest() override {
        for (const auto& module : started) module->Dispose();
        ZendricPlugin::Channel::Dispose();
        ZendricPlugin::ChannelMgr::Instance().Dispose();
        ChannelGameHooks::Clear();
        ProjectApp::BtnDataServices::Reset();
    }

    // Starts the local save data and the two cash-out controllers, and logs in with a reply.
    void StartGameModules(const Protocol::S2C_reg_login_data& reply) {
        local = Start(std::make_shared<KVLocalDataCtrl>());
        cards = Start(std::make_shared<GpCardCtrl>());
        kv = Start(std::make_shared<KVCtrl>());
        auto login = std::make_shared<LoginModel>();
        // The model is registered under its name instead of passing through Start, so the
        // destructor's loop does not dispose it.
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, login);
        login->Apply(reply, 1'700'000'000);
        ProjectApp::GameCommonHelper::Instance().Init();
    }

    // Initialises the module, then keeps a second owner of it for the destructor. Handing the
    // typed pointer back lets the caller store it in its own field; a module must derive from
    // BaseCtrl to fit the list.
    template <typename Module>
    std::shared_ptr<Module> Start(std::shared_ptr<Module> module) {
        module->Init();
        started.push_back(module);
        return module;
    }

    static const ChannelGameHooks& Hooks() { return ChannelGameHooks::Current(); }

    std::vector<std::shared_ptr<ZendricCore::BaseCtrl>> started;
    // This pointer and the two below stay null until StartGameModules has run.
    std::shared_ptr<KVLocalDataCtrl> local;
    std::shared_ptr<GpCardCtrl> cards;
    std::shared_ptr<KVCtrl> kv;
};

TEST_F(ChannelServicesTest, TheHooksReadTheLocalDataTheCashOutControllersAndTheLoginReply) {
    Protocol::S2C_reg_login_data reply;
    reply.ip_country = "IN";
    reply.invite_code = "QX42";
    Protocol::Conf conf;
    conf.client.emplace().interstitial_time_interval = 30;
    conf.share_links.emplace();
    conf.share_links->whatsapp = "https://wa.example/";
    conf.share_links->more = "https://more.example/";
    // The configuration is copied here, so its fields must be filled in before this line.
    reply.conf = conf;
    StartGameModules(reply);

    // Each switch is read before and after its change, so a hook with a constant answer would fail
    // one of the two checks.
    EXPECT_FALSE(Hooks().isAdSkipSwitchOn());
    local->SetAdState(true);
    EXPECT_TRUE(Hooks().isAdSkipSwitchOn());

    // Asserted first because clearing a flag that is already down would prove nothing.
    ASSERT_TRUE(local->IsFirstVideo());
    Hooks().clearFirstVideo();
    EXPECT_FALSE(local->IsFirstVideo());

    EXPECT_FALSE(Hooks().isInterstitialDue());
    kv->SetInterstitialDue(true);
    EXPECT_TRUE(Hooks().isInterstitialDue());

    // With the login model running the flag has a value, here false; without it the same hook
    // gives nullopt, which keeps "unknown" apart from "not new".
    EXPECT_EQ(Hooks().newUserFlag(), std::optional<bool>(false));
    EXPECT_EQ(Hooks().ipCountry(), "IN");
    EXPECT_EQ(Hooks().interstitialInterval(), std::optional<int32_t>(30));
    EXPECT_EQ(Hooks().shareLinkWhatsapp(), "https://wa.example/");
    EXPECT_EQ(Hooks().shareLinkMore(), "https://more.example/");
    EXPECT_EQ(Hooks().inviteCode(), "QX42");
}

TEST_F(ChannelServicesTest, WithoutTheirModulesTheHooksAnswerNeutrally) {
    EXPECT_FALSE(Hooks().isAdSkipSwitchOn());
    EXPECT_EQ(Hooks().newUserFlag(), std::nullopt);
    EXPECT_FALSE(Hooks().isInterstitialDue());
    EXPECT_FALSE(Hooks().isNoThanksDue());
    EXPECT_EQ(Hooks().interstitialInterval(), std::nullopt);
    EXPECT_EQ(Hooks().shareLinkWhatsapp(), "");
    EXPECT_EQ(Hooks().inviteCode(), "");
    EXPECT_FALSE(Hooks().isScreenOpen("GameSettingUI"));
    // These two return nothing to compare: the check is that the calls come back with no module
    // running.
    Hooks().clearFirstVideo();
    Hooks().onRewardVideoWatched(1);
}

TEST_F(ChannelServicesTest, AScreenMessageNamesItsScreenAndAnythingElseNamesNone) {
    // Held by a base pointer, so the payload carries a shared_ptr to BaseUI and not to the test's
    // own class.
    const std::shared_ptr<ZendricCore::BaseUI> screen = std::make_shared<NamedScreen>("GameSettingUI");
    EXPECT_EQ(Hooks().screenName(ZendricCore::Payload{screen}), "GameSettingUI");
    // The type is right but the pointer is null, so the hook must check it before reading a name.
    EXPECT_EQ(Hooks().screenName(ZendricCore::Payload{std::shared_ptr<ZendricCore::BaseUI>()}), "");
    // The text equals a real screen's name and still gives nothing: the payload's type decides,
    // not its content.
    EXPECT_EQ(Hooks().screenName(ZendricCore::Payload{std::string("GameSettingUI")}), "");
    EXPECT_EQ(Hooks().screenName(ZendricCore::Payload{}), "");
}

TEST_F(ChannelServicesTest, ADialogButtonsVideoIsTheChannelsRewardedVideo) {
    StartGameModules({});
    std::vector<std::string> preloads;
    ZendricPlugin::Channel::Init(std::make_unique<UnreadyVideoChannel>(preloads));
    ZendricPlugin::ChannelMgr::Instance().Init();
    std::vector<bool> answers;

    // Not loaded: the button hears no at once and the video is asked to load.
    ProjectApp::BtnDataServices::RequestRewardVideo("", [&](bool watched) { answers.push_back(watched); });
    // The answer is already in the list when the request returns, so the callback ran within the
    // call.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(preloads, (std::vector<std::string>{"INDEX_REWARD"}));

    // The developer's ad switch of the local data skips the video in this development build.
    local->SetAdState(true);
    ProjectApp::BtnDataServices::RequestRewardVideo("", [&](bool watched) { answers.push_back(watched); });
    // The list accumulates: false is left from the first request and true is the second one's
    // answer. The preload count stays at one, so the skipped video asked for no load.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(preloads.size(), 1u);
}

TEST_F(ChannelServicesTest, TheSdkChannelStatusAndThePopupsRewardedVideoReachTheAnalytics) {
    // Declared before the SDK that writes into it through a pointer, and read only after that SDK
    // is disposed.
    analyticstest::Reports analytics;
    ZendricPlugin::CoreSDK::Init(std::make_unique<analyticstest::RecordingCoreSDK>(&analytics));
    StartGameModules({});
    // This number comes back as user_level 64 in the expected report.
    local->SetHighestNumber(64);
    ProjectApp::ScreenServices::Install();

    // Checked as a value first, so a missing hook ends the test here and not inside the call.
    ASSERT_TRUE(Hooks().setUserStatus);
    Hooks().setUserStatus("sdkChannel", "googleadwords_int");
    ProjectApp::RewardPopupServices::RewardedVideo(ProjectApp::VideoRewardType::rewardGoldDouble, true);
    ProjectApp::RewardPopupServices::Reset();
    ZendricPlugin::CoreSDK::Dispose();
    // Two entries in call order, the status and then the video; the adjacent raw literals join
    // into one string. "first" is true because nothing has cleared the first-video flag of the
    // fresh local data.
    EXPECT_EQ(analytics, (analyticstest::Reports{
                             "logUserStatus sdkChannel googleadwords_int",
                             R"(logNormalForJson ostrival_common_event {"event_name":"quorlantix_rewarded_video",)"
                             R"("properties":{"first":true,"user_level":64,"placement_name":"rewardGoldDouble"}})"}));
}

}  // namespace
