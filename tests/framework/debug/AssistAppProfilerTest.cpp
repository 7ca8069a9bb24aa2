/*
 * Runs the on-screen overlay for frame rate and memory through simulated frames and checks its
 * text, its colour and its log hook. The text is rebuilt once per second of scaled time, while the
 * colour reacts to log lines at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"
#include "framework/debug/AssistAppProfiler.h"
#include "support/FrameworkTest.h"

namespace {

using ZendricCore::AssistAppProfiler;

class AssistAppProfilerTest : public qxtest::FrameworkTest {
protected:
    AssistAppProfilerTest() {
        listenersBefore = engine::EngineLog::ListenerCount();
        overlay = host->CreateObject("AssistAppProfiler")->AddComponent<AssistAppProfiler>();
    }
    // Adding 0.5 rounds to the nearest frame, so an inexact product is not cut short: 0.6 s gives
    // 36 frames and 1.1 s gives 66.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Frame(1.0f / 60.0f);
    }

    size_t listenersBefore = 0;
    AssistAppProfiler* overlay = nullptr;
};

TEST_F(AssistAppProfilerTest, TheLineShowsTheFrameRateAndFourMemoryFiguresOnceASecond) {
    Seconds(0.5f);
    EXPECT_EQ(overlay->text(), "");
    // 30 frames and then 36 cross the one-second mark, where the first text appears.
    Seconds(0.6f);
    const std::string text = overlay->text();
    EXPECT_TRUE(text.starts_with("FPS:60 总内存")) << text;
    EXPECT_NE(text.find("M-占用"), std::string::npos) << text;
    EXPECT_NE(text.find(" 堆内存"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("M")) << text;
}

TEST_F(AssistAppProfilerTest, WithTimeStoppedTheLineIsNotRebuilt) {
    Seconds(0.5f);
    host->SetTimeScale(0);
    // These five seconds add nothing, but the half second gathered earlier is kept, so 0.6 s more
    // is enough.
    Seconds(5);
    EXPECT_EQ(overlay->text(), "");
    host->SetTimeScale(1);
    Seconds(0.6f);
    EXPECT_FALSE(overlay->text().empty());
}

TEST_F(AssistAppProfilerTest, TheFirstErrorTurnsTheTextRedForGood) {
    Frame();
    engine::EngineLog::Warning("[Test]a warning");
    EXPECT_EQ(overlay->textColor(), AssistAppProfiler::TextColor::Green);
    engine::EngineLog::Exception("[Test]thrown", "Main()");
    EXPECT_EQ(overlay->textColor(), AssistAppProfiler::TextColor::Red);
    engine::EngineLog::Info("[Test]all fine");
    // Long enough for the text to be rebuilt, which must not reset the colour.
    Seconds(1.1f);
    EXPECT_EQ(overlay->textColor(), AssistAppProfiler::TextColor::Red);
}

TEST_F(AssistAppProfilerTest, DestroyingTheOverlayRemovesItsHook) {
    Frame();
    EXPECT_EQ(engine::EngineLog::ListenerCount(), listenersBefore + 1);
    host->Destroy(overlay->owner());
    Frame();
    EXPECT_EQ(engine::EngineLog::ListenerCount(), listenersBefore);
}

TEST(FormatMBTest, WholeMegabytesRoundedDown) {
    // 1048575 is one byte short of a megabyte and gives 0M. The last value, 3072 × 1048576,
    // exceeds a signed 32-bit integer.
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {{0, "0M"}, {1048575, "0M"}, {1048576, "1M"}, {5 * 1048576 + 7, "5M"}, {3221225472ull, "3072M"}};
    for (const auto& c : cases) EXPECT_EQ(ZendricCore::FormatMB(c.bytes), c.text) << c.bytes;
}

}  // namespace
