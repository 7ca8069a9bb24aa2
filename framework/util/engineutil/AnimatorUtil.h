#pragma once
// One-line access to state animators (engine::StateAnimator): play states by
// name or hash, ask about states and clips, add clip events and share
// override controllers. Every operation that names a layer uses layer 0 and
// plays by name from normalised time 0; frames count 30 a second.
//
// GetClipLength answers 0 for every missing piece; the other operations
// expect a valid animator (and controller) as the animator's own calls do.
// Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/StateAnimator.h"

namespace ZendricCore::AnimatorUtil {

inline constexpr int Layer = 0;
inline constexpr float StartTime = 0;

int StateHash(std::string_view stateName);
// The engine's default layer and start time: a state already playing goes on.
void PlayAnimation(engine::StateAnimator* animator, int stateHash);
// From its beginning on layer 0, also when it is already playing.
void PlayAnimation(engine::StateAnimator* animator, std::string_view stateName);
bool HasState(const engine::StateAnimator* animator, std::string_view stateName);
bool HasClip(const engine::StateAnimator* animator, std::string_view clipName);
// Whether the first clip playing on layer 0 has that name.
bool IsPlaying(const engine::StateAnimator* animator, std::string_view clipName);
// A zero step: a requested state takes effect without time passing.
void ApplyNow(engine::StateAnimator* animator);
float GetNormalizedTime(const engine::StateAnimator* animator);
float FrameToNormalized(int frame, int totalFrames);
// The length of the first clip of the controller with that name.
float GetClipLength(const engine::StateAnimator* animator, std::string_view clipName);
// A graph on game time: an output "Animation" bound to the animator, fed by
// a playable of the clip, started; the graph is not kept here.
void PlayClip(engine::StateAnimator* animator, std::shared_ptr<engine::MotionClip> clip);
// To the first playing clip of layer 0 of that name, an event calling
// `functionName` with `number` at `time` seconds; nothing when none matches.
void AddAnimationEvent(engine::StateAnimator* animator, std::string_view clipName, float time,
                       std::string_view functionName, float number);
// An override controller over the source's controller, given to the target.
void ShareOverrides(const engine::StateAnimator* source, engine::StateAnimator* target,
                    const std::vector<std::shared_ptr<engine::MotionClip>>& clips);
std::shared_ptr<engine::MotionGraph> CreateOverrideController(
    const std::shared_ptr<engine::MotionGraph>& controller, const std::vector<std::shared_ptr<engine::MotionClip>>& clips);

}  // namespace ZendricCore::AnimatorUtil
