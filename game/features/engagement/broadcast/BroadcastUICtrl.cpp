/*
 * Brings announcements from the server and from local posts into one path, PostBroadcast, which
 * queues the record first and then decides whether a banner has to be opened. What cannot be shown
 * at once stays in BroadcastModel until ShowIfPending runs, on regained focus or after the update
 * screen closes. The banner takes texts from the same model by itself, so the controller never
 * hands it one. The screen, the model link and the reopen timer are released together in
 * OnDispose.
 */
#include "game/features/engagement/broadcast/BroadcastUICtrl.h"

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CommonUIConst.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/defs/UICtrlMsg.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::LogUtil;
using ZendricCore::MainThreadDispatcher;
using ZendricCore::MainThreadMsg;
using ZendricCore::Payload;
using ZendricCore::WSNetDispatcher;

namespace {
constexpr const char* kBroadcastReply = "S2C_broadcast";
}  // namespace

// The callbacks are members so that the same objects serve to add and to remove each registration.
// Two messages share OnWaitingTextsMayShow, each through its own callback.
BroadcastUICtrl::BroadcastUICtrl()
    : localListener_(this, &BroadcastUICtrl::OnLocalBroadcast),
      updateClosedListener_(this, &BroadcastUICtrl::OnWaitingTextsMayShow),
      focusListener_(this, &BroadcastUICtrl::OnWaitingTextsMayShow),
      replyListener_(this, &BroadcastUICtrl::OnBroadcastReply),
      reopenTimer_(this, &BroadcastUICtrl::OpenAfterHide) {
    SetEnabledFlag(FeatureSwitches::IsOpenBroadcast);
}

uint32_t BroadcastUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenBroadcast;
}
uint32_t BroadcastUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::CloseBroadcast;
}

void BroadcastUICtrl::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<BroadcastModel>(BroadcastModel::kModelName);
    // A missing model is logged here once; later PostBroadcast and ShowIfPending find model() null
    // and do nothing.
    if (model_.expired()) LogUtil::LogErrorFormat("{0}OnInit: no {1}", tag, BroadcastModel::kModelName);
}

void BroadcastUICtrl::OnDispose() {
    // The timer goes first: its callback is bound to this controller and would otherwise open a
    // banner after disposal.
    if (ZendricCore::SimpleTimer* timer = ZendricCore::TimerUtil::GetSimpleTimer()) timer->RemoveTimer(reopenTimer_);
    screen_.CloseAndDrop();
    model_.reset();
}

void BroadcastUICtrl::AddListener() {
    BaseUICtrl::AddListener();
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LocalBroadcast, localListener_);
    CtrlDispatcher::Instance().AddListener(CtrlMsg::UpdateScreenClosed, updateClosedListener_);
    if (MainThreadDispatcher* mainThread = MainThreadDispatcher::Instance())
        mainThread->AddListener(MainThreadMsg::ApplicationFocusGained, focusListener_);
}

void BroadcastUICtrl::RemoveListener() {
    BaseUICtrl::RemoveListener();
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LocalBroadcast, localListener_);
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::UpdateScreenClosed, updateClosedListener_);
    // The dispatcher may no longer exist at teardown; then there is no registration left to take
    // back.
    if (MainThreadDispatcher* mainThread = MainThreadDispatcher::Existing())
        mainThread->RemoveListener(MainThreadMsg::ApplicationFocusGained, focusListener_);
}

void BroadcastUICtrl::AddServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Instance()) net->AddListener(kBroadcastReply, replyListener_);
}

void BroadcastUICtrl::RemoveServerListener() {
    if (WSNetDispatcher* net = WSNetDispatcher::Existing()) net->RemoveListener(kBroadcastReply, replyListener_);
}

void BroadcastUICtrl::OpenUI(const std::any& data) {
    screen_.Open(this, data, BroadcastUI::ScreenName);
}

// Reached by the close message and also by BroadcastUI when its hide transition ends.
void BroadcastUICtrl::CloseUI(const std::any&) {
    screen_.CloseAndDrop();
}

bool BroadcastUICtrl::MayShow() {
    const engine::Host* host = engine::Host::TryCurrent();
    // Without a current host the application counts as having no focus, so the text waits in the
    // queue.
    return CommonUIConst::IsBroadcastOn() && host && host->hasFocus();
}

void BroadcastUICtrl::PostBroadcast(const Protocol::S2C_broadcast_data& record) {
    const std::shared_ptr<BroadcastModel> queue = model();
    // Queued before MayShow is asked, so a text refused for lack of focus or by the switch is kept
    // for ShowIfPending. A record without a text ends here and cannot open an empty banner.
    if (!queue || !queue->EnqueueBroadcast(record)) return;
    if (!MayShow()) return;
    BroadcastUI* held = screen();
    if (!held) {
        OpenUI({});
    } else if (held->IsHiding()) {
        if (ZendricCore::SimpleTimer* timer = ZendricCore::TimerUtil::GetSimpleTimer())
            timer->AddTimer(kReopenSeconds, reopenTimer_);
    }
}

void BroadcastUICtrl::ShowIfPending() {
    const std::shared_ptr<BroadcastModel> queue = model();
    // Nothing is opened for an empty queue: a banner without a text would have no scrolling field
    // to trigger its hide transition. Focus is not asked here, only the switch.
    if (queue && queue->HasPending() && CommonUIConst::IsBroadcastOn()) OpenUI({});
}

// Runs from the timer; MayShow was asked in PostBroadcast when the timer was set.
void BroadcastUICtrl::OpenAfterHide() {
    OpenUI({});
}

void BroadcastUICtrl::OnWaitingTextsMayShow(const Payload&) {
    ShowIfPending();
}

void BroadcastUICtrl::OnLocalBroadcast(const Payload& payload) {
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing.
    const auto* record = std::any_cast<Protocol::S2C_broadcast_data>(&payload);
    if (!record) {
        LogUtil::LogWarningFormat("{0}a local broadcast without a broadcast record: ignored", tag);
        return;
    }
    PostBroadcast(*record);
}

void BroadcastUICtrl::OnBroadcastReply(const WSNetDispatcher::Message& message) {
    // Null for an empty message as well as for a record of another type; both are dropped without
    // a log.
    const auto* reply = dynamic_cast<const Protocol::S2C_broadcast*>(message.get());
    if (!reply) return;
    // Tested before the data, so a reply that has both an error and a record queues nothing.
    if (!reply->err.empty()) {
        LogUtil::LogWarningFormat("{0}{1} with an error: ignored", tag, kBroadcastReply);
        return;
    }
    if (!reply->data) {
        LogUtil::LogWarningFormat("{0}{1} without data: ignored", tag, kBroadcastReply);
        return;
    }
    PostBroadcast(*reply->data);
}

}  // namespace ProjectApp
