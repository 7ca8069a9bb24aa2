/*
 * Plays one clip per layer from a graph of states that are looked up by hash. Play only records a
 * pending request on its layer; Advance later applies it, moves the layer's time and hands the
 * span just passed to SendEvents. Update picks the clock and feeds its delta to Advance. Event
 * handlers run in the middle of that walk and may destroy the component or start other clips, so
 * both methods work on copies and test a Ref before they touch members again.
 */
#include "engine/anim/StateAnimator.h"

#include <cmath>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

int AnimatorHash(std::string_view name) {
    // Unsigned arithmetic lets the product wrap at 32 bits. Bytes are read as unsigned char so
    // that values above 127 are not sign-extended before the xor. The final cast can give a
    // negative id, so the sign must not be used as an error marker.
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void MotionGraph::AddState(int layer, std::string stateName, std::shared_ptr<MotionClip> clip) {
    if (layer < 0) return;
    // Layers skipped over by the resize exist but hold no states.
    if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
    const int hash = AnimatorHash(stateName);
    layers_[static_cast<size_t>(layer)].push_back({std::move(stateName), hash, std::move(clip)});
}

// When two states of a layer share a hash, the one added first wins. The pointer leads into the
// layer's vector, so it must not be kept across a later AddState.
const MotionGraph::State* MotionGraph::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    for (const State& s : layers_[static_cast<size_t>(layer)]) {
        if (s.hash == hash) return &s;
    }
    return nullptr;
}

std::vector<std::shared_ptr<MotionClip>> MotionGraph::clips() const {
    std::vector<std::shared_ptr<MotionClip>> out;
    for (const auto& layer : layers_) {
        for (const State& s : layer) {
            if (s.clip) out.push_back(s.clip);
        }
    }
    return out;
}

std::shared_ptr<MotionGraph> MotionGraph::WithOverrides(
    const std::vector<std::shared_ptr<MotionClip>>& overrides) const {
    auto copy = std::make_shared<MotionGraph>(*this);
    // The base is a copy taken now, so states added to this graph later do not show in it; the
    // clips themselves stay shared.
    copy->base_ = std::make_shared<const MotionGraph>(*this);
    for (auto& layer : copy->layers_) {
        for (State& s : layer) {
            for (const auto& clip : overrides) {
                // The override carries the name it replaces, so the test still matches after a
                // swap, and the last override of a name wins.
                if (clip && s.clip && s.clip->name == clip->name) s.clip = clip;
            }
        }
    }
    return copy;
}

// Needs a layer of 0 or more: Play finds the state there first, PlayDirect passes 0. Growing the
// vector invalidates LayerPlay references taken earlier.
StateAnimator::LayerPlay& StateAnimator::PlayAt(int layer) {
    if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
    return layers_[static_cast<size_t>(layer)];
}

void StateAnimator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller) {
        EngineLog::Warning("[StateAnimator] no controller to play a state on");
        return;
    }
    if (layer == kAnyLayer) {
        // The lowest layer holding the state is used. If none holds it, layer 0 remains and the
        // check below refuses the request.
        layer = 0;
        for (int i = 0; i < controller->layerCount(); ++i) {
            if (controller->FindState(i, stateHash)) {
                layer = i;
                break;
            }
        }
    }
    if (!controller->FindState(layer, stateHash)) {
        EngineLog::Warning("[StateAnimator] no state of that hash on layer " + std::to_string(layer));
        return;
    }
    LayerPlay& play = PlayAt(layer);
    // One request is kept per layer, so a second Play before the next evaluation replaces the
    // first.
    play.pending = true;
    play.pendingHash = stateHash;
    play.pendingTime = normalizedTime;
}

void StateAnimator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(AnimatorHash(stateName), layer, normalizedTime);
}

bool StateAnimator::HasState(int layer, int stateHash) const {
    return controller && controller->FindState(layer, stateHash) != nullptr;
}

std::vector<std::shared_ptr<MotionClip>> StateAnimator::CurrentClips(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerPlay& play = layers_[static_cast<size_t>(layer)];
    if (!play.clip) return {};
    return {play.clip};
}

