#pragma once
// One row of the redeem screen's payment-kind tabs (a "com_topItem" holding
// two "btn_topItem" tabs). Each tab shows a payment kind 1..10 (its number
// and picture) and whether it is the chosen one. The tabs are bound once, at
// creation, and hand the kind they show now to the handler; RemoveListener
// takes those bindings off again. Main thread only.

#include <array>
#include <functional>

#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/KV512_MainCardRedeem.h"

namespace ProjectApp {

class MainCardTabRow : public BaseListRow<KV512_MainCardRedeem::com_topItem> {
public:
    using KindHandler = std::function<void(int kind)>;
    static constexpr int kNoKind = 0;
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 10;

    MainCardTabRow(engine::GuiObject* component, KindHandler onPress);

    // Shows the two kinds, each clamped to kFirstKind..kLastKind.
    void Show(int firstKind, int secondKind);
    // Marks the tab of the chosen kind selected and the other unselected; true when one is.
    bool Select(int chosenKind);
    int kind(size_t tab) const { return kinds_.at(tab); }

    void RemoveListener() override;

protected:
    void OnCreate() override;

private:
    KV512_MainCardRedeem::btn_topItem* Tab(size_t tab) const;

    KindHandler onPress_;
    std::array<int, 2> kinds_{kNoKind, kNoKind};
    std::array<engine::GuiHandler, 2> clicks_;
};

}  // namespace ProjectApp
