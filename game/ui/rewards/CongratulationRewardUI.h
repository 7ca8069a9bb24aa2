#pragma once
// The bonus reward popup of the combo bar. For main cash, gold and gift cards
// it shows the base reward and a main button that raises it: with a video
// (PassItemData::hasVideo) the button shows and grants the reward times
// AppCommonVOStatic::haveADReward after a watched video; without one, the
// popup shows and the button grants the reward times noADReward at once. For
// a piece of the seasonal prize it shows the piece, the pieces collected and
// a claim button (with or without a video the same way). The second button
// declines. Below, the player's progress towards the current main card.
// A granted reward flies through the board glue's balance flights
// (RewardPopupServices::FlyReward; main cash undimmed). A record whose type
// is none of these four reads as gold on screen, but its claim pays nothing:
// the popup closes without a flight or a rewarded-video event.
// On the Animation layer over a mask, blocking the board.
//
// The open record's callback runs once, with true, when the popup closes,
// whatever closed it. One claim per popup: taps while a video plays or after
// the reward was granted are ignored, so a reward is granted once. The view's
// members below are filled by the concrete screen (CongratulationRewardViewUI)
// when the view is created; a popup without them shows nothing and grants
// nothing.

#include <any>
#include <optional>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/data/player/PassItemData.h"
#include "game/ui/bindings/KV513_PassLevelReward.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/net/KVUrlConst.h"

namespace ProjectApp {

class CongratulationRewardUICtrl;

class CongratulationRewardUI : public ZendricCore::BindingUI<KV513_PassLevelReward::com_passlLevelReward> {
public:
    static constexpr const char* ScreenName = "CongratulationRewardUI";
    static constexpr int RewardPage = 0;
    static constexpr int PiecePage = 1;
    static constexpr int VideoButtonPage = 0;
    static constexpr int PlainButtonPage = 1;
    static constexpr const char* PiecePicturePrefix = KVUrlConst::christmasDebrisUrl;

    // The amount the popup shows for the record, and the amount its claim grants.
    static float ShownAmount(const PassItemData& record);
    static float GrantedAmount(const PassItemData& record);

    // Presses the main or the second button, as a tap does.
    void Claim();
    void Decline();

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    engine::Ref<engine::GuiLoader> rewardIcon;
    engine::Ref<engine::GuiTextField> amountText;
    engine::Ref<KV513_PassLevelReward::btn_first> mainButton;
    engine::Ref<engine::GuiButton> secondButton;
    engine::GuiTransition* popupTransition = nullptr;

private:
    CongratulationRewardUICtrl& ctrl() const;
    GameRewardType type() const;
    void ShowPiece();
    void ShowReward();
    void ShowCardProgress();
    void SetButtonsTouchable(bool touchable) const;
    void OnVideoResult(bool success);
    void GrantPiece();
    // How a claim was paid for: a watched video raises the reward and is reported.
    enum class ClaimRoute { Video, Free };
    void GrantReward(ClaimRoute route);
    void CloseThroughCtrl();

    std::optional<PassItemData> record_;
    bool hasVideo_ = false;
    ChristmasTaskDate task_;
    bool videoPending_ = false;
    bool granted_ = false;
    bool closeAtOpen_ = false;
};

}  // namespace ProjectApp
