#pragma once
// A state-machine animator: a controller (MotionGraph) of layers whose states
// each play one clip, and the component that plays them. A requested state
// change takes effect at the animator's next evaluation (its next update, or
// Advance(0) to apply it at once). Clip events keyed at a time call the named
// method on the object's components (SendMessage, the parameter as text)
// when the playing clip passes that time.
//
// A state is played by its hash (AnimatorHash of its name). The default
// start time restarts a state only when it is not already playing; a given
// normalised time always moves to it. Controllers are shared assets: several
// animators, and override controllers built on them, may use one.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// The integer id of a state name (FNV-1a, stable across runs).
int AnimatorHash(std::string_view name);

struct MotionEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0;
};

struct MotionClip {
    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<MotionEvent> events;
};

class MotionGraph {
public:
    struct State {
        std::string name;
        int hash = 0;
        std::shared_ptr<MotionClip> clip;
    };

    explicit MotionGraph(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void AddState(int layer, std::string stateName, std::shared_ptr<MotionClip> clip);
    const State* FindState(int layer, int hash) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The clips of every state, layer by layer, in the order they were added.
    std::vector<std::shared_ptr<MotionClip>> clips() const;
    // A copy whose states play, instead of each clip named like one of
    // `overrides`, that override; `base()` of the copy is this graph.
    std::shared_ptr<MotionGraph> WithOverrides(const std::vector<std::shared_ptr<MotionClip>>& overrides) const;
    const MotionGraph* base() const { return base_.get(); }

private:
    std::string name_;
    std::vector<std::vector<State>> layers_;
    std::shared_ptr<const MotionGraph> base_;
};

enum class AnimatorClock { Scaled, Unscaled };

class StateAnimator : public Cloneable<StateAnimator> {
public:
    static constexpr int kAnyLayer = -1;
    static constexpr float kDefaultStart = -std::numeric_limits<float>::infinity();

    std::shared_ptr<MotionGraph> controller;
    AnimatorClock updateMode = AnimatorClock::Scaled;
    float speed = 1;

    void Play(int stateHash, int layer = kAnyLayer, float normalizedTime = kDefaultStart);
    void Play(std::string_view stateName, int layer = kAnyLayer, float normalizedTime = kDefaultStart);
    bool HasState(int layer, int stateHash) const;
    // The clips playing on the layer now (none before the first state starts).
    std::vector<std::shared_ptr<MotionClip>> CurrentClips(int layer) const;
    float NormalizedTime(int layer) const;
    int CurrentStateHash(int layer) const;
    // Layer 0 plays the clip itself, on that clock, until a state is played again.
    void PlayDirect(std::shared_ptr<MotionClip> clip, AnimatorClock clock);
    // Applies a requested change and moves the states by `seconds`.
    void Advance(float seconds);

    void Update() override;

private:
    struct LayerPlay {
        bool started = false;
        int stateHash = 0;
        std::shared_ptr<MotionClip> clip;
        float time = 0;  // seconds into the state
        bool pending = false;
        int pendingHash = 0;
        float pendingTime = 0;
        bool direct = false;  // a clip handed over by a graph, not a state's
        AnimatorClock directClock = AnimatorClock::Scaled;
    };
    LayerPlay& PlayAt(int layer);
    void SendEvents(const MotionClip& clip, float before, float after);

    std::vector<LayerPlay> layers_;
};

}  // namespace engine
