#pragma once
// A phone's native layer behind an Android channel, the channel manager
// started, and game hooks that tests set: the developer ad-skip switch, the
// new-user flag, the open screens, the tunables. The hooks are cleared and
// the manager disposed when the case ends.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "engine/native/NativeBridge.h"
#include "platform/ChannelGameHooks.h"

namespace qxtest {

class ChannelAdsFixture : public ChannelFixture {
protected:
    ChannelAdsFixture();
    ~ChannelAdsFixture() override;

    // Installs hooks over the fields below (re-run after changing a field's kind of use).
    void InstallHooks();
    // Scripts the answer of a call of the native layer.
    void Answer(const std::string& call, engine::NativeValue value);
    int Calls(const std::string& call) const {
        return native->CallCount(engine::NativeLayer::FullName(call));
    }
    std::vector<engine::NativeArgs> ArgsOf(const std::string& call) const;
    // Posts a raw channel message and runs the frame that delivers it.
    void PostRaw(uint32_t id, const std::string& text = "admob");

    bool adSkipSwitch = false;
    std::optional<bool> newUser = false;
    std::set<std::string> openScreens;
    int screenQueries = 0;
    int watchedVideos = 0;
    bool giftsSwitch = true;
    std::string country = "US";
    int32_t videoCount = 0;
    std::optional<int32_t> interstitialInterval;
    ZendricPlugin::ChannelAdSettings settings;
};

}  // namespace qxtest
