#pragma once
// One card of the main-card redeem list (a "com_redeem" row holding the card
// "com_redeemGroup"): its state, kind and task pages, title picture, reward
// text, the cost progress of an idle card, the task progress and countdown
// of a running one, the queue place of a queued one, and the redeem and
// detail buttons. An expired card is greyed and takes no touch.
//
// The row is made once per list item and shows whichever card Show gives it;
// its buttons are bound once, at creation, and ask the handlers for the card
// it shows now; RemoveListener takes those bindings off again. Texts with
// "{name}" variables take them from the package's text of the field, read
// when the row is made. Refresh runs every frame: it moves the countdown and
// the queue place, and switches the redeem button's ready page while the
// requirement and the server's readiness change. Main thread only.

#include <functional>
#include <string>

#include "game/data/PpCardVOModel.h"
#include "game/data/player/MainCardData.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/KV512_MainCardRedeem.h"

namespace ProjectApp {

class MainCardRedeemRow : public BaseListRow<KV512_MainCardRedeem::com_redeem> {
public:
    using CardHandler = std::function<void(int cardIndex)>;
    static constexpr const char* kRedeemTitle = "REDEEM";
    static constexpr const char* kGiftCardRewardText = "{curValue}/{targetValue} GIFT CARDS";

    MainCardRedeemRow(engine::GuiObject* component, CardHandler onRedeem, CardHandler onDetails);

    // Shows the card with its row; lastRedeemIndex is the chosen payment kind.
    void Show(const MainCardData& card, const PpCardVO& row, int lastRedeemIndex);
    // The per-frame part for the card shown (nothing for an expired one).
    void Refresh(const MainCardData& card, const PpCardVO& row);

    // The position of the card shown; -1 before Show.
    int cardIndex() const { return cardIndex_; }
    KV512_MainCardRedeem::com_redeemGroup* group() const;

    void RemoveListener() override;

protected:
    void OnCreate() override;

private:
    void ShowReward(const PpCardVO& row);
    void ShowCostProgress(const MainCardData& card, const PpCardVO& row);
    void ShowTaskProgress(const MainCardData& card, const PpCardVO& row);
    void ShowQueue(const MainCardData& card);
    void RefreshReady(const MainCardData& card, const PpCardVO& row);

    CardHandler onRedeem_;
    CardHandler onDetails_;
    engine::GuiHandler redeemClick_;
    engine::GuiHandler detailsClick_;
    int cardIndex_ = -1;
    int cardState_ = 0;
    std::string levelTemplate_;
    std::string buttonLevelTemplate_;
    std::string taskTemplate_;
    std::string queueTemplate_;
};

}  // namespace ProjectApp
