// The service slots the lower libraries leave for the game, read in the game
// started as the engine starts it and logged in to the development peer: none
// is left empty, and the ones whose work is easy to miss do it (the scene
// switch closes the marked screens, the clips go through the scene's loader,
// the record's balances reach the player information).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PeerShellTest.h"
#include "engine/native/NativeBridge.h"
#include "framework/app/ZCApplication.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/ResMgr.h"
#include "framework/audio/AudioMgr.h"
#include "framework/config/BaseVO.h"
#include "framework/core/AppConst.h"
#include "framework/core/AppRunFlags.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/net/LoginStatus.h"
#include "framework/scene/SceneMgr.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PreferencesMgrHooks.h"
#include "game/defs/GameSoundNames.h"
#include "game/net/InfoModel.h"
#include "game/shell/LobbyScene.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/bars/HudServices.h"
#include "game/ui/rewards/RewardMoneyFormat.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/ChannelGameHooks.h"

namespace {

using namespace ZendricCore;
using namespace ProjectApp;

// The game as the client executable starts it against the local server that
// ./run.sh starts: an Android phone with its native layer, the server with the
// reward economy on, the launch scene's two first calls.
class ServiceSlotsOnServerTest : public qxtest::PeerShellTest {
protected:
    // The device kind, server options and platform are set in the constructor, so they are in
    // place before StartAndShow launches anything. The native layer is built last, over a host
    // that already reports Android and its identifier.
    ServiceSlotsOnServerTest() {
        device = Device::Phone;
        serverOptions = {"--gifts-on"};
        host->app().platform = engine::Platform::Android;
        host->device().uniqueIdentifier = "device-of-the-service-slots-test";
        native = std::make_unique<engine::NativeLayer>(*host);
    }
    // Runs before the base fixtures are torn down, so the host is still there to be stopped.
    ~ServiceSlotsOnServerTest() override {
        // The phone ends the game while its native layer is still there.
        host->Quit();
        // A step of zero seconds gives the host a pass after the quit notice without moving the
        // time on. Releasing the native layer before this pass would leave the ending game without
        // it.
        host->Step(0);
        native.reset();
    }

    // Brings the game to the state the cases read, so each case calls it first. It returns void
    // because a failed ASSERT_TRUE leaves the function with a plain return.
    void StartAndShow() {
        StartGame(true);
        // The second launch call follows the start, in the order in which the launch scene makes
        // them.
        ProjectApp::MainLauncher::SceneLoadAfter();
        // Pump reports by its result whether the condition was met, so a game that never shows
        // becomes a failed check with a message.
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        // One more second passes, so a case does not read the state of the very step in which
        // shown turned true.
        Advance(1.0f);
    }
    // Looks for this very screen object, not for its name, so a second screen opened under the
    // same name does not count. The manager is used without a null check, so call it only once the
    // game is started.
    static bool IsOpen(const std::shared_ptr<BaseUI>& screen) {
        const auto& open = UIMgr::Existing()->openUIs();
        return std::find(open.begin(), open.end(), screen) != open.end();
    }

