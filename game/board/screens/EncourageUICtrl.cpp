/*
 * Opens and closes the banner on request and also turns merge steps into banners of their own.
 * Both routes end in OpenUI, which leaves the screen to the holder. Merge steps arrive through the
 * game dispatcher, the open and close requests through the UI one.
 */
#include "game/board/screens/EncourageUICtrl.h"

#include <array>
#include <string>

#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/MergeData.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::GameDispatcher;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;

namespace {

// The strings are literals, so a banner copied out of the table stays valid for the whole run.
struct ComboRow {
    int combo;
    EncourageUICtrl::ComboBanner banner;
};

constexpr std::array<ComboRow, 4> kBanners{{
    {5, {"combo5", "music_good_5"}},
    {10, {"combo10", "music_great_10"}},
    {15, {"combo15", "music_Excellent_15"}},
    {20, {"combo20", "music_Amazing_20"}},
}};

}  // namespace

std::optional<EncourageUICtrl::ComboBanner> EncourageUICtrl::BannerOf(int combo) {
    // Only an exact count matches: 5 gives "combo5", while 6 and 25 give nothing. A combo that
    // climbs step by step thus shows each banner once as it passes.
    for (const ComboRow& row : kBanners)
        if (row.combo == combo) return row.banner;
    return std::nullopt;
}

void EncourageUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenEncourage,
                                             UICtrlDispatcher::Callback(this, &EncourageUICtrl::OpenUI));
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::CloseEncourage,
                                             UICtrlDispatcher::Callback(this, &EncourageUICtrl::CloseUI));
    GameDispatcher::Instance().AddListener(GameWorldMsg::MergeStepDone,
                                           GameDispatcher::Callback(this, &EncourageUICtrl::OnMergeStepDone));
}

void EncourageUICtrl::RemoveListener() {
    // Each callback is built again from the same object and method as in AddListener, and on the
    // same dispatcher, so that the removal finds it.
    BaseUICtrl::RemoveListener();
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::OpenEncourage,
                                                UICtrlDispatcher::Callback(this, &EncourageUICtrl::OpenUI));
    UICtrlDispatcher::Instance().RemoveListener(UICtrlMsg::CloseEncourage,
                                                UICtrlDispatcher::Callback(this, &EncourageUICtrl::CloseUI));
    GameDispatcher::Instance().RemoveListener(GameWorldMsg::MergeStepDone,
                                              GameDispatcher::Callback(this, &EncourageUICtrl::OnMergeStepDone));
}

void EncourageUICtrl::OpenUI(const std::any& data) {
    view_.Open(this, data, EncourageUI::ScreenName);
}

// The payload is ignored, and the holder lets go of the screen so that a later request can open a
// new one.
void EncourageUICtrl::CloseUI(const std::any&) { view_.CloseAndDrop(); }

void EncourageUICtrl::OnMergeStepDone(const Payload& payload) {
    const auto* step = ZendricCore::PayloadAs<MergeData>(payload, kCtrlName);
    // A payload of another type ends here, before any banner is chosen.
    if (!step) return;
    const std::optional<ComboBanner> banner = BannerOf(step->combo);
    if (!banner) return;
    // Wrapped in a std::string because the screen looks for exactly that type; a bare const char*
    // would show the ready-go banner instead.
    OpenUI(std::string(banner->word));
    // Played here and not by the screen, which has a sound only for the banner without a word.
    if (auto* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect(banner->sound, 0, false);
}

}  // namespace ProjectApp
