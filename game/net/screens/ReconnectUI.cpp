/*
 * Shows the login status, the wait countdown and the retry button while the connection is being
 * restored. OnUpdate drives it: it polls the connection manager, passes the status to ShowStatus
 * and advances the countdown. A changed status also arms a delayed analytics report, which OnClose
 * cancels.
 */
#include "game/net/screens/ReconnectUI.h"

#include <algorithm>
#include <cmath>

#include "framework/core/LogUtil.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/time/TimeUtil.h"
#include "framework/util/time/TimerUtil.h"
#include "game/net/WSNetMgr.h"
#include "game/net/screens/ReconnectUICtrl.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// The start-up loading screen; while it shows, a status report says so.
constexpr const char* kLoadingScreenName = "LoadingUI";

// Whole seconds left, rounded up; never below 0, so the last frame of the
// count reads 0 rather than a negative number.
int SecondsLeft(float countdown) {
    // 2.1 seconds left reads 3, and -0.01 reads 0.
    return std::max(0, static_cast<int>(std::ceil(countdown)));
}

}  // namespace

std::string ReconnectUI::CountdownText(int seconds) {
    return "Please wait " + std::to_string(seconds) + "s...";
}

void ReconnectUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_retry";
    info.layer = UILayer::System;
    info.isUpdate = true;
    info.isMask = true;
    info.isBlockWorldInput = true;
}

void ReconnectUI::OnSetData(const std::any&) {
    // The toolkit keeps one registration per handler, so a repeated call adds nothing.
    if (auto* view = binding(); view && view->btn_retry) {
        view->btn_retry->onClick().Add(engine::GuiHandler(this, &ReconnectUI::OnClickButton));
    }
}

void ReconnectUI::OnOpen(const std::any&) {
    // The countdown stays transparent until StartCountdown is called.
    SetCountdownAlpha(0.0f);
}

void ReconnectUI::OnUpdate() {
    BaseUI::OnUpdate();
    ShowStatus(WSNetMgr::HasInstance() ? WSNetMgr::Instance().loginStatus() : LoginStatus::None);
    int seconds = 0;
    // Once the count has passed zero it is left alone, and the text keeps reading 0.
    if (countdown_ > 0.0f) {
        countdown_ -= TimeScaleUtil::GetDeltaTime(false);
        seconds = SecondsLeft(countdown_);
    }
    if (auto* view = binding(); view && view->txt_countdown)
        view->txt_countdown->SetText(CountdownText(seconds));
}

void ReconnectUI::OnClose() {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        // The timer is found by the same object and method that armed it; left pending, it would
        // report for a closed screen.
        timer->RemoveTimer(Action<>(this, &ReconnectUI::ReportStatusTimeout));
    }
    // Makes the next opening treat a status other than None as new, so its text and report wait
    // start again.
    lastStatus_ = LoginStatus::None;
}

void ReconnectUI::StartCountdown(int seconds) {
    SetCountdownAlpha(1.0f);
    countdown_ = static_cast<float>(seconds);
    // Shown at once, so the first visible frame does not read the last count.
    if (auto* view = binding(); view && view->txt_countdown) {
        view->txt_countdown->SetText(CountdownText(SecondsLeft(countdown_)));
    }
}

void ReconnectUI::HideCountdown() {
    SetCountdownAlpha(0.0f);
}

void ReconnectUI::ShowStatus(LoginStatus status) {
    // Runs every frame, so without this return the timer would be armed again each time and the
    // wait would not run out.
    if (status == lastStatus_) return;
    lastStatus_ = status;
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(ReportDelaySeconds, Action<>(this, &ReconnectUI::ReportStatusTimeout));
    } else {
        LogUtil::LogErrorFormat("[{0}]No timer: the status is not reported", tag);
    }
    if (auto* view = binding(); view && view->txt_status) {
        view->txt_status->SetText(std::string(StatusPrefix) + LoginStatusName(status));
    }
    // Read only when the status changes; without a connection manager both address texts are
    // cleared.
    const std::string addresses = WSNetMgr::HasInstance() ? WSNetMgr::Instance().UnreachableAddresses() : "";
    if (auto* view = binding(); view && view->txt2 && view->txt3) {
        view->txt2->SetText(addresses.empty() ? std::string() : std::string(WSNetMgr::kUnreachableWords));
        view->txt3->SetText(addresses);
    }
}

void ReconnectUI::ReportStatusTimeout() {
    // A missing screen manager counts as no loading screen, which reports "True".
    const bool loadingShown = uiMgr && uiMgr->IsExistUI(kLoadingScreenName);
    ZendricPlugin::ChannelMgr::Instance().OnEventParam(
        NetworkErrorEvent,
        std::string(LoginStatusName(lastStatus_)) + "," + (loadingShown ? "False" : "True"));
}

void ReconnectUI::OnClickButton(engine::GuiEvent& event) {
    auto* view = binding();
    // A checked cast: a missing or different controller gives null and is logged below instead of
    // being called.
    auto* ctrl = dynamic_cast<ReconnectUICtrl*>(uiCtrl);
    if (!view || !ctrl) {
        LogUtil::LogErrorFormat("[{0}]Click without a view or a reconnect controller", tag);
        return;
    }
    // Clicks sent by any other object are ignored.
    if (event.sender == view->btn_retry.get()) ctrl->Retry();
}

void ReconnectUI::SetCountdownAlpha(float alpha) {
    if (auto* view = binding(); view && view->txt_countdown) view->txt_countdown->SetAlpha(alpha);
}

}  // namespace ProjectApp
