/*
 * Offers a prop for a rewarded video and, some time after a watched one, runs the callback that
 * came with the request. OpenUI copies the request into current_, BindView takes the page from it,
 * and OnUseTimer uses it up. Because the window closes before the callback runs, current_ has to
 * outlive the window. Late video answers are stopped by life_, and pending timers by useTasks_.
 */
#include "game/board/screens/PropWindowUICtrl.h"

#include <algorithm>
#include <utility>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Payload.h"
#include "framework/ui/BaseUI.h"
#include "framework/util/time/TimerUtil.h"
#include "game/board/screens/PropWindowUI.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/UICtrlMsg.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/net/VideoRewardType.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

uint32_t PropWindowUICtrl::GetOpenUIMsg() const {
    return UICtrlMsg::OpenPropWindow;
}
uint32_t PropWindowUICtrl::GetCloseUIMsg() const {
    return UICtrlMsg::ClosePropWindow;
}

void PropWindowUICtrl::OnInit() {
    // The 0 is never read; only the object's existence matters, as a sign that the controller is
    // not yet disposed.
    life_ = std::make_shared<int>(0);
}

void PropWindowUICtrl::OnDispose() {
    // Cleared first, so a video answer arriving from here on is ignored.
    life_.reset();
    // The timer callbacks capture a bare this with no life check, so pending ones have to be
    // cancelled here.
    for (const ZendricCore::TimerTaskPtr& task : useTasks_) {
        if (task) task->Dispose();
    }
    useTasks_.clear();
    CloseUI({});
    current_.reset();
}

void PropWindowUICtrl::OpenUI(const std::any& data) {
    const auto* windowData = ZendricCore::PayloadAs<PropWindowData>(data, TAG);
    if (!windowData) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]an open request without its prop data is ignored", TAG);
        return;
    }
    // Stored before the window is opened, because BindView reads the page from current_. An
    // invalid request has returned by now and leaves the earlier one in place.
    current_ = *windowData;
    // A window the screen manager closed on its own is no longer shown.
    if (window_ && window_->isClose) window_.reset();
    if (window_) {
        // The open window only changes its page; its video handler needs no rebinding, as the
        // callback is looked up in current_ when it is due.
        window_->SetPropIndex(PropTypes::IndexOf(current_->propType));
        return;
    }
    window_ = ZendricCore::BaseUI::Create<PropWindowUI>(this);
    window_->Open(data);
}

// Leaves current_ alone, since the scheduled use still needs it after the window has closed.
void PropWindowUICtrl::CloseUI(const std::any&) {
    if (!window_) return;
    if (!window_->isClose) window_->Close();
    window_.reset();
}

void PropWindowUICtrl::BindView(PropWindowUI& ui) {
    ui.SetCloseHandler([this] { CloseUI({}); });
    if (current_) ui.SetPropIndex(PropTypes::IndexOf(current_->propType));
    ui.SetVideoHandler([this] { OnClickVideo(); });
}

void PropWindowUICtrl::OnClickVideo() {
    std::weak_ptr<int> life = life_;
    ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
        ZendricPlugin::ChannelMgr::ResultCallback([this, life](bool success) {
            if (!life.expired()) OnVideoResult(success);
        }),
        NoAdScene);
}

void PropWindowUICtrl::OnVideoResult(bool success) {
    ZendricPlugin::ChannelMgr& channel = ZendricPlugin::ChannelMgr::Instance();
    // Sent for a failed video as well; the complete event below goes out only after a success.
    channel.OnEventParam(PlayEvent, PlayEventValue);
    if (!success) return;
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    RewardPopupServices::RewardedVideo(VideoRewardType::prop, local ? local->IsFirstVideo() : true);
    channel.OnEventParam(CompleteEvent, CompleteEventValue);
    CloseUI({});
    // Comes after the close because without a timer the callback runs at once, and it may open the
    // window again.
    ScheduleUse();
}

void PropWindowUICtrl::ScheduleUse() {
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) {
        ZendricCore::LogUtil::LogErrorFormat("[{0}]no timer: the prop is granted at once", TAG);
        OnUseTimer();
        return;
    }
    // Finished or ownerless tasks are swept out before a new one is added, so the list does not
    // grow with each video.
    std::erase_if(useTasks_, [](const ZendricCore::TimerTaskPtr& task) {
        return !task || task->count == 0 || !task->owner;
    });
    useTasks_.push_back(timer->AddTimer(UseDelay, [this](ZendricCore::TimerTask&) { OnUseTimer(); }));
}

void PropWindowUICtrl::OnUseTimer() {
    // With two timers pending for one request, the first takes it and the second finds nothing and
    // returns.
    if (!current_) return;
    // Dropped before the call, so that the grant runs once even if it opens the window again.
    const PropWindowData used = *std::exchange(current_, std::nullopt);
    if (used.useCb) used.useCb();
}

}  // namespace ProjectApp
