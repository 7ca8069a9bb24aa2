/*
 * Links the activity list to its model and keeps the check-in text current. Opening and holding
 * the screen is left to HeldScreenCtrl, while this class adds one listener for InfoUpdated, which
 * passes the news on to the model.
 */
#include "game/features/engagement/activity/ActivityUICtrl.h"

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;

ActivityUICtrl::ActivityUICtrl()
    : HeldScreenCtrl(ActivityUI::ScreenName), infoListener_(this, &ActivityUICtrl::OnInfoUpdated) {
    SetEnabledFlag(FeatureSwitches::IsOpenActivity);
}

void ActivityUICtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<ActivityModel>(ActivityModel::kModelName);
    if (model_.expired()) ZendricCore::LogUtil::LogErrorFormat("{0}OnInit: no {1}", tag, ActivityModel::kModelName);
}

void ActivityUICtrl::OnDispose() {
    // The base class needs its own clean-up called explicitly, since this override replaces it.
    HeldScreenCtrl::OnDispose();
    model_.reset();
}

void ActivityUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::InfoUpdated, infoListener_);
}

void ActivityUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::InfoUpdated, infoListener_);
}

void ActivityUICtrl::OnInfoUpdated(const ZendricCore::Payload&) {
    // Only the model's text changes here. A row already drawn shows it at its next refresh, when
    // it asks for the blurb again.
    if (const std::shared_ptr<ActivityModel> model = model_.lock()) model->UpdateCheckInBlurb();
}

}  // namespace ProjectApp
