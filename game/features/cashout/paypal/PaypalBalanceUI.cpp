#include "game/features/cashout/paypal/PaypalBalanceUI.h"

#include <string>

#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"
#include "game/features/cashout/paypal/PaypalSideScreen.h"

namespace ProjectApp {

void PaypalBalanceUI::SetUIInfo(ZendricCore::UIInfo& info) { PaypalSideScreen::Describe(info, "com_balance"); }

void PaypalBalanceUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    PaypalSideScreen::CloseOnClick(*this, *v->btn_close);
}

void PaypalBalanceUI::OnSetData(const std::any&) {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !local) return;
    int rows = 0;
    for (const RedeemData& record : local->RedeemDataList()) {
        if (record.finishState == PaypalRedeemStates::NotRedeemed) continue;
        auto* row = dynamic_cast<KV512_PaypleRedeem::balance_item*>(v->list_history->AddItemFromPool(RowUrl));
        if (!row) continue;
        row->txt_requestTime->SetText(record.redeemTime);
        row->txt_giftName->SetText(record.giftNameByVo);
        row->txt_rewardAmount->SetText(std::to_string(record.gameRewardByVo));
        row->txt_state->SetText(PaypalRedeemStates::HistoryText(record.finishState));
        ++rows;
    }
    v->txt2->SetText(rows == 0 ? EmptyText : "");
}

}  // namespace ProjectApp
