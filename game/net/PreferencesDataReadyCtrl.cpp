/*
 * Two messages drive this controller: the ready record runs the day check, which updates the
 * record and queues message ids, and the shown scene empties that queue. Ids queued after a scene
 * was shown therefore wait for the next showing. The login reply must be in LoginModel before the
 * record becomes ready, or the day check has nothing to compare with.
 */
#include "game/net/PreferencesDataReadyCtrl.h"

#include <string>
#include <utility>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/LoginModel.h"

namespace ProjectApp {

using namespace ZendricCore;

PreferencesDataReadyCtrl::PreferencesDataReadyCtrl()
    : readyListener_(this, &PreferencesDataReadyCtrl::OnPreferencesReady),
      shownListener_(this, &PreferencesDataReadyCtrl::FlushPending) {}

void PreferencesDataReadyCtrl::OnInit() {
    loginModel_ = ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
}

void PreferencesDataReadyCtrl::OnDispose() {
    loginModel_.reset();
    pendingMessages_.clear();  // a restart finds its own day changes again
}

void PreferencesDataReadyCtrl::AddListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::PreferencesReady, readyListener_);
    ctrl.AddListener(CtrlMsg::SceneShownAfter, shownListener_);
}

void PreferencesDataReadyCtrl::RemoveListener() {
    CtrlDispatcher& ctrl = CtrlDispatcher::Instance();
    ctrl.RemoveListener(CtrlMsg::PreferencesReady, readyListener_);
    ctrl.RemoveListener(CtrlMsg::SceneShownAfter, shownListener_);
}

void PreferencesDataReadyCtrl::OnPreferencesReady(const Payload&) {
    CheckDay();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    prefs.SetGameStartCount(prefs.GameStartCount() + 1);
}

void PreferencesDataReadyCtrl::FlushPending(const Payload&) {
    // Taken out first: a listener may start a new record-ready round meanwhile.
    const std::vector<uint32_t> ids = std::exchange(pendingMessages_, {});
    // The loop walks the local copy, so a listener that causes new ids to be queued cannot disturb
    // it; those ids wait for the next shown scene.
    for (uint32_t id : ids) CtrlDispatcher::Instance().Dispatch(id, Payload{});
}

void PreferencesDataReadyCtrl::CheckDay() {
    const std::shared_ptr<LoginModel> login = loginModel_.lock();
    // Leaves before the record is touched, so the stored day and login-day count stay as they were
    // and a later check can still find the change.
    if (!login || !login->loginData()) {
        LogUtil::LogWarningFormat("[{0}]No login reply: the day check is skipped", tag);
        return;
    }
    PreferencesMgr& prefs = PreferencesMgr::Instance();
    // The server's time, not the device clock: a wrong device clock must not start a day.
    const std::string today = TimeMgr::FormatDayKey(TimeMgr::ToDateTime(login->loginData()->now));
    // Any difference counts as a new day, an earlier day included. A third start on the stored day
    // moves the count from 2 to 3; the first start on another day sets it to 1.
    if (prefs.Date() == today) {
        prefs.SetLoginGameTodayTimes(prefs.LoginGameTodayTimes() + 1);
    } else {
        prefs.SetDate(today);
        pendingMessages_.push_back(CtrlMsg::NewDay);
        prefs.SetLoginGameTodayTimes(1);
    }
    // Checked apart from the day, so one check may queue both messages, NewDay first.
    const int32_t loginDays = login->loginData()->login_days;
    if (loginDays != prefs.LastLoginDays()) {
        // Stored before the dispatch below, so a listener that reads the record already sees the
        // new number, and a repeated check with the same number announces nothing.
        prefs.SetLastLoginDays(loginDays);
        pendingMessages_.push_back(CtrlMsg::LoginDaysChanged);
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDaysChangedNow, Payload{});
    }
}

}  // namespace ProjectApp
