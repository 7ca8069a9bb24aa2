/*
 * Wraps a state animator so that callers can pass names instead of hashes and layers. State names
 * go through StateHash, while clip names are compared as exact text, either against the
 * controller's clips or against those now playing on the layer. Nothing is kept between calls;
 * changes land on the animator or its clips.
 */
#include "framework/util/engineutil/AnimatorUtil.h"

#include <utility>

#include "engine/anim/ClipGraph.h"

namespace ZendricCore::AnimatorUtil {

namespace {
constexpr float kSecondsPerFrame = 0.033333335f;
constexpr float kFramesPerSecond = 30;
}  // namespace

int StateHash(std::string_view stateName) { return engine::AnimatorHash(stateName); }

void PlayAnimation(engine::StateAnimator* animator, int stateHash) { animator->Play(stateHash); }

void PlayAnimation(engine::StateAnimator* animator, std::string_view stateName) {
    animator->Play(StateHash(stateName), Layer, StartTime);
}

bool HasState(const engine::StateAnimator* animator, std::string_view stateName) {
    return animator->HasState(Layer, StateHash(stateName));
}

// Looks through the controller's clips whether they play or not, whereas IsPlaying looks at the
// current ones.
bool HasClip(const engine::StateAnimator* animator, std::string_view clipName) {
    if (!animator->controller) return false;
    for (const auto& clip : animator->controller->clips()) {
        if (clip->name == clipName) return true;
    }
    return false;
}

bool IsPlaying(const engine::StateAnimator* animator, std::string_view clipName) {
    const auto clips = animator->CurrentClips(Layer);
    return !clips.empty() && clips.front()->name == clipName;
}

void ApplyNow(engine::StateAnimator* animator) { animator->Advance(0); }

float GetNormalizedTime(const engine::StateAnimator* animator) { return animator->NormalizedTime(Layer); }

// The last two factors multiply to about 1, which leaves frame / totalFrames: frame 15 of 60 gives
// 0.25. totalFrames must not be 0, and the result is not clamped, so frame 90 of 60 gives 1.5.
float FrameToNormalized(int frame, int totalFrames) {
    return (1.0f / static_cast<float>(totalFrames)) * static_cast<float>(frame) * kFramesPerSecond * kSecondsPerFrame;
}

// A result of 0 can mean a missing clip as well as a clip of length 0.
float GetClipLength(const engine::StateAnimator* animator, std::string_view clipName) {
    if (!animator || !animator->controller || clipName.empty()) return 0;
    for (const auto& clip : animator->controller->clips()) {
        if (clip->name == clipName) return clip->length;
    }
    return 0;
}

void PlayClip(engine::StateAnimator* animator, std::shared_ptr<engine::MotionClip> clip) {
    engine::ClipGraph graph(engine::AnimatorClock::Scaled);
    graph.AddAnimationOutput("Animation", animator);
    const int playable = graph.AddClipPlayable(std::move(clip));
    // The name must match the output added above, which ties the clip to the animator.
    graph.Connect(playable, "Animation");
    graph.Play();
}

void AddAnimationEvent(engine::StateAnimator* animator, std::string_view clipName, float time,
                       std::string_view functionName, float number) {
    for (const auto& clip : animator->CurrentClips(Layer)) {
        if (clip->name != clipName) continue;
        // The event goes onto the clip itself and is not compared with earlier ones, so a repeated
        // call adds it twice.
        clip->events.push_back({time, std::string(functionName), number});
        return;
    }
}

void ShareOverrides(const engine::StateAnimator* source, engine::StateAnimator* target,
                    const std::vector<std::shared_ptr<engine::MotionClip>>& clips) {
    // A source without a controller leaves the target with null, replacing the one it had.
    target->controller = CreateOverrideController(source->controller, clips);
}

std::shared_ptr<engine::MotionGraph> CreateOverrideController(
    const std::shared_ptr<engine::MotionGraph>& controller, const std::vector<std::shared_ptr<engine::MotionClip>>& clips) {
    if (!controller) return nullptr;
    return controller->WithOverrides(clips);
}

}  // namespace ZendricCore::AnimatorUtil
