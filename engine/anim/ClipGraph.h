#pragma once
// A small playable graph: clip playables connected to named animation
// outputs, each output bound to an animator. Playing the graph hands every
// connected clip to its output's animator, which then plays that clip on
// layer 0 in place of its states (until a state is played again), advancing
// on the graph's clock. The graph only wires; once played it may be dropped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateAnimator.h"
#include "engine/scene/Ref.h"

namespace engine {

class ClipGraph {
public:
    explicit ClipGraph(AnimatorClock clock = AnimatorClock::Scaled) : clock_(clock) {}
    void AddAnimationOutput(std::string name, StateAnimator* target);
    // The playable's index, for Connect.
    int AddClipPlayable(std::shared_ptr<MotionClip> clip);
    // False when the playable or the output is unknown.
    bool Connect(int playable, std::string_view output);
    void Play();
    bool playing() const { return playing_; }
    std::vector<std::string> outputNames() const;

private:
    struct Output {
        std::string name;
        Ref<StateAnimator> target;
        int source = -1;
    };
    AnimatorClock clock_;
    std::vector<Output> outputs_;
    std::vector<std::shared_ptr<MotionClip>> playables_;
    bool playing_ = false;
};

}  // namespace engine
