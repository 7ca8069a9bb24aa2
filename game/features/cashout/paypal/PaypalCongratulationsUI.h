#pragma once
// The popup shown after a PayPal redeem request was made: it holds the
// request it was opened with and the stored requests of the same card, and
// every frame shows the time text (the request's moment while it has none)
// of the last of those still under way (states 1 to 3); without one the
// package's text stays. Opened only with a
// RedeemData. Top layer, full screen over the background mask, per-frame
// update, both tweens.

#include <any>
#include <optional>
#include <vector>

#include "framework/ui/BindingUI.h"
#include "game/data/player/RedeemData.h"
#include "game/ui/bindings/KV512_PaypleRedeem.h"

namespace ProjectApp {

class PaypalCongratulationsUI : public ZendricCore::BindingUI<KV512_PaypleRedeem::com_congratulations> {
public:
    static constexpr const char* ScreenName = "PaypalCongratulationsUI";
    static constexpr const char* Headline = "REQUEST SENT";

    const std::optional<RedeemData>& record() const { return record_; }
    const std::vector<RedeemData>& cardRecords() const { return cardRecords_; }
    void OnUpdate() override;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    std::optional<RedeemData> record_;
    std::vector<RedeemData> cardRecords_;
};

}  // namespace ProjectApp
