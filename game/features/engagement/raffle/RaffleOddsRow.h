#pragma once
// One row of the raffle screen's odds list over "com_lotteyAwardsChance": a
// prize of the login configuration (`Conf.reward`) and the player's odds of
// winning it. Its members are filled by its skin (LotteryAwardsChanceSkin).
//
// Refresh: the value text is the prize's value ("$" in front for type 3,
// "diamonds" after it for type 2);
// the odds text is RaffleModel::GetOdds of the row index in percent with two
// decimals while the player holds tickets, else "0%"; the kind controller is
// 1 unless the prize's type is 2; the index controller is the row index. A
// row given no prize (the configuration has fewer prizes) is hidden.
// Main thread only.

#include <memory>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "game/net/protocol/OperationConfig.h"
#include "game/ui/BaseListRow.h"
#include "game/ui/bindings/C504_raffle.h"

namespace ProjectApp {

class RaffleModel;

class RaffleOddsRow : public BaseListRow<C504_raffle::com_lotteyAwardsChance> {
public:
    static constexpr int kCreditsKindPage = 0;
    static constexpr int kOtherKindPage = 1;

    struct Odds {
        Protocol::RaffleReward prize;
        int index = 0;
    };

    // Shows the prize as row `index`.
    void SetOdds(const Protocol::RaffleReward& prize, int index) { SetData(Odds{prize, index}); }
    // Hides the row: there is no prize for it.
    void ClearOdds();

    engine::Ref<engine::GuiTextField> valueText;
    engine::Ref<engine::GuiTextField> oddsText;
    engine::GuiController* indexController = nullptr;
    engine::GuiController* kindController = nullptr;

protected:
    // Made only as its skin, the one class that knows the row component.
    RaffleOddsRow(engine::GuiObject* component, std::weak_ptr<RaffleModel> model)
        : BaseListRow(component), model_(std::move(model)) {}

    void OnRefresh() override;

private:
    std::weak_ptr<RaffleModel> model_;
};

}  // namespace ProjectApp
