#pragma once
// The raffle's winners screen ("LotteryRankUI": C504_raffle/com_lotteryRank
// on the Top layer, over a mask), made and owned by LotteryRankUICtrl. Its
// members are filled by its skin (LotteryRankUISkin). A virtual list with
// one RaffleWinnerRow per entry of RaffleModel's history, in the history's
// order; empty before any history has arrived. Main thread only.

#include <any>
#include <memory>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/features/engagement/raffle/RaffleWinnerRow.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleModel;

class LotteryRankUI : public ZendricCore::BindingUI<C504_raffle::com_lotteryRank> {
public:
    static constexpr const char* ScreenName = "LotteryRankUI";

    void RefreshList();
    // The row made for a list item; null when none was made.
    RaffleWinnerRow* RowOf(engine::GuiObject* item) const { return rows_.Find(item); }

    engine::Ref<engine::GuiButton> closeButton;
    engine::Ref<engine::GuiList> winnersList;

protected:
    // Made only as its skin, the one class that knows the package component.
    LotteryRankUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnInit() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;

private:
    void InitView();
    void RenderWinnerItem(int index, engine::GuiObject* item);
    int HistoryCount() const;

    std::weak_ptr<RaffleModel> model_;
    ListRows<RaffleWinnerRow> rows_;
};

}  // namespace ProjectApp
