#pragma once
// The PayPal redeem screen: the sort tabs, the PayPal cards of the chosen
// sort with their request states, the gift-card and gold balances, and a
// last row of two offers that exchange gold for gift cards. From it the
// player opens a card's account entry, the description and the history.
// Top layer, full screen over the background mask, per-frame update.
//
// Contract:
// - Opening picks the start sort (the remembered sort once a request was
//   made, else the language's first), fills the balances (only then: an
//   exchange does not rewrite them here) and builds the tabs and cards; with
//   no stored request it shows no tabs and no cards.
// - A card's button opens the account entry of a request not made yet; a
//   request made already reads its state and is drawn unavailable. A failed
//   request has no card. Cards of requests under way show their time text,
//   refreshed every frame.
// - An offer runs the controller's gold exchange (PaypalGoldExchange), its
//   flight starting from the offer's picture.
// - Closing at the guide's fourth step finishes and saves the guide.
// The records are the local save data's; the screen keeps pointers into that
// list only between two rebuilds. Main thread only.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/gui/GuiWidgets.h"
#include "framework/ui/BindingUI.h"
#include "game/data/player/RedeemData.h"
#include "game/ui/bindings/KV512_PaypleRedeem.h"

namespace ProjectApp {

class PaypalRedeemUICtrl;

class PaypalRedeemUI : public ZendricCore::BindingUI<KV512_PaypleRedeem::com_paypleRedeem> {
public:
    static constexpr const char* ScreenName = "PaypalRedeemUI";
    static constexpr int SortCount = 13;
    static constexpr const char* TabUrl = "ui://KV512_PaypleRedeem/com_redeemSelect";
    static constexpr const char* CardUrl = "ui://KV512_PaypleRedeem/com_redeemItem";
    static constexpr const char* OffersUrl = "ui://KV512_PaypleRedeem/com_redeemDiamond";
    static constexpr float SelectedTabScale = 1.1f;
    static constexpr float TabTweenSeconds = 0.1f;
    // The guide step whose close finishes the guide.
    static constexpr int32_t GuideLastStep = 4;

    void SelectSort(int index);
    // Rebuilds the tabs and the cards; the first build also scrolls the tabs.
    enum class Build { First, Again };
    void Refresh(Build build);
    void OnUpdate() override;
    // The close button: the guide's end when due, then the controller's close.
    void OnCloseClicked();

    int currentSort() const { return currentSort_; }
    const std::vector<RedeemData*>& currentRecords() const { return currentRecords_; }
    // The sort each tab shows, in list order.
    std::vector<int> TabSorts() const;
    // The cards in list order (the offers row not among them).
    std::vector<KV512_PaypleRedeem::com_redeemItem*> Cards() const;
    KV512_PaypleRedeem::com_redeemDiamond* Offers() const;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;

private:
    PaypalRedeemUICtrl& ctrl() const;
    void FillBalances();
    void BuildTabs();
    void OrderTabs(Build build);
    void BuildCards();
    void AddOffers(KV512_PaypleRedeem::com_redeemDiamond& offers);

    int currentSort_ = 0;
    std::vector<RedeemData*> currentRecords_;
};

}  // namespace ProjectApp
