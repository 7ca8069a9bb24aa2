/*
 * Steps child tasks from the group's own OnUpdate, so a group is driven like a single task and may
 * itself be a child. The sequence and parallel paths both step children with the group's context
 * and report outcomes through TellChild. currentIndex_ or finishedIndices_ carries the place
 * reached from one frame to the next, and OnStart and OnReset set both back.
 */
#include "framework/tasks/TaskGroup.h"

#include <algorithm>
#include <utility>

#include "framework/core/LogUtil.h"

namespace ZendricCore {

namespace {
// Tells a child its outcome through the callback of its own Run, if it had one.
void TellChild(const BaseTask& child, bool success) {
    if (const BaseTask::CompleteCallback done = child.onComplete()) done(success);
}
}  // namespace

void TaskGroup::AddTask(std::shared_ptr<BaseTask> child) {
    if (!child || child.get() == this) {
        LogUtil::LogError(child ? "[TaskGroup]AddTask: a group cannot hold itself" : "[TaskGroup]AddTask: no task");
        return;
    }
    children_.push_back(std::move(child));
}

float TaskGroup::Progress() const {
    if (children_.empty()) return BaseTask::Progress();
    float sum = 0;
    for (const auto& child : children_) sum += child->Progress();
    // Children at 1, 0.5 and 0 give 1.5 / 3 = 0.5.
    return sum / static_cast<float>(children_.size());
}

void TaskGroup::OnStart() {
    currentIndex_ = 0;
    finishedIndices_.clear();
    SetProgress(0);
}

void TaskGroup::OnUpdate() {
    if (children_.empty()) {
        Finish(true);
    } else if (mode_ == TaskRunMode::RunInSequence) {
        RunSequence();
    } else {
        RunParallel();
    }
}

void TaskGroup::OnReset() {
    for (const auto& child : children_) child->Reset();
    currentIndex_ = 0;
    finishedIndices_.clear();
}

void TaskGroup::FailWith(const BaseTask& child) {
    // The message goes in before Finish so that OnFinish can read it, and the child's callback
    // comes last, when the group is no longer running.
    SetFailMessage(child.FailMessage());
    Finish(false);
    TellChild(child, false);
}

void TaskGroup::RunSequence() {
    // currentIndex_ is a member, so if child 0 succeeds and child 1 is still running, the next
    // frame resumes at child 1.
    for (; currentIndex_ < children_.size(); ++currentIndex_) {
        const std::shared_ptr<BaseTask> child = children_[currentIndex_];
        const TaskStatus status = child->Step(context());
        if (status == TaskStatus::Running) return;
        if (status == TaskStatus::Failure) return FailWith(*child);
        TellChild(*child, true);
    }
    Finish(true);
}

bool TaskGroup::HasFinished(size_t index) const {
    return std::find(finishedIndices_.begin(), finishedIndices_.end(), index) != finishedIndices_.end();
}

void TaskGroup::RunParallel() {
    for (size_t i = 0; i < children_.size(); ++i) {
        // Another Step could start a child that has already succeeded all over again.
        if (HasFinished(i)) continue;
        const std::shared_ptr<BaseTask> child = children_[i];
        const TaskStatus status = child->Step(context());
        if (status == TaskStatus::Success) {
            finishedIndices_.push_back(i);
            TellChild(*child, true);
        } else if (status == TaskStatus::Failure) {
            return FailWith(*child);
        }
    }
    if (finishedIndices_.size() == children_.size()) Finish(true);
}

}  // namespace ZendricCore
