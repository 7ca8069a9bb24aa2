/*
 * Guards the opening of the gift-card popup, keeps the arguments of the current offer, and turns a
 * successful video into a card grant. OpenUI stores the arguments before the popup opens, because
 * GetCardValue, the click handler, the close callback and OnVideoResult read them later. Both
 * models are held weakly; the exchange model is locked at each use, and without it no popup opens
 * and no card is granted.
 */
#include "game/features/cashout/gpcard/GPCardCongratulationUICtrl.h"

#include <functional>
#include <utility>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleMgr.h"
#include "game/data/GPCardVOModel.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/gpcard/GPCardCongratulationModel.h"
#include "game/features/cashout/gpcard/GPCardExchangeModel.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

GPCardCongratulationUICtrl::GPCardCongratulationUICtrl() { SetEnabledFlag(FeatureSwitches::IsOpenGPCardExchange); }

uint32_t GPCardCongratulationUICtrl::GetOpenUIMsg() const { return UICtrlMsg::OpenGPCardCongratulation; }

uint32_t GPCardCongratulationUICtrl::GetCloseUIMsg() const { return UICtrlMsg::CloseGPCardCongratulation; }

void GPCardCongratulationUICtrl::OnInit() {
    ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
    exchangeModel_ = modules.GetModel<GPCardExchangeModel>(GPCardExchangeModel::kModelName);
    congratulationModel_ = modules.GetModel<GPCardCongratulationModel>(GPCardCongratulationModel::kModelName);
}

void GPCardCongratulationUICtrl::OnDispose() {
    popup_.CloseAndDrop();
    args_.reset();
}

void GPCardCongratulationUICtrl::OpenUI(const std::any& data) {
    if (popup_.IsLive()) {
        LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  ui != null return ");
        return;
    }
    // Cleared before the new data is read, so an open without data does not inherit the fixed
    // value or callbacks of the previous offer; CloseUI leaves args_ in place.
    args_.reset();
    if (data.has_value()) {
        const auto* args = ZendricCore::PayloadAs<GPCardCongratulationArgs>(data, tag);
        // Data of another type opens nothing, while no data at all is accepted and offers the
        // current row's card.
        if (!args) return;
        args_ = *args;
    }
    const std::shared_ptr<GPCardExchangeModel> model = exchangeModel_.lock();
    if (!model || !model->CanAddGooglePlayCard()) {
        LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false ");
        return;
    }
    // Reported only after all the refusals above, so an ignored open is not counted as a shown
    // popup.
    ZendricPlugin::ChannelMgr::Instance().OnEvent(PopupEvent);
    popup_.Open(this, data, GPCardCongratulationUI::ScreenName);
}

void GPCardCongratulationUICtrl::CloseUI(const std::any&) { popup_.CloseAndDrop(); }

void GPCardCongratulationUICtrl::OnPopupClosed() {
    if (args_ && args_->onClose) {
        // Runs a local copy, because the callback may open the popup again, and OpenUI resets
        // args_ while the function stored there would still be running. The other two callbacks
        // are copied for the same reason.
        std::function<void()> onClose = args_->onClose;
        onClose();
    }
}

float GPCardCongratulationUICtrl::GetCardValue() const {
    if (args_ && args_->useFixedValue) return args_->fixedValue;
    const std::shared_ptr<GPCardExchangeModel> model = exchangeModel_.lock();
    // Without the model the lookup uses card id 1; when no row comes back the value is 0.
    const int32_t id = model ? model->GetGooglePlayCardID() : 1;
    const GPCardVOModel::VOPtr row = GPCardVOModel::Instance().GetCurrentCard(id);
    return row ? row->card : 0.0f;
}

void GPCardCongratulationUICtrl::OnWatchVideoClicked() {
    ZendricPlugin::ChannelMgr::Instance().OnEvent(VideoClickEvent);
    if (args_ && args_->onWatchVideo) {
        std::function<void()> watch = args_->onWatchVideo;
        watch();
    }
}

void GPCardCongratulationUICtrl::OnVideoResult(bool success) {
    if (!success) return;
    const std::shared_ptr<GPCardExchangeModel> model = exchangeModel_.lock();
    if (!model) {
        LogUtil::LogErrorFormat("{0} no exchange model: the card is not granted", tag);
        return;
    }
    // Read before the grant, because AddCardReward raises the card id: with id 3 the value is
    // looked up for 3, and the same call after the grant would look it up for 4.
    const float value = GetCardValue();
    if (args_ && args_->useFixedValue) {
        model->AddCardRewardSameCard(value);
    } else {
        model->AddCardReward(value);
    }
    // The grant does not depend on the popup, which may already be closed when the video result
    // arrives.
    if (GPCardCongratulationUI* popup = popup_.get()) popup->Finish();
    ZendricPlugin::ChannelMgr::Instance().OnEvent(VideoSuccessEvent);
    if (args_ && args_->onRewarded) {
        std::function<void()> rewarded = args_->onRewarded;
        rewarded();
    }
}

}  // namespace ProjectApp
