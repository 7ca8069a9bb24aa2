/*
 * Shows one past raffle winner in a list row, reading the entry from the row's data and skipping
 * each missing text or flag widget.
 */
#include "game/features/engagement/raffle/RaffleWinnerRow.h"

#include <optional>
#include <string>

#include "framework/time/TimeMgr.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

void RaffleWinnerRow::OnRefresh() {
    const Protocol::HistoryInfo* entry = winner();
    if (!entry) return;
    if (dateText) dateText->SetText(ZendricCore::TimeMgr::FormatDate(entry->revealed_time));
    if (nameText) nameText->SetText(entry->name.value_or(""));
    if (priceText) priceText->SetText("$" + std::to_string(entry->price));
    if (ticketText) ticketText->SetText(std::to_string(entry->ticket));
    GameCommonHelper::Instance().LoadAvatar(avatarLoader.get(), entry->icon.value_or(""));
    if (flagLoader) {
        const std::optional<std::string> flag = IconUrlHelper::Instance().GetNationFlagUrl(entry->country.value_or(""));
        // Set even when no flag address is found, because a row shown again for another winner
        // would otherwise keep the earlier flag.
        flagLoader->SetURL(flag.value_or(""));
    }
}

}  // namespace ProjectApp
