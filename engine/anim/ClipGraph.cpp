/*
 * Clips are stored by index and outputs by name. Connect writes a clip index into an output and
 * Play reads it back, so adding and connecting come before Play.
 */
#include "engine/anim/ClipGraph.h"

#include "engine/log/Log.h"

namespace engine {

void ClipGraph::AddAnimationOutput(std::string name, StateAnimator* target) {
    outputs_.push_back({std::move(name), target ? target->refAs<StateAnimator>() : Ref<StateAnimator>{}, -1});
}

int ClipGraph::AddClipPlayable(std::shared_ptr<MotionClip> clip) {
    playables_.push_back(std::move(clip));
    return static_cast<int>(playables_.size()) - 1;
}

bool ClipGraph::Connect(int playable, std::string_view output) {
    if (playable < 0 || playable >= static_cast<int>(playables_.size())) return false;
    // The first output with this name takes the clip, and a later call for the same name replaces
    // the index.
    for (Output& o : outputs_) {
        if (o.name == output) {
            o.source = playable;
            return true;
        }
    }
    EngineLog::Warning("[ClipGraph] no output named \"" + std::string(output) + "\"");
    return false;
}

void ClipGraph::Play() {
    playing_ = true;
    for (const Output& o : outputs_) {
        StateAnimator* animator = o.target.get();
        // A source of -1 marks an unconnected output; it is skipped, as is one whose animator is
        // gone.
        if (animator && o.source >= 0) animator->PlayDirect(playables_[static_cast<size_t>(o.source)], clock_);
    }
}

std::vector<std::string> ClipGraph::outputNames() const {
    std::vector<std::string> names;
    for (const Output& o : outputs_) names.push_back(o.name);
    return names;
}

}  // namespace engine
