/*
 * Tests the device helpers for vibration, network addresses, garbage collector mode logging and
 * debug text. The vibration tests follow a call from VibrationUtil through its stored on/off
 * switch and its checks to one of two ends: the installed DeviceChannel, recorded by the native
 * layer, or the haptics service. The other helpers are checked against values set on the simulated
 * host, its log and its clipboard. The switch and the collector mode are reached through static
 * calls, so the fixtures put them into a known state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/native/Haptics.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/GarbageCollector.h"
#include "engine/store/KeyValueStore.h"
#include "framework/core/DeviceChannel.h"
#include "framework/core/LogUtil.h"
#include "framework/util/device/DebugUtil.h"
#include "framework/util/device/GCUtil.h"
#include "framework/util/device/NetworkInfoUtil.h"
#include "framework/util/device/VibrationUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::Haptics;
using engine::LogType;
using engine::NativeLayer;

namespace {

// Vibrates through the native bridge call "vibrate", as the phone's channel does.
class NativeVibrationChannel : public DeviceChannel {
public:
    // The arguments go in as int64_t and int32_t, and the gate test reads them back with std::get
    // by those types. Another integer type here would make std::get throw.
    void Vibrate(int64_t milliseconds, int32_t amplitude) override {
        NativeLayer::Current()->CallVoid(NativeLayer::FullName("vibrate"), {milliseconds, amplitude});
    }
    std::string lang() override { return "en"; }
};

class VibrationTest : public qxtest::FrameworkTest {
protected:
    // Starts each test with the switch on, whatever an earlier test left behind.
    VibrationTest() { VibrationUtil::SetOpen(true); }

    std::vector<engine::NativeCall> NativeVibrations() const {
        return native.CallsNamed(NativeLayer::FullName("vibrate"));
    }
    // SetOpen writes 1 or 2, so -1 can stand for a missing key.
    int StoredSwitch() { return host->store().GetInt("Common_isOpenVibration", -1); }

    NativeLayer native{*host};
    Haptics haptics;
    // Has no effect until a test passes it to DeviceChannel::Install. The fallback test relies on
    // it not being installed.
    NativeVibrationChannel channel;
};

TEST_F(VibrationTest, TheGatesOverTheNativeLayer) {
    DeviceChannel::Install(&channel);
    struct Case {
        bool open;
        int64_t milliseconds;
        int32_t amplitude;
        bool vibrates;
    };
    // A duration of zero or less stops the call, but for the amplitude just zero does: -1 has to
    // pass through unchanged. A check for amplitude <= 0 would break that case.
    const Case cases[] = {
        {true, 40, 128, true},  {true, 0, 128, false},  {true, 40, 0, false},  {true, 0, 0, false},
        {true, -5, 128, false}, {true, 40, -1, true},  // -1: the vibrator's default amplitude
        {false, 40, 128, false}, {false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.milliseconds) + " ms at " + std::to_string(c.amplitude));
        // Both records are emptied for each case, since the checks below count calls from this
        // case alone.
        native.ClearCalls();
        haptics.ClearRequests();
        VibrationUtil::SetOpen(c.open);
        VibrationUtil::Vibrate(c.milliseconds, c.amplitude);
        const auto calls = NativeVibrations();
        ASSERT_EQ(calls.size(), c.vibrates ? 1u : 0u);
        if (c.vibrates) {
            EXPECT_EQ(std::get<int64_t>(calls[0].args.at(0)), c.milliseconds);
            EXPECT_EQ(std::get<int32_t>(calls[0].args.at(1)), c.amplitude);
        }
        EXPECT_TRUE(haptics.requests().empty()) << "the channel vibrates; the haptics service is not asked";
    }
}

TEST_F(VibrationTest, WithoutAChannelVibrateFallsBackToThePlainVibration) {
    VibrationUtil::Vibrate(40, 128);
    ASSERT_EQ(haptics.requests().size(), 1u);
    EXPECT_TRUE(haptics.requests()[0].plainVibration);
    // The checks on duration and amplitude hold for the fallback as well, so the count stays at
    // one after these two calls.
    VibrationUtil::Vibrate(0, 128);
    VibrationUtil::Vibrate(40, 0);
    EXPECT_EQ(haptics.requests().size(), 1u);
    EXPECT_TRUE(NativeVibrations().empty());
}

TEST_F(VibrationTest, TheSwitchGatesTheHapticsService) {
    VibrationUtil::VibrateDefault();
    // Haptic takes the kind as an int, and the recorded request must show it turned back into the
    // same HapticKind, with plain vibration as the fallback.
    VibrationUtil::Haptic(static_cast<int>(engine::HapticKind::HeavyImpact));
    ASSERT_EQ(haptics.requests().size(), 2u);
    EXPECT_TRUE(haptics.requests()[0].plainVibration);
    EXPECT_FALSE(haptics.requests()[1].plainVibration);
    EXPECT_EQ(haptics.requests()[1].kind, engine::HapticKind::HeavyImpact);
    EXPECT_EQ(haptics.requests()[1].fallback, engine::HapticFallback::PlainVibration);

    haptics.ClearRequests();
    VibrationUtil::SetOpen(false);
    VibrationUtil::VibrateDefault();
    VibrationUtil::Haptic(static_cast<int>(engine::HapticKind::Success));
    // With no channel installed this would end up in the haptics service, so the empty list proves
    // the switch stops all three entry points.
    VibrationUtil::Vibrate(40, 128);
    EXPECT_TRUE(haptics.requests().empty());
}

TEST_F(VibrationTest, TheSwitchIsStoredAsOneOrTwo) {
    VibrationUtil::SetOpen(false);
    EXPECT_FALSE(VibrationUtil::IsOpen());
    EXPECT_EQ(StoredSwitch(), 2);
    VibrationUtil::SetOpen(true);
    EXPECT_EQ(StoredSwitch(), 1);

    struct Case {
        int stored;  // -1: nothing stored
        bool open;
    };
    for (const Case c : {Case{2, false}, Case{1, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.stored);
        // Sets the opposite value first, so that LoadStoredSwitch has to change it for the check
        // to pass. SetOpen also writes the store, so the stored value must be set or deleted after
        // this line and not before.
        VibrationUtil::SetOpen(!c.open);
        if (c.stored < 0) {
            host->store().DeleteKey("Common_isOpenVibration");
        } else {
            host->store().SetInt("Common_isOpenVibration", c.stored);
        }
        // A missing key loads as open. For {2, false} the switch goes on, the store is set to 2,
        // and loading turns it off.
        VibrationUtil::LoadStoredSwitch();
        EXPECT_EQ(VibrationUtil::IsOpen(), c.open);
    }
}

class NetworkInfoTest : public qxtest::FrameworkTest {};

TEST_F(NetworkInfoTest, AddressesSkipInterfacesWithoutOneAndFallBackToTheDeviceId) {
    host->device().uniqueIdentifier = "device-7f3a9c";
    // Each entry pairs a name with an address. Entries with an empty address are skipped and the
    // rest keep their order, so the device address is that of wlan0.
    host->device().networkInterfaces = {{"lo", ""}, {"wlan0", "A0B1C2D3E4F5"}, {"tun0", ""}, {"eth0", "001122334455"}};
    EXPECT_EQ(NetworkInfoUtil::GetMacAddresses(), (std::vector<std::string>{"A0B1C2D3E4F5", "001122334455"}));
    EXPECT_EQ(NetworkInfoUtil::GetDeviceMac(), "A0B1C2D3E4F5");

    host->device().networkInterfaces = {{"lo", ""}};
    // An interface without an address counts the same as no interface at all: the list is empty
    // and GetDeviceMac returns the device identifier.
    EXPECT_TRUE(NetworkInfoUtil::GetMacAddresses().empty());
    EXPECT_EQ(NetworkInfoUtil::GetDeviceMac(), "device-7f3a9c");
    host->device().networkInterfaces.clear();
    EXPECT_EQ(NetworkInfoUtil::GetDeviceMac(), "device-7f3a9c");

    // Neither the address nor the identifier may reach the log.
    EXPECT_FALSE(log.Contains("A0B1C2D3E4F5"));
    EXPECT_FALSE(log.Contains("device-7f3a9c"));
}

class GCUtilTest : public qxtest::FrameworkTest {
protected:
    // The mode is global to the process, so it is set back for the tests that follow.
    ~GCUtilTest() override { engine::GarbageCollector::SetMode(engine::GCMode::Enabled); }
};

TEST_F(GCUtilTest, LogsEachModeChange) {
    engine::GarbageCollector::SetMode(engine::GCMode::Enabled);
    GCUtil::WatchModeChanges();
    // Watching a second time must not add a second listener, or each change would be logged twice.
    GCUtil::WatchModeChanges();
    log.Clear();
    engine::GarbageCollector::SetMode(engine::GCMode::Disabled);
    engine::GarbageCollector::SetMode(engine::GCMode::Manual);
    // Setting the mode it already has is no change. Three calls therefore give two lines in all.
    engine::GarbageCollector::SetMode(engine::GCMode::Manual);
    EXPECT_EQ(log.Count(LogType::Info, "[GCUtil]GCModeChanged: Disabled"), 1);
    EXPECT_EQ(log.Count(LogType::Info, "[GCUtil]GCModeChanged: Manual"), 1);
    EXPECT_EQ(log.Count(LogType::Info, "[GCUtil]"), 2);
}

class DebugUtilTest : public qxtest::FrameworkTest {};

TEST_F(DebugUtilTest, TextsOfListsAndMaps) {
    const std::vector<int> none;
    const std::vector<int> two{1, 2};
    const std::vector<std::string> words{"x", "y z"};
    const std::vector<bool> flags{true, false};
    const std::map<std::string, int> one{{"a", 1}};
    const std::map<int, std::string> keyed{{1, "one"}, {2, "two"}};
    const std::map<std::string, int> empty;
    const int array[] = {3, 4, 5};
    struct Case {
        std::string text;
        std::string expected;
    };
    // An empty container gives {} while a null pointer to one gives null. The bool elements read
    // True and False, as in StringFormat, and map entries come out in key order because std::map
    // iterates that way.
    const Case cases[] = {
        {DebugUtil::ToText(none), "{}"},
        {DebugUtil::ToText(two), "{1, 2}"},
        {DebugUtil::ToText(words), "{x, y z}"},
        {DebugUtil::ToText(flags), "{True, False}"},
        {DebugUtil::ToText(array), "{3, 4, 5}"},
        {DebugUtil::ToText(one), "{a:1}"},
        {DebugUtil::ToText(keyed), "{1:one, 2:two}"},
        {DebugUtil::ToText(empty), "{}"},
        {DebugUtil::ToText(static_cast<const std::vector<int>*>(nullptr)), "null"},
        {DebugUtil::ToText(static_cast<const std::map<std::string, int>*>(nullptr)), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(DebugUtilTest, StackTraceLineAndClipboard) {
    log.Clear();
    DebugUtil::LogStackTrace();
    ASSERT_EQ(log.Count(LogType::Info, "[DebugUtil]"), 1);
    std::string line;
    // The count above is 1, so one line at most can match and the loop needs no break.
    for (const auto& entry : log.Lines()) {
        if (entry.message.find("[DebugUtil]") != std::string::npos) line = entry.message;
    }
    EXPECT_TRUE(line.starts_with("[DebugUtil]ExtractStackTrace:\n  at ")) << line;
    EXPECT_TRUE(line.ends_with("\nEND")) << line;
    // The trace text must not bring its own line break along before END, which would leave a blank
    // line.
    EXPECT_EQ(line.find("\n\nEND"), std::string::npos);

    DebugUtil::CopyToClipboard("copied text");
    EXPECT_EQ(host->clipboardText(), "copied text");
}

}  // namespace
