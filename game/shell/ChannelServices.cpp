/*
 * Connects the platform layer to the game by filling a table of callbacks, then sets the dialog
 * buttons' video function separately. The small helpers above Install fetch the login model and
 * its configuration, copy the ad settings and build the server messages. The callbacks capture no
 * controller, so a new run needs no rewiring, and each one that uses a nullable source checks it
 * for null first.
 */
#include "game/shell/ChannelServices.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/module/ModuleMgr.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/LanguageCtrl.h"
#include "game/net/LoginModel.h"
#include "game/net/UserSessionCtrl.h"
#include "game/net/protocol/PushMessages.h"
#include "game/ui/BtnDataServices.h"
#include "platform/ChannelGameHooks.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp::ChannelServices {

namespace {

std::shared_ptr<LoginModel> Login() {
    return ZendricCore::ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
}

// Null stands for both a missing model and a model without a configuration, so callers need one
// check. The raw pointer does not keep the model alive: use it at once and do not store it.
const Protocol::Conf* LoginConf(const std::shared_ptr<LoginModel>& login) {
    return login ? login->GetConf() : nullptr;
}

// Builds a fresh copy at each call, so values that change in the common table show up the next
// time the settings are asked for, not in a copy already handed out.
ZendricPlugin::ChannelAdSettings AdSettings() {
    ZendricPlugin::ChannelAdSettings s;
    s.PercentShowInterstitial = AppCommonVOStatic::PercentShowInterstitial;
    s.CounterShowInterstitial = AppCommonVOStatic::CounterShowInterstitial;
    s.CanShowInterstitial = static_cast<float>(AppCommonVOStatic::CanShowInterstitial);
    s.bigGift1TimeOrGift2Time = AppCommonVOStatic::bigGift1TimeOrGift2Time;
    s.ShareContentWhiteList = AppCommonVOStatic::ShareContentWhiteList;
    s.ShareContentBlackList = AppCommonVOStatic::ShareContentBlackList;
    s.ShareContentPayPalTrial = AppCommonVOStatic::ShareContentPayPalTrial;
    s.FloaticonOkSPin = AppCommonVOStatic::FloaticonOkSPin;
    s.FloaticonAdFly = AppCommonVOStatic::FloaticonAdFly;
    s.WatchAdOKCount = AppCommonVOStatic::WatchAdOKCount;
    s.WatchAdFlyCount = AppCommonVOStatic::WatchAdFlyCount;
    s.FloaticonWidth = AppCommonVOStatic::FloaticonWidth;
    s.FloaticonHeight = AppCommonVOStatic::FloaticonHeight;
    return s;
}

// The argument is a pointer to a member and picks which link to read, so one function serves them
// all: &Protocol::ShareLinks::whatsapp reads the whatsapp field. A missing model, configuration,
// link group or link all give an empty string.
std::string ShareLink(std::optional<std::string> Protocol::ShareLinks::*link) {
    const Protocol::Conf* conf = LoginConf(Login());
    if (!conf || !conf->share_links) return {};
    return ((*conf->share_links).*link).value_or("");
}

void SendPush(const ZendricPlugin::PushRequest& push) {
    Protocol::C2S_push message;
    Protocol::C2S_push_data& data = *message.data;
    data.type = push.type;
    data.content = push.content;
    data.title = push.title;
    // The message's fields are 32-bit; times beyond them are not meaningful pushes.
    data.start = static_cast<int32_t>(push.start.value_or(0));
    data.interval = static_cast<int32_t>(push.interval.value_or(0));
    // Like start and interval, an end that was not given is sent as 0, so the server message does
    // not distinguish an absent time from a zero one.
    data.end = static_cast<int32_t>(push.end.value_or(0));
    message.Send();
}

void ClearPush(const std::vector<std::string>& types) {
    Protocol::C2S_clear_push message;
    message.data->types = types;
    message.Send();
}

void SendAdwords(const std::string& referrer) {
    Protocol::C2S_adwords message;
    // The body is created with emplace before the referrer is written, as an optional body must
    // hold a value before its fields can be used.
    message.data.emplace().referrer = referrer;
    message.Send();
}

}  // namespace

