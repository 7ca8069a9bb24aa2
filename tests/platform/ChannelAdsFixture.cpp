/*
 * Sets up an Android channel over a scripted native layer and ties the game hooks to the fixture's
 * fields. A test changes a field and the next hook call reads the new value, while counters such
 * as watchedVideos carry results back.
 */
#include "ChannelAdsFixture.h"

#include <memory>

#include "framework/dispatch/MainThreadDispatcher.h"
#include "platform/AndroidChannel.h"
#include "platform/Channel.h"
#include "platform/ChannelMgr.h"

namespace qxtest {

using ZendricPlugin::ChannelGameHooks;
using ZendricPlugin::ChannelMgr;

ChannelAdsFixture::ChannelAdsFixture() {
    StartNative();
    // Channel and hooks are in place before the manager's Init and StartUp, so a hook called
    // during either already reads the fields, still at their defaults.
    ZendricPlugin::Channel::Init(std::make_unique<ZendricPlugin::AndroidChannel>());
    InstallHooks();
    ChannelMgr::Instance().Init();
    ChannelMgr::Instance().StartUp();
}

ChannelAdsFixture::~ChannelAdsFixture() {
    if (ChannelMgr::HasInstance()) ChannelMgr::Instance().Dispose();
    // The hooks capture this, so they must go before the fields do, yet after Dispose, which can
    // still call them.
    ChannelGameHooks::Clear();
}

void ChannelAdsFixture::InstallHooks() {
    ChannelGameHooks hooks;
    hooks.isAdSkipSwitchOn = [this] { return adSkipSwitch; };
    hooks.newUserFlag = [this] { return newUser; };
    // Adds up across calls: counts of 1 and then 3 leave 4.
    hooks.onRewardVideoWatched = [this](int count) { watchedVideos += count; };
    hooks.isScreenOpen = [this](std::string_view name) {
        // Counts queries for closed screens too.
        ++screenQueries;
        return openScreens.contains(std::string(name));
    };
    hooks.screenName = [](const ZendricCore::Payload& payload) {
        return ZendricCore::PayloadOr<std::string>(payload, {});
    };
    hooks.settings = [this] { return settings; };
    hooks.isGiftsSwitchOn = [this] { return giftsSwitch; };
    hooks.ipCountry = [this] { return country; };
    hooks.videoCount = [this] { return videoCount; };
    hooks.interstitialInterval = [this] { return interstitialInterval; };
    ChannelGameHooks::Install(std::move(hooks));
}

void ChannelAdsFixture::Answer(const std::string& call, engine::NativeValue value) {
    native->Script(engine::NativeLayer::FullName(call), std::move(value));
}

std::vector<engine::NativeArgs> ChannelAdsFixture::ArgsOf(const std::string& call) const {
    std::vector<engine::NativeArgs> out;
    for (const auto& c : native->CallsNamed(engine::NativeLayer::FullName(call))) out.push_back(c.args);
    return out;
}

void ChannelAdsFixture::PostRaw(uint32_t id, const std::string& text) {
    // The id needs a listener by now, or the post is dropped and the frame delivers nothing.
    ZendricCore::ChannelDispatcher::Instance()->Dispatch(id, ZendricCore::Payload{text});
    Frame();
}

}  // namespace qxtest
