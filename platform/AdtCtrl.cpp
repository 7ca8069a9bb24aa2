/*
 * Chooses which icon network serves and where its icon sits, and passes that to the current
 * channel. Screen-opened and screen-closed messages run through OnScreen, while the message after
 * game start goes straight to ShowDefaultIcon. Both ask GetMode anew and read positions and
 * placements from the table in PlaceOf. The game's state is read through ChannelGameHooks, where
 * an unset hook counts as off, empty, zero or default settings.
 */
#include "platform/AdtCtrl.h"

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"

namespace ZendricPlugin {

using ZendricCore::Action;
using ZendricCore::Payload;

namespace {

ChannelGameHooks& Hooks() {
    return ChannelGameHooks::Current();
}

bool GiftsSwitchOn() {
    const auto& on = Hooks().isGiftsSwitchOn;
    return on && on();
}

ChannelAdSettings Settings() {
    const auto& read = Hooks().settings;
    return read ? read() : ChannelAdSettings{};
}

bool ScreenOpen(std::string_view name) {
    const auto& open = Hooks().isScreenOpen;
    return open && open(name);
}

std::string ScreenName(const Payload& payload) {
    const auto& read = Hooks().screenName;
    return read ? read(payload) : std::string();
}

}  // namespace

// The listeners are bound to this object, so they are removed before it goes; after an earlier
// removal the flag makes this a no-op. The instance pointer is cleared only when it still points
// here, so destroying an older controller does not unset a newer one.
AdtCtrl::~AdtCtrl() {
    RemoveListener();
    if (instance_ == this) instance_ = nullptr;
}

// The entries are function-local statics, so they are shared by all controllers and can be written
// before one exists. The returned reference lets SetPlace change an entry in place, while GetPlace
// hands out a copy. SetPlace changes the position only; the placements stay as built here.
AdtCtrl::IconPlace& AdtCtrl::PlaceOf(Place place) {
    static IconPlace christmas{30, 120, "8514", "3247"};
    static IconPlace mainCard{30, 120, "8513", "3248"};
    static IconPlace fallback{30, 200, "8512", "3249"};
    switch (place) {
        case Place::ChristmasActivity:
            return christmas;
        case Place::MainCardRedeem:
            return mainCard;
        case Place::Default:
            break;
    }
    return fallback;
}

void AdtCtrl::SetPlace(Place place, int32_t left, int32_t top) {
    IconPlace& entry = PlaceOf(place);
    entry.left = left;
    entry.top = top;
}

AdtCtrl::IconPlace AdtCtrl::GetPlace(Place place) {
    return PlaceOf(place);
}

void AdtCtrl::OnInit() {
    instance_ = this;
    // Only okSpin has a separate load step, so its default icon is requested ahead of the first
    // show. The adFly icon is shown without one.
    if (GetMode() != IconMode::OkSpin) return;
    if (BaseChannel* channel = Channel::Current())
        channel->okSpinLoadIconAd(PlaceOf(Place::Default).okSpinPlacement);
}

// Disposal has removed the listeners already.
void AdtCtrl::OnDispose() {}

void AdtCtrl::AddListener() {
    // The flag keeps a repeated call from registering the same callbacks twice.
    if (listening_) return;
    listening_ = true;
    auto& app = ZendricCore::AppDispatcher::Instance();
    app.AddListener(ZendricCore::AppMsg::UIOpened, Action<const Payload&>(this, &AdtCtrl::OnScreenOpened));
    app.AddListener(ZendricCore::AppMsg::UIClosed, Action<const Payload&>(this, &AdtCtrl::OnScreenClosed));
    ZendricCore::CtrlDispatcher::Instance().AddListener(
        kShowDefaultIconMsg, Action<const Payload&>(this, &AdtCtrl::OnShowDefaultIcon));
}

void AdtCtrl::RemoveListener() {
    if (!listening_) return;
    listening_ = false;
    // A dispatcher may be gone before this controller is, so Instance is called only while one
    // exists.
    if (ZendricCore::AppDispatcher::HasInstance()) {
        auto& app = ZendricCore::AppDispatcher::Instance();
        app.RemoveListener(ZendricCore::AppMsg::UIOpened,
                           Action<const Payload&>(this, &AdtCtrl::OnScreenOpened));
        app.RemoveListener(ZendricCore::AppMsg::UIClosed,
                           Action<const Payload&>(this, &AdtCtrl::OnScreenClosed));
    }
    if (ZendricCore::CtrlDispatcher::HasInstance()) {
        ZendricCore::CtrlDispatcher::Instance().RemoveListener(
            kShowDefaultIconMsg, Action<const Payload&>(this, &AdtCtrl::OnShowDefaultIcon));
    }
}

void AdtCtrl::OnScreenOpened(const Payload& payload) {
    // Without a name hook the name is empty. An empty name matches no icon screen on opening, but
    // on closing it still leads to the default icon.
    OnScreen(ScreenName(payload), true);
}
void AdtCtrl::OnScreenClosed(const Payload& payload) {
    OnScreen(ScreenName(payload), false);
}
void AdtCtrl::OnShowDefaultIcon(const Payload&) {
    ShowDefaultIcon();
}

// A network serves only when its country list matches and enough videos were watched; okSpin is
// tested first. With a country on both lists, WatchAdOKCount 5 and WatchAdFlyCount 2, one video
// gives None, three give AdFly and five give OkSpin.
AdtCtrl::IconMode AdtCtrl::GetMode() const {
    if (!GiftsSwitchOn()) return IconMode::None;
    const ChannelAdSettings settings = Settings();
    const std::string country = Hooks().ipCountry ? Hooks().ipCountry() : std::string();
    const int32_t videos = Hooks().videoCount ? Hooks().videoCount() : 0;
    const auto listed = [&country](const std::vector<std::string>& list) {
        for (const std::string& entry : list) {
            // The entry is searched for inside the country text, not the other way round. An empty
            // country matches no list of non-empty entries, while an empty entry matches every
            // country.
            if (country.find(entry) != std::string::npos) return true;
        }
        return false;
    };
    if (listed(settings.FloaticonOkSPin) && videos >= settings.WatchAdOKCount) return IconMode::OkSpin;
    if (listed(settings.FloaticonAdFly) && videos >= settings.WatchAdFlyCount) return IconMode::AdFly;
    return IconMode::None;
}

void AdtCtrl::OnScreen(std::string_view name, bool opened) {
    // The size is taken before the checks below, so it is refreshed by any screen event, even with
    // the switch off or no channel. ShowDefaultIcon uses whatever size was left here.
    const ChannelAdSettings settings = Settings();
    iconWidth_ = settings.FloaticonWidth;
    iconHeight_ = settings.FloaticonHeight;
    if (!GiftsSwitchOn()) return;
    BaseChannel* channel = Channel::Current();
    if (!channel) return;
    // Opening a screen other than the two with a place of their own leaves the icon as it is.
    if (opened) {
        Place place;
        if (name == kChristmasActivityScreen)
            place = Place::ChristmasActivity;
        else if (name == kMainCardRedeemScreen)
            place = Place::MainCardRedeem;
        else
            return;
        const IconPlace& at = PlaceOf(place);
        switch (GetMode()) {
            case IconMode::OkSpin:
                // Each okSpin place has its own placement, so the default one is hidden first;
                // otherwise its icon would stay beside the new one.
                channel->okSpinHideIconAd(PlaceOf(Place::Default).okSpinPlacement);
                channel->okSpinLoadIconAd(at.okSpinPlacement);
                channel->okSpinShowIconAd(at.okSpinPlacement, iconWidth_, iconHeight_, at.left, at.top);
                break;
            case IconMode::AdFly:
                channel->adFlyShowIconAd(at.adFlyPlacement, iconWidth_, iconHeight_, at.left, at.top, false);
                break;
            case IconMode::None:
                break;
        }
        return;
    }
    // Closing any screen leads here, not just the two icon screens. While either of those is
    // reported open, its icon is left alone.
    if (ScreenOpen(kChristmasActivityScreen) || ScreenOpen(kMainCardRedeemScreen)) return;
    const char* christmas = PlaceOf(Place::ChristmasActivity).okSpinPlacement;
    const char* mainCard = PlaceOf(Place::MainCardRedeem).okSpinPlacement;
    // Both placements are hidden and then loaded again for the next opening, whatever the mode,
    // before the default icon comes back.
    channel->okSpinHideIconAd(christmas);
    channel->okSpinHideIconAd(mainCard);
    channel->okSpinLoadIconAd(christmas);
    channel->okSpinLoadIconAd(mainCard);
    ShowDefaultIcon();
}

// This is also reached directly from the message after game start, so it repeats the switch and
// channel checks of OnScreen.
void AdtCtrl::ShowDefaultIcon() {
    if (!GiftsSwitchOn()) return;
    BaseChannel* channel = Channel::Current();
    if (!channel) return;
    const IconPlace& at = PlaceOf(Place::Default);
    switch (GetMode()) {
        case IconMode::AdFly:
            channel->adFlyShowIconAd(at.adFlyPlacement, iconWidth_, iconHeight_, at.left, at.top, false);
            break;
        case IconMode::OkSpin:
            // The icons of both screens are hidden before the default one is loaded and shown, so
            // that okSpin shows at one place at a time.
            channel->okSpinHideIconAd(PlaceOf(Place::ChristmasActivity).okSpinPlacement);
            channel->okSpinHideIconAd(PlaceOf(Place::MainCardRedeem).okSpinPlacement);
            channel->okSpinLoadIconAd(at.okSpinPlacement);
            channel->okSpinShowIconAd(at.okSpinPlacement, iconWidth_, iconHeight_, at.left, at.top);
            break;
        case IconMode::None:
            break;
    }
}

}  // namespace ZendricPlugin
