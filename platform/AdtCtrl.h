#pragma once
// The floating icon ad drawn by the native layer over the game: on the lobby
// by default, and at its own place on the seasonal activity screen and the
// main-card redeem screen. Two icon networks exist (okSpin, adFly); the mode
// says which one serves, chosen anew at every call from the gifts switch, the
// player's country (a substring test against each network's country list, in
// order, okSpin first) and the rewarded videos watched.
//
// Nothing reaches the native layer while the gifts switch is off. The
// controller keeps no icon state: the native layer owns the icons. Screen
// events first take the icon size from the common table; until the first one
// the icon is 200 x 200. The screens write their icon places (SetPlace) when
// they are made. AddListener routes the screen-opened and screen-closed
// messages and the message that follows game start here. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ZendricPlugin {

class AdtCtrl : public ZendricCore::BaseCtrl {
public:
    enum class IconMode : int32_t { None = 0, OkSpin = 1, AdFly = 2 };
    enum class Place { ChristmasActivity, MainCardRedeem, Default };

    struct IconPlace {
        int32_t left;
        int32_t top;
        const char* okSpinPlacement;
        const char* adFlyPlacement;
    };

    static constexpr const char* kChristmasActivityScreen = "ChristmasActivityUI";
    static constexpr const char* kMainCardRedeemScreen = "MainCardRedeemUI";
    static constexpr int32_t kInitialIconSize = 200;
    // The message posted right after game start (CtrlMsg SceneShownLast).
    static constexpr uint32_t kShowDefaultIconMsg = 12;

    AdtCtrl() = default;
    ~AdtCtrl() override;
    AdtCtrl(const AdtCtrl&) = delete;
    AdtCtrl& operator=(const AdtCtrl&) = delete;

    // The controller of the run; null before OnInit and once it is gone.
    static AdtCtrl* Instance() { return instance_; }

    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

    IconMode GetMode() const;
    void ShowDefaultIcon();
    void OnScreen(std::string_view name, bool opened);

    // Where a screen draws its icon, in screen coordinates.
    static void SetPlace(Place place, int32_t left, int32_t top);
    static IconPlace GetPlace(Place place);
    int32_t iconWidth() const { return iconWidth_; }
    int32_t iconHeight() const { return iconHeight_; }

private:
    void OnScreenOpened(const ZendricCore::Payload& payload);
    void OnScreenClosed(const ZendricCore::Payload& payload);
    void OnShowDefaultIcon(const ZendricCore::Payload& payload);
    static IconPlace& PlaceOf(Place place);

    static inline AdtCtrl* instance_ = nullptr;
    int32_t iconWidth_ = kInitialIconSize;
    int32_t iconHeight_ = kInitialIconSize;
    bool listening_ = false;
};

}  // namespace ZendricPlugin
