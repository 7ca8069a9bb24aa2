/*
 * Checks how the tick manager orders, isolates, adds and removes its actions. Recorded actions
 * append their name to a trace, a test runs a frame, and the joined trace shows which of them ran
 * and in which order. Actions added without a tick type go to the plain list; the others go to a
 * slot chosen by phase and priority, whose list is borrowed from a pool. The fixed delta of 0.02 s
 * lets the length of a frame decide whether a fixed step happens.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/time/TickMgr.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class TickMgrTest : public qxtest::FrameworkTest {
protected:
    TickMgrTest() {
        host->SetFixedDeltaTime(0.02f);
        mgr = TickMgr::Instance();
    }
    // One frame with exactly one fixed step.
    void FrameWithOneFixedStep() { Frame(0.02f); }

    TickMgr::TickAction Record(std::string name) {
        // The name is copied into the action, which runs long after this call has returned.
        return [this, name] { trace.push_back(name); };
    }
    std::string Trace() const {
        std::string out;
        for (const auto& t : trace) out += (out.empty() ? "" : ",") + t;
        return out;
    }
    // The pool is not the fixture's own and may already hold idle lists, so the tests compare
    // differences, not totals.
    static size_t IdleLists() { return static_cast<size_t>(ListPool<TickMgr::TickAction>::Pool().CountInactive()); }

    TickMgr* mgr = nullptr;
    std::vector<std::string> trace;
};

TEST_F(TickMgrTest, EachPhaseRunsItsSlotsFromLowestPriorityUp) {
    const struct {
        const char* name;
        TickType type;
    } phases[] = {
        {"per-frame", TickType::TickUpdate},
        {"late", TickType::TickLateUpdate},
        {"fixed", TickType::TickFixedUpdate},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.name);
        trace.clear();
        const auto p5 = Record("5"), p0 = Record("0"), p12 = Record("12"), p9 = Record("9"), below = Record("-1");
        mgr->Add(p5, phase.type, 5);
        mgr->Add(p9, phase.type, 9);
        mgr->Add(p0, phase.type, 0);
        mgr->Add(p12, phase.type, 12);  // shares slot 9, behind the action already there
        mgr->Add(below, phase.type, -1);
        EXPECT_EQ(mgr->SlotList(phase.type, 12), mgr->SlotList(phase.type, 9));
        FrameWithOneFixedStep();
        // Priorities are clamped to 0 through 9 and a slot keeps the order of adding: -1 joins
        // slot 0 behind the earlier 0, and 12 joins slot 9 behind 9.
        EXPECT_EQ(Trace(), "0,-1,5,9,12");
        const std::pair<TickMgr::TickAction, int> added[] = {{p5, 5}, {p9, 9}, {p0, 0}, {p12, 12}, {below, -1}};
        // Passes the original 12 and -1, so removal has to clamp the same way as adding; an action
        // left behind would show in the trace below.
        for (const auto& [action, priority] : added) mgr->Remove(action, phase.type, priority);
        trace.clear();
        FrameWithOneFixedStep();
        EXPECT_EQ(Trace(), "");
    }
}

TEST_F(TickMgrTest, OneFrameRunsFixedThenPlainListThenPerFrameSlotsThenLate) {
    // Added in another order than they run, so the expected trace cannot come from the order of
    // adding.
    mgr->Add(Record("late"), TickType::TickLateUpdate, 0);
    mgr->Add(Record("tick"), TickType::TickUpdate, 0);
    mgr->Add(Record("plain"));
    mgr->Add(Record("fixed"), TickType::TickFixedUpdate, 0);
    FrameWithOneFixedStep();
    EXPECT_EQ(Trace(), "fixed,plain,tick,late");

    trace.clear();
    Frame(0.01f);  // too short for a fixed step
    EXPECT_EQ(Trace(), "plain,tick,late");
}

TEST_F(TickMgrTest, AFailingActionIsLoggedAndTheOthersStillRun) {
    // The failing actions stand first in the plain list and in slot 3, so a run that stopped at an
    // exception would lose the action behind it or the higher slots.
    mgr->Add([] { throw std::runtime_error("plain broke"); });
    mgr->Add(Record("plain after"));
    mgr->Add([] { throw std::runtime_error("slot broke"); }, TickType::TickUpdate, 3);
    mgr->Add(Record("3 after"), TickType::TickUpdate, 3);
    mgr->Add(Record("4"), TickType::TickUpdate, 4);
    mgr->Add(Record("9"), TickType::TickUpdate, 9);
    Frame();
    EXPECT_EQ(Trace(), "plain after,3 after,4,9");
    EXPECT_EQ(log.Count(engine::LogType::Error, "[TickMgr]tick action failed: plain broke"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[TickMgr]tick action failed: slot broke"), 1);
}

TEST_F(TickMgrTest, PlainListDoesNotTestForDuplicatesAndRemovesTheFirstOccurrence) {
    const auto a = Record("a");
    mgr->Add(a);
    mgr->Add(Record("b"));
    mgr->Add(a);
    Frame();
    EXPECT_EQ(Trace(), "a,b,a");
    mgr->Remove(a);
    trace.clear();
    Frame();
    // This shows that the first a went; removing the last one would leave "a,b".
    EXPECT_EQ(Trace(), "b,a");
    mgr->Remove(Record("never added"));
    mgr->Remove(Record("never added"), TickType::TickLateUpdate, 2);
    EXPECT_EQ(mgr->updateList().size(), 2u);
}

TEST_F(TickMgrTest, AnEmptiedSlotGivesItsListBackAndTakesAFreshOneLater) {
    const auto only = Record("only");
    mgr->Add(only, TickType::TickLateUpdate, 4);
    ASSERT_NE(mgr->SlotList(TickType::TickLateUpdate, 4), nullptr);
    // Counted while the slot still holds its list. Removing the last action adds one idle list,
    // and the next add borrows one again, which brings the count back to this value.
    const size_t idleBefore = IdleLists();
    mgr->Remove(only, TickType::TickLateUpdate, 4);
    EXPECT_EQ(mgr->SlotList(TickType::TickLateUpdate, 4), nullptr);
    EXPECT_EQ(IdleLists(), idleBefore + 1);
    mgr->Add(only, TickType::TickLateUpdate, 4);
    EXPECT_EQ(IdleLists(), idleBefore);
    Frame();
    EXPECT_EQ(Trace(), "only");
}

TEST_F(TickMgrTest, ChangesDuringARun) {
    TickMgr::TickAction selfRemoving, adder;
    // Captures its own variable by reference because it has to pass itself to Remove, so the
    // variable is declared before the lambda is assigned.
    selfRemoving = [this, &selfRemoving] {
        trace.push_back("self");
        mgr->Remove(selfRemoving);
    };
    adder = [this] {
        trace.push_back("adder");
        mgr->Add(Record("added"));
    };
    mgr->Add(selfRemoving);
    mgr->Add(Record("next"));  // must keep its turn although the list shrank under it
    mgr->Add(adder);
    Frame();
    EXPECT_EQ(Trace(), "self,next,adder,added") << "an action appended during the run runs in that same phase";
    // Left in place, it would append one more "added" in each later frame. The plain list now
    // holds next and added, which open the traces below.
    mgr->Remove(adder);

    // The only action of a slot removes itself while its slot runs, and a new
    // action is added at that priority: the emptied list is not handed out
    // again during the run, and the new action waits for the next frame.
    trace.clear();
    TickMgr::TickAction leaving = [this, &leaving] {
        trace.push_back("leaving");
        // Removing comes before adding, so the slot is empty for a moment; that is the case under
        // test.
        mgr->Remove(leaving, TickType::TickUpdate, 2);
        mgr->Add(Record("newcomer"), TickType::TickUpdate, 2);
    };
    mgr->Add(leaving, TickType::TickUpdate, 2);
    mgr->Add(Record("slot 7"), TickType::TickUpdate, 7);
    Frame();
    EXPECT_EQ(Trace(), "next,added,leaving,slot 7");
    trace.clear();
    Frame();
    EXPECT_EQ(Trace(), "next,added,newcomer,slot 7");
}

TEST_F(TickMgrTest, UnknownTickTypeIsLoggedAndIgnored) {
    mgr->Add(Record("x"), static_cast<TickType>(7), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[TickMgr]Add: unknown tick type 7"), 1);
    EXPECT_EQ(mgr->SlotList(static_cast<TickType>(7), 0), nullptr);
    Frame();
    EXPECT_EQ(Trace(), "");
}

TEST_F(TickMgrTest, ADestroyedManagerDropsEverythingAndTakesNoMore) {
    mgr->Add(Record("plain"));
    mgr->Add(Record("tick"), TickType::TickUpdate, 1);
    mgr->Add(Record("late"), TickType::TickLateUpdate, 2);
    const size_t idleBefore = IdleLists();
    host->Destroy(mgr->owner());
    EXPECT_EQ(TickMgr::Existing(), nullptr);
    // Only tick and late borrowed a slot list; the plain action adds nothing to this count.
    EXPECT_EQ(IdleLists(), idleBefore + 2) << "both slot lists went back to the pool";
    mgr->Add(Record("after"));
    mgr->Add(Record("after"), TickType::TickUpdate, 0);
    EXPECT_TRUE(mgr->updateList().empty());
    EXPECT_EQ(mgr->SlotList(TickType::TickUpdate, 0), nullptr);
    FrameWithOneFixedStep();
    EXPECT_EQ(Trace(), "");
}

}  // namespace
