#pragma once
// The seasonal reward popup ("KV510_ChristmasActivity" / "com_ChristmasReward",
// Tips layer, mask that ignores clicks, full screen, no tweens), made and
// owned by ChristmasRewardUICtrl. It shows one won piece (its picture, the
// item's name and the task's progress, "2.5/10") and pays it when the player
// collects: the piece flies from the popup and its amount is added to the
// task when the flight ends (also when the flight is cut short).
//
// The flight aims at the seasonal screen's gain display while that screen is
// open, else at the top bar's seasonal button: a piece collected with the
// seasonal screen closed (a spin paid on closing, a piece offered again at a
// start) is paid all the same instead of being dropped. The second button is
// hidden while the popup opens, so collecting is the way out; a collect pays
// once, and the pay settles the piece's owed record in the same step.
//
// Open data: the ChristmasRewardPiece of the piece (ChristmasRewardUICtrl
// draws the task of a lucky piece and records the piece as owed before it
// opens the popup); other data shows nothing and collects nothing. Main
// thread only.

#include <any>
#include <cstdint>
#include <optional>

#include "framework/ui/BindingUI.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/ui/bindings/KV510_ChristmasActivity.h"

namespace ProjectApp {

class ChristmasRewardUI : public ZendricCore::BindingUI<KV510_ChristmasActivity::com_ChristmasReward> {
public:
    static constexpr const char* ScreenName = "ChristmasRewardUI";
    static constexpr const char* kCollectTitle = "COLLECT";
    static constexpr const char* kCloseTitle = "CLOSE";
    static constexpr const char* kSeasonalScreenName = "ChristmasActivityUI";
    static constexpr const char* kOpenSound = "prize_popup";
    static constexpr int kSecondButtonPage = 1;

    // The task shown; none without one.
    const std::optional<ChristmasTaskDate>& task() const { return task_; }
    // Flies the piece (once) and closes the popup.
    void Collect();

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;

private:
    void FillReward();
    void PlayOpenTransition();
    void SetButtonsOpaque(bool opaque);
    void CloseThroughCtrl();

    std::optional<ChristmasTaskDate> task_;
    std::optional<int32_t> owedId_;
    bool collected_ = false;
};

}  // namespace ProjectApp
