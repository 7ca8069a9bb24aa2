#pragma once
// The fixture of the prop window tests: the common-window screen fixture (the
// screen manager over the packaged UI data, the board's input switch recorded), the local save data, the channel manager
// over a plain device whose videos are always ready and wait for the answer
// the case gives, the analytics parameter events it is given, the rewarded
// video log, and one initialised PropWindowUICtrl.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/board/screens/PropWindowUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace propwindowtest {

// A device whose rewarded video is always ready; it records the videos shown
// and the parameter events ("key=value").
class VideoChannel : public ZendricPlugin::BaseChannel {
public:
    VideoChannel(std::vector<std::string>* events, int* videosShown)
        : events_(events), videosShown_(videosShown) {}
    bool isPreLoadVideoAdSuccess(const std::string&) override { return true; }
    void showVideoAd(const std::string&, int32_t) override { ++*videosShown_; }
    void onEventParam(const std::string& key, const std::string& value) override {
        events_->push_back(key + "=" + value);
    }

private:
    std::vector<std::string>* events_;
    int* videosShown_;
};

class PropWindowFixture : public qxtest::WindowScreenTest {
protected:
    PropWindowFixture() {
        ZendricPlugin::Channel::Init(std::make_unique<VideoChannel>(&events, &videosShown));
        ZendricPlugin::ChannelMgr::Instance().Init();
        localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        localData->Init();
        ProjectApp::RewardPopupServices::Reset();
        ProjectApp::RewardPopupServices::LogRewardedVideo = [this](ProjectApp::VideoRewardType kind,
                                                                   bool first) {
            rewardedVideos.emplace_back(kind, first);
        };
        ctrl.Init();
    }
    ~PropWindowFixture() override {
        CloseScreens();
        ctrl.Dispose();
        ProjectApp::RewardPopupServices::Reset();
        localData->Dispose();
        ZendricPlugin::ChannelMgr::Instance().Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    static bool Click(engine::GuiObject* object) { return engine::GuiStage::Instance().ClickObject(object); }
    // The native layer's answer to the video that plays.
    void AnswerVideo(bool rewarded) {
        ZendricCore::ChannelDispatcher::Instance()->Dispatch(rewarded
                                                                 ? ZendricCore::ChannelRawMsg::VideoAdRewarded
                                                                 : ZendricCore::ChannelRawMsg::VideoAdClosed,
                                                             ZendricCore::Payload{std::string("admob")});
        Frame(0.01f);
    }

    std::vector<std::string> events;
    int videosShown = 0;
    std::vector<std::pair<ProjectApp::VideoRewardType, bool>> rewardedVideos;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    ProjectApp::PropWindowUICtrl ctrl;
};

}  // namespace propwindowtest
