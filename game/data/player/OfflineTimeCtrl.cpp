#include "game/data/player/OfflineTimeCtrl.h"

#include <algorithm>
#include <cstdint>

#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/time/TimeMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// The player-record manager once it holds a record, else null.
PreferencesMgr* ReadyRecordMgr() {
    if (!PreferencesMgr::HasInstance()) return nullptr;
    PreferencesMgr& mgr = PreferencesMgr::Instance();
    return mgr.IsReady() ? &mgr : nullptr;
}

}  // namespace

OfflineTimeCtrl::OfflineTimeCtrl()
    : stampListener_(this, &OfflineTimeCtrl::OnStampMessage),
      resumeListener_(this, &OfflineTimeCtrl::OnResumeMessage) {}

void OfflineTimeCtrl::OnInit() { instance_ = this; }

void OfflineTimeCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
}

void OfflineTimeCtrl::AddListener() {
    // Ahead of the player-record manager's own pause listener, whose flush
    // then carries the stamp to the server before the application sleeps.
    AppDispatcher::Instance().AddPriorityListener(AppMsg::ApplicationPause, stampListener_);
    AppDispatcher::Instance().AddPriorityListener(AppMsg::ApplicationQuit, stampListener_);
    if (MainThreadDispatcher* mainThread = MainThreadDispatcher::Instance()) {
        mainThread->AddListener(MainThreadMsg::ApplicationResume, resumeListener_);
    }
    CtrlDispatcher::Instance().AddListener(CtrlMsg::SceneShownLast, resumeListener_);
}

void OfflineTimeCtrl::RemoveListener() {
    AppDispatcher::Instance().RemovePriorityListener(AppMsg::ApplicationPause, stampListener_);
    AppDispatcher::Instance().RemovePriorityListener(AppMsg::ApplicationQuit, stampListener_);
    if (MainThreadDispatcher* mainThread = MainThreadDispatcher::Existing()) {
        mainThread->RemoveListener(MainThreadMsg::ApplicationResume, resumeListener_);
    }
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::SceneShownLast, resumeListener_);
}

void OfflineTimeCtrl::OnStampMessage(const Payload&) { Stamp(); }

void OfflineTimeCtrl::OnResumeMessage(const Payload&) { Resume(); }

void OfflineTimeCtrl::Stamp() {
    if (PreferencesMgr* mgr = ReadyRecordMgr()) mgr->SetOfflineTimestamp(TimeMgr::Instance().GetServerTimestamp());
}

void OfflineTimeCtrl::Resume() {
    // A listener of the announcement that resumes again must not count the span twice.
    if (announcing_) return;
    PreferencesMgr* mgr = ReadyRecordMgr();
    if (!mgr) return;
    const int64_t stamp = mgr->OfflineTimestamp();
    if (stamp == 0) return;
    // A server clock set back since the stamp must not announce a negative
    // absence to the consumers that add it to their own timers.
    const int64_t awaySeconds = std::max<int64_t>(0, TimeMgr::Instance().GetServerTimestamp() - stamp);
    announcing_ = true;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::OfflineDuration, Payload(awaySeconds));
    announcing_ = false;
    // Looked up again: a listener may have restarted the managers. A pause
    // during the announcement stamped a new absence, which stays.
    mgr = ReadyRecordMgr();
    if (mgr && mgr->OfflineTimestamp() == stamp) mgr->SetOfflineTimestamp(0);
}

}  // namespace ProjectApp
