#include "game/net/ChannelMsg_CommonCtrl.h"

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "game/net/TaskProgressHelper.h"

namespace ProjectApp {

using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::Payload;

ChannelMsg_CommonCtrl::ChannelMsg_CommonCtrl()
    : video_{videoTaskKey, std::nullopt},
      share_{shareTaskKey, std::nullopt},
      videoListener_(this, &ChannelMsg_CommonCtrl::OnVideoAdRewarded),
      shareListener_(this, &ChannelMsg_CommonCtrl::OnShareResult) {}

void ChannelMsg_CommonCtrl::AddListener() {
    ChannelDispatcher* channel = ChannelDispatcher::Instance();
    if (!channel) return;
    if (!channel->HasListener(ChannelRawMsg::VideoAdRewarded, videoListener_))
        channel->AddListener(ChannelRawMsg::VideoAdRewarded, videoListener_);
    if (!channel->HasListener(ChannelRawMsg::ShareSuccess, shareListener_))
        channel->AddListener(ChannelRawMsg::ShareSuccess, shareListener_);
}

void ChannelMsg_CommonCtrl::RemoveListener() {
    ChannelDispatcher* channel = ChannelDispatcher::Existing();
    if (!channel) return;
    channel->RemoveListener(ChannelRawMsg::VideoAdRewarded, videoListener_);
    channel->RemoveListener(ChannelRawMsg::ShareSuccess, shareListener_);
}

void ChannelMsg_CommonCtrl::OnVideoAdRewarded(const Payload&) {
    Count(video_);
}

// The flag says whether the share went through; the share counts either way.
void ChannelMsg_CommonCtrl::OnShareResult(const Payload&) {
    Count(share_);
}

void ChannelMsg_CommonCtrl::Count(CountedEvent& event) {
    // Without a host there is no clock to tell a repeat by: every report counts.
    const engine::Host* host = engine::Host::TryCurrent();
    const double now = host ? host->realtimeSinceStartup() : 0.0;
    if (host && event.lastCountedAt && now - *event.lastCountedAt < RepeatWindowSeconds) {
        ZendricCore::LogUtil::LogFormat("[{0}]{1}: the same report again, not counted", tag, event.taskKey);
        return;
    }
    event.lastCountedAt = now;
    TaskProgressHelper::Instance().AddTaskProgress(event.taskKey, 1);
}

}  // namespace ProjectApp
