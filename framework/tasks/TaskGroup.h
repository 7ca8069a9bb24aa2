#pragma once
// A task made of child tasks, run one after another or all side by side, each
// stepped with the group's context.
//
// In sequence, each frame steps the current child; a child that succeeds lets
// the next one step in the same frame, the first failure fails the group and
// the children behind it are never stepped, and the group succeeds after its
// last child. In parallel, each frame steps every child that has not succeeded
// yet, in order; the first failure fails the group at once (the children after
// it are not stepped that frame), and the group succeeds in the frame in which
// its last child does. Either way the failing child's fail message becomes the
// group's, and each child's own completion callback (from its own Run, if it
// had one) hears its outcome. A group without children succeeds on its first
// step.
//
// Children are shared: whoever made a child may still run or inspect it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/tasks/BaseTask.h"

namespace ZendricCore {

enum class TaskRunMode : int32_t { RunInSequence = 0, RunInParallel = 1 };

class TaskGroup : public BaseTask {
public:
    explicit TaskGroup(TaskRunMode mode) : mode_(mode) {}

    // Appends a child; an empty one or the group itself is logged and left out.
    void AddTask(std::shared_ptr<BaseTask> child);

    // The average of the children's progress; the group's own without children.
    float Progress() const override;

    TaskRunMode mode() const { return mode_; }
    const std::vector<std::shared_ptr<BaseTask>>& children() const { return children_; }
    // The child that runs now (in sequence).
    size_t currentIndex() const { return currentIndex_; }
    // The children that have succeeded (in parallel).
    const std::vector<size_t>& finishedIndices() const { return finishedIndices_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    // Resets every child too.
    void OnReset() override;

private:
    void RunSequence();
    void RunParallel();
    bool HasFinished(size_t index) const;
    // Fails the group with the child's reason and tells the child.
    void FailWith(const BaseTask& child);

    TaskRunMode mode_;
    std::vector<std::shared_ptr<BaseTask>> children_;
    std::vector<size_t> finishedIndices_;
    size_t currentIndex_ = 0;
};

}  // namespace ZendricCore
