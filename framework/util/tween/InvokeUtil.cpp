/*
 * Forwards each call to the engine's single Invoker and keeps no state of its own. A sequence is
 * made with CreateSequence, filled through AddAction and AddDelay, and scheduled by RunSequence.
 */
#include "framework/util/tween/InvokeUtil.h"

namespace ZendricCore::InvokeUtil {

namespace {
engine::Invoker& Scheduler() { return engine::Invoker::Instance(); }
}  // namespace

void Init() { Scheduler().Init(1); }

std::string CreateTag() { return Scheduler().CreateTag(); }

// The action and tag arrive by value and are moved on, so the callback's captured state is not
// copied again here.
engine::InvokeJob Run(float delay, std::function<void()> action, std::string tag) {
    return Scheduler().Run(delay, std::move(action), std::move(tag));
}

engine::InvokeJob RunAfterFrames(int frames, std::function<void()> action) {
    return Scheduler().RunAfterFrames(frames, std::move(action));
}

void Kill(const std::vector<std::string>& tags) { Scheduler().Kill(tags); }
void KillAll() { Scheduler().KillAll(); }
void Pause(const std::vector<std::string>& tags) { Scheduler().Pause(tags); }
void Resume(const std::vector<std::string>& tags) { Scheduler().Resume(tags); }

engine::InvokeSequence CreateSequence() { return Scheduler().CreateSequence(); }

// Returns a reference, as AddDelay does, so that steps can be chained; the caller's sequence
// object must outlive the chain.
engine::InvokeSequence& AddAction(engine::InvokeSequence& sequence, std::function<void()> action) {
    return sequence.AddAction(std::move(action));
}

engine::InvokeSequence& AddDelay(engine::InvokeSequence& sequence, float seconds) {
    return sequence.AddDelay(seconds);
}

engine::InvokeJob RunSequence(const engine::InvokeSequence& sequence, float delay) {
    return Scheduler().RunSequence(sequence, delay);
}

}  // namespace ZendricCore::InvokeUtil
