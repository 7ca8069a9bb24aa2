#pragma once
// The PayPal trial's friends screen ("CS610_paypalTrial" /
// "com_paypalTrialFriends", Normal layer, open tween, background mask), made
// and owned by PayPalTrialFriendsUICtrl. Each opening drops the rows made so far
// and lists PayPalTrialModel's friends, in the server's order, in a virtual
// list of PayPalTrialFriendRow (one row per list item, made on first use). A
// friends reply that arrives while the screen is open is shown at the next
// opening. Without a friend list the list is left as it is.
// Main thread only.

#include <any>
#include <memory>

#include "framework/ui/BindingUI.h"
#include "game/features/cashout/trial/PayPalTrialFriendRow.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/CS610_paypalTrial.h"

namespace ProjectApp {

class PayPalTrialModel;

class PayPalTrialFriendsUI : public ZendricCore::BindingUI<CS610_paypalTrial::com_paypalTrialFriends> {
public:
    static constexpr const char* kTitle = "INVITED FRIENDS";
    static constexpr const char* tag = "[PayPalTrialFriendsUI]";

    void Refresh();
    // The row made for a list item; null when none was made.
    PayPalTrialFriendRow* RowOf(engine::GuiObject* item) const { return rows_.Find(item); }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnDestroyUI() override;

private:
    void InitList();
    // The row cache's factory: a friend row over the list item.
    static std::unique_ptr<PayPalTrialFriendRow> CreateRow(engine::GuiObject* item);
    void RenderRow(int index, engine::GuiObject* item);
    std::shared_ptr<PayPalTrialModel> model() const;

    ListRows<PayPalTrialFriendRow> rows_;
};

}  // namespace ProjectApp
