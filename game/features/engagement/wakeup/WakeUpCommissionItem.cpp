/*
 * Draws a ranking row from the record held in the row's data, which is looked up by type at each
 * refresh.
 */
#include "game/features/engagement/wakeup/WakeUpCommissionItem.h"

#include <string>

#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

// Adds up the amounts and ignores their day keys: amounts of 30 and 20 on two days give 50.
int64_t WakeUpCommissionItem::PendingSum(const Protocol::WakeUpCommission& record) {
    int64_t sum = 0;
    if (record.pending_commission)
        for (const auto& [day, amount] : *record.pending_commission) sum += amount;
    return sum;
}

const Protocol::WakeUpCommission* WakeUpCommissionItem::record() const {
    // The pointer form of any_cast gives null instead of throwing when data is empty or of another
    // type. The result points into data, so it must not be kept past the next change of data.
    return std::any_cast<Protocol::WakeUpCommission>(&data);
}

void WakeUpCommissionItem::OnRefresh() {
    if (const Protocol::WakeUpCommission* entry = record()) FillCommissionRow(*entry);
}

void WakeUpCommissionItem::FillCommissionRow(const Protocol::WakeUpCommission& entry) {
    // An absent nick clears the text, so a reused row does not keep the previous friend's name.
    if (nickText) nickText->SetText(entry.nick.value_or(std::string()));
    if (commissionText) commissionText->SetText(std::to_string(entry.commission));
    if (pendingCommissionText) pendingCommissionText->SetText(std::to_string(PendingSum(entry)));
    GameCommonHelper::Instance().LoadAvatar(iconLoader.get(), entry.icon.value_or(std::string()));
}

}  // namespace ProjectApp
