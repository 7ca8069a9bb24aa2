#pragma once
// One row of the PayPal trial's friends list over "com_friendItem": the
// friend's nickname and a wake-up button. A wake-up click shows the tip
// "Wake Up Success" and turns the row's state controller to its woken page,
// which shows "WOKEN UP" in the button's place; nothing is sent or kept, and
// a refresh leaves that page as it is. The avatar loader shows the friend's
// picture once it is downloaded, the default avatar until then and when it
// cannot be.
// Main thread only.

#include "game/features/cashout/trial/PayPalTrialFriendsArgs.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/CS610_paypalTrial.h"

namespace ProjectApp {

class PayPalTrialFriendRow : public BaseListRow<CS610_paypalTrial::com_friendItem> {
public:
    static constexpr const char* kWakeUpTip = "Wake Up Success";
    static constexpr int kWokenUpPage = 1;

    explicit PayPalTrialFriendRow(engine::GuiObject* component) : BaseListRow(component) {}

    void OnClickWakeUp();
    // Detaches the wake-up handler; the owner calls it before dropping the row.
    void RemoveListener() override;
    // The friend the row shows; null before its first data.
    const PayPalTrialFriendsArgs* record() const;

protected:
    void OnBind() override;
    void OnRefresh() override;
};

}  // namespace ProjectApp
