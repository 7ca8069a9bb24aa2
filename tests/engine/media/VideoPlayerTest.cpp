/*
 * Drives a VideoPlayer over a small JSON text file that stands in for a clip and gives its length,
 * with time advanced by hand through Frame. Preparation completes on a later frame, so the tests
 * step the host before they look at the state. The error cases point the player at an absent file
 * and watch which handlers run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/media/VideoPlayer.h"
#include "support/TestHost.h"

namespace {

class VideoPlayerTest : public qxtest::HostTest {
protected:
    VideoPlayerTest() {
        file = temp.path() / "clip.mp4";
        std::ofstream(file) << R"({"type": "VideoClip", "length": 1.0})";
        player = host->CreateObject("screen")->AddComponent<engine::VideoPlayer>();
        // Off, so that playback waits for a test to call Play.
        player->playOnAwake = false;
        player->url = file.string();
    }
    std::filesystem::path file;
    engine::VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, PreparesOnTheNextFrameAndPlaysToItsLength) {
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    Frame(0.1f);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->length(), 1.0);
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    for (int i = 0; i < 9; ++i) Frame(0.1f);
    EXPECT_TRUE(player->isPlaying()) << "0.9 s of 1 s shown";
    // 0.9 + 0.15 passes the end by 0.05 s, yet time() stops at the length instead of reporting
    // 1.05.
    Frame(0.15f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgain) {
    player->isLooping = true;
    player->Play();  // prepares first, then plays
    Frame(0.1f);
    EXPECT_TRUE(player->isPlaying());
    // Twelve more steps make about 1.2 s of a 1 s clip, so a time below 0.5 shows that playback
    // wrapped round.
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->time(), 0.5);
}

TEST_F(VideoPlayerTest, ARemovedErrorHandlerIsNotCalled) {
    int kept = 0, removed = 0;
    player->AddErrorHandler([&](engine::VideoPlayer&, const std::string&) { ++kept; });
    const int id = player->AddErrorHandler([&](engine::VideoPlayer&, const std::string&) { ++removed; });
    player->RemoveErrorHandler(id);
    player->url = (temp.path() / "absent.mp4").string();
    player->Play();
    Frame(0.1f);
    // The second frame shows that the failure is reported once and not again on later frames.
    Frame(0.1f);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(log.Count(engine::LogType::Error, "[VideoPlayer]Cannot read the video file 'absent.mp4'."), 1);
}

TEST_F(VideoPlayerTest, AHandlerThatDestroysThePlayerStopsTheDelivery) {
    int calls = 0;
    player->AddErrorHandler([&](engine::VideoPlayer& p, const std::string&) {
        ++calls;
        // The player goes away while its handlers are being called, so the second handler must be
        // skipped; otherwise calls would reach 2.
        host->Destroy(p.owner());
    });
    player->AddErrorHandler([&](engine::VideoPlayer&, const std::string&) { ++calls; });
    player->url = (temp.path() / "absent.mp4").string();
    player->Prepare();
    Frame(0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
