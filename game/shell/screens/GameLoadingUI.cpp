/*
 * Shows a waiting overlay by chaining two timer calls: opening schedules ShowContent, and
 * ShowContent schedules OnTimeout if the kept delay is positive. The open data is turned into one
 * DelayedAction at the start, so the later steps need no check for missing data. Both timer calls
 * are bound to this object and a method, and OnClose cancels them by building the same pair again.
 */
#include "game/shell/screens/GameLoadingUI.h"

#include <memory>

#include "framework/core/LogUtil.h"
#include "framework/module/ModuleBases.h"
#include "framework/util/time/TimerUtil.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// The open data as a DelayedAction; nothing, or data of another kind (logged),
// gives the default one.
DelayedAction ReadOpenData(const std::any& data) {
    if (!data.has_value()) return DelayedAction(GameLoadingUI::DefaultDelay, {});
    // The pointer form of any_cast gives null on another type instead of throwing, so the two
    // accepted kinds can be tried in turn. A shared pointer that is itself null falls through to
    // the default without a log line.
    if (const auto* shared = std::any_cast<std::shared_ptr<DelayedAction>>(&data)) {
        if (*shared) return **shared;
    } else if (const auto* value = std::any_cast<DelayedAction>(&data)) {
        return *value;
    } else {
        LogUtil::LogErrorFormat("[{0}]Open data is not a DelayedAction; opened without one", GameLoadingUI::tag);
    }
    return DelayedAction(GameLoadingUI::DefaultDelay, {});
}

}  // namespace

void GameLoadingUI::SetUIInfo(UIInfo& info) {
    info.packageName = "CS603_gameWindows";
    info.componentName = "com_gameLoading";
    info.layer = UILayer::System;
    info.isMask = true;
}

void GameLoadingUI::OnSetData(const std::any&) {
    if (auto* view = binding(); view && view->img_loading) view->img_loading->SetVisible(false);
}

void GameLoadingUI::OnOpen(const std::any& data) {
    delayedAction_ = ReadOpenData(data);
    SimpleTimer* timer = TimerUtil::GetSimpleTimer();
    if (!timer) {
        LogUtil::LogErrorFormat("[{0}]No timer: the content is not shown", tag);
        return;
    }
    timer->AddTimer(ShowDelaySeconds, Action<>(this, &GameLoadingUI::ShowContent));
}

void GameLoadingUI::OnClose() {
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        // Either call may be the pending one, depending on how far the overlay got, so both are
        // removed.
        timer->RemoveTimer(Action<>(this, &GameLoadingUI::ShowContent));
        timer->RemoveTimer(Action<>(this, &GameLoadingUI::OnTimeout));
    }
}

void GameLoadingUI::ShowContent() {
    if (auto* view = binding()) {
        if (view->img_loading) view->img_loading->SetVisible(true);
        if (view->trans_show) view->trans_show->Play();
    }
    // Without a timeout the kept action does not run either, as OnTimeout is what calls it.
    if (delayedAction_.delay <= 0) return;
    if (SimpleTimer* timer = TimerUtil::GetSimpleTimer()) {
        timer->AddTimer(EndDelaySeconds, Action<>(this, &GameLoadingUI::OnTimeout));
    }
}

void GameLoadingUI::OnTimeout() {
    // Closing drops the controller's reference; the screen must outlive this call.
    const std::shared_ptr<BaseUI> self = shared_from_this();
    // The action runs first and may itself close the overlay, so isClose is read after it.
    if (delayedAction_.action) delayedAction_.action();
    if (uiCtrl && !isClose) uiCtrl->CloseUI({});
}

}  // namespace ProjectApp
