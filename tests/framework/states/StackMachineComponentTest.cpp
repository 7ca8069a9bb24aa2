#include <gtest/gtest.h>

#include <any>
#include <map>
#include <stdexcept>
#include <string>

#include "framework/states/StackMachineComponeent.h"
#include "RecordingStates.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using namespace statetest;

namespace {

// A state of some other machine kind, not a stack state.
class OtherState : public IState, public Named {
public:
    std::string Name() const override { return "O"; }
    uint32_t StateId() const override { return 5; }
    void OnEnter(IState*, const std::any&, const std::any&) override {}
    void OnLeave(IState*, const std::any&, const std::any&) override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
};

class StackMachineComponentTest : public qxtest::HostTest {
public:
    StackMachineComponentTest() {
        // One fixed step a frame: frames of 0.5 s with a fixed step of 0.5 s.
        host->SetFixedDeltaTime(0.5f);
        host->SetMaximumDeltaTime(1.0f);
        machineObject = host->CreateObject("machine");
        machine = machineObject->AddComponent<RecordingStackMachineComponent>(trace);
        for (const char* name : {"P", "Q", "R"}) {
            objects[name] = host->CreateObject(name);
            states[name] = objects[name]->AddComponent<RecordingStackComponent>(name, trace);
        }
        machine->BetweenSwitchState = RecordSwitches(trace);
    }
    // The host goes first: its destroy hooks may still write to the trace.
    ~StackMachineComponentTest() override { host.reset(); }

    void StackAll() {
        for (const char* name : {"P", "Q", "R"}) machine->Push(states[name]);
        trace.clear();
    }
    Action<IState*, StackStateOp, const std::any&> Listener(const std::string& name) {
        return [this, name](IState* other, StackStateOp op, const std::any& param) {
            trace.push_back(Line(name, "heard", other, op, param));
        };
    }

    Trace trace;
    engine::SceneObject* machineObject = nullptr;
    RecordingStackMachineComponent* machine = nullptr;
    std::map<std::string, engine::SceneObject*> objects;
    std::map<std::string, RecordingStackComponent*> states;
};

// The host's frame runs each step once: the fixed step, the frame, the late frame.
TEST_F(StackMachineComponentTest, HostDrivesTheSteps) {
    StackAll();
    Frame(0.5f);
    EXPECT_EQ(trace, (Trace{"R.fixed", "machine.fixed", "R.update", "machine.tick", "R.late", "machine.late"}));
    EXPECT_EQ(machine->CurrentStateTime(), 0.5);

    // A frame without a fixed step runs no fixed hook.
    trace.clear();
    Frame(0.25f);
    EXPECT_EQ(trace, (Trace{"R.update", "machine.tick", "R.late", "machine.late"}));
    EXPECT_EQ(machine->CurrentStateTime(), 0.75);

    // An inactive machine is not driven.
    machineObject->SetActive(false);
    trace.clear();
    Frame(0.5f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(machine->CurrentStateTime(), 0.75);
}

TEST_F(StackMachineComponentTest, DestroyingTheMachineStopsTheTopStateOnly) {
    StackAll();
    host->Destroy(machineObject);
    EXPECT_EQ(trace, (Trace{"R.leave(-,Stop,-)"}));
    Frame(0.5f);
    EXPECT_EQ(trace, (Trace{"R.leave(-,Stop,-)"}));
}

// A destroyed state component reads as absent: it is not driven nor called,
// it is still removed by a pop, and it cannot be pushed.
TEST_F(StackMachineComponentTest, DestroyedStatesCountAsAbsent) {
    StackAll();
    host->Destroy(objects["R"]);
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(machine->StateNum(), 3);
    Frame(0.5f);
    EXPECT_EQ(trace, (Trace{"machine.fixed", "machine.tick", "machine.late"}));
    EXPECT_EQ(machine->CurrentStateTime(), 0.0);

    trace.clear();
    machine->Pop(1, std::string("x"));
    EXPECT_EQ(trace, (Trace{"Q.enter(-,Pop,x)", "switch(-,Q,Pop,x)"}));
    EXPECT_EQ(machine->StateNum(), 2);

    // A destroyed uncovered state is not entered.
    host->Destroy(objects["P"]);
    trace.clear();
    machine->Pop(1, std::string("x"));
    EXPECT_EQ(trace, (Trace{"Q.leave(-,Pop,x)", "switch(Q,-,Pop,x)"}));
    EXPECT_EQ(machine->StateNum(), 1);
    EXPECT_EQ(machine->CurrentState(), nullptr);

    trace.clear();
    try {
        machine->Push(states["P"]);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "压入堆栈的状态不能是空状态");
    }
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(machine->StateNum(), 1);
}

// The event lists fire before the typed hook and hear the other state only when it is a stack state.
TEST_F(StackMachineComponentTest, EventListsOfStateComponents) {
    auto* p = states["P"];
    auto* q = states["Q"];
    IState* state = p;  // the untyped hooks, as a machine calls them
    // No lists yet: removing is harmless, entering only reaches the typed hook.
    p->OnEentEvent().Remove(Listener("early"));
    EXPECT_FALSE(p->HasEventLists());
    state->OnEnter(q, std::any(StackStateOp::Push), std::string("p"));
    EXPECT_EQ(trace, (Trace{"P.enter(Q,Push,p)"}));

    const auto enter = Listener("enter");
    p->OnEentEvent().Add(enter);
    p->OnLeaveEvent().Add(Listener("leave"));
    EXPECT_TRUE(p->HasEventLists());
    OtherState other;
    trace.clear();
    state->OnEnter(q, std::any(StackStateOp::Pop), std::string("p"));
    state->OnEnter(&other, std::any(StackStateOp::Push), std::string("p"));
    state->OnLeave(&other, std::any(StackStateOp::Stop), std::any());
    p->OnEentEvent().Remove(enter);
    state->OnEnter(q, std::any(StackStateOp::Push), std::any());
    EXPECT_EQ(trace, (Trace{"enter.heard(Q,Pop,p)", "P.enter(Q,Pop,p)", "enter.heard(-,Push,p)", "P.enter(O,Push,p)",
                            "leave.heard(-,Stop,-)", "P.leave(O,Stop,-)", "P.enter(Q,Push,-)"}));

    // Through the machine.
    trace.clear();
    machine->Push(q);
    machine->Push(p, std::string("m"));
    EXPECT_EQ(trace, (Trace{"switch(-,Q,Push,-)", "Q.enter(-,Push,-)", "Q.leave(P,Push,m)", "switch(Q,P,Push,m)",
                            "P.enter(Q,Push,m)"}));

    // Destroying the state drops its lists.
    host->Destroy(objects["P"]);
    EXPECT_FALSE(p->HasEventLists());
}

}  // namespace
