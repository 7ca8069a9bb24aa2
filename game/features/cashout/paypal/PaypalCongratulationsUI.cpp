#include "game/features/cashout/paypal/PaypalCongratulationsUI.h"

#include "framework/dispatch/Payload.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemRecords.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"
#include "game/features/cashout/paypal/PaypalSideScreen.h"

namespace ProjectApp {

void PaypalCongratulationsUI::SetUIInfo(ZendricCore::UIInfo& info) {
    PaypalSideScreen::Describe(info, "com_congratulations");
    info.isUpdate = true;
}

void PaypalCongratulationsUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->txt5->SetText(Headline);
    PaypalSideScreen::CloseOnClick(*this, *v->btn_close, "OK");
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
