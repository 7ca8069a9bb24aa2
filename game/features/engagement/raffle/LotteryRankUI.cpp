/*
 * Shows the raffle history straight from RaffleModel, without a copy of its own. InitView prepares
 * the list when data is set, RefreshList tells it how many entries there are, and the list then
 * calls back into RenderWinnerItem for the items it needs. HistoryCount is the common guard: both
 * the list size and the index check rest on it.
 */
#include "game/features/engagement/raffle/LotteryRankUI.h"

#include "framework/module/ModuleMgr.h"
#include "game/features/engagement/raffle/LotteryRankItemSkin.h"
#include "game/features/engagement/raffle/LotteryRankUICtrl.h"
#include "game/features/engagement/raffle/RaffleModel.h"

namespace ProjectApp {

void LotteryRankUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.componentName = "com_lotteryRank";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
}

void LotteryRankUI::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<RaffleModel>(RaffleModel::kModelName);
}

void LotteryRankUI::OnSetData(const std::any&) { InitView(); }

void LotteryRankUI::OnOpen(const std::any&) { RefreshList(); }

void LotteryRankUI::InitView() {
    if (winnersList) {
        rows_.MakeWith([](engine::GuiObject* item) {
            return BaseListRow<C504_raffle::com_lotteryRankItem>::New<LotteryRankItemSkin>(item);
        });
        // The list keeps this callback, so it holds the screen weakly: a strong pointer would make
        // the screen keep itself alive through its own list.
        std::weak_ptr<BaseUI> self = weak_from_this();
        winnersList->SetItemRenderer([self](int index, engine::GuiObject* item) {
            if (auto screen = std::static_pointer_cast<LotteryRankUI>(self.lock()))
                screen->RenderWinnerItem(index, item);
        });
        winnersList->SetVirtual();
    }
    if (closeButton) {
        auto* ctrl = static_cast<LotteryRankUICtrl*>(uiCtrl);
        closeButton->SetTitle("CLOSE");
        // The raw pointer relies on the controller outliving the screen it owns.
        closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
}

// A missing model, no reply yet and a reply without a history list all count as zero rows.
int LotteryRankUI::HistoryCount() const {
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    if (!raffle || !raffle->historyData || !raffle->historyData->history) return 0;
    return static_cast<int>(raffle->historyData->history->size());
}

void LotteryRankUI::RefreshList() {
    if (winnersList) winnersList->SetNumItems(HistoryCount());
}

void LotteryRankUI::RenderWinnerItem(int index, engine::GuiObject* item) {
    // The index is checked against the present history, which RaffleCtrl may have replaced since
    // the list was sized. Passing this check also proves that historyData and history are set,
    // which the access below relies on.
    if (index < 0 || index >= HistoryCount()) return;
    RaffleWinnerRow* row = rows_.Get(item);
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    if (row && raffle) row->SetData((*raffle->historyData->history)[static_cast<size_t>(index)]);
}

}  // namespace ProjectApp