    // Owned by the fixture and released by hand in the destructor, after the quit has been stepped
    // through.
    std::unique_ptr<engine::NativeLayer> native;
};

// One row of the slot table. The flag is a snapshot taken when the row is built, so a slot filled
// or emptied later does not change it.
struct ServiceSlot {
    const char* name;
    bool filled;
};

// Converts each slot to bool, which is false for an empty one, and calls none of them. The case
// therefore proves that something is installed, not what it does; the cases below try a few of the
// slots at work.
TEST_F(ServiceSlotsOnServerTest, NoServiceSlotIsLeftEmptyOnceTheGameIsShown) {
    // The start has to come before the table, because the flags in it are read once, on
    // construction.
    StartAndShow();
    // The channel's slots are members of the current hooks object, while the others in the table
    // are reached through their class names.
    const ZendricPlugin::ChannelGameHooks& channel = ZendricPlugin::ChannelGameHooks::Current();
    // The network query is left out: this fixture sets it itself.
    const std::vector<ServiceSlot> slots = {
        {"LoginStatusHook::SetLoginStatus", bool(LoginStatusHook::SetLoginStatus)},
        {"SceneSwitchHooks::SwitchSceneCloseAllUI", bool(SceneSwitchHooks::SwitchSceneCloseAllUI)},
        {"PlatformHooks::InitPlatformOS", bool(PlatformHooks::InitPlatformOS)},
        {"PlatformHooks::KillAllTweens", bool(PlatformHooks::KillAllTweens)},
        {"AudioMgr::ClipLoader", bool(AudioMgr::ClipLoader)},
        {"WSNetDispatcher::NetLogEnabledQuery", bool(WSNetDispatcher::NetLogEnabledQuery)},
        {"AppConst::EnableHook", bool(AppConst::EnableHook)},
        {"AppConst::StartUpHook", bool(AppConst::StartUpHook)},
        {"AppConst::StartGameHook", bool(AppConst::StartGameHook)},
        {"AppRunFlags::ConnectionOpenQuery", bool(AppRunFlags::ConnectionOpenQuery)},
        {"AppRunFlags::ConnectionTextModeQuery", bool(AppRunFlags::ConnectionTextModeQuery)},
        {"DataVOModel::ReleaseAssetHook", bool(DataVOModel::ReleaseAssetHook)},
        {"PreferencesMgrHooks::SyncRecord", bool(PreferencesMgrHooks::SyncRecord)},
        {"PreferencesMgrHooks::StoreInfoUsd", bool(PreferencesMgrHooks::StoreInfoUsd)},
        {"PreferencesMgrHooks::StoreInfoSpecCoin", bool(PreferencesMgrHooks::StoreInfoSpecCoin)},
        {"PreferencesMgrHooks::PersonalQuery", bool(PreferencesMgrHooks::PersonalQuery)},
        {"PreferencesMgrHooks::ShowNetworkPrompt", bool(PreferencesMgrHooks::ShowNetworkPrompt)},
        {"PreferencesMgrHooks::ReportCurrencySpend", bool(PreferencesMgrHooks::ReportCurrencySpend)},
        {"HudServices::MainReward", bool(HudServices::MainReward)},
        {"HudServices::FirstCardValue", bool(HudServices::FirstCardValue)},
        {"HudServices::RollRewardType", bool(HudServices::RollRewardType)},
        {"HudServices::ShowComboReward", bool(HudServices::ShowComboReward)},
        {"HudServices::Random01", bool(HudServices::Random01)},
        {"RewardMoneyFormat::MainCardMoney", bool(RewardMoneyFormat::MainCardMoney)},
        {"RewardMoneyFormat::Gold", bool(RewardMoneyFormat::Gold)},
        {"RewardMoneyFormat::AmazonMoney", bool(RewardMoneyFormat::AmazonMoney)},
        {"RewardMoneyFormat::CurrencySymbol", bool(RewardMoneyFormat::CurrencySymbol)},
        {"RewardPopupServices::MainRewardLevelCardTypes", bool(RewardPopupServices::MainRewardLevelCardTypes)},
        {"RewardPopupServices::RollReward", bool(RewardPopupServices::RollReward)},
        {"RewardPopupServices::RollRewardType", bool(RewardPopupServices::RollRewardType)},
        {"RewardPopupServices::HasFreeReward", bool(RewardPopupServices::HasFreeReward)},
        {"RewardPopupServices::OnNoThanks", bool(RewardPopupServices::OnNoThanks)},
        {"RewardPopupServices::IsNoThanksDue", bool(RewardPopupServices::IsNoThanksDue)},
        {"RewardPopupServices::RollItemAmount", bool(RewardPopupServices::RollItemAmount)},
        {"RewardPopupServices::PlayPanelEffect", bool(RewardPopupServices::PlayPanelEffect)},
        {"RewardPopupServices::PlayCashEffect", bool(RewardPopupServices::PlayCashEffect)},
        {"RewardPopupServices::CurrentMainCardProgress", bool(RewardPopupServices::CurrentMainCardProgress)},
        {"RewardPopupServices::PickChristmasTask", bool(RewardPopupServices::PickChristmasTask)},
        {"RewardPopupServices::ItemName", bool(RewardPopupServices::ItemName)},
        {"RewardPopupServices::FlyPieceToTopBar", bool(RewardPopupServices::FlyPieceToTopBar)},
        {"RewardPopupServices::LogRewardedVideo", bool(RewardPopupServices::LogRewardedVideo)},
        {"RewardPopupServices::Balance", bool(RewardPopupServices::Balance)},
        {"RewardPopupServices::Credit", bool(RewardPopupServices::Credit)},
        {"BtnDataServices::GetText", bool(BtnDataServices::GetText)},
        {"BtnDataServices::ShowRewardVideo", bool(BtnDataServices::ShowRewardVideo)},
        {"ChannelGameHooks::isAdSkipSwitchOn", bool(channel.isAdSkipSwitchOn)},
        {"ChannelGameHooks::newUserFlag", bool(channel.newUserFlag)},
        {"ChannelGameHooks::onRewardVideoWatched", bool(channel.onRewardVideoWatched)},
        {"ChannelGameHooks::clearFirstVideo", bool(channel.clearFirstVideo)},
        {"ChannelGameHooks::isInterstitialDue", bool(channel.isInterstitialDue)},
        {"ChannelGameHooks::isNoThanksDue", bool(channel.isNoThanksDue)},
        {"ChannelGameHooks::settings", bool(channel.settings)},
        {"ChannelGameHooks::getText", bool(channel.getText)},
        {"ChannelGameHooks::isScreenOpen", bool(channel.isScreenOpen)},
        {"ChannelGameHooks::screenName", bool(channel.screenName)},
        {"ChannelGameHooks::isGiftsSwitchOn", bool(channel.isGiftsSwitchOn)},
        {"ChannelGameHooks::ipCountry", bool(channel.ipCountry)},
        {"ChannelGameHooks::videoCount", bool(channel.videoCount)},
        {"ChannelGameHooks::interstitialInterval", bool(channel.interstitialInterval)},
        {"ChannelGameHooks::shareLinkWhatsapp", bool(channel.shareLinkWhatsapp)},
        {"ChannelGameHooks::shareLinkMore", bool(channel.shareLinkMore)},
        {"ChannelGameHooks::inviteCode", bool(channel.inviteCode)},
        {"ChannelGameHooks::sendAdwords", bool(channel.sendAdwords)},
        {"ChannelGameHooks::sendPush", bool(channel.sendPush)},
        {"ChannelGameHooks::clearPush", bool(channel.clearPush)},
        {"ChannelGameHooks::setUserStatus", bool(channel.setUserStatus)},
    };
    // EXPECT_TRUE goes on after a failure, so one run lists all the empty slots by name. A new
    // slot is covered only when a row for it is added to the table.
    for (const ServiceSlot& slot : slots) EXPECT_TRUE(slot.filled) << slot.name << " is empty in the running game";
}

// Marks one of the open screens, switches the scene, and compares what is open afterwards with the
// list taken before.
TEST_F(ServiceSlotsOnServerTest, ASceneSwitchClosesTheScreensMarkedForItAndNoOther) {
    StartAndShow();
    // A copy and not a reference, because the switch changes the manager's own list. The copied
    // pointers also keep a closed screen alive, so its name can still be printed.
    const std::vector<std::shared_ptr<BaseUI>> open = UIMgr::Existing()->openUIs();
    // Two screens are the least that prove both halves: one to be closed and one to stay. With a
    // single screen the loop at the end would run zero times and check nothing.
    ASSERT_GE(open.size(), 2u) << "the shown game has its screens open";
    // Taking the last entry lets the loop below cover the others by stopping one short.
    const std::shared_ptr<BaseUI> marked = open.back();
    marked->uiInfo.isSwitchSceneClose = true;

    SceneMgr& scenes = SceneMgr::Instance();
    const int from = scenes.CurrentSceneId();
    // The target has to differ from the current scene for a switch to happen, so it goes to 0 from
    // the lobby and to the lobby from anywhere else.
    scenes.SwitchScene(from == LobbyScene::Id ? 0 : LobbyScene::Id);
    // Without this check a switch that was refused would show up only as a marked screen that
    // failed to close, and the unmarked ones would pass for no reason.
    ASSERT_NE(scenes.CurrentSceneId(), from) << "the switch took place";
    EXPECT_FALSE(IsOpen(marked)) << marked->uiName << " is marked to close on a scene switch";
    // With three screens open, i takes 0 and 1, and index 2 is the marked one. Writing i + 1 <
    // size avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < open.size(); ++i) {
        EXPECT_TRUE(IsOpen(open[i])) << open[i]->uiName << " is not marked and stays open";
    }
}

