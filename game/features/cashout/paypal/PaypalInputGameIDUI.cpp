#include "game/features/cashout/paypal/PaypalInputGameIDUI.h"

#include <memory>
#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/Payload.h"
#include "framework/time/TimeMgr.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/paypal/PaypalAccountCheck.h"
#include "game/features/cashout/paypal/PaypalRedeemRecords.h"
#include "game/features/cashout/paypal/PaypalRedeemStates.h"
#include "game/features/cashout/paypal/PaypalSideScreen.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

void PaypalInputGameIDUI::SetUIInfo(ZendricCore::UIInfo& info) {
    PaypalSideScreen::Describe(info, "com_inputGameID");
    info.isCloseAnim = false;
}

void PaypalInputGameIDUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    PaypalSideScreen::CloseOnClick(*this, *v->btn_close);
    v->btn_info->SetTitle("INFO");
    v->btn_submit->SetTitle(SubmitTitle);
    v->input_accountId->SetPromptText("PayPal account");
    v->input_accountIdAgain->SetPromptText("PayPal account again");
    std::weak_ptr<BaseUI> self = weak_from_this();
    v->btn_info->onClick().Add(
        [] { ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPaypalInfo, std::any{}); });
    v->btn_submit->onClick().Add([self] {
        if (auto ui = std::static_pointer_cast<PaypalInputGameIDUI>(self.lock())) ui->Submit();
    });
}

void PaypalInputGameIDUI::OnSetData(const std::any& data) {
    const auto* record = ZendricCore::PayloadAs<RedeemData>(data, ScreenName);
    if (!record) return;
    record_ = *record;
    auto* v = binding();
    if (!v) return;
    v->txt5->SetText(record->giftNameByVo);
    if (record->finishState != PaypalRedeemStates::NotRedeemed) {
        v->btn_submit->SetTitle(SubmittedTitle);
        v->btn_submit->SetEnabled(false);
    }
}

PaypalInputGameIDUI::SubmitResult PaypalInputGameIDUI::Refuse(const char* toast) {
    GameFlowHelper::ShowToast(toast);
    if (auto* v = binding()) v->btn_submit->SetTouchable(true);
    return SubmitResult::Refused;
}

PaypalInputGameIDUI::SubmitResult PaypalInputGameIDUI::Submit() {
    auto* v = binding();
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    if (!v || !record_ || !local) return SubmitResult::NoRequest;
    RedeemData* stored = PaypalRedeemRecords::FindRecord(local->RedeemDataList(), record_->idByVo);
    if (!stored) {
        LogUtil::LogErrorFormat("{0} card {1} has no stored request: nothing submitted", tag, record_->idByVo);
        return SubmitResult::NoRequest;
    }
    // Read from the stored list, not the opening copy: the request may have been made meanwhile.
    if (stored->finishState != PaypalRedeemStates::NotRedeemed) {
        LogUtil::LogWarningFormat("{0} the request of card {1} was made already: not made again", tag,
                                  record_->idByVo);
        v->btn_submit->SetEnabled(false);
        return SubmitResult::AlreadyMade;
    }
    v->btn_submit->SetTouchable(false);
    const std::string account = v->input_accountId->text();
    const PaypalAccountCheck::Verdict verdict =
        PaypalAccountCheck::Check(account, v->input_accountIdAgain->text());
    if (verdict != PaypalAccountCheck::Verdict::Accepted) return Refuse(PaypalAccountCheck::RefusalToast(verdict));

    GpCardCtrl* cards = GpCardCtrl::Instance();
    const PpCardVOModel::VOPtr row = PpCardVOModel::Instance().GetCardById(record_->idByVo);
    const int32_t price = row ? row->consumeValue : 0;
    if (!cards) {
        LogUtil::LogErrorFormat("{0} no balances run: nothing submitted", tag);
        return Refuse(NotEnoughToast);
    }
    if (cards->GetAmazon() < price) return Refuse(NotEnoughToast);

    stored->redeemTime = ZendricCore::TimeMgr::FormatDateTime(ZendricCore::TimeMgr::Instance().GetLocalTimestamp());
    stored->finishState = PaypalRedeemStates::Pending;
    stored->gameID.value = account;
    const RedeemData made = *stored;
    local->SaveRedeemDataList();
    local->SetIsRedeem(true);
    cards->SetAmazon(cards->GetAmazon() - price);
    LogUtil::LogFormat("{0} a request for card {1} was made (account given, {2} gift cards)", tag, made.idByVo,
                       price);
    record_ = made;
    RequestClose();
    ZendricCore::UICtrlDispatcher& ui = ZendricCore::UICtrlDispatcher::Instance();
    ui.Dispatch(UICtrlMsg::RefreshPaypalRedeem, std::any{});
    ui.Dispatch(UICtrlMsg::OpenPaypalCongratulations, ZendricCore::Payload{made});
    return SubmitResult::Submitted;
}

}  // namespace ProjectApp