float StateAnimator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    const LayerPlay& play = layers_[static_cast<size_t>(layer)];
    if (!play.clip || play.clip->length <= 0) return 0;
    // The time of a looping clip is not wrapped, so the whole part counts loops: 5 s into a 2 s
    // clip gives 2.5.
    return play.time / play.clip->length;
}

int StateAnimator::CurrentStateHash(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
    const LayerPlay& play = layers_[static_cast<size_t>(layer)];
    return play.started ? play.stateHash : 0;
}

// Sends the events in the span after `before` up to and including `after`, pass by pass. For a
// looping 2 s clip moving from 1.5 to 4.5, passes 0 to 2 are checked, and an event at 0.25 is due
// at 2.25 and 4.25, so it is sent twice. Backward movement sends nothing.
void StateAnimator::SendEvents(const MotionClip& clip, float before, float after) {
    if (clip.length <= 0 || after <= before) return;
    const int firstPass = static_cast<int>(std::floor(before / clip.length));
    const int lastPass = clip.loops ? static_cast<int>(std::floor(after / clip.length)) : firstPass;
    std::vector<MotionEvent> due;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        // A one-shot clip held at its end has `before` equal to its length, which makes the first
        // pass 1, so its events are not sent again.
        if (!clip.loops && pass > 0) break;
        for (const MotionEvent& e : clip.events) {
            const float at = static_cast<float>(pass) * clip.length + e.time;
            if (at > before && at <= after) due.push_back(e);
        }
    }
    if (due.empty()) return;
    // A handler may destroy this component, hence the check after each message. The due events are
    // copies, so a handler may also change the clip.
    Ref<StateAnimator> self = refAs<StateAnimator>();
    for (const MotionEvent& e : due) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(e.floatParameter));
        owner()->SendMessage(e.functionName, text);
        if (!self) return;
    }
}

void StateAnimator::Advance(float seconds) {
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        LayerPlay& play = layers_[static_cast<size_t>(i)];
        if (play.pending && controller) {
            play.pending = false;
            // Looked up again because the controller may have been swapped since Play. If the
            // state is gone, the request is dropped and the layer keeps playing what it had; with
            // no controller the request stays pending.
            const MotionGraph::State* next = controller->FindState(i, play.pendingHash);
            if (next) {
                const bool same = play.started && play.stateHash == next->hash;
                const float length = next->clip ? next->clip->length : 0;
                // An explicit start time always moves the state, for instance 0.5 on a 4 s clip
                // sets 2 s. The default start leaves a state that already plays where it is.
                if (play.pendingTime != kDefaultStart) {
                    play.time = play.pendingTime * length;
                } else if (!same) {
                    play.time = 0;
                }
                play.started = true;
                play.direct = false;
                play.stateHash = next->hash;
                play.clip = next->clip;
            }
        }
        // With zero seconds the pending change has been applied, but no time passes and no events
        // are sent.
        if (!play.clip || seconds <= 0) continue;
        const float before = play.time;
        play.time += seconds * speed;
        if (!play.clip->loops && play.time > play.clip->length) play.time = play.clip->length;
        // A handler may replace the layer's clip or grow the layer list, so the clip is held here
        // and `play` is not used after the events.
        const std::shared_ptr<MotionClip> clip = play.clip;
        Ref<StateAnimator> self = refAs<StateAnimator>();
        SendEvents(*clip, before, before + seconds * speed);
        if (!self) return;
    }
}

void StateAnimator::PlayDirect(std::shared_ptr<MotionClip> clip, AnimatorClock clock) {
    if (!clip) return;
    LayerPlay& play = PlayAt(0);
    // Drops a waiting state request, which would otherwise replace this clip at the next
    // evaluation. Clearing `started` makes a later Play of the former state count as a fresh start
    // from 0.
    play.pending = false;
    play.started = false;
    play.stateHash = 0;
    play.direct = true;
    play.directClock = clock;
    play.clip = std::move(clip);
    play.time = 0;
}

void StateAnimator::Update() {
    const FrameTime& time = owner()->host().time();
    AnimatorClock clock = updateMode;
    // A direct clip on layer 0 decides the clock for the whole evaluation, since Advance gets a
    // single delta for all layers.
    if (!layers_.empty() && layers_.front().direct) clock = layers_.front().directClock;
    Advance(clock == AnimatorClock::Unscaled ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
