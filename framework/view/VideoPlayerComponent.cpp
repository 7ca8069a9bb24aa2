/*
 * Drives a video from setup to removal, with Init needed before Play because Play uses the player
 * that Init stores. PlayRoutine prepares the video, starts it and polls it once a frame. A normal
 * end, a player error, a lost player at the start and the editor shortcut all lead to Finish,
 * where finished_ lets only the first call through.
 */
#include "framework/view/VideoPlayerComponent.h"

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/util/engineutil/PathUtil.h"

namespace ZendricCore {

void VideoPlayerComponent::Init(engine::Camera* camera, std::function<void()> callback) {
    auto* video = owner()->AddComponent<engine::VideoPlayer>();
    video->playOnAwake = false;
    video->waitForFirstFrame = false;
    video->isLooping = false;
    video->playbackSpeed = kPlaybackSpeed;
    video->renderMode = engine::VideoRenderMode::CameraFarPlane;
    video->aspectRatio = engine::VideoAspectRatio::FitInside;
    video->audioOutputMode = engine::VideoAudioOutput::None;
    video->targetCamera = camera ? camera->refAs<engine::Camera>() : engine::Ref<engine::Camera>();
    video->targetCameraAlpha = 1;
    player = video->refAs<engine::VideoPlayer>();
    onFinished = std::move(callback);
}

void VideoPlayerComponent::Play(const std::string& fileName) {
    finished_ = false;
    if (owner()->host().app().isEditor) {
        Finish();
        return;
    }
    if (auto* video = player.get()) video->url = PathUtil::PackagedDataPath() + "video/" + fileName;
    StartRoutine(PlayRoutine());
}

engine::Routine VideoPlayerComponent::PlayRoutine() {
    engine::VideoPlayer* video = player.get();
    if (!video) {
        Finish();
        co_return;
    }
    // Zero means no handler is registered yet, so a repeated Play does not add a second one.
    if (errorHandler_ == 0) {
        errorHandler_ = video->AddErrorHandler(
            [this](engine::VideoPlayer& source, const std::string& message) { OnPlayerError(source, message); });
    }
    video->Prepare();
    while (player && !player->isPrepared()) co_yield engine::kNextFrame;
    // The player is looked up again after a wait, since it may have been destroyed between frames.
    if (!player) co_return;
    player->Play();
    bool playing = player->isPlaying();
    while (playing) {
        co_yield engine::kNextFrame;
        playing = player && player->isPlaying();
    }
    co_yield engine::kNextFrame;
    Finish();
}

void VideoPlayerComponent::OnPlayerError(engine::VideoPlayer& /*source*/, const std::string& message) {
    LogUtil::Log("[VideoPlayerComponent]Error:" + message);
    Finish();
}

void VideoPlayerComponent::Finish() {
    if (finished_) return;
    // Set before Stop and the callback, so that a Finish call made from inside either returns at
    // once.
    finished_ = true;
    if (auto* video = player.get()) video->Stop();
    if (onFinished) {
        // A copy is run, so the callback may replace onFinished without destroying the function
        // being executed.
        auto callback = onFinished;
        callback();
    }
    if (alive()) owner()->host().Destroy(owner());
}

void VideoPlayerComponent::OnDestroy() {
    // The handler captures this component, so it must not outlive it.
    if (auto* video = player.get(); video && errorHandler_ != 0) video->RemoveErrorHandler(errorHandler_);
    errorHandler_ = 0;
}

}  // namespace ZendricCore
