#include "game/features/cashout/paypal/PaypalCongratulationsUI.h"

#include <memory>

#include "framework/dispatch/Payload.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemRecords.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"

namespace ProjectApp {

void PaypalCongratulationsUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV512_PaypleRedeem";
    info.componentName = "com_congratulations";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isUpdate = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isCloseAnim = true;
}

void PaypalCongratulationsUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->txt5->SetText(Headline);
    v->btn_close->SetTitle("OK");
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->btn_close->onClick().Add([self] {
        if (auto ui = self.lock()) ui->RequestClose();
    });
}

void PaypalCongratulationsUI::OnSetData(const std::any& data) {
    const auto* record = ZendricCore::PayloadAs<RedeemData>(data, ScreenName);
    if (!record) return;
    record_ = *record;
    cardRecords_.clear();
    if (auto* v = binding()) v->txt7->SetText(record->giftNameByVo);
    if (KVLocalDataCtrl* local = KVLocalDataCtrl::Instance())
        cardRecords_ = PaypalRedeemRecords::RecordsOfCard(local->RedeemDataList(), record->idByVo);
}

void PaypalCongratulationsUI::OnUpdate() {
    auto* v = binding();
    if (!v || cardRecords_.empty()) return;
    for (const RedeemData& record : cardRecords_) {
        // No step on the device fills the time text: the moment of the request stands in for it.
        if (PaypalRedeemStates::ShowsTime(record.finishState))
            v->txt_time->SetText(record.timeText.empty() ? record.redeemTime : record.timeText);
    }
}

}  // namespace ProjectApp
