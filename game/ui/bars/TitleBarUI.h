#pragma once
// The lobby's balance bar ("KV101_basicInfo/com_basicInfo", Top layer): the
// main cash, gold and gift-card counters. When its view is made it records the
// counters' texts, icons and icon points in RewardFlyTargets, where reward
// flights land. While the server's gifts switch is off the cash and gold
// counters take no touches and the three counters are hidden.
//
// A click on a counter opens the main-card redeem screen on that counter's
// page (cash 0, gift card 1, gold 2); a cash balance that reaches the first
// PayPal card starts the cash guide unless the guide flag is stored. The bar
// redraws a counter when it is told to; it never counts by itself.

#include <cstdint>
#include <memory>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV101_basicInfo.h"
#include "game/net/KVUrlConst.h"

namespace ProjectApp {

class TitleBarModel;

class TitleBarUI : public ZendricCore::BindingUI<KV101_basicInfo::com_basicInfo> {
public:
    static constexpr const char* ScreenName = "TitleBarUI";
    static constexpr const char* GuideScreenName = "GuideUI";
    static constexpr const char* GpCardSmallIconUrl = KVUrlConst::GpCardSmallIconUrl;
    // The redeem screen's pages the counters open.
    static constexpr int32_t CashPage = 0;
    static constexpr int32_t GiftCardPage = 1;
    static constexpr int32_t GoldPage = 2;

    void RefreshAll();
    void RefreshGold();
    void RefreshAmazon();
    void RefreshMainReward();
    // With the gifts switch on, lets the children of the cash and gold
    // counters take touches or not.
    void SetCountersTouch(bool touchable);
    // The cash counter opens the redeem screen's cash page, the gift-card
    // counter its gift-card page, the gold counter its gold page; anything else nothing.
    void OnCounterClick(const engine::GuiObject* counter);
    void OpenRedeem(int32_t page);

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnInit() override;
    void OnCreate() override;

private:
    void CheckCashGuide();
    void RecordFlyTargets();
    KV101_basicInfo::com_propertyInfo* counters() const;

    std::weak_ptr<TitleBarModel> model_;
};

}  // namespace ProjectApp
