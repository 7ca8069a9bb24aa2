#pragma once
// The account entry of one PayPal redeem request: the PayPal account typed
// twice, a submit, an info button (the account info page) and a close button.
// Opened with the request's RedeemData. Top layer, full screen over the
// background mask, open tween.
//
// Submit checks the two texts (PaypalAccountCheck: blank, not equal) and the
// gift-card balance against the card's price, and refuses with the phone's toast,
// touching nothing. A request already made (past state 0) is not made again:
// its submit button is drawn unavailable and a submit does nothing. An
// accepted submit takes the card's price in gift cards whole, marks the
// stored request Pending with the moment and the account, saves the list,
// closes the entry and asks the redeem screen to refresh and the
// congratulations popup to open. The account stays on the device and is
// never logged.

#include <any>
#include <cstdint>
#include <optional>

#include "framework/ui/BindingUI.h"
#include "game/data/player/RedeemData.h"
#include "game/ui/bindings/KV512_PaypleRedeem.h"

namespace ProjectApp {

class PaypalInputGameIDUI : public ZendricCore::BindingUI<KV512_PaypleRedeem::com_inputGameID> {
public:
    static constexpr const char* ScreenName = "PaypalInputGameIDUI";
    static constexpr const char* tag = "[PaypalInputGameIDUI]";
    static constexpr const char* NotEnoughToast = "No Enough Money!";
    static constexpr const char* SubmitTitle = "SUBMIT";
    static constexpr const char* SubmittedTitle = "SUBMITTED";

    enum class SubmitResult { Submitted, Refused, AlreadyMade, NoRequest };

    SubmitResult Submit();
    const std::optional<RedeemData>& record() const { return record_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    // Refuses with the toast and makes the submit button usable again.
    SubmitResult Refuse(const char* toast);

    std::optional<RedeemData> record_;
};

}  // namespace ProjectApp
