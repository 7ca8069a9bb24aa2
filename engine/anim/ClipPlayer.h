#pragma once
// A simple clip player: named clips, each with a state (time, speed, enabled)
// that advances by the host's scaled delta while it plays. Playing a clip
// stops the others and starts it from its beginning; a one-shot clip stops at
// its end, a looping one wraps. Sample applies the states' current times as
// the pose (the times last sampled are kept, per clip). Unknown clip names are
// logged and refused.

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

enum class ClipWrap { Once, Loop };

struct ClipState {
    std::string name;
    float length = 0;
    ClipWrap wrap = ClipWrap::Once;
    float time = 0;
    float speed = 1;
    bool enabled = false;  // playing
    float normalizedTime() const { return length > 0 ? time / length : 0; }
    void SetNormalizedTime(float t) { time = t * length; }
};

class ClipPlayer : public Cloneable<ClipPlayer> {
public:
    void AddClip(std::string name, float length, ClipWrap wrap);
    ClipState* State(std::string_view name);
    bool Play(std::string_view name);
    void Stop(std::string_view name);
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    void Sample();
    // The time of the clip when it was last sampled (-1: never).
    float sampledTime(std::string_view name) const;

    void Update() override;

private:
    std::map<std::string, ClipState, std::less<>> clips_;
    std::map<std::string, float, std::less<>> sampled_;
};

}  // namespace engine
