/*
 * Supplies the exchange screen's controller with its feature switch, its message ids and the total
 * to show. OnInit fetches the model, so TotalReward gives 0 before that.
 */
#include "game/features/cashout/gpcard/GPCardExchangeUICtrl.h"

#include "framework/module/ModuleMgr.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/gpcard/GPCardExchangeModel.h"

namespace ProjectApp {

GPCardExchangeUICtrl::GPCardExchangeUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenGPCardExchange); }

uint32_t GPCardExchangeUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenGPCardExchange; }

uint32_t GPCardExchangeUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseGPCardExchange; }

void GPCardExchangeUICtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<GPCardExchangeModel>(GPCardExchangeModel::kModelName);
}

float GPCardExchangeUICtrl::TotalReward() const {
    // The lock keeps the model alive for the length of the read.
    const auto model = model_.lock();
    return model ? model->GetTotalReward() : 0.0f;
}

}  // namespace ProjectApp
