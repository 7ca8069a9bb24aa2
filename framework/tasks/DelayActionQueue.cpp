/*
 * Runs steps as a chain: Run stores in each step a link to what follows, and Start runs a step's
 * callback, which moves the chain on by calling Next. Waits go through Schedule to the shared
 * timer. Links and timer entries hold steps weakly, and reach the queue through its Life token, so
 * one that outlives its target does nothing. Dispose cuts a step out of the chain even if someone
 * still holds it.
 */
#include "framework/tasks/DelayActionQueue.h"

#include <cstdint>

#include "engine/log/Log.h"
#include "framework/time/Timer.h"
#include "framework/util/time/TimerUtil.h"

namespace ZendricCore {

namespace {

// Identities of the timer entries, each keyed by the step or queue it belongs to.
constexpr uintptr_t kWaitKey = 1;       // the wait of a waiting step
// Separate from kWaitKey, so a step that has waited and then calls NextAfter uses a different
// identity on the same object.
constexpr uintptr_t kNextAfterKey = 2;  // DelayAction::NextAfter
constexpr uintptr_t kRunKey = 3;        // DelayActionQueue::Run(delay)

void Schedule(float delay, const Action<>& action) {
    SimpleTimer* timer = TimerUtil::GetSimpleTimer();
    if (!timer) {
        engine::EngineLog::Error("[DelayActionQueue] No shared timer for a wait; the queue halts here");
        return;
    }
    timer->AddTimer(delay, action);
}

}  // namespace

// --- DelayAction ---

DelayAction::DelayAction(DelayActionQueue* queue, Callback callback) : queue_(queue), callback_(std::move(callback)) {}

void DelayAction::Start() {
    if (disposed_ || !callback_) return;
    // The callback may clear the queue, which could otherwise free this step while its callback is
    // still using it.
    const auto keep = shared_from_this();
    const Callback callback = callback_;
    callback(*this);
}

void DelayAction::Next() {
    // next_ is empty until Run links the steps, and it stays set after use, so a second Next
    // starts what follows again.
    if (disposed_ || !next_) return;
    // The step may be disposed or let go while what follows runs.
    const Action<> next = next_;
    next();
}

void DelayAction::NextAfter(float delay) {
    if (disposed_) return;
    std::weak_ptr<DelayAction> weak = weak_from_this();
    Schedule(delay, Action<>::Bind(this, kNextAfterKey, [weak] {
                 if (auto step = weak.lock()) step->Next();
             }));
}

void DelayAction::Dispose() {
    disposed_ = true;
    queue_ = nullptr;
    callback_ = {};
    next_ = {};
}

// --- DelayActionQueue ---

DelayActionQueue::DelayActionQueue(Action<> onComplete) : onComplete_(std::move(onComplete)) {}

DelayActionQueue::~DelayActionQueue() { Stop(); }

DelayActionQueue& DelayActionQueue::Add(StepCallback callback) {
    steps_.push_back(std::make_shared<DelayAction>(this, std::move(callback)));
    return *this;
}

DelayActionQueue& DelayActionQueue::Add(bool condition, StepCallback ifTrue, StepCallback ifFalse) {
    return Add(condition ? std::move(ifTrue) : std::move(ifFalse));
}

DelayActionQueue& DelayActionQueue::Add(float delay, StepCallback callback) {
    return Add(StepCallback([delay, callback](DelayAction& step) {
        std::weak_ptr<DelayAction> weak = step.weak_from_this();
        Schedule(delay, Action<>::Bind(&step, kWaitKey, [weak, callback] {
                     // A step disposed while waiting (its queue cleared or stopped) stays silent.
                     auto self = weak.lock();
                     if (self && !self->isDisposed()) callback(*self);
                 }));
    }));
}

DelayActionQueue& DelayActionQueue::AddDelay(float delay) {
    return Add(StepCallback([delay](DelayAction& step) {
        std::weak_ptr<DelayAction> weak = step.weak_from_this();
        Schedule(delay, Action<>::Bind(&step, kWaitKey, [weak] {
                     if (auto self = weak.lock()) self->Next();
                 }));
    }));
}

DelayActionQueue* DelayActionQueue::Run() {
    if (isStopped_) return nullptr;
    // With three steps, step 0 links to 1 and 1 to 2. Comparing i + 1 avoids size() - 1, which
    // would wrap to a huge number for an empty list. Steps added after this are linked by the next
    // Run.
    for (size_t i = 0; i + 1 < steps_.size(); ++i) {
        std::weak_ptr<DelayAction> following = steps_[i + 1];
        steps_[i]->next_ = Action<>([following] {
            if (auto step = following.lock()) step->Start();
        });
    }
    if (steps_.empty()) return this;
    steps_.back()->next_ = onComplete_;
    const auto first = steps_.front();
    first->Start();
    return this;
}

DelayActionQueue& DelayActionQueue::Run(float delay) {
    std::weak_ptr<Life> weak = life_;
    Schedule(delay, Action<>::Bind(this, kRunKey, [weak] {
                 if (auto life = weak.lock()) life->queue->Run();
             }));
    return *this;
}

DelayActionQueue& DelayActionQueue::Clear() {
    onComplete_ = {};
    // Clearing the list is not enough: others may still hold a step, and the last step has its own
    // copy of the final callback in next_.
    for (const auto& step : steps_) step->Dispose();
    steps_.clear();
    return *this;
}

void DelayActionQueue::Stop() {
    isStopped_ = true;
    Clear();
}

}  // namespace ZendricCore
