#include "game/net/GameCommonHelper.h"

#include "engine/gui/GuiWidgets.h"
#include "engine/net/UrlScheme.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/device/VibrationUtil.h"
#include "framework/util/download/SpriteDownloadMgr.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/data/player/PrefsKeyConst.h"
#include "game/defs/UICtrlMsg.h"
#include "game/net/ConfCurrency.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

void GameCommonHelper::Init() {
    preferencesMgr_ = PreferencesMgr::InstancePtr();
    ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
    infoModel_ = modules.GetModel<InfoModel>(InfoModel::kModelName);
    loginModel_ = modules.GetModel<LoginModel>(LoginModel::kModelName);
    SetVibration(ZendricCore::PrefsUtil::ReadBool(PrefsKeyConst::Common_isOpenVibration,
                                                  ZendricCore::VibrationUtil::IsOpen()));
    isInited_ = true;
}

void GameCommonHelper::SetVibration(bool on) {
    ZendricCore::VibrationUtil::SetOpen(on);
}

bool GameCommonHelper::IsGiftsSwitchOn() const {
    const std::shared_ptr<InfoModel> info = infoModel_.lock();
    return info && info->Basic() && info->Basic()->gifts_switch;
}

std::optional<Protocol::Conf> GameCommonHelper::GetConf() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    if (!login || !login->GetConf()) return std::nullopt;
    return *login->GetConf();
}

double GameCommonHelper::GetUsdRate() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    return ConfCurrency::UsdRate(login ? login->GetConf() : nullptr);
}

std::string GameCommonHelper::GetCurrency() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    return ConfCurrency::Currency(login ? login->GetConf() : nullptr);
}

std::string GameCommonHelper::GetIpCountry() const {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    if (!login || !login->loginData()) return {};
    return login->loginData()->ip_country;
}

double GameCommonHelper::GetCredit() const {
    const std::shared_ptr<PreferencesMgr> preferences = preferencesMgr_.lock();
    return preferences ? preferences->Credit() : 0;
}

std::string GameCommonHelper::GetDefaultAvatar() const {
    return IconUrlHelper::Instance().GetCommonIconUrl(kDefaultAvatarItem).value_or("");
}

namespace {

bool IsWebAddress(std::string_view url) {
    const std::string scheme = engine::UrlScheme(url);
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

}  // namespace

// The downloader's slot is made first, so that it is gone only after this
// helper: a helper torn down at the process's end may still cancel its waits.
GameCommonHelper::GameCommonHelper() { ZendricCore::SpriteDownloadMgr::HasInstance(); }

GameCommonHelper::~GameCommonHelper() {
    if (avatarWaits_.empty() || !ZendricCore::SpriteDownloadMgr::HasInstance()) return;
    ZendricCore::SpriteDownloadMgr& downloads = ZendricCore::SpriteDownloadMgr::Instance();
    for (const auto& [key, wait] : avatarWaits_) downloads.Cancel(wait.ticket);
}

void GameCommonHelper::CancelAvatarWait(const engine::Life* key) {
    auto found = avatarWaits_.find(key);
    if (found == avatarWaits_.end()) return;
    const uint64_t ticket = found->second.ticket;
    avatarWaits_.erase(found);
    ZendricCore::SpriteDownloadMgr::Instance().Cancel(ticket);
}

void GameCommonHelper::LoadAvatar(engine::GuiLoader* loader, std::string_view iconUrl) {
    if (!loader) return;
    const engine::Ref<engine::GuiLoader> handle(loader->life(), loader);
    const engine::Life* key = handle.life().get();
    CancelAvatarWait(key);
    if (!iconUrl.empty() && !IsWebAddress(iconUrl)) {
        loader->SetURL(std::string(iconUrl));
        return;
    }
    // The default shows until the picture arrives, and stays when it fails.
    loader->SetURL(GetDefaultAvatar());
    if (iconUrl.empty()) return;
    const uint64_t ticket = ZendricCore::SpriteDownloadMgr::Instance().DownloadSprite(
        std::string(iconUrl),
        [this, handle, key](ZendricCore::SpriteDownloadMgr::TexturePtr texture) {
            avatarWaits_.erase(key);
            if (engine::GuiLoader* shown = handle.get(); shown && texture) shown->SetTexture(std::move(texture));
        },
        ZendricCore::SpriteCaching::Keep);
    if (ticket != ZendricCore::SpriteDownloadMgr::kNoTicket) avatarWaits_[key] = AvatarWait{handle.life(), ticket};
}

void GameCommonHelper::LoadSelfAvatar(engine::GuiLoader* loader) {
    const std::shared_ptr<InfoModel> info = infoModel_.lock();
    const Protocol::Personal* personal = info ? info->Personal() : nullptr;
    LoadAvatar(loader, personal ? personal->icon : std::string());
}

bool GameCommonHelper::IsOfflineOverFiveMinutes() const {
    const std::shared_ptr<PreferencesMgr> preferences = preferencesMgr_.lock();
    if (!preferences) return false;
    const int64_t offlineAt = preferences->OfflineTimestamp();
    if (offlineAt <= 0) return false;
    return ZendricCore::TimeMgr::Instance().GetServerTimestamp() - offlineAt > kLongOfflineSeconds;
}

void GameCommonHelper::ShowTip(const std::string& text) const {
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTip, ZendricCore::Payload{text});
}

}  // namespace ProjectApp
