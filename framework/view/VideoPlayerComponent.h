#pragma once
// Plays one video file shipped with the application full screen behind a
// camera's content, then reports the end through a callback and removes its
// own scene object.
//
// Init adds the engine's video player to the component's object and sets it
// up: no start of its own, no wait for a first frame, no loop, 1.6 times the
// nominal speed, drawn on the camera's far plane fitted inside the screen,
// no sound. Play takes a file name under the packaged data's "video/" folder.
// The finish callback runs exactly once per Play, whether the video ends or
// the player reports an error (written as an info line first), so callers
// need no failure branch; the object is destroyed right after it. In the
// engine's editor Play finishes at once without playing.

#include <functional>
#include <string>

#include "engine/input/Camera.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class VideoPlayerComponent : public engine::Component {
public:
    static constexpr float kPlaybackSpeed = 1.6f;

    engine::Ref<engine::VideoPlayer> player;
    std::function<void()> onFinished;

    void Init(engine::Camera* camera, std::function<void()> callback);
    void Play(const std::string& fileName);
    void Finish();

    void OnDestroy() override;

private:
    engine::Routine PlayRoutine();
    void OnPlayerError(engine::VideoPlayer& source, const std::string& message);

    int errorHandler_ = 0;
    bool finished_ = false;
};

}  // namespace ZendricCore
