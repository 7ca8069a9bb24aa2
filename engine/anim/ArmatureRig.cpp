/*
 * Runs named animations as timed states and turns the passing of time into notices for listeners.
 * Play and FadeIn create states from the defined animations, Update feeds the host's delta to
 * Advance, and Advance moves each playing state and gathers the notices before Send calls
 * handlers. That order matters because a handler may replace the states or dispose the rig in the
 * middle of a pass. Animations need defining before they are played, since an unknown name yields
 * null.
 */
#include "engine/anim/ArmatureRig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

// Copies the definitions and the slots with what they currently show, but no states, listeners or
// last animation name, so a copy starts idle and an empty-name Play on it returns null.
ArmatureRig::ArmatureRig(const ArmatureRig& other)
    : Cloneable<ArmatureRig>(other),
      timeScale(other.timeScale),
      flipX(other.flipX),
      sortingOrder(other.sortingOrder),
      name_(other.name_),
      animations_(other.animations_),
      slots_(other.slots_),
      bones_(other.bones_) {}

ArmatureRig::~ArmatureRig() = default;

// A definition of the same name is replaced. States already running keep the duration they copied
// at the start, while Advance looks up their keys by name and so uses the new ones.
void ArmatureRig::DefineAnimation(ArmatureMotionData animation) {
    std::erase_if(animations_, [&](const ArmatureMotionData& a) { return a.name == animation.name; });
    animations_.push_back(std::move(animation));
}

// Redefining a slot resets it to its first display, or to index -1 and no name when the list is
// empty. The vector changes here, so pointers from GetSlot must not be kept across this call.
void ArmatureRig::DefineSlot(std::string slot, std::vector<std::string> displays) {
    std::erase_if(slots_, [&](const ArmatureSlot& s) { return s.name == slot; });
    ArmatureSlot made;
    made.name = std::move(slot);
    made.displays = std::move(displays);
    if (!made.displays.empty()) {
        made.displayIndex = 0;
        made.displayName = made.displays.front();
    }
    slots_.push_back(std::move(made));
}

void ArmatureRig::DefineBone(std::string bone) { bones_.push_back({std::move(bone)}); }

const ArmatureMotionData* ArmatureRig::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_) {
        if (a.name == name) return &a;
    }
    EngineLog::Error("[ArmatureRig] no animation named \"" + std::string(name) + "\"");
    return nullptr;
}

ArmatureState* ArmatureRig::Play(std::string_view name, int playTimes) {
    if (disposed_) return nullptr;
    const std::string chosen(name.empty() ? std::string_view(lastAnimation_) : name);
    if (chosen.empty()) return nullptr;
    const ArmatureMotionData* animation = FindAnimation(chosen);
    if (!animation) return nullptr;
    // Cleared only after the lookup succeeded, so an unknown name leaves the current states
    // running. Earlier state pointers end here.
    states_.clear();
    auto state = std::make_unique<ArmatureState>();
    state->name = animation->name;
    state->duration = animation->duration;
    // Negative counts become 0, which plays without end.
    state->playTimes = std::max(0, playTimes);
    states_.push_back(std::move(state));
    lastAnimation_ = animation->name;
    return states_.back().get();
}

ArmatureState* ArmatureRig::FadeIn(std::string_view name, float fadeInTime, int playTimes, int layer,
                                   std::string_view group, FadeOutMode mode) {
    if (disposed_) return nullptr;
    const ArmatureMotionData* animation = FindAnimation(name);
    if (!animation) return nullptr;
    // All drops every state; otherwise only those matching both layer and group go. With layer 1
    // and group "a", a state on layer 1 in group "b" stays.
    std::erase_if(states_, [&](const std::unique_ptr<ArmatureState>& s) {
        return mode == FadeOutMode::All || (s->layer == layer && s->group == group);
    });
    auto state = std::make_unique<ArmatureState>();
    state->name = animation->name;
    state->duration = animation->duration;
    state->playTimes = std::max(0, playTimes);
    state->fadeInTime = fadeInTime;
    state->layer = layer;
    state->group = std::string(group);
    states_.push_back(std::move(state));
    lastAnimation_ = animation->name;
    return states_.back().get();
}

// Stopped states stay listed with their time, so GetState still finds them; no notice is sent.
void ArmatureRig::StopAll() {
    for (auto& s : states_) s->isPlaying = false;
}

