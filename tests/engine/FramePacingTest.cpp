// The engine's frame timings, dynamic-resolution factors and vertical sync
// count, as the camera-side tuning components read and set them.

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/FramePacing.h"
#include "engine/runtime/FrameTimings.h"
#include "support/TestHost.h"

namespace {

class FramePacingTest : public qxtest::HostTest {
protected:
    // The timings and the sync count live outside the host, so they are reset before and after
    // each test.
    FramePacingTest() {
        engine::frameTimings::Reset();
        engine::framePacing::Reset();
    }
    ~FramePacingTest() override {
        engine::frameTimings::Reset();
        engine::framePacing::Reset();
    }
};

TEST_F(FramePacingTest, TimingsAreTheRealTimeBetweenCapturesNewestFirstAndOnlyTheLastFewAreKept) {
    engine::frameTimings::CaptureFrameTimings(*host);
    EXPECT_TRUE(engine::frameTimings::GetLatestTimings(2).empty()) << "the first capture only starts measuring";
    const float frames[] = {0.25f, 0.5f, 0.125f, 1.0f, 2.0f};
    for (float seconds : frames) {
        // Frame advances the host's time, and the capture then measures the gap since the previous
        // capture.
        Frame(seconds);
        engine::frameTimings::CaptureFrameTimings(*host);
    }
    const std::vector<engine::FrameTiming> kept = engine::frameTimings::GetLatestTimings(10);
    // Five gaps were measured and four are kept, so the 0.25 s one has dropped out. The table
    // below must grow along with kKeptTimings.
    ASSERT_EQ(kept.size(), engine::frameTimings::kKeptTimings);
    // Times are in milliseconds, so 2.0 s reads 2000. The chosen fractions are exact in binary,
    // which allows exact comparison.
    const double newestFirst[] = {2000.0, 1000.0, 125.0, 500.0};
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].cpuFrameTime, newestFirst[i]) << i;
        EXPECT_EQ(kept[i].gpuFrameTime, 0.0) << "the null device draws nothing";
    }
    EXPECT_EQ(engine::frameTimings::GetLatestTimings(1).front().cpuFrameTime, 2000.0);
}

TEST_F(FramePacingTest, ANegativeVerticalSyncCountIsRefused) {
    EXPECT_EQ(engine::framePacing::VSyncCount(), 1);
    engine::framePacing::SetVSyncCount(2);
    engine::framePacing::SetVSyncCount(-1);
    EXPECT_EQ(engine::framePacing::VSyncCount(), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[FramePacing]SetVSyncCount refused"), 1);
    // Zero is a valid count, so only negative values are refused, and a refusal keeps the previous
    // value.
    engine::framePacing::SetVSyncCount(0);
    EXPECT_EQ(engine::framePacing::VSyncCount(), 0);
}

}  // namespace
