/*
 * Turns dispatcher messages into banner and interstitial settings on the channel. The screen
 * messages pass through ScreenName to OnScreen, which looks up a rule and calls ChannelMgr; the
 * game-start message ends in OnGameStart, which hands a number to the current channel. Screen
 * names and the interval are read through ChannelGameHooks, whose hooks may be unset. AddListener
 * and RemoveListener are a pair guarded by listening_, and the destructor runs the removal itself.
 */
#include "platform/KVAdCtrl.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"
#include "platform/ChannelMgr.h"

namespace ZendricPlugin {

using ZendricCore::Action;
using ZendricCore::Payload;

namespace {

// The screens over which the banner shows.
constexpr std::array<std::string_view, 16> kBannerScreens{
    "ReconnectUI",
    "PaypalBalanceUI",
    "PaypalInfoUI",
    "GameSettingUI",
    "CharacterGameIDUI",
    "PaypalDescUI",
    "PaypalCongratulationsUI",
    "CharacterDescUI",
    "CharacterInfoUI",
    "LoginUI",
    "SignInUI",
    "PaypalInputGameIDUI",
    "CommonCongratulationUI",
    "UpdataUI",
    "CharacterBalanceUI",
    "CharacterRewardUI",
};
// The screens that keep the banner hidden.
constexpr std::array<std::string_view, 2> kBannerFreeScreens{"PaypalRedeemUI", "CharactorRedeemUI"};

template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Without a screenName hook the result is an empty name, which is in neither list, so the message
// leaves the banner alone.
std::string ScreenName(const Payload& payload) {
    const auto& read = ChannelGameHooks::Current().screenName;
    return read ? read(payload) : std::string();
}

}  // namespace

// Both steps can follow an earlier disposal: RemoveListener returns at once when not listening,
// and OnDispose clears only a pointer to this object. Within a destructor the calls bind to this
// class's own versions.
KVAdCtrl::~KVAdCtrl() {
    RemoveListener();
    OnDispose();
}

// Disposal has removed the listeners already.
void KVAdCtrl::OnDispose() {
    // A controller that OnInit has registered since then stays in place when an older one is
    // disposed.
    if (instance_ == this) instance_ = nullptr;
}

void KVAdCtrl::AddListener() {
    // A second call must not register the handlers again, or one message would run them twice.
    if (listening_) return;
    listening_ = true;
    auto& app = ZendricCore::AppDispatcher::Instance();
    app.AddListener(ZendricCore::AppMsg::UIOpened, Action<const Payload&>(this, &KVAdCtrl::OnScreenOpened));
    app.AddListener(ZendricCore::AppMsg::UIClosed, Action<const Payload&>(this, &KVAdCtrl::OnScreenClosed));
    ZendricCore::CtrlDispatcher::Instance().AddListener(
        kGameStartMsg, Action<const Payload&>(this, &KVAdCtrl::OnGameStartMsg));
}

void KVAdCtrl::RemoveListener() {
    if (!listening_) return;
    listening_ = false;
    // Each dispatcher is checked separately, because either may be gone during shutdown. The
    // Actions are built from the same object and method as in AddListener, so a listener added
    // there needs its counterpart here.
    if (ZendricCore::AppDispatcher::HasInstance()) {
        auto& app = ZendricCore::AppDispatcher::Instance();
        app.RemoveListener(ZendricCore::AppMsg::UIOpened,
                           Action<const Payload&>(this, &KVAdCtrl::OnScreenOpened));
        app.RemoveListener(ZendricCore::AppMsg::UIClosed,
                           Action<const Payload&>(this, &KVAdCtrl::OnScreenClosed));
    }
    if (ZendricCore::CtrlDispatcher::HasInstance()) {
        ZendricCore::CtrlDispatcher::Instance().RemoveListener(
            kGameStartMsg, Action<const Payload&>(this, &KVAdCtrl::OnGameStartMsg));
    }
}

void KVAdCtrl::OnScreenOpened(const Payload& payload) {
    OnScreen(ScreenName(payload), true);
}
void KVAdCtrl::OnScreenClosed(const Payload& payload) {
    OnScreen(ScreenName(payload), false);
}
void KVAdCtrl::OnGameStartMsg(const Payload&) {
    OnGameStart();
}

// Gives both halves of the rule at once: "LoginUI" yields Show on opening and Hide on closing,
// "PaypalRedeemUI" yields Hide for both, and "loginui" matches nothing and yields Nothing twice.
KVAdCtrl::BannerRule KVAdCtrl::BannerRuleFor(std::string_view screenName) {
    if (Listed(kBannerScreens, screenName)) return {BannerAction::Show, BannerAction::Hide};
    if (Listed(kBannerFreeScreens, screenName)) return {BannerAction::Hide, BannerAction::Hide};
    return {BannerAction::Nothing, BannerAction::Nothing};
}

void KVAdCtrl::OnScreen(std::string_view name, bool opened) {
    const BannerRule rule = BannerRuleFor(name);
    switch (opened ? rule.onOpen : rule.onClose) {
        case BannerAction::Show:
            ChannelMgr::Instance().ShowBanner();
            break;
        case BannerAction::Hide:
            ChannelMgr::Instance().HideBanner();
            break;
        case BannerAction::Nothing:
            break;
    }
}

void KVAdCtrl::OnGameStart() {
    const auto& read = ChannelGameHooks::Current().interstitialInterval;
    const std::optional<int32_t> interval = read ? read() : std::nullopt;
    // The empty case is tested first, so the value is read only when there is one. Zero passes: 0
    // and 30 are sent on, -1 is not.
    if (!interval || *interval < 0) return;
    if (BaseChannel* channel = Channel::Current()) channel->setIntstitlAdInterval(*interval);
}

}  // namespace ZendricPlugin
