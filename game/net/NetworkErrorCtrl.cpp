/*
 * Writes the flag into the shared model before dispatching the message, so a listener that reads
 * the model finds the value the payload carries. Without a model nothing is dispatched.
 */
#include "game/net/NetworkErrorCtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelNames.h"

namespace ProjectApp {

using namespace ZendricCore;

void NetworkErrorCtrl::OnInit() {
    instance_ = this;
    model_ = ModuleMgr::Instance().GetModel<NetworkErrorModel>(ModelNames::NetworkErrorModel);
}

void NetworkErrorCtrl::OnDispose() {
    // Leaves the pointer alone when another controller has taken it since.
    if (instance_ == this) instance_ = nullptr;
    model_.reset();
}

void NetworkErrorCtrl::SetRetry(bool retry) {
    if (!model_) {
        LogUtil::LogError("[NetworkErrorCtrl]No NetworkErrorModel: the retry flag stays as it is");
        return;
    }
    model_->retry = retry;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::NetworkRetryChanged, Payload{retry});
}

}  // namespace ProjectApp
