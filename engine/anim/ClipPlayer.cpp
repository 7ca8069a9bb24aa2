/*
 * Keeps the clip states in a map by name and advances the enabled ones on update. Play and Stop
 * change only those states. Sample copies the times of enabled clips into a second map, which
 * sampledTime reads, so a sampled time outlives the playing of its clip.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

void ClipPlayer::AddClip(std::string name, float length, ClipWrap wrap) {
    // The name is copied here because the next line moves it into the key. Adding a known name
    // replaces the whole state, so a playing clip stops.
    ClipState state{name, length, wrap};
    clips_.insert_or_assign(std::move(name), std::move(state));
}

ClipState* ClipPlayer::State(std::string_view name) {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* state = State(name);
    if (!state) {
        EngineLog::Error("[ClipPlayer] no clip named \"" + std::string(name) + "\"");
        return false;
    }
    for (auto& [clipName, other] : clips_) other.enabled = false;
    state->enabled = true;
    state->time = 0;
    return true;
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = State(name)) {
        state->enabled = false;
        state->time = 0;
    }
}

void ClipPlayer::Stop() {
    for (auto& [name, state] : clips_) {
        state.enabled = false;
        state.time = 0;
    }
}

bool ClipPlayer::isPlaying() const {
    for (const auto& [name, state] : clips_) {
        if (state.enabled) return true;
    }
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    auto it = clips_.find(name);
    return it != clips_.end() && it->second.enabled;
}

void ClipPlayer::Sample() {
    for (const auto& [name, state] : clips_) {
        if (state.enabled) sampled_.insert_or_assign(name, state.time);
    }
}

float ClipPlayer::sampledTime(std::string_view name) const {
    auto it = sampled_.find(name);
    return it == sampled_.end() ? -1.0f : it->second;
}

void ClipPlayer::Update() {
    const float dt = owner()->host().time().deltaTime;
    if (dt <= 0) return;
    for (auto& [name, state] : clips_) {
        if (!state.enabled) continue;
        state.time += dt * state.speed;
        if (state.time < state.length) continue;
        if (state.wrap == ClipWrap::Loop && state.length > 0) {
            // Keeps the overshoot: with length 2, a time of 2.2 wraps to 0.2. A looping clip of
            // length 0 takes the other branch, as fmod by zero gives NaN.
            state.time = std::fmod(state.time, state.length);
        } else {
            state.enabled = false;
            state.time = 0;
        }
    }
    // A clip that ended above is already disabled, so its sampled time stays at the last value
    // before the end.
    Sample();
}

}  // namespace engine