// Plays one effect twice and follows it through the audio source, the shared cache and the scene
// loader's list of paths.
TEST_F(ServiceSlotsOnServerTest, AClipNotPreloadedGoesThroughTheCurrentScenesLoaderIntoTheSharedCache) {
    StartAndShow();
    // The cache and the loader know the clip by this full path, while the play calls below take
    // the bare name.
    const std::string path = "Audio/prop_click";
    // If the clip were cached already, the first play would not need the loader and the counts
    // below would prove nothing. Choose another clip should this one ever be preloaded.
    ASSERT_FALSE(ResMgr::Instance().HasCachedAsset(path)) << "a clip the permanent list does not hold";
    AudioMgr* audio = AudioMgr::Existing();
    ASSERT_NE(audio, nullptr);
    // Effects are switched on explicitly, so the case does not depend on the sound setting the
    // game started with.
    audio->SetIsOpenEffect(true);
    audio->PlayOnceEffect("prop_click", false, true);

    // Fatal, because the next line reads the name through this pointer.
    ASSERT_NE(audio->effectSource()->clip(), nullptr) << "the clip file is found";
    EXPECT_EQ(audio->effectSource()->clip()->name(), "prop_click");
    EXPECT_TRUE(ResMgr::Instance().HasCachedAsset(path)) << "kept in the shared cache";
    const AssetLoader* loader = SceneMgr::Instance().GetCurrentSceneLoader();
    ASSERT_NE(loader, nullptr);
    // The count is compared with exactly 1, so both a load that bypassed the loader and a path
    // listed twice would fail.
    EXPECT_EQ(std::count(loader->loadedPaths().begin(), loader->loadedPaths().end(), path), 1)
        << "recorded by the scene's loader, which releases it again";
    // The same call again, now with the clip in the cache: the loader's list must stay as it was.
    audio->PlayOnceEffect("prop_click", false, true);
    EXPECT_EQ(std::count(loader->loadedPaths().begin(), loader->loadedPaths().end(), path), 1)
        << "a second play is answered from the cache";
    // Searches the whole log since the start, so it also covers the clips played while the game
    // was coming up, not just prop_click.
    EXPECT_FALSE(log.Contains("Load Asset Is Null:Audio/")) << "every clip the game played was found";
}

