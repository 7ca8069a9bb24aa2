#pragma once
// A device channel whose rewarded videos are always ready, with the channel
// manager started over it. AnswerVideo posts the device's answer to the
// video that plays (rewarded, or closed without the reward) as the platform
// would; the caller steps a frame for it to arrive. Counts the videos shown.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace revivaltest {

class VideoChannel : public ZendricPlugin::BaseChannel {
public:
    explicit VideoChannel(int* shown) : shown_(shown) {}
    bool isPreLoadVideoAdSuccess(const std::string&) override { return true; }
    void showVideoAd(const std::string&, int32_t) override { ++*shown_; }

private:
    int* shown_;
};

inline void StartVideoChannel(int* shown) {
    ZendricPlugin::Channel::Init(std::make_unique<VideoChannel>(shown));
    ZendricPlugin::ChannelMgr::Instance().Init();
}

inline void StopVideoChannel() {
    if (ZendricPlugin::ChannelMgr::HasInstance()) ZendricPlugin::ChannelMgr::Instance().Dispose();
    ZendricPlugin::Channel::Dispose();
}

inline void AnswerVideo(bool rewarded) {
    ZendricCore::ChannelDispatcher::Instance()->Dispatch(
        rewarded ? ZendricCore::ChannelRawMsg::VideoAdRewarded : ZendricCore::ChannelRawMsg::VideoAdClosed,
        ZendricCore::Payload{std::string("admob")});
}

}  // namespace revivaltest
