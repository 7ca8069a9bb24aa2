#pragma once
// The front door to the delayed and repeated invocation scheduler, passed
// straight through. A job is the scheduler's handle of one scheduled call;
// jobs carry tags by which they are killed, paused and resumed together.
// Delays count in scaled game time. Main thread only.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Invoker.h"

namespace ZendricCore::InvokeUtil {

// The scheduler's set-up with the option 1: delays count in scaled game time.
void Init();
std::string CreateTag();

// Runs the action once after the delay (seconds).
engine::InvokeJob Run(float delay, std::function<void()> action, std::string tag);
// The same for an action taking a value; the value is captured now.
template <typename T, typename F>
    requires std::is_invocable_v<F&, T&>
engine::InvokeJob Run(float delay, F action, T value, std::string tag) {
    return engine::Invoker::Instance().Run(delay, std::move(action), std::move(value), std::move(tag));
}
engine::InvokeJob RunAfterFrames(int frames, std::function<void()> action);

void Kill(const std::vector<std::string>& tags);
void KillAll();
void Pause(const std::vector<std::string>& tags);
void Resume(const std::vector<std::string>& tags);

engine::InvokeSequence CreateSequence();
engine::InvokeSequence& AddAction(engine::InvokeSequence& sequence, std::function<void()> action);
engine::InvokeSequence& AddDelay(engine::InvokeSequence& sequence, float seconds);
engine::InvokeJob RunSequence(const engine::InvokeSequence& sequence, float delay);

}  // namespace ZendricCore::InvokeUtil
