#pragma once
// The ad rules bound to screens and to game start: at game start the server's
// least interval between interstitials goes to the native layer (a negative
// or missing one sends nothing), and the bottom banner is shown or hidden
// while certain screens open and close (BannerRuleFor; exact, case-sensitive
// names; other screens change nothing). AddListener routes the
// screen-opened, screen-closed and game-start messages here. Main thread only.

#include <cstdint>
#include <string_view>

#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ZendricPlugin {

class KVAdCtrl : public ZendricCore::BaseCtrl {
public:
    // What a screen's opening or closing does to the banner.
    enum class BannerAction { Nothing, Show, Hide };
    struct BannerRule {
        BannerAction onOpen;
        BannerAction onClose;
    };

    // The game-start message (CtrlMsg SceneShownAfter).
    static constexpr uint32_t kGameStartMsg = 11;

    KVAdCtrl() = default;
    ~KVAdCtrl() override;
    KVAdCtrl(const KVAdCtrl&) = delete;
    KVAdCtrl& operator=(const KVAdCtrl&) = delete;

    // The controller of the run; set by OnInit, cleared by OnDispose.
    static KVAdCtrl* Instance() { return instance_; }
    void OnInit() override { instance_ = this; }
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

    static BannerRule BannerRuleFor(std::string_view screenName);
    void OnScreen(std::string_view name, bool opened);
    void OnGameStart();

private:
    void OnScreenOpened(const ZendricCore::Payload& payload);
    void OnScreenClosed(const ZendricCore::Payload& payload);
    void OnGameStartMsg(const ZendricCore::Payload& payload);

    static inline KVAdCtrl* instance_ = nullptr;
    bool listening_ = false;
};

}  // namespace ZendricPlugin