// Walks the list of sound names and loads each one as a clip, so a name without a matching file
// fails here and not silently during play.
TEST_F(ServiceSlotsOnServerTest, EverySoundTheGameNamesIsAClipOfThePackagedData) {
    StartAndShow();
    AssetLoader* loader = SceneMgr::Instance().GetCurrentSceneLoader();
    ASSERT_NE(loader, nullptr);
    for (const std::string_view name : GameSoundNames::names) {
        // The name is a string_view, which is turned into a string before it can be appended to
        // the directory.
        const std::string path = std::string(AudioMgr::ResourceDir) + std::string(name);
        const auto clip = loader->SyncLoad<engine::AudioClip>(path, AssetType::AudioClip);
        // Ends the case at the first clip that is not found, since the checks after it read
        // through the pointer. The path in the message tells which one it was.
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name(), name);
        // A clip can be found under its name and still hold no sound, which a length of zero would
        // show.
        EXPECT_GT(clip->length(), 0.0f) << path;
    }
}

// Follows three values between the preferences side and the player information: dollars through
// the record's setter, the second balance through its slot, and the personal section back through
// a query.
TEST_F(ServiceSlotsOnServerTest, TheRecordsBalancesAndThePersonalSectionAreThePlayerInformations) {
    StartAndShow();
    const std::shared_ptr<InfoModel> info = ModuleMgr::Instance().GetModel<InfoModel>(InfoModel::kModelName);
    ASSERT_NE(info, nullptr);
    // Written on the preferences and read from the information model below, so the check passes
    // only if the setter hands the value on. 12.5 has an exact binary form, so no rounding enters
    // the comparison.
    PreferencesMgr::Instance().SetUsd(12.5);
    ASSERT_NE(info->Basic(), nullptr);
    EXPECT_DOUBLE_EQ(info->Basic()->USD, 12.5);

    // The slot is checked before it is called, so an empty one is reported as a failed check.
    ASSERT_TRUE(PreferencesMgrHooks::StoreInfoSpecCoin);
    PreferencesMgrHooks::StoreInfoSpecCoin(7.25f);
    // The balance is an optional, so it must be shown to hold a value before the next line reads
    // through it.
    ASSERT_TRUE(info->Basic()->SPEC_COIN.has_value());
    EXPECT_FLOAT_EQ(info->Basic()->SPEC_COIN->PP, 7.25f);

    Protocol::Personal personal;
    personal.email = "player@example.invalid";
    // Here the direction is reversed: the model is written and the preferences' query is read. The
    // local object outlives the last check, so the pointer that comes back can be read to the end
    // of the case.
    info->SetPersonal(personal);
    ASSERT_TRUE(PreferencesMgrHooks::PersonalQuery);
    const Protocol::Personal* seen = PreferencesMgrHooks::PersonalQuery();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->email, "player@example.invalid");
}

}  // namespace
