/*
 * Runs the flat StateMachine through switches, stops, disposals, failures and timed frames, and
 * compares what happens with literal traces. The fixture's states, machine and switch callback all
 * append to one shared trace, so a comparison checks the order across all of them as well as the
 * calls themselves. The order pinned down for a switch is: the new state becomes current, the old
 * one leaves, the new one enters, the machine's changed hook runs, then the callback. Tests clear
 * the trace after their setup, so expected lists hold only the step under test. The component
 * tests reuse the same fixture, adding states that live on host objects and can be destroyed while
 * registered.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/states/BaseComponentState.h"
#include "framework/states/StateMachine.h"
#include "RecordingStates.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using namespace statetest;

namespace {

// Drives a machine from the host's frame loop, as an owner does.
class MachineDriver : public engine::Component {
public:
    // Not owned, and must be set before the first frame: the three hooks below use it without a
    // null check.
    StateMachine* machine = nullptr;
    void FixedUpdate() override { machine->FixedTick(); }
    void Update() override { machine->Tick(); }
    void LateUpdate() override { machine->LateTick(); }
};

// The members are built in declaration order: the trace first, because the states and the machine
// keep pointers to it, and the machine last. Destruction runs in reverse, so the machine goes
// while the states it points to and the trace still exist.
class StateMachineTest : public qxtest::HostTest {
public:  // the case tables reach the helpers through the fixture
    StateMachineTest() {
        for (auto* state : {&a, &b, &zero}) machine.RegisterState(state);
        machine.onStateChange = RecordSwitches(trace);
    }
    // The host goes first: its destroy hooks may still write to the trace.
    ~StateMachineTest() override { host.reset(); }

    // The result is traced after ChangeState returns, so its line follows the hook lines the
    // switch caused. The defaults print as i and e, which tells them apart from an empty value,
    // printed as "-".
    void Change(uint32_t id, std::any info = std::string("i"), std::any extra = std::string("e")) {
        const bool changed = machine.ChangeState(id, info, extra);
        trace.push_back("ChangeState(" + std::to_string(id) + ")=" + (changed ? "true" : "false"));
    }
    void Note(const std::string& what) { trace.push_back(what); }
    void NoteCurrent() { Note("current=" + NameOf(machine.CurrentState())); }

    Trace trace;
    RecordingState a{"A", 1, trace};
    RecordingState b{"B", 2, trace};
    // Id 0 is used on purpose: CurrentStateId also returns 0 when there is no current state, so
    // this state checks that the two situations are kept apart.
    RecordingState zero{"Z", 0, trace};
    RecordingMachine machine{trace};
};

// Each operation's hooks, in order, with the results traced where they fall.
TEST_F(StateMachineTest, HookOrders) {
    // The cases share one fixture object, and the loop below resets it before each act. An act
    // that needs a starting state switches to it and then clears the trace.
    const struct {
        const char* name;
        std::function<void(StateMachineTest&)> act;
        Trace expected;
    } cases[] = {
        {"the first switch enters without a previous state",
         [](auto& t) { t.Change(1); },
         {"A.enter(-,i,e)", "machine.changed(A,-)", "switch(-,A,i,e)", "ChangeState(1)=true"}},
        {"a switch leaves the old state, enters the new one, then reports",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             // The info is a string and the extra an int, so the trace "x,5" shows that both
             // values arrive with their own types and in this order.
             t.Change(2, std::string("x"), 5);
         },
         {"A.leave(B,x,5)", "B.enter(A,x,5)", "machine.changed(B,A)", "switch(A,B,x,5)", "ChangeState(2)=true"}},
        {"a switch to the current id runs nothing",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             t.Change(1);
         },
         {"ChangeState(1)=false"}},
        {"a switch to an unregistered id runs nothing and keeps the state",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             t.Change(9);
             t.NoteCurrent();
         },
         {"ChangeState(9)=false", "current=A"}},
        {"empty values reach the hooks as empty",
         [](auto& t) { t.Change(1, {}, {}); },
         {"A.enter(-,-,-)", "machine.changed(A,-)", "switch(-,A,-,-)", "ChangeState(1)=true"}},
        {"stop leaves without the callback; the stopped state enters again with no previous",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             t.machine.Stop(std::string("s"), std::string("x"));
             t.NoteCurrent();
             // Stop emptied the current state but kept A registered, so id 1 no longer counts as
             // unchanged and the switch succeeds.
             t.Change(1);
         },
         {"A.leave(-,s,x)", "current=-", "A.enter(-,i,e)", "machine.changed(A,-)", "switch(-,A,i,e)",
          "ChangeState(1)=true"}},
        {"stop without a state runs nothing",
         [](auto& t) { t.machine.Stop(); },
         {}},
        {"unregistering the current state empties it without leaving",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             t.Note(t.machine.UnregisterState(1) ? "unregistered" : "not unregistered");
             t.NoteCurrent();
             t.machine.Tick();
             // Unlike after a stop, A is no longer registered here, so the same call returns false
             // and no hook runs.
             t.Change(1);
         },
         {"unregistered", "current=-", "machine.tick", "ChangeState(1)=false"}},
        {"the steps reach the current state, then the machine",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             t.machine.Tick();
             t.machine.FixedTick();
             t.machine.LateTick();
         },
         {"A.update", "machine.tick", "A.fixed", "machine.fixed", "A.late", "machine.late"}},
        {"the steps without a state reach only the machine",
         [](auto& t) {
             t.machine.Tick();
             t.machine.FixedTick();
             t.machine.LateTick();
         },
         {"machine.tick", "machine.fixed", "machine.late"}},
        {"dispose leaves the current state with empty values, silently, and forgets every state",
         [](auto& t) {
             t.Change(1);
             t.trace.clear();
             t.machine.Dispose();
             t.NoteCurrent();
             t.Note("A registered: " + NameOf(t.machine.GetState(1)));
             t.Change(2);
         },
         {"A.leave(-,-,-)", "current=-", "A registered: -", "ChangeState(2)=false"}},
        {"a switch from inside a leave hook stands after a stop",
         [](auto& t) {
             t.Change(1);
             // Stop has already emptied the current state when this hook runs, so the nested
             // switch sees no previous state and B enters with "-". Stop must not clear the
             // current state again after the hook, or B would be lost; "current=B" checks that.
             t.a.onLeave = [&t] { t.Change(2); };
             t.trace.clear();
             t.machine.Stop();
             t.NoteCurrent();
         },
         {"A.leave(-,-,-)", "B.enter(-,i,e)", "machine.changed(B,-)", "switch(-,B,i,e)", "ChangeState(2)=true",
          "current=B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateMachineTest& t = *this;
        // Cleared before Dispose, which calls the current state's leave hook; a hook left from an
        // earlier case could switch states in the middle of the reset.
        t.a.onLeave = nullptr;
        t.machine.Dispose();
        // Dispose forgets the registered states, so each case has to register them again.
        for (auto* state : {&a, &b, &zero}) machine.RegisterState(state);
        machine.onStateChange = RecordSwitches(trace);
        // Drops the leave line that Dispose writes when the previous case ended with a current
        // state.
        trace.clear();
        c.act(t);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(StateMachineTest, LookupsAndIds) {
    EXPECT_EQ(machine.GetState(1), &a);
    EXPECT_EQ(machine.GetState(9), nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.CurrentStateId(), 0u);
    // With no current state the id reads 0, yet IsInState(0) must be false. Callers cannot tell
    // "no state" from state 0 by the id alone.
    EXPECT_FALSE(machine.IsInState(0));

    // This must succeed although CurrentStateId already reads 0: a check for an unchanged state
    // that compared only ids would wrongly refuse it.
    ASSERT_TRUE(machine.ChangeState(0));
    EXPECT_EQ(machine.CurrentState(), &zero);
    EXPECT_EQ(machine.CurrentStateId(), 0u);
    EXPECT_TRUE(machine.IsInState(0));
    EXPECT_FALSE(machine.IsInState(1));

    ASSERT_TRUE(machine.ChangeState(2));
    EXPECT_EQ(machine.CurrentStateId(), 2u);
    EXPECT_TRUE(machine.IsInState(2));

    EXPECT_FALSE(machine.UnregisterState(9));
    EXPECT_TRUE(machine.UnregisterState(1));
    EXPECT_FALSE(machine.UnregisterState(1));
    EXPECT_EQ(machine.GetState(1), nullptr);
    // Unregistering a state that is not current leaves the current one alone.
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(StateMachineTest, RegistrationErrors) {
    log.Clear();
    EXPECT_FALSE(machine.RegisterState(nullptr));

    RecordingState first("First", 7, trace);
    RecordingState second("Second", 7, trace);
    EXPECT_TRUE(machine.RegisterState(&first));
    EXPECT_FALSE(machine.RegisterState(&second));
    EXPECT_EQ(machine.GetState(7), &first);

    std::vector<std::string> errors;
    // Only error lines are collected, so other log types do not affect the comparison. The second
    // message ends with the refused id, 7.
    for (const auto& line : log.Lines()) {
        if (line.type == engine::LogType::Error) errors.push_back(line.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"注册状态 不能为空", "这个状态已经注册过了 不能重复注册7"}));

    // Failed switches log nothing.
    log.Clear();
    EXPECT_FALSE(machine.ChangeState(9));
    EXPECT_TRUE(machine.ChangeState(7));
    // Refused because 7 is already current, while 9 above was refused as unknown. Both are
    // reported by the return value alone.
    EXPECT_FALSE(machine.ChangeState(7));
    EXPECT_TRUE(log.Lines().empty());
}

// The time in state counts the scaled frame delta of each Tick, from a switch on.
TEST_F(StateMachineTest, TimeInStateOnTheFrameClock) {
    auto* driver = host->CreateObject("owner")->AddComponent<MachineDriver>();
    driver->machine = &machine;
    EXPECT_EQ(machine.CurrentStateTime(), 0.0);

    Frame(0.25f);  // no state: no time
    EXPECT_EQ(machine.CurrentStateTime(), 0.0);

    machine.ChangeState(1);
    // Four frames of 0.25 give 1.0. The durations used here are exact in binary, so the sums can
    // be compared with plain equality.
    host->StepFrames(4, 0.25f);
    EXPECT_EQ(machine.CurrentStateTime(), 1.0);

    machine.ChangeState(1);  // unchanged id: no reset
    EXPECT_EQ(machine.CurrentStateTime(), 1.0);

    host->SetTimeScale(0);
    host->StepFrames(2, 0.25f);
    EXPECT_EQ(machine.CurrentStateTime(), 1.0);
    // At scale 2 one frame of 0.25 adds 0.5, so 1.0 becomes 1.5. The two frames at scale 0 added
    // nothing.
    host->SetTimeScale(2);
    Frame(0.25f);
    EXPECT_EQ(machine.CurrentStateTime(), 1.5);
    host->SetTimeScale(1);

    // Inside the old state's leave hook the new state is current and the old time still shows.
    IState* currentInLeave = nullptr;
    // Starts at a value the clock does not reach, so the checks below also fail if the hook never
    // runs.
    double timeInLeave = -1;
    a.onLeave = [&] {
        currentInLeave = machine.CurrentState();
        timeInLeave = machine.CurrentStateTime();
    };
    // The time goes back to zero only after the old state's leave hook, so that hook can still
    // read how long its state lasted, here 1.5.
    machine.ChangeState(2);
    EXPECT_EQ(currentInLeave, &b);
    EXPECT_EQ(timeInLeave, 1.5);
    EXPECT_EQ(machine.CurrentStateTime(), 0.0);

    // Stop keeps the time; the steps then add nothing.
    Frame(0.5f);
    // B has 0.5 from the single frame after the switch. The two frames after the stop would make
    // it 1.5 if time still counted without a state.
    machine.Stop();
    host->StepFrames(2, 0.5f);
    EXPECT_EQ(machine.CurrentStateTime(), 0.5);
}

TEST_F(StateMachineTest, ExceptionsReachTheCallerWithTheNewStateCurrent) {
    b.onEnter = [] { throw std::runtime_error("enter failed"); };
    machine.ChangeState(1);
    trace.clear();
    EXPECT_THROW(machine.ChangeState(2), std::runtime_error);
    EXPECT_EQ(machine.CurrentState(), &b);
    // The throw cuts the switch short after B's enter line: neither the changed hook nor the
    // callback is reached, and the machine does not go back to A.
    EXPECT_EQ(trace, (Trace{"A.leave(B,-,-)", "B.enter(A,-,-)"}));

    b.onEnter = nullptr;
    machine.onStateChange = [](IState*, IState*, const std::any&, const std::any&) {
        throw std::runtime_error("callback failed");
    };
    // This time the failure comes at the last step, after A has entered, and again the new state
    // stays current.
    EXPECT_THROW(machine.ChangeState(1), std::runtime_error);
    EXPECT_EQ(machine.CurrentState(), &a);
}

// The callback may be replaced from inside itself; the running call completes.
TEST_F(StateMachineTest, CallbackMayReplaceItself) {
    int calls = 0;
    machine.onStateChange = [&](IState*, IState* to, const std::any&, const std::any&) {
        // The lambda goes on using its captures after this assignment, so the machine has to keep
        // the running callback alive until it returns.
        machine.onStateChange = RecordSwitches(trace);
        trace.push_back("first callback to " + NameOf(to));
        ++calls;
    };
    machine.ChangeState(1);
    machine.ChangeState(2);
    // The second switch already goes to the recorder, hence one call here and a "switch" line at
    // the end of the trace.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(trace, (Trace{"A.enter(-,-,-)", "machine.changed(A,-)", "first callback to A", "A.leave(B,-,-)",
                            "B.enter(A,-,-)", "machine.changed(B,A)", "switch(A,B,-,-)"}));
}

class ComponentStateTest : public StateMachineTest {
public:
    // The name is captured by value, but the trace is reached through the fixture, so a listener
    // must not be called after the fixture is gone.
    Action<IState*, const std::any&, const std::any&> Listener(const std::string& name) {
        return [this, name](IState* other, const std::any& info, const std::any& extra) {
            trace.push_back(Line(name, "heard", other, info, extra));
        };
    }
};

TEST_F(ComponentStateTest, EnterAndLeaveFireTheEventLists) {
    auto* state = host->CreateObject("state")->AddComponent<RecordingComponentState>("C", 3, trace);

    // Without listeners enter and leave do nothing; removing before any was added is harmless.
    state->onEnter().Remove(Listener("early"));
    // The hooks are called directly, without the machine. This state writes no enter or leave
    // lines of its own, so the trace stays empty until a listener is added.
    state->OnEnter(&a, std::string("i"), std::string("e"));
    state->OnLeave(&a, std::string("i"), std::string("e"));
    EXPECT_TRUE(trace.empty());

    // Kept in a variable so that Remove can later be given the very listener that was added.
    const auto enter1 = Listener("enter1");
    const auto enter2 = Listener("enter2");
    state->onEnter().Add(enter1);
    state->onEnter().Add(enter2);
    state->onLeave().Add(Listener("leave"));
    ASSERT_TRUE(machine.RegisterState(state));
    machine.ChangeState(1);
    trace.clear();

    machine.ChangeState(3, std::string("i"), 4);
    machine.ChangeState(1, std::string("j"), 5);
    // Removes one of the two enter listeners; the last switch must then reach enter2 alone.
    state->onEnter().Remove(enter1);
    machine.ChangeState(3);
    EXPECT_EQ(trace, (Trace{"A.leave(C,i,4)", "enter1.heard(A,i,4)", "enter2.heard(A,i,4)", "machine.changed(C,A)",
                            "switch(A,C,i,4)", "leave.heard(A,j,5)", "A.enter(C,j,5)", "machine.changed(A,C)",
                            "switch(C,A,j,5)", "A.leave(C,-,-)", "enter2.heard(A,-,-)", "machine.changed(C,A)",
                            "switch(A,C,-,-)"}));
}

// A component state that has been destroyed is neither registered nor current,
// and the machine never calls it.
TEST_F(ComponentStateTest, DestroyedComponentStateCountsAsAbsent) {
    auto* object = host->CreateObject("state");
    auto* state = object->AddComponent<RecordingComponentState>("C", 3, trace);
    // Would write a "leave.heard" line if the machine still left the destroyed state; the expected
    // trace below has none.
    state->onLeave().Add(Listener("leave"));
    ASSERT_TRUE(machine.RegisterState(state));
    machine.ChangeState(3);
    trace.clear();

    host->Destroy(object);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.GetState(3), nullptr);
    machine.Tick();
    // A enters with "-" as its previous state: the destroyed one is neither left nor passed on.
    Change(1);
    Change(3);
    EXPECT_EQ(trace, (Trace{"machine.tick", "A.enter(-,i,e)", "machine.changed(A,-)", "switch(-,A,i,e)",
                            "ChangeState(1)=true", "ChangeState(3)=false"}));

    // Its id is free for another state.
    Frame();
    RecordingState replacement("R", 3, trace);
    // Registering a second live state under a used id fails, so success here shows that the
    // destroyed state no longer holds id 3.
    EXPECT_TRUE(machine.RegisterState(&replacement));
    EXPECT_EQ(machine.GetState(3), &replacement);
}

}  // namespace
