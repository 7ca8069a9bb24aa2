#pragma once
// One row of the winners list over "com_lotteryRankItem": a past winner of
// the raffle history. Its members are filled by its skin
// (LotteryRankItemSkin). Refresh: the reveal day ("yyyy/MM/dd", local time),
// the name, "$" and the prize, the tickets, the avatar (the downloaded
// picture; the default one until it arrives, when it fails and without an
// address) and the country flag. Data of another type leaves the
// row as it is. Main thread only.

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleWinnerRow : public BaseListRow<C504_raffle::com_lotteryRankItem> {
public:
    const Protocol::HistoryInfo* winner() const { return std::any_cast<Protocol::HistoryInfo>(&data); }

    engine::Ref<engine::GuiTextField> dateText;
    engine::Ref<engine::GuiTextField> nameText;
    engine::Ref<engine::GuiTextField> priceText;
    engine::Ref<engine::GuiTextField> ticketText;
    engine::Ref<engine::GuiLoader> avatarLoader;
    engine::Ref<engine::GuiLoader> flagLoader;

protected:
    // Made only as its skin, the one class that knows the row component.
    explicit RaffleWinnerRow(engine::GuiObject* component) : BaseListRow(component) {}

    void OnRefresh() override;
};

}  // namespace ProjectApp
