/*
 * Scripts when each child task finishes and with which outcome, steps single tasks and groups, and
 * compares the order of updates with the one expected. Some tests call Step themselves, so that
 * one call stands for one frame; others call Run and let Frame drive the routine. The tasks made
 * by the fixture write to one shared trace, so a test that runs several groups has to clear it in
 * between. Failures are checked through the status, the callback, the fail message and the error
 * log.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tasks/BaseTask.h"
#include "framework/tasks/TaskGroup.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// A task that finishes in its n-th update (0: inside OnStart; -1: never) with a
// chosen outcome, and records each update in a shared trace.
class ScriptedTask : public BaseTask {
public:
    // The trace may be null, and then updates go unrecorded. It is a borrowed pointer, so the
    // vector has to outlive the task.
    ScriptedTask(std::string name, int finishAt, bool succeed, std::vector<std::string>* trace)
        : name_(std::move(name)), finishAt_(finishAt), succeed_(succeed), trace_(trace) {}

    std::string Name() const override { return name_; }
    // A task scripted to succeed hands on the base class's message. That matters for a task that
    // throws: its script says success, so its message is the exception's text "step broke" and not
    // "broken broke".
    std::string FailMessage() const override { return succeed_ ? BaseTask::FailMessage() : name_ + " broke"; }

    int starts = 0;
    int updates = 0;
    int ignoredFinishes = 0;
    // The exception leaves OnUpdate after the update has been counted and traced, so a throwing
    // task still shows up once in the trace.
    bool throwOnUpdate = false;

protected:
    void OnStart() override {
        ++starts;
        // finishAt_ counts the updates of the current run. Without this line a task with finishAt
        // 1 would reach 2 in its second run, miss the comparison in OnUpdate and run on for good.
        updates = 0;
        if (finishAt_ == 0) Finish(succeed_);
    }
    void OnUpdate() override {
        ++updates;
        if (trace_) trace_->push_back(name_);
        if (throwOnUpdate) throw std::runtime_error("step broke");
        // The count is at least 1 here, so neither 0 nor -1 can match: 0 has been dealt with in
        // OnStart, and -1 leaves the task running.
        if (updates == finishAt_) Finish(succeed_);
    }
    // Counts the Finish calls that came while the task was not running, which leave no other mark
    // on it.
    void OnFinishIgnored() override { ++ignoredFinishes; }

private:
    std::string name_;
    int finishAt_;
    bool succeed_;
    std::vector<std::string>* trace_;
};

class TaskGroupTest : public qxtest::FrameworkTest {
protected:
    std::shared_ptr<ScriptedTask> Task(std::string name, int finishAt, bool succeed = true) {
        // Each task gets the address of the fixture's trace, so the names of all children land in
        // one list in the order they were stepped.
        return std::make_shared<ScriptedTask>(std::move(name), finishAt, succeed, &trace);
    }
    // Takes the children as ScriptedTask pointers so that a test can keep its own handles and read
    // their counters after the group has run.
    std::shared_ptr<TaskGroup> Group(TaskRunMode mode, const std::vector<std::shared_ptr<ScriptedTask>>& children) {
        auto group = std::make_shared<TaskGroup>(mode);
        for (const auto& child : children) group->AddTask(child);
        return group;
    }
    std::string Trace() const {
        std::string out;
        // The separator is left out while the text is still empty, so two entries give "a,b" and
        // an empty trace gives "".
        for (const auto& t : trace) out += (out.empty() ? "" : ",") + t;
        return out;
    }
    // Steps the task once per frame until it reports an outcome; the frame
    // (1 = the first step) in which it did, or 0 when it had none in `frames`.
    static int StepUntilOutcome(BaseTask& task, int frames, const std::any& context = {}) {
        for (int frame = 1; frame <= frames; ++frame) {
            // Any status but Running counts as an outcome, failure included, so the caller has to
            // check the status as well as the frame.
            if (task.Step(context) != TaskStatus::Running) return frame;
        }
        return 0;
    }

    std::vector<std::string> trace;
};

// The first Step starts the task and reports its success, the second reports the same success
// without a new start, and the third begins a second run. The start counter is what tells the
// repeated report from the new run.
TEST_F(TaskGroupTest, ATaskFinishingInOnStartReportsTwiceThenStartsAgain) {
    auto task = Task("quick", 0);
    EXPECT_EQ(task->Step({}), TaskStatus::Success);
    EXPECT_EQ(task->Step({}), TaskStatus::Success);
    EXPECT_EQ(task->starts, 1);
    EXPECT_EQ(task->Step({}), TaskStatus::Success);
    EXPECT_EQ(task->starts, 2);
    EXPECT_EQ(task->updates, 0) << "a task that finished in OnStart gets no update";
    EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
}

TEST_F(TaskGroupTest, FinishOnATaskThatIsNotRunningOnlyCallsTheIgnoredHook) {
    auto task = Task("idle", -1);
    task->Finish(true);
    // The status stays None, so a stray Finish can't make an idle task look like one that has
    // succeeded.
    EXPECT_EQ(task->Status(), TaskStatus::None);
    EXPECT_EQ(task->ignoredFinishes, 1);
    EXPECT_FALSE(task->justFinished());
}

TEST_F(TaskGroupTest, OutcomesInSequenceAndInParallel) {
    struct ChildScript {
        const char* name;
        int finishAt;
        bool succeed;
    };
    // A sequence moves on to the next child within the same frame. With a finishing at 1, b at 2
    // and c at 1, frame 1 steps a and b, and frame 2 steps b and c, which gives "a,b,b,c" and an
    // outcome in frame 2. In parallel, finished children drop out: 1, 3 and 2 give "a,b,c", then
    // "b,c", then "b".
    const struct {
        const char* name;
        TaskRunMode mode;
        std::vector<ChildScript> children;
        TaskStatus outcome;
        int outcomeFrame;
        const char* trace;
        const char* failMessage;
    } cases[] = {
        {"sequence, all succeed", TaskRunMode::RunInSequence, {{"a", 1, true}, {"b", 2, true}, {"c", 1, true}},
         TaskStatus::Success, 2, "a,b,b,c", ""},
        {"sequence, the second fails and the third is never stepped", TaskRunMode::RunInSequence,
         {{"a", 1, true}, {"b", 2, false}, {"c", 1, true}}, TaskStatus::Failure, 2, "a,b,b", "b broke"},
        {"sequence, a child finishing in its start lets the next go on", TaskRunMode::RunInSequence,
         {{"a", 0, true}, {"b", 1, true}}, TaskStatus::Success, 1, "b", ""},
        {"parallel, children succeed in frames 1, 3 and 2", TaskRunMode::RunInParallel,
         {{"a", 1, true}, {"b", 3, true}, {"c", 2, true}}, TaskStatus::Success, 3, "a,b,c,b,c,b", ""},
        {"parallel, a failure stops the pass at once", TaskRunMode::RunInParallel,
         {{"a", 3, true}, {"b", 2, false}, {"c", 3, true}}, TaskStatus::Failure, 2, "a,b,c,a,b", "b broke"},
        {"no children", TaskRunMode::RunInParallel, {}, TaskStatus::Success, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the fixture's trace, so the entries of the case before have to go first.
        trace.clear();
        auto group = std::make_shared<TaskGroup>(c.mode);
        for (const auto& child : c.children) group->AddTask(Task(child.name, child.finishAt, child.succeed));
        // Ten frames are more than the longest script needs, so a result of 0 means that the group
        // got stuck.
        EXPECT_EQ(StepUntilOutcome(*group, 10), c.outcomeFrame);
        EXPECT_EQ(group->Status(), c.outcome);
        EXPECT_EQ(Trace(), c.trace);
        EXPECT_EQ(group->FailMessage(), c.failMessage);
    }
}

TEST_F(TaskGroupTest, ChildrenHearTheirOutcomeThroughTheCallbackOfTheirOwnRun) {
    auto a = Task("a", 2);
    auto b = Task("b", 2, false);
    auto group = Group(TaskRunMode::RunInParallel, {a, b});
    std::vector<std::string> heard;
    // This step starts both children and gives each its first update. Both finish at their second,
    // so they are still running when Run is called on them below.
    EXPECT_EQ(group->Step({}), TaskStatus::Running);
    // Both are running now, so Run only replaces their callbacks and resets their progress.
    a->SetProgress(0.7f);
    a->Run({}, [&heard](bool ok) { heard.push_back(ok ? "a ok" : "a failed"); });
    b->Run({}, [&heard](bool ok) { heard.push_back(ok ? "b ok" : "b failed"); });
    EXPECT_FLOAT_EQ(a->Progress(), 0.0f);
    // a comes first and succeeds, then b fails and takes the group down with it. Both have reached
    // their own end, so both callbacks are heard.
    EXPECT_EQ(group->Step({}), TaskStatus::Failure);
    EXPECT_EQ(heard, (std::vector<std::string>{"a ok", "b failed"}));
    EXPECT_EQ(Trace(), "a,b,a,b") << "no routine of their own stepped them";
}

TEST_F(TaskGroupTest, ChildrenSeeTheGroupsContext) {
    auto a = Task("a", 1);
    auto group = Group(TaskRunMode::RunInSequence, {a});
    // The child finishes within this one step, so the checks below also show that the context can
    // still be read after the end of a run.
    group->Step(std::any(42));
    EXPECT_EQ(std::any_cast<int>(a->context()), 42);
    EXPECT_EQ(std::any_cast<int>(group->context()), 42);
}

// The children have progress 0, 0.5 and 1, so the group shows 1.5 / 3 = 0.5. The group has not
// been stepped at this point, so the average doesn't depend on it running.
TEST_F(TaskGroupTest, GroupProgressIsTheAverageOfItsChildren) {
    auto group = Group(TaskRunMode::RunInParallel, {Task("a", -1), Task("b", -1), Task("c", -1)});
    const float progress[] = {0.0f, 0.5f, 1.0f};
    for (size_t i = 0; i < group->children().size(); ++i) group->children()[i]->SetProgress(progress[i]);
    EXPECT_FLOAT_EQ(group->Progress(), 0.5f);

    auto empty = std::make_shared<TaskGroup>(TaskRunMode::RunInSequence);
    EXPECT_FLOAT_EQ(empty->Progress(), 0.0f);
    empty->Step({});
    EXPECT_FLOAT_EQ(empty->Progress(), 1.0f) << "without children the group's own progress shows";
}

TEST_F(TaskGroupTest, ResetOfAGroupResetsItsChildrenAndAllStartAgain) {
    auto a = Task("a", 1);
    auto b = Task("b", 1);
    auto group = Group(TaskRunMode::RunInSequence, {a, b});
    EXPECT_EQ(group->Step({}), TaskStatus::Success);
    // Reset has to reach the children and the index as well as the group's own status. The start
    // counters of 2 below show that both children really ran again and did not just repeat their
    // old success.
    group->Reset();
    EXPECT_EQ(group->Status(), TaskStatus::None);
    EXPECT_EQ(a->Status(), TaskStatus::None);
    EXPECT_EQ(group->currentIndex(), 0u);
    EXPECT_EQ(group->Step({}), TaskStatus::Success);
    EXPECT_EQ(a->starts, 2);
    EXPECT_EQ(b->starts, 2);
}

TEST_F(TaskGroupTest, RunStepsEveryFrameOnTheRoutineManagerAndReportsTheOutcome) {
    auto group = Group(TaskRunMode::RunInSequence, {Task("a", 1), Task("b", 2)});
    std::vector<bool> outcomes;
    group->Run(std::any(7), [&outcomes](bool ok) { outcomes.push_back(ok); });
    // Within Run, a finishes and b gets the first of its two updates, so the group needs one more
    // frame.
    EXPECT_EQ(Trace(), "a,b") << "the first step runs inside Run";
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(group->IsRunning());
    Frame();
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(std::any_cast<int>(group->context()), 7);
    Frame();
    EXPECT_EQ(outcomes.size(), 1u) << "the routine ended with its report";
    EXPECT_EQ(Trace(), "a,b,b");

    // Run again after finishing inside the start: a fresh run, not the old
    // outcome reported once more.
    auto quick = Task("quick", 0);
    outcomes.clear();
    // No Frame call follows, so both callbacks have to come from inside Run itself.
    quick->Run({}, [&outcomes](bool ok) { outcomes.push_back(ok); });
    quick->Run({}, [&outcomes](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    EXPECT_EQ(quick->starts, 2);
}

TEST_F(TaskGroupTest, AThrowingTaskFailsWithItsReasonAndIsLogged) {
    // The script would finish in update 3, but the exception comes in update 1, so the failure
    // seen below can only stem from the throw.
    auto broken = Task("broken", 3);
    broken->throwOnUpdate = true;
    auto group = Group(TaskRunMode::RunInSequence, {Task("a", 1), broken, Task("c", 1)});
    std::vector<bool> outcomes;
    group->Run({}, [&outcomes](bool ok) { outcomes.push_back(ok); });
    // The throw happens in the step made inside Run, so the failure is reported before any frame
    // has passed.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(broken->Status(), TaskStatus::Failure);
    EXPECT_EQ(broken->FailMessage(), "step broke");
    EXPECT_EQ(group->FailMessage(), "step broke");
    EXPECT_EQ(Trace(), "a,broken") << "the child after the failing one is never stepped";
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BaseTask]Step failed: step broke"), 1);
}

TEST_F(TaskGroupTest, RunWithoutASharedOwnerFailsAtOnce) {
    // A task on the stack has no shared_ptr that a routine could hold on to. Run therefore refuses
    // it, reports false through the callback and leaves it unstarted.
    ScriptedTask task("stack", 1, true, &trace);
    std::vector<bool> outcomes;
    task.Run({}, [&outcomes](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(task.starts, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BaseTask]Run: the task must be owned by a shared_ptr"), 1);
}

TEST_F(TaskGroupTest, ElapsedTimeCountsScaledTimeSinceTheLastStart) {
    auto task = Task("slow", -1);
    Frame(1.0f);
    task->Step({});
    // One second had passed before the first Step, and the start time is taken from that clock and
    // not from the creation of the task.
    EXPECT_FLOAT_EQ(task->startTime(), 1.0f);
    Frame(0.5f);
    host->SetTimeScale(0);
    Frame(3.0f);
    // The half second counts in full. The 3 seconds that follow pass at time scale 0 and add
    // nothing, so the elapsed time stays at 0.5.
    EXPECT_FLOAT_EQ(task->GetElapsedTime(), 0.5f);
}

}  // namespace
