#pragma once
// The fixture of the in-game screen tests: a fresh host on the virtual clock
// with the screen manager over the packaged UI data (every binder run, the
// open and close tweens off, so screens open and close at once), the local
// save data, and a channel that records its toasts, store openings and
// analytics events. Rewarded videos answer at once: watched while
// `videoSkips` is true (the developer's skip of a debug build), failed
// otherwise (no video is ready). Messages of interest are counted.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GuiEvents.h"
#include "engine/gui/GuiObject.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIMgr.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "game/ui/rewards/RewardFlyTargets.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelGameHooks.h"
#include "support/FrameworkTest.h"

namespace screentest {

struct ChannelRecord {
    std::vector<std::string> toasts;
    std::vector<std::string> events;  // "key=value"
    int storeOpenings = 0;
    // Called at each toast and store opening, before the screen goes on.
    std::function<void()> onAnswer;
};

class RecordingChannel : public ZendricPlugin::BaseChannel {
public:
    explicit RecordingChannel(ChannelRecord* record) : record_(record) {}
    void toast(const std::string& text) override {
        record_->toasts.push_back(text);
        if (record_->onAnswer) record_->onAnswer();
    }
    void openAppInGooglePlay() override {
        ++record_->storeOpenings;
        if (record_->onAnswer) record_->onAnswer();
    }
    void onEventParam(const std::string& key, const std::string& value) override {
        record_->events.push_back(key + "=" + value);
    }
    bool isPreLoadVideoAdSuccess(const std::string&) override { return false; }
    ZendricPlugin::BuildType buildType() override { return ZendricPlugin::BuildType::Debug; }

private:
    ChannelRecord* record_;
};

class InGameScreenTest : public qxtest::FrameworkTest {
protected:
    InGameScreenTest() {
        ProjectApp::UIPackageRegister::BindAllPackages();
        mgr().Init();
        mgr().SetTweenEnabled(false);
        ZendricPlugin::Channel::Init(std::make_unique<RecordingChannel>(&channel));
        ZendricPlugin::ChannelGameHooks hooks;
        hooks.isAdSkipSwitchOn = [this] { return videoSkips; };
        ZendricPlugin::ChannelGameHooks::Install(std::move(hooks));
        local = std::make_shared<ProjectApp::KVLocalDataCtrl>();
        local->Init();
        ProjectApp::RewardPopupServices::Reset();
        ProjectApp::RewardPopupServices::LogRewardedVideo = [this](ProjectApp::VideoRewardType kind,
                                                                   bool firstVideo) {
            rewardedVideos.push_back({kind, firstVideo});
        };
        ProjectApp::RewardFlyTargets::Reset();
    }
    ~InGameScreenTest() override {
        for (auto& [key, callback] : counters_) Dispatcher(key.first).RemoveListener(key.second, callback);
        mgr().CloseAllUI();
        ProjectApp::RewardPopupServices::Reset();
        ZendricPlugin::ChannelGameHooks::Clear();
        local->Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    enum class Bus { UICtrl, Game };

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    static void Click(engine::GuiObject* object) {
        ASSERT_NE(object, nullptr);
        object->DispatchEvent(engine::GuiEventType::Click);
    }
    static void Post(uint32_t id, const std::any& data = {}) {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, data);
    }
    int OpenCount(const char* uiName) const {
        int count = 0;
        for (const auto& ui : mgr().openUIs()) count += ui->uiName == uiName ? 1 : 0;
        return count;
    }
    // Starts counting the message; Count reads it.
    void CountMessage(Bus bus, uint32_t id) {
        ZendricCore::UICtrlDispatcher::Callback counter = [this, bus, id](const ZendricCore::Payload&) {
            ++counts_[{bus, id}];
        };
        counters_.emplace(std::make_pair(bus, id), counter);
        Dispatcher(bus).AddListener(id, counter);
    }
    int Count(Bus bus, uint32_t id) const {
        auto it = counts_.find({bus, id});
        return it == counts_.end() ? 0 : it->second;
    }

    struct RewardedVideo {
        ProjectApp::VideoRewardType kind;
        bool firstVideo;
    };

    ChannelRecord channel;
    bool videoSkips = false;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> local;
    std::vector<RewardedVideo> rewardedVideos;

private:
    using Key = std::pair<Bus, uint32_t>;
    // Both buses take the same callback type.
    struct AnyBus {
        Bus bus;
        void AddListener(uint32_t id, const ZendricCore::UICtrlDispatcher::Callback& cb) const {
            if (bus == Bus::UICtrl) ZendricCore::UICtrlDispatcher::Instance().AddListener(id, cb);
            else ZendricCore::GameDispatcher::Instance().AddListener(id, cb);
        }
        void RemoveListener(uint32_t id, const ZendricCore::UICtrlDispatcher::Callback& cb) const {
            if (bus == Bus::UICtrl) ZendricCore::UICtrlDispatcher::Instance().RemoveListener(id, cb);
            else ZendricCore::GameDispatcher::Instance().RemoveListener(id, cb);
        }
    };
    static AnyBus Dispatcher(Bus bus) { return AnyBus{bus}; }

    std::map<Key, int> counts_;
    std::multimap<Key, ZendricCore::UICtrlDispatcher::Callback> counters_;
};

}  // namespace screentest