void Install() {
    ZendricPlugin::ChannelGameHooks hooks;
    hooks.isAdSkipSwitchOn = [] {
        KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
        return local && local->AdState();
    };
    // An empty optional means that there is no login model yet, which the caller can tell apart
    // from false, a player known not to be new.
    hooks.newUserFlag = []() -> std::optional<bool> {
        const std::shared_ptr<LoginModel> login = Login();
        if (!login) return std::nullopt;
        return login->isNewUser();
    };
    hooks.onRewardVideoWatched = [](int count) {
        if (KVCtrl* kv = KVCtrl::Instance()) kv->OnRewardVideoWatched(count);
    };
    hooks.clearFirstVideo = [] {
        KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
        // Writes only while the flag is still set, so later videos do not store the same value
        // again.
        if (local && local->IsFirstVideo()) local->SetIsFirstVideo(false);
    };
    hooks.isInterstitialDue = [] {
        const KVCtrl* kv = KVCtrl::Instance();
        return kv && kv->IsInterstitialDue();
    };
    hooks.isNoThanksDue = [] {
        const GpCardCtrl* cards = GpCardCtrl::Instance();
        return cards && cards->IsNoThanksDue();
    };
    hooks.settings = &AdSettings;
    hooks.getText = [](const std::string& key) {
        const LanguageCtrl* language = LanguageCtrl::Instance();
        // With no language controller the key itself is returned, so the caller still has a text
        // to show.
        return language ? language->GetText(key) : key;
    };
    hooks.isScreenOpen = [](std::string_view name) {
        const ZendricCore::UIMgr* ui = ZendricCore::UIMgr::Instance();
        return ui && ui->IsExistUI(name);
    };
    hooks.screenName = [](const ZendricCore::Payload& payload) -> std::string {
        // The pointer form of any_cast gives null on another type instead of throwing. It matches
        // the exact type only: a payload holding a shared_ptr to a derived screen class would
        // yield an empty name. The second test covers a stored pointer that is itself null.
        const auto* screen = std::any_cast<std::shared_ptr<ZendricCore::BaseUI>>(&payload);
        return screen && *screen ? (*screen)->uiName : std::string();
    };
    hooks.isGiftsSwitchOn = [] { return GameCommonHelper::Instance().IsGiftsSwitchOn(); };
    hooks.ipCountry = [] { return GameCommonHelper::Instance().GetIpCountry(); };
    hooks.videoCount = [] {
        const std::shared_ptr<PreferencesMgr> preferences = PreferencesMgr::InstancePtr();
        return preferences ? preferences->VideoCount() : 0;
    };
    hooks.interstitialInterval = []() -> std::optional<int32_t> {
        const Protocol::Conf* conf = LoginConf(Login());
        // Both levels can be absent, and either case returns an empty optional, not an interval of
        // 0, which would be a real value.
        if (!conf || !conf->client) return std::nullopt;
        return conf->client->interstitial_time_interval;
    };
    hooks.shareLinkWhatsapp = [] { return ShareLink(&Protocol::ShareLinks::whatsapp); };
    hooks.shareLinkMore = [] { return ShareLink(&Protocol::ShareLinks::more); };
    hooks.inviteCode = [] {
        const std::shared_ptr<LoginModel> login = Login();
        return login ? login->GetInviteCode() : std::string();
    };
    hooks.sendAdwords = &SendAdwords;
    hooks.sendPush = &SendPush;
    hooks.clearPush = &ClearPush;
    // A user status goes through the user session, which sends it or keeps it.
    hooks.setUserStatus = [](const std::string& key, const std::string& value) {
        UserSessionCtrl::SetUserStatus(key, value);
    };
    // The table is moved in once every entry has been assigned, so the local copy must not be used
    // after this line.
    ZendricPlugin::ChannelGameHooks::Install(std::move(hooks));

    // The dialog buttons' videos are the channel's rewarded videos; the channel
    // picks the placement by its own rules, and the button's name is the ad
    // scene the video is reported under.
    BtnDataServices::ShowRewardVideo = [](const std::string& adScene, std::function<void(bool)> onResult) {
        // The result callback is moved on to the channel manager, which takes it first and the
        // scene name second, the reverse of this function's own parameters.
        ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
            ZendricPlugin::ChannelMgr::ResultCallback(std::move(onResult)), adScene);
    };
}

}  // namespace ProjectApp::ChannelServices
