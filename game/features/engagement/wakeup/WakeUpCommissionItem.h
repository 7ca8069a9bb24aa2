#pragma once
// One row of the wake-up screen's commission ranking, over "com_wakeUpItem":
// the friend's nick, the commission earned from them and the sum of their
// pending commissions, each a decimal integer. Its members are filled by its
// skin (WakeUpItemSkin). Data that is not a Protocol::WakeUpCommission leaves
// the row as it was. The avatar loader shows the friend's picture once it is
// downloaded, the default avatar until then and when it cannot be.
// Main thread only.

#include <cstdint>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/C502_wakeUp.h"

namespace ProjectApp {

class WakeUpCommissionItem : public BaseListRow<C502_wakeUp::com_wakeUpItem> {
public:
    // The sum of the record's pending commissions; 0 without any.
    static int64_t PendingSum(const Protocol::WakeUpCommission& record);
    // The record the row shows; null before its first one.
    const Protocol::WakeUpCommission* record() const;

    engine::Ref<engine::GuiTextField> pendingCommissionText;
    engine::Ref<engine::GuiTextField> nickText;
    engine::Ref<engine::GuiTextField> commissionText;
    engine::Ref<engine::GuiLoader> iconLoader;

protected:
    // Made only as its skin, the one class that knows the row component.
    explicit WakeUpCommissionItem(engine::GuiObject* component) : BaseListRow(component) {}

    // Without a record the row keeps what it showed.
    void OnRefresh() override;

private:
    void FillCommissionRow(const Protocol::WakeUpCommission& entry);
};

}  // namespace ProjectApp