ArmatureState* ArmatureRig::GetState(std::string_view name) {
    for (auto& s : states_) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

// Returns false once a handler has destroyed or disposed the rig, telling the caller to touch no
// member afterwards. Handlers are copied first because one may add or remove listeners; one
// removed meanwhile still gets this notice.
bool ArmatureRig::Send(const ArmatureNotice& notice) {
    Ref<ArmatureRig> self = refAs<ArmatureRig>();
    std::vector<Handler> handlers;
    for (const Listener& l : listeners_) {
        if (l.type == notice.type) handlers.push_back(l.handler);
    }
    for (auto& handler : handlers) {
        handler(notice);
        if (!self || disposed_) return false;
    }
    return true;
}

void ArmatureRig::Advance(float seconds) {
    if (disposed_) return;
    // Notices are gathered first: handlers may replace the states.
    std::vector<ArmatureNotice> notices;
    for (auto& s : states_) {
        if (!s->isPlaying) continue;
        if (!s->started) {
            s->started = true;
            notices.push_back({std::string(kArmatureStart), s->name, {}});
        }
        const float step = seconds * timeScale;
        // A zero or negative step leaves the time alone, though the start notice is already
        // queued.
        if (step <= 0) continue;
        const float before = s->time;
        const float after = before + step;
        s->time = after;
        const ArmatureMotionData* data = nullptr;
        for (const auto& a : animations_) {
            if (a.name == s->name) data = &a;
        }
        if (!data || s->duration <= 0) continue;
        const int firstLoop = static_cast<int>(std::floor(before / s->duration));
        const int lastLoop = static_cast<int>(std::floor(after / s->duration));
        // One long step can cross several loops. With duration 1, before 0.75 and after 2.25,
        // loops 0 to 2 are visited and the ends at 1 and 2 count; if playTimes is 1, the state
        // stops at loop 0 and the rest are skipped.
        for (int loop = firstLoop; loop <= lastLoop && s->isPlaying; ++loop) {
            const float loopStart = static_cast<float>(loop) * s->duration;
            for (const ArmatureKey& key : data->keys) {
                const float at = loopStart + key.time;
                // Open at the start and closed at the end, so a key exactly on an update's
                // boundary is sent by that update and not again by the next.
                if (at > before && at <= after) notices.push_back({key.type, s->name, key.name});
            }
            const float end = loopStart + s->duration;
            if (end > before && end <= after) {
                ++s->currentPlayTimes;
                notices.push_back({std::string(kArmatureLoopComplete), s->name, {}});
                if (s->playTimes > 0 && s->currentPlayTimes >= s->playTimes) {
                    s->isPlaying = false;
                    s->isCompleted = true;
                    s->time = s->duration;
                    notices.push_back({std::string(kArmatureComplete), s->name, {}});
                }
            }
        }
    }
    // The notices own their strings, so they stay valid when a handler replaces the states they
    // came from.
    for (const ArmatureNotice& notice : notices) {
        if (!Send(notice)) return;
    }
}

// Ids start at 1 and are shared by all types, so removal needs both the id and the type it was
// added under.
int ArmatureRig::AddEventListener(std::string_view type, Handler handler) {
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::string(type), std::move(handler)});
    return id;
}

void ArmatureRig::RemoveEventListener(std::string_view type, int id) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.id == id && l.type == type; });
}

ArmatureSlot* ArmatureRig::GetSlot(std::string_view name) {
    for (auto& s : slots_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const ArmatureBone* ArmatureRig::GetBone(std::string_view name) const {
    for (const auto& b : bones_) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

bool ArmatureRig::ReplaceSlotDisplay(std::string_view slot, std::string_view displayName, int displayIndex) {
    ArmatureSlot* s = GetSlot(slot);
    if (!s) return false;
    if (std::find(s->displays.begin(), s->displays.end(), displayName) == s->displays.end()) {
        EngineLog::Warning("[ArmatureRig] no display \"" + std::string(displayName) + "\" in the data of " + name_);
        return false;
    }
    if (displayIndex >= 0) s->displayIndex = displayIndex;
    s->displayName = std::string(displayName);
    // Emptied so that the slot shows either a picture or an object; SetSlotDisplayObject clears
    // the name in turn.
    s->displayObject = {};
    return true;
}

void ArmatureRig::SetSlotDisplayObject(std::string_view slot, SceneObject* object) {
    if (ArmatureSlot* s = GetSlot(slot)) {
        s->displayObject = object ? object->ref() : Ref<SceneObject>{};
        s->displayName.clear();
    }
}

void ArmatureRig::Dispose() {
    if (disposed_) return;
    // Set before anything is torn down, so a nested Dispose returns at once and a Send in progress
    // stops. Destroying the owner comes last, as no member is used after it.
    disposed_ = true;
    states_.clear();
    listeners_.clear();
    if (owner()) owner()->host().Destroy(owner());
}

void ArmatureRig::Update() { Advance(owner()->host().time().deltaTime); }

void ArmatureRig::OnDestroy() {
    states_.clear();
    listeners_.clear();
}

}  // namespace engine
