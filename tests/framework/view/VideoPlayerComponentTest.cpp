#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Camera.h"
#include "engine/media/VideoPlayer.h"
#include "framework/view/VideoPlayerComponent.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class VideoPlayerComponentTest : public qxtest::FrameworkTest {
protected:
    VideoPlayerComponentTest() {
        packaged = temp.path() / "packaged";
        std::filesystem::create_directories(packaged / "video");
        host->app().packagedDataPath = packaged;
        camera = host->CreateObject("Main Camera")->AddComponent<engine::Camera>();
        // The Ref turns false once the object is removed, which is how the tests see the removal.
        // The raw component pointer must not be used after that.
        screen = host->CreateObject("Intro")->ref();
        component = screen->AddComponent<VideoPlayerComponent>();
        component->Init(camera, [this] { ++finished; });
    }

    void WriteVideo(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Play looks for it.
        std::ofstream(packaged / "video" / name) << text;
    }

    // Frames of 0.1 s until the callback ran or `seconds` passed.
    void RunFor(float seconds) {
        // Ends early once the callback has run, so `finished` must be 0 on entry for any frame to
        // run.
        for (float t = 0; t < seconds && finished == 0; t += 0.1f) Frame(0.1f);
    }

    std::filesystem::path packaged;
    engine::Camera* camera = nullptr;
    engine::Ref<engine::SceneObject> screen;
    VideoPlayerComponent* component = nullptr;
    int finished = 0;
};

TEST_F(VideoPlayerComponentTest, InitSetsThePlayerUpForAQuickSilentFullScreenVideo) {
    engine::VideoPlayer* player = component->player.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(screen->GetComponent<engine::VideoPlayer>(), player);
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_FALSE(player->waitForFirstFrame);
    EXPECT_FALSE(player->isLooping);
    EXPECT_FLOAT_EQ(player->playbackSpeed, 1.6f);
    EXPECT_EQ(player->renderMode, engine::VideoRenderMode::CameraFarPlane);
    EXPECT_EQ(player->aspectRatio, engine::VideoAspectRatio::FitInside);
    EXPECT_EQ(player->audioOutputMode, engine::VideoAudioOutput::None);
    EXPECT_EQ(player->targetCamera.get(), camera);
    EXPECT_FLOAT_EQ(player->targetCameraAlpha, 1);
}

TEST_F(VideoPlayerComponentTest, AVideoEndsAfterItsLengthAtOnePointSixTimesTheSpeed) {
    WriteVideo("intro.mp4", R"({"type": "VideoClip", "length": 3.2})");
    component->Play("intro.mp4");
    EXPECT_EQ(component->player->url, packaged.generic_string() + "/video/intro.mp4");
    host->SetTimeScale(0);  // the video keeps its pace while the game is paused
    // About 1.5 s of frames cover 2.4 s of the 3.2 s video, so it must still be playing.
    RunFor(1.5f);
    EXPECT_EQ(finished, 0) << "3.2 s of video take 2 s";
    EXPECT_TRUE(component->player->isPlaying());
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(static_cast<bool>(screen)) << "the component removes its object";
    // Plain frames, because RunFor stops at once when the callback has already run. They would
    // reveal a second call.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(finished, 1);
}

TEST_F(VideoPlayerComponentTest, APlayerErrorRunsTheFinishCallbackOnce) {
    const struct {
        const char* what;
        const char* file;
        const char* content;
    } cases[] = {
        {"a missing file", "absent.mp4", nullptr},
        {"a file that is not a video", "broken.mp4", "\x89PNG not a video"},
        {"a video of no length", "empty.mp4", R"({"type": "VideoClip", "length": 0})"},
    };
    for (const auto& c : cases) {
        // A null content writes nothing, which leaves the file missing.
        if (c.content) WriteVideo(c.file, c.content);
        finished = 0;
        log.Clear();
        // A finished playback removes its object, so each case needs a new object and component
        // with the counter and log reset.
        screen = host->CreateObject("Intro")->ref();
        component = screen->AddComponent<VideoPlayerComponent>();
        component->Init(camera, [this] { ++finished; });
        component->Play(c.file);
        RunFor(1.0f);
        for (int i = 0; i < 5; ++i) Frame(0.1f);
        EXPECT_EQ(finished, 1) << c.what;
        EXPECT_FALSE(static_cast<bool>(screen)) << c.what;
        EXPECT_EQ(log.Count(engine::LogType::Info, "[VideoPlayerComponent]Error:"), 1) << c.what;
        EXPECT_EQ(log.Count(engine::LogType::Error, "[VideoPlayer]"), 1) << c.what;
        EXPECT_FALSE(log.Contains(packaged.string())) << "the folder path stays out of the log";
    }
}

TEST_F(VideoPlayerComponentTest, InTheEditorPlayFinishesAtOnceWithoutPlaying) {
    // Set before Play, which must then call back before it returns: no video file exists here and
    // no frame runs in between.
    host->app().isEditor = true;
    component->Play("intro.mp4");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(static_cast<bool>(screen));
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
