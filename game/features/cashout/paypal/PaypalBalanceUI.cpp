#include "game/features/cashout/paypal/PaypalBalanceUI.h"

#include <memory>
#include <string>

#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"

namespace ProjectApp {

void PaypalBalanceUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV512_PaypleRedeem";
    info.componentName = "com_balance";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void PaypalBalanceUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->SetTitle("CLOSE");
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->btn_close->onClick().Add([self] {
        if (auto ui = self.lock()) ui->RequestClose();
    });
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
