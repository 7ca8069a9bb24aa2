#pragma once
// The component that plays a video file onto a camera.
//
// Headless no picture is decoded: a video file is the text of a video clip
// asset, {"type": "VideoClip", "length": seconds}, and playback is the clock
// running over that length. The player runs on the host's unscaled frame
// clock (a video keeps its pace when game time is slowed or paused), at
// `playbackSpeed` times the nominal rate.
//
// Prepare reads the file at `url` on the next frame: a file that is missing,
// not a video clip or of no positive length is an error, handed to every
// error handler (with a message naming the file only by its last part) and
// logged under "[VideoPlayer]"; the player then is neither prepared nor
// playing. Play before the player is prepared prepares it first (unless it
// waits for nothing, when it also starts). Playback ends when the clock
// passes the length, unless the player loops. Handlers belong to their
// adders; removing one during an error delivery is safe.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, ApiOnly };
enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };
enum class VideoAudioOutput { None, AudioSource, Direct };

class VideoPlayer : public Component {
public:
    using ErrorHandler = std::function<void(VideoPlayer& player, const std::string& message)>;

    std::string url;
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;
    VideoAudioOutput audioOutputMode = VideoAudioOutput::Direct;
    Ref<Camera> targetCamera;
    float targetCameraAlpha = 1;

    void Prepare();
    void Play();
    void Pause() { playing_ = false; }
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    // Seconds of the video shown so far.
    double time() const { return time_; }
    double length() const { return length_; }

    int AddErrorHandler(ErrorHandler handler);
    void RemoveErrorHandler(int id);

    void Start() override;
    void Update() override;

private:
    void FinishPrepare();
    void RaiseError(const std::string& message);

    enum class Preparing { No, NextFrame };
    Preparing preparing_ = Preparing::No;
    bool playWhenPrepared_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0;
    double length_ = 0;
    std::string preparedUrl_;
    struct Handler {
        int id;
        ErrorHandler fn;
    };
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
};

}  // namespace engine
