#pragma once
// A small step-wise task: stepped once a frame while it runs, it reports a
// status and a progress between 0 and 1 and ends in success or failure.
// Derived tasks do their work in the hooks and call Finish when done.
//
// Step drives the task: the first step starts it (OnStart, then OnUpdate),
// each later one runs OnUpdate. A task that finished in the step that started
// it reports its outcome on the following step too; the step after a reported
// outcome starts it again. Reset makes it fresh.
//
// Run hands the task to the shared routine manager, which steps it every frame
// (the first step at once) and calls the completion callback with the outcome.
// The task must be owned by a shared_ptr: the routine keeps it alive until it
// reports, as does every group that holds it, so its life is shared.
//
// A hook that throws fails the task: the failure is logged, its reason becomes
// the fail message, and the task finishes as a failure. Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "framework/core/Callback.h"

namespace ZendricCore {

enum class TaskStatus : int32_t { None = 0, Running = 1, Success = 2, Failure = 3 };

class BaseTask : public std::enable_shared_from_this<BaseTask> {
public:
    // Called with true for success.
    using CompleteCallback = Action<bool>;

    virtual ~BaseTask() = default;
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    virtual float Progress() const { return progress_; }
    virtual void SetProgress(float progress) { progress_ = progress; }
    // Empty unless a derived task names itself.
    virtual std::string Name() const { return {}; }
    // Why the task failed: the fail message a group or a failing hook left, else empty.
    virtual std::string FailMessage() const { return failMessage_; }

    TaskStatus Status() const { return status_; }
    bool IsRunning() const { return status_ == TaskStatus::Running; }
    bool justFinished() const { return justFinished_; }
    // The context handed to the step that last started the task.
    const std::any& context() const { return context_; }
    // The scaled game clock when the task last started.
    float startTime() const { return startTime_; }
    // Scaled game time since the task last started.
    float GetElapsedTime() const;
    // The callback the last Run gave; groups call it for their children.
    const CompleteCallback& onComplete() const { return onComplete_; }

    // Keeps the callback and sets the progress to 0; unless the task is running
    // already, starts a routine that steps it each frame with the context until
    // the outcome. Without a shared owner or a routine manager the failure is
    // logged and the callback told at once.
    void Run(std::any context, CompleteCallback onComplete);
    TaskStatus Step(const std::any& context);
    // Ends a running task with that outcome (OnFinish); on a task that is not
    // running it only calls OnFinishIgnored.
    void Finish(bool success);
    void Reset();

protected:
    BaseTask() = default;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFinish() {}
    virtual void OnReset() {}
    virtual void OnFinishIgnored() {}

    void SetFailMessage(std::string message) { failMessage_ = std::move(message); }

private:
    static engine::Routine Stepping(std::shared_ptr<BaseTask> task, std::any context);
    // Runs a hook; a failure finishes the task as failed.
    template <typename Hook>
    void RunHook(Hook hook);

    float progress_ = 0;
    bool justFinished_ = false;
    std::string failMessage_;
    std::any context_;
    float startTime_ = 0;
    TaskStatus status_ = TaskStatus::None;
    CompleteCallback onComplete_;
};

}  // namespace ZendricCore
