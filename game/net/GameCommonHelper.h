#pragma once
// The one place where the features read the few server-given values they all
// need: the gifts switch, the server operation configuration and its currency,
// the credit balance, avatars, the player's offline age, and a short tip. It
// holds no data of its own: Init binds the player-record manager and the
// "InfoModel" and "LoginModel" modules, and every getter reads them. Before
// Init, or once a model is gone, the getters give their neutral answers.
//
// A lazy singleton; only weak references to what it reads are kept, so it
// never outlives their owners' decisions. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"

namespace engine {
class GuiLoader;
struct Life;
}

namespace ProjectApp {

class PreferencesMgr;

class GameCommonHelper : public ZendricCore::Singleton<GameCommonHelper> {
public:
    // Strictly more than this many seconds offline counts as a long absence.
    static constexpr int64_t kLongOfflineSeconds = 300;
    static constexpr const char* kDefaultAvatarItem = "icon_defaultHead";

    // Binds the manager and the two models, then applies the stored vibration
    // switch (the current switch when nothing is stored).
    void Init();
    bool isInited() const { return isInited_; }

    // Sets the vibration switch and stores it.
    void SetVibration(bool on);

    // `gifts_switch` of the held basic section; false without one.
    bool IsGiftsSwitchOn() const;
    // The configuration of the last login; none before it.
    std::optional<Protocol::Conf> GetConf() const;
    double GetUsdRate() const;
    std::string GetCurrency() const;
    // The `ip_country` of the last login reply; empty without one.
    std::string GetIpCountry() const;
    // The credit (diamond) balance of the player record; 0 before Init.
    double GetCredit() const;

    // The address of the default avatar picture; empty when no common package has it.
    std::string GetDefaultAvatar() const;
    // Shows the default avatar in the loader, and for an http or https
    // address the downloaded picture in its place once it arrives (the
    // default stays when the download fails); another address (a "ui://"
    // item) is shown as it is. A later call for the same loader replaces an
    // answer still awaited, and a loader gone before the answer is left
    // alone, as is a null loader.
    void LoadAvatar(engine::GuiLoader* loader, std::string_view iconUrl);
    // LoadAvatar with the icon of the player's personal section.
    void LoadSelfAvatar(engine::GuiLoader* loader);

    // The player record's offline time is more than kLongOfflineSeconds
    // behind the server clock; false without an offline time.
    bool IsOfflineOverFiveMinutes() const;

    // Asks the tips window for a short tip with the text.
    void ShowTip(const std::string& text) const;

    GameCommonHelper();
    // Cancels the avatar downloads still awaited.
    ~GameCommonHelper() override;
    GameCommonHelper(const GameCommonHelper&) = delete;
    GameCommonHelper& operator=(const GameCommonHelper&) = delete;

private:
    // A loader's awaited avatar; its life flag is held so that no other
    // loader can take its key while the answer is out.
    struct AvatarWait {
        std::shared_ptr<engine::Life> life;
        uint64_t ticket;
    };
    void CancelAvatarWait(const engine::Life* key);

    std::map<const engine::Life*, AvatarWait> avatarWaits_;
    std::weak_ptr<PreferencesMgr> preferencesMgr_;
    std::weak_ptr<InfoModel> infoModel_;
    std::weak_ptr<LoginModel> loginModel_;
    bool isInited_ = false;
};

}  // namespace ProjectApp
