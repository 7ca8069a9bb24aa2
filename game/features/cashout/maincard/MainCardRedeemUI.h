#pragma once
// The main-card redeem screen: the whole main-card queue as a list of cards
// under a row of payment-kind tabs, on the Tips layer over a dark mask,
// blocking the board, with the open tween and a refresh every frame. Made
// and owned by MainCardRedeemUICtrl and opened with an optional int: not 0
// scrolls the list to its last card.
//
// Opening chooses the payment kind of a fresh player (the seventh entry of
// the country's card order, else 0) and builds the list: one row per card
// of MainCardRules::VisibleCards, then the tabs, two kinds a row, the chosen
// kind's tab selected. A tab of another kind chooses it (stored as
// `lastRedeemIndex`) and rebuilds the list; the chosen tab does nothing.
//
// A card's redeem button tries the redeem: a task-free card needs its block
// number ("The current level is not enough"), any other card the balance of
// its cost kind ("No Enough Moneys!") and the server ("Network error,
// request failed."); each refusal is a tip, and a card that passes opens the
// e-mail entry screen (UICtrlMsg OpenMainCardInputEmail with the card). The
// detail buttons of a running or queued card open that screen too. The
// first queued card ever shown reports "task_success_first" once.
//
// Closing goes through the controller, then closes the guide's step when the
// guide is open. The privacy button opens the privacy screen. Making the
// screen stores its ad placeholder's place as the icon ad's place on it, and
// each build the first card's redeem button as the guide's second point.
// Main thread only.

#include <any>
#include <memory>
#include <vector>

#include "engine/gui/GuiObject.h"
#include "framework/ui/BindingUI.h"
#include "game/features/cashout/maincard/MainCardRedeemRow.h"
#include "game/features/cashout/maincard/MainCardTabRow.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/KV512_MainCardRedeem.h"

namespace ProjectApp {

class MainCardRedeemUI : public ZendricCore::BindingUI<KV512_MainCardRedeem::com_mainCardRedeem> {
public:
    static constexpr const char* ScreenName = "MainCardRedeemUI";
    static constexpr const char* GuideScreenName = "GuideUI";
    static constexpr const char* kLevelShortKey = "The current level is not enough";
    static constexpr const char* kFirstQueuedEvent = "task_success_first";
    // `firstRedeemId` at or below this value means no queued card was shown yet.
    static constexpr int kFirstQueuedMark = 21;

    // Rebuilds the card list and the tabs from the stored cards.
    void BuildCardList();
    // Makes the card list take no touch and shows its last card.
    void LockAndScrollToEnd();
    // The redeem attempt of the card at that position of the stored list.
    void TryRedeem(int cardIndex);
    // Chooses a payment kind, as its tab does.
    void ChooseKind(int kind);

    // The rows shown now, in list order.
    std::vector<MainCardRedeemRow*> ShownRows() const;
    std::vector<MainCardTabRow*> ShownTabs() const;

    void OnUpdate() override;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnDestroyUI() override;

private:
    void BuildTabs();
    void ReportFirstQueued();
    void OpenDetails(int cardIndex);

    ListRows<MainCardRedeemRow> rows_;
    ListRows<MainCardTabRow> tabs_;
};

}  // namespace ProjectApp
