#pragma once
// The seasonal activity's screen controller, registered as
// "ChristmasActivityUICtrl".
//
// Contract:
// - UICtrlMsg OpenChristmasActivity (300069, the top bar's seasonal button)
//   opens the screen unless one is open; CloseChristmasActivity (300070)
//   closes it. Each open makes a new screen object.
// - RefreshChristmasTasks (10080) refills the open screen's task rows;
//   ShowChristmasReward (10085) with a ChristmasRewardData shows the gain on
//   it (other payloads are ignored).
// - The screen's bubbles and spin button ask here for their rewarded video.
//   The answer belongs to the controller, not to the screen: a watched video
//   is paid even when the screen closed while it played. A bubble's video
//   asks for the reward popup of the type the bubble showed when it was
//   clicked; a spin's video spins the open screen's board, or, with no screen
//   open, pays its target slot at once. The screen pays the slot of a spin
//   it is closed during (ChristmasActivityUI). A video not watched pays
//   nothing and gives the screen its input back.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/seasonal/ChristmasActivityUI.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class ChristmasActivityUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[ChristmasActivityUICtrl] ";
    // The ad scene every bubble and spin video is reported under.
    static constexpr const char* kVideoAdScene = "card_iphone";

    ChristmasActivityUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // Plays a rewarded video for a spin of the board.
    void WatchSpinVideo();
    // Plays a rewarded video for the bubble at `position` (1 to 6) offering `type`.
    void WatchBubbleVideo(int position, int type);

    // The open screen, or null.
    ChristmasActivityUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnTaskProgressChanged(const ZendricCore::Payload& payload);
    void OnRewardGain(const ZendricCore::Payload& payload);
    void OnSpinVideoResult(bool watched);
    void OnBubbleVideoResult(int position, int type, bool watched);

    HeldScreen<ChristmasActivityUI> screen_;
    // Read by a video's answer: the answer of a video whose controller is gone does nothing.
    std::shared_ptr<int> life_;
    ZendricCore::Action<const ZendricCore::Payload&> taskProgressListener_;
    ZendricCore::Action<const ZendricCore::Payload&> rewardGainListener_;
};

}  // namespace ProjectApp
