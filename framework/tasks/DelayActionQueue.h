#pragma once
// Delayed-step queues: a list of steps run one after another, where each step
// decides itself when the next may start by calling Next on its DelayAction
// (at once, after an animation, when a popup closes, when a reply arrives).
// Optional waits sit before or between steps; a final callback runs after the
// last step. Waits run on the shared scaled-time SimpleTimer, so they stretch
// with the game's time scale.
//
//   queue.Add([](DelayAction& step) { ShowIntro(); step.Next(); })
//        .AddDelay(0.5f)
//        .Add(popupsOn, [](DelayAction& step) { OpenPopup(step.shared_from_this()); })
//        .Run();
//
// The caller owns the queue and keeps it while it runs; destroying it stops it.
// A step that goes on later keeps step.shared_from_this() (never a reference):
// once its queue is cleared, stopped or destroyed, that step's Next does nothing.
// A cleared or stopped queue runs none of its callbacks afterwards, not even for
// waits that were pending. Main thread only.

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/IRemovableItem.h"

namespace ZendricCore {

class DelayActionQueue;

// One step of a queue.
class DelayAction : public std::enable_shared_from_this<DelayAction> {
public:
    using Callback = Action<DelayAction&>;

    DelayAction(DelayActionQueue* queue, Callback callback);

    // Starts whatever follows this step: the next step, or the queue's final
    // callback after the last one. Does nothing on a disposed step.
    void Next();
    // Next after delay seconds of scaled time; calling it again replaces the pending call.
    void NextAfter(float delay);
    // Drops the queue, the callback and the link to what follows.
    void Dispose();

    // The queue this step belongs to; null once disposed.
    DelayActionQueue* queue() const { return queue_; }
    bool isDisposed() const { return disposed_; }

private:
    friend class DelayActionQueue;
    // Runs this step's callback (a copy of it, so the step may be disposed meanwhile).
    void Start();

    DelayActionQueue* queue_ = nullptr;  // not owned: the queue owns its steps
    Callback callback_;
    Action<> next_;
    bool disposed_ = false;
};

class DelayActionQueue {
public:
    using StepCallback = DelayAction::Callback;

    DelayActionQueue() = default;
    explicit DelayActionQueue(Action<> onComplete);
    ~DelayActionQueue();
    DelayActionQueue(const DelayActionQueue&) = delete;
    DelayActionQueue& operator=(const DelayActionQueue&) = delete;

    // Appends a step.
    DelayActionQueue& Add(StepCallback callback);
    // Appends the step only when the condition holds. Takes a bool only, so that a
    // number always means a delay: Add(1, step) waits one second.
    template <std::same_as<bool> Condition>
    DelayActionQueue& Add(Condition condition, StepCallback callback) {
        if (condition) Add(std::move(callback));
        return *this;
    }
    // Appends one step running the callback the condition picks.
    DelayActionQueue& Add(bool condition, StepCallback ifTrue, StepCallback ifFalse);
    // Appends a step that waits delay seconds, then runs the callback (which still calls Next).
    DelayActionQueue& Add(float delay, StepCallback callback);
    // Appends a step that only waits delay seconds and then goes on by itself.
    DelayActionQueue& AddDelay(float delay);

    // Links the steps and runs the first one. An empty queue does nothing (the final
    // callback does not run). Null once the queue is stopped, and nothing runs.
    DelayActionQueue* Run();
    // Run after delay seconds of scaled time; a second call before then replaces
    // the pending one; 0 or less runs at once.
    DelayActionQueue& Run(float delay);
    // Drops the final callback and disposes every step.
    DelayActionQueue& Clear();
    // Clear, and every later Run (a pending delayed one too) does nothing.
    void Stop();

    bool isStopped() const { return isStopped_; }
    const std::vector<std::shared_ptr<DelayAction>>& steps() const { return steps_; }

private:
    // Pending delayed runs hold this token weakly, so they never reach a destroyed queue.
    struct Life {
        DelayActionQueue* queue;
    };

    std::vector<std::shared_ptr<DelayAction>> steps_;
    Action<> onComplete_;
    bool isStopped_ = false;
    std::shared_ptr<Life> life_ = std::make_shared<Life>(Life{this});
};

// A delay and an action, handed around as one value.
struct DelayedAction {
    DelayedAction() = default;
    DelayedAction(float delay, Action<> action) : delay(delay), action(std::move(action)) {}

    float delay = 0;
    Action<> action;
};

// Common base of objects that carry a removal mark for a list that drops them later.
class BaseDelayObject : public IRemovableItem {
public:
    bool IsRemoved() const override { return isRemoved_; }
    void SetIsRemoved(bool removed) override { isRemoved_ = removed; }

protected:
    BaseDelayObject() = default;

private:
    bool isRemoved_ = false;
};

}  // namespace ZendricCore
