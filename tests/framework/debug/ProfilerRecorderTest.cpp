/*
 * Drives the offline profiler recorder through a complete run on simulated time: five seconds of
 * countdown, five of capture, a message with the saved path, then removal of the component.
 * StartRecord puts a ProfilerRecorder on a named root object, and the tests look it up again
 * through the host after frames have run. The fixture pins the time zone and wall clock so that
 * the capture's file name is known in advance. Profiler state is global and is reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/EngineProfiler.h"
#include "engine/scene/Host.h"
#include "framework/debug/ProfilerOfflineDostorer.h"
#include "framework/debug/ProfilerRecorder.h"
#include "support/FrameworkTest.h"

namespace {

using ZendricCore::ProfilerRecorder;
namespace Dostorer = ZendricCore::ProfilerOfflineDostorer;

// Both times read 12:30 on a twelve-hour clock and would give the same file name; the expected
// hours are 00 and 12.
TEST(ProfilerCaptureFileNameTest, TheHourIsOnTheTwentyFourHourClock) {
    const engine::CivilTime halfPastMidnight{2026, 1, 31, 0, 30, 0};
    const engine::CivilTime halfPastNoon{2026, 1, 31, 12, 30, 0};
    EXPECT_EQ(ZendricCore::ProfilerCaptureFileName(halfPastMidnight), "ProfilerDostorer_20260131003000.log");
    EXPECT_EQ(ZendricCore::ProfilerCaptureFileName(halfPastNoon), "ProfilerDostorer_20260131123000.log");
}

class ProfilerRecorderTest : public qxtest::FrameworkTest {
protected:
    ProfilerRecorderTest() {
        engine::profiler::Reset();
        host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(0));
        // Frames do not move this manual clock, so the file name still says 210000 although the
        // capture starts after seconds of frame time.
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(engine::FromCivil(2026, 1, 31, 21, 0, 0) * 1000));
    }
    ~ProfilerRecorderTest() override { engine::profiler::Reset(); }

    // Looks the component up afresh on each call and gives null when either the root or the
    // component is gone, so callers need not hold a pointer that may die during a frame.
    ProfilerRecorder* Recorder() const {
        engine::SceneObject* root = host->Find("[ProfilerOfflineDostorer]");
        return root ? root->GetComponent<ProfilerRecorder>() : nullptr;
    }
    // Frames of a quarter second; the status text seen at the end of each second.
    std::vector<std::string> StatusEachSecond(int seconds) {
        std::vector<std::string> seen;
        for (int s = 0; s < seconds; ++s) {
            for (int q = 0; q < 4; ++q) Frame(0.25f);
            // The recorder can remove itself during a long run, so a missing one is noted as empty
            // text and the loop goes on.
            seen.push_back(Recorder() ? Recorder()->statusText() : "");
        }
        return seen;
    }
};

TEST_F(ProfilerRecorderTest, CountsDownCapturesForFiveSecondsShowsThePathAndGoes) {
    Dostorer::StartRecord();
    // This single frame brings up the first text. Each later sample comes four frames on and so
    // shows the next lower number: 4, 3, 2, 1.
    Frame(0.25f);
    ASSERT_NE(Recorder(), nullptr);
    EXPECT_EQ(Recorder()->statusText(), "<color=blue>5s后开始保存Profiler日志</color>");
    EXPECT_EQ(Recorder()->LabelText(), "<size=50><color=blue>5s后开始保存Profiler日志</color></size>");

    const std::vector<std::string> countdown = StatusEachSecond(4);
    EXPECT_EQ(countdown, (std::vector<std::string>{
                             "<color=blue>4s后开始保存Profiler日志</color>", "<color=blue>3s后开始保存Profiler日志</color>",
                             "<color=blue>2s后开始保存Profiler日志</color>", "<color=blue>1s后开始保存Profiler日志</color>"}));
    EXPECT_FALSE(engine::profiler::RawCaptureEnabled());

    const std::vector<std::string> capture = StatusEachSecond(5);
    EXPECT_EQ(capture.front(), "<color=red>5s后结束保存Profiler日志</color>");
    EXPECT_EQ(capture.back(), "<color=red>1s后结束保存Profiler日志</color>");
    const std::filesystem::path file = temp.path() / "persistent" / "Profiler" / "ProfilerDostorer_20260131210000.log";
    EXPECT_EQ(Recorder()->captureFile(), file);
    // At the text for the last second the capture must still be running; it ends within the next
    // four frames.
    EXPECT_TRUE(engine::profiler::RawCaptureEnabled());
    EXPECT_EQ(engine::profiler::LogFile(), file);

    StatusEachSecond(1);
    EXPECT_FALSE(engine::profiler::RawCaptureEnabled());
    EXPECT_TRUE(engine::profiler::Enabled()) << "the profiler itself stays on";
    EXPECT_EQ(Recorder()->statusText(), "保存完毕:" + file.string());
    // Five seconds of quarter-second frames were captured.
    EXPECT_EQ(qxtest::ReadAll(file), "frames 20\nseconds 5\n");

    StatusEachSecond(10);
    EXPECT_EQ(Recorder(), nullptr);
    // Finding the root shows that the null above came from the removed component, not from a lost
    // root.
    EXPECT_NE(host->Find("[ProfilerOfflineDostorer]"), nullptr) << "the root stays for the next capture";
    Dostorer::StartRecord();
    // No frame runs in between, so StartRecord itself must attach the new recorder.
    EXPECT_NE(Recorder(), nullptr);
}

TEST_F(ProfilerRecorderTest, ASecondStartDuringTheCountdownChangesNothing) {
    Dostorer::StartRecord();
    Frame(0.25f);
    StatusEachSecond(2);
    ProfilerRecorder* first = Recorder();
    Dostorer::StartRecord();
    EXPECT_EQ(host->Find("[ProfilerOfflineDostorer]")->GetComponents<ProfilerRecorder>().size(), 1u);
    EXPECT_EQ(Recorder(), first);
    // The text went from 5s to 3s over two seconds; a restarted countdown or a second component
    // would show up in the checks here.
    EXPECT_EQ(first->statusText(), "<color=blue>3s后开始保存Profiler日志</color>");
}

}  // namespace
