/*
 * Covers the garbage collector's mode listeners, the haptics service and the host's clipboard and
 * opened addresses. Mode and listeners are static state that outlives a test, so that fixture
 * undoes both. Haptics requests go through static calls to whichever instance is currently alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/native/Haptics.h"
#include "engine/scene/GarbageCollector.h"
#include "engine/scene/Host.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

class GarbageCollectorTest : public qxtest::HostTest {
protected:
    ~GarbageCollectorTest() override {
        // Listeners go first: they capture locals of a finished test by reference, and the SetMode
        // below would call them.
        for (int id : ids) GarbageCollector::RemoveModeChangedListener(id);
        GarbageCollector::SetMode(GCMode::Enabled);
    }
    std::vector<int> ids;
};

TEST_F(GarbageCollectorTest, ListenersHearEachChangeOnce) {
    GarbageCollector::SetMode(GCMode::Enabled);
    std::vector<std::string> heard;
    // The failing listener is registered ahead of the recording one, so the recorder hears a
    // change only if notification goes on after a throw.
    ids.push_back(GarbageCollector::AddModeChangedListener([](GCMode) { throw std::runtime_error("listener broke"); }));
    ids.push_back(GarbageCollector::AddModeChangedListener([&](GCMode m) { heard.push_back(GCModeName(m)); }));
    GarbageCollector::SetMode(GCMode::Manual);
    GarbageCollector::SetMode(GCMode::Manual);  // no change
    GarbageCollector::SetMode(GCMode::Disabled);
    EXPECT_EQ(GarbageCollector::Mode(), GCMode::Disabled);
    EXPECT_EQ(heard, (std::vector<std::string>{"Manual", "Disabled"}));
    EXPECT_EQ(log.Count(LogType::Exception, "listener broke"), 2) << "a failing listener is logged, the others run";

    // The fixture's destructor removes this id again, so a second removal has to be harmless.
    GarbageCollector::RemoveModeChangedListener(ids.back());
    GarbageCollector::SetMode(GCMode::Enabled);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GarbageCollectorTest, AListenerMayRemoveItselfWhileBeingCalled) {
    GarbageCollector::SetMode(GCMode::Enabled);
    int calls = 0;
    int self = 0;
    // The id is known only once the call returns. Capturing self by reference lets the callback
    // read the final value.
    self = GarbageCollector::AddModeChangedListener([&](GCMode) {
        ++calls;
        GarbageCollector::RemoveModeChangedListener(self);
    });
    GarbageCollector::SetMode(GCMode::Manual);
    GarbageCollector::SetMode(GCMode::Enabled);
    EXPECT_EQ(calls, 1);
}

class HapticsTest : public qxtest::HostTest {};

TEST_F(HapticsTest, RequestsAreRecordedWhileTheServiceLives) {
    Haptics::Vibrate();  // no service: no motor, nothing happens
    Haptics::Play(0, HapticFallback::Nothing);
    {
        // Construction makes this instance the current one, and leaving the scope clears it again.
        Haptics haptics;
        EXPECT_EQ(Haptics::Current(), &haptics);
        Haptics::Vibrate();
        Haptics::Play(static_cast<int>(HapticKind::Warning), HapticFallback::PlainVibration);
        // Kinds outside the known range, on either side, are warned about and not recorded. That
        // leaves two requests from four calls.
        Haptics::Play(99, HapticFallback::Nothing);
        Haptics::Play(-1, HapticFallback::Nothing);
        ASSERT_EQ(haptics.requests().size(), 2u);
        EXPECT_TRUE(haptics.requests()[0].plainVibration);
        EXPECT_FALSE(haptics.requests()[1].plainVibration);
        EXPECT_EQ(haptics.requests()[1].kind, HapticKind::Warning);
        EXPECT_EQ(haptics.requests()[1].fallback, HapticFallback::PlainVibration);
        EXPECT_EQ(log.Count(LogType::Warning, "[Haptics] unknown feedback kind"), 2);
    }
    EXPECT_EQ(Haptics::Current(), nullptr);
}

TEST_F(HapticsTest, TheHostKeepsTheClipboardAndTheOpenedAddresses) {
    host->SetClipboardText("copied");
    host->OpenURL("https://example.com/search?q=private%20text");
    EXPECT_EQ(host->clipboardText(), "copied");
    ASSERT_EQ(host->openedUrls().size(), 1u);
    EXPECT_FALSE(log.Contains("private")) << "opened addresses are not logged";
}

}  // namespace
