#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/states/StackMachine.h"
#include "framework/states/StackMachineComponeent.h"
#include "framework/states/StateMachine.h"
#include "RecordingStates.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using namespace statetest;

namespace {

// A plain machine with plain states, driven by its owner after each host frame.
class PlainRig {
public:
    using State = RecordingStackState;
    using Machine = RecordingStackMachine;

    PlainRig(engine::Host&, Trace& trace) : trace_(&trace), machine_(trace) {}

    Machine& machine() { return machine_; }
    State* Make(const std::string& name) {
        states_.push_back(std::make_unique<State>(name, *trace_));
        return states_.back().get();
    }
    void Advance(engine::Host& host, float dt) {
        host.Step(dt);
        machine_.Tick();
    }
    void Dispose(engine::Host&) { machine_.Dispose(); }

private:
    Trace* trace_;
    Machine machine_;
    std::vector<std::unique_ptr<State>> states_;
};

// The component machine and its states, each on an object of its own, driven by the host.
class ComponentRig {
public:
    using State = RecordingStackComponent;
    using Machine = RecordingStackMachineComponent;

    ComponentRig(engine::Host& host, Trace& trace)
        : host_(&host), trace_(&trace), machine_(host.CreateObject("machine")->AddComponent<Machine>(trace)) {}

    Machine& machine() { return *machine_; }
    State* Make(const std::string& name) { return host_->CreateObject(name)->AddComponent<State>(name, *trace_); }
    void Advance(engine::Host& host, float dt) { host.Step(dt); }
    void Dispose(engine::Host& host) { host.Destroy(machine_); }

private:
    engine::Host* host_;
    Trace* trace_;
    Machine* machine_;
};

template <typename Rig>
class StackMachinesTest : public qxtest::HostTest {
public:  // the case tables reach the helpers through the fixture
    // The host goes first: its destroy hooks may still write to the trace.
    ~StackMachinesTest() override { host.reset(); }

    typename Rig::Machine& machine() { return rig->machine(); }
    engine::Host& hostRef() { return *host; }
    // Stacks states of these names, silently.
    void Stack(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            if (!states.count(name)) states[name] = rig->Make(name);
            machine().Push(states[name]);
        }
        trace.clear();
    }
    void Push(const std::string& name, std::any param = std::string("p")) {
        if (!states.count(name)) states[name] = rig->Make(name);
        machine().Push(states[name], param);
    }

    void SetUp() override {
        rig = std::make_unique<Rig>(*host, trace);
        machine().BetweenSwitchState = RecordSwitches(trace);
    }

    Trace trace;
    std::unique_ptr<Rig> rig;
    std::map<std::string, typename Rig::State*> states;
};

using Rigs = ::testing::Types<PlainRig, ComponentRig>;
TYPED_TEST_SUITE(StackMachinesTest, Rigs);

template <typename Fixture>
struct StackCase {
    const char* name;
    std::vector<std::string> stacked;
    std::function<void(Fixture&)> act;
    Trace expected;
    int stateNum;
    const char* top;
    const char* under;
};

// Each operation's hooks and callback, in order, and the stack it leaves.
TYPED_TEST(StackMachinesTest, OperationOrders) {
    using F = TestFixture;
    const std::string x = "x";
    const StackCase<F> cases[] = {
        {"push onto an empty stack", {}, [](F& t) { t.Push("A"); },
         {"switch(-,A,Push,p)", "A.enter(-,Push,p)"}, 1, "A", "-"},
        {"push covers the top", {"A"}, [](F& t) { t.Push("B"); },
         {"A.leave(B,Push,p)", "switch(A,B,Push,p)", "B.enter(A,Push,p)"}, 2, "B", "A"},
        {"the same state pushed again is stacked twice", {"A"}, [](F& t) { t.Push("A"); },
         {"A.leave(A,Push,p)", "switch(A,A,Push,p)", "A.enter(A,Push,p)"}, 2, "A", "A"},
        {"pop two uncovers the bottom", {"P", "Q", "R"}, [x](F& t) { t.machine().Pop(2, x); },
         {"R.leave(P,Pop,x)", "Q.leave(P,Pop,x)", "P.enter(Q,Pop,x)", "switch(Q,P,Pop,x)"}, 1, "P", "-"},
        {"pop of every state enters none", {"P", "Q", "R"}, [x](F& t) { t.machine().Pop(3, x); },
         {"R.leave(-,Pop,x)", "Q.leave(-,Pop,x)", "P.leave(-,Pop,x)", "switch(P,-,Pop,x)"}, 0, "-", "-"},
        {"pop of none enters the top again", {"P", "Q", "R"}, [x](F& t) { t.machine().Pop(0, x); },
         {"R.enter(-,Pop,x)", "switch(-,R,Pop,x)"}, 3, "R", "Q"},
        {"pop of none of an empty stack only reports", {}, [](F& t) { t.machine().Pop(0); },
         {"switch(-,-,Pop,-)"}, 0, "-", "-"},
        {"pop defaults to one state and an empty param", {"P", "Q"}, [](F& t) { t.machine().Pop(); },
         {"Q.leave(P,Pop,-)", "P.enter(Q,Pop,-)", "switch(Q,P,Pop,-)"}, 1, "P", "-"},
        {"dispose stops the top state only, without the callback", {"P", "Q", "R"},
         [](F& t) { t.rig->Dispose(t.hostRef()); }, {"R.leave(-,Stop,-)"}, 0, "-", "-"},
        {"dispose of an empty stack runs nothing", {}, [](F& t) { t.rig->Dispose(t.hostRef()); }, {}, 0, "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->SetUp();
        this->states.clear();
        this->Stack(c.stacked);
        c.act(*this);
        EXPECT_EQ(this->trace, c.expected);
        EXPECT_EQ(this->machine().StateNum(), c.stateNum);
        EXPECT_EQ(NameOf(this->machine().CurrentState()), c.top);
        EXPECT_EQ(NameOf(this->machine().UnderState()), c.under);
    }
}

// Bad pushes and pops throw before any hook runs and leave the stack as it was.
TYPED_TEST(StackMachinesTest, BadOperationsThrow) {
    using F = TestFixture;
    const struct {
        const char* name;
        std::vector<std::string> stacked;
        std::function<void(F&)> act;
        const char* message;
    } cases[] = {
        {"push of no state", {"P"}, [](F& t) { t.machine().Push(nullptr, std::string("p")); },
         "压入堆栈的状态不能是空状态"},
        {"pop of more than are stacked", {"P", "Q", "R"}, [](F& t) { t.machine().Pop(4); }, "要弹出的个数超出总个数"},
        {"pop of a negative count", {"P", "Q"}, [](F& t) { t.machine().Pop(-1); }, "要弹出的个数超出总个数"},
        {"pop of an empty stack", {}, [](F& t) { t.machine().Pop(); }, "要弹出的个数超出总个数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->SetUp();
        this->states.clear();
        this->Stack(c.stacked);
        try {
            c.act(*this);
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(this->trace.empty());
        EXPECT_EQ(this->machine().StateNum(), static_cast<int>(c.stacked.size()));
    }
    this->SetUp();
    this->Stack({"P"});
    EXPECT_THROW(this->machine().Push(nullptr), std::invalid_argument);
    EXPECT_THROW(this->machine().Pop(2), std::out_of_range);
}

TYPED_TEST(StackMachinesTest, StatesByIndex) {
    this->Stack({"P", "Q", "R"});
    auto& m = this->machine();
    EXPECT_EQ(NameOf(m.GetState(0)), "P");
    EXPECT_EQ(NameOf(m.GetState(2)), "R");
    EXPECT_EQ(m.GetState(m.StateNum()), nullptr);
    EXPECT_EQ(m.GetState(-1), nullptr);
    EXPECT_EQ(m.CurrentState(), m.GetState(2));
    EXPECT_EQ(m.UnderState(), m.GetState(1));
    EXPECT_EQ(this->states["P"]->StateId(), 0u);
}

// The time counts the scaled frame delta from the last push; a pop keeps it.
TYPED_TEST(StackMachinesTest, TimeSinceTheLastPush) {
    auto& m = this->machine();
    EXPECT_EQ(m.CurrentStateTime(), 0.0);
    this->rig->Advance(*this->host, 0.25f);  // empty stack: no time
    EXPECT_EQ(m.CurrentStateTime(), 0.0);

    this->Push("A");
    this->rig->Advance(*this->host, 0.25f);
    this->rig->Advance(*this->host, 0.25f);
    EXPECT_EQ(m.CurrentStateTime(), 0.5);

    this->Push("B");
    EXPECT_EQ(m.CurrentStateTime(), 0.0);
    this->rig->Advance(*this->host, 0.25f);
    m.Pop();
    EXPECT_EQ(m.CurrentStateTime(), 0.25);
    this->host->SetTimeScale(0);
    this->rig->Advance(*this->host, 0.25f);
    EXPECT_EQ(m.CurrentStateTime(), 0.25);
    this->host->SetTimeScale(1);
    this->rig->Advance(*this->host, 0.5f);
    EXPECT_EQ(m.CurrentStateTime(), 0.75);

    // Dispose keeps the time and the callback; the machine works on with an empty stack.
    this->rig->Dispose(*this->host);
    EXPECT_EQ(m.CurrentStateTime(), 0.75);
    EXPECT_TRUE(static_cast<bool>(m.BetweenSwitchState));
}

TYPED_TEST(StackMachinesTest, ExceptionsReachTheCallerWithTheStackChangedSoFar) {
    this->Stack({"P"});
    this->machine().BetweenSwitchState = [](IState*, IState*, const std::any&, const std::any&) {
        throw std::runtime_error("callback failed");
    };
    EXPECT_THROW(this->Push("Q"), std::runtime_error);
    // The callback runs before the state is stacked on a push ...
    EXPECT_EQ(this->trace, (Trace{"P.leave(Q,Push,p)"}));
    EXPECT_EQ(this->machine().StateNum(), 1);
    this->trace.clear();

    this->machine().BetweenSwitchState = {};
    this->Push("Q");
    this->machine().BetweenSwitchState = [](IState*, IState*, const std::any&, const std::any&) {
        throw std::runtime_error("callback failed");
    };
    this->trace.clear();
    // ... and after the uncovered state entered on a pop.
    EXPECT_THROW(this->machine().Pop(), std::runtime_error);
    EXPECT_EQ(this->trace, (Trace{"Q.leave(P,Pop,-)", "P.enter(Q,Pop,-)"}));
    EXPECT_EQ(this->machine().StateNum(), 1);
}

class StackMachineTest : public qxtest::HostTest {
public:
    Trace trace;
    RecordingStackState p{"P", trace};
    RecordingStackState q{"Q", trace};
    RecordingStackMachine machine{trace};
};

// Each step reaches the top state, then the machine; an empty stack reaches the machine only.
TEST_F(StackMachineTest, OwnerDrivenSteps) {
    machine.Tick();
    machine.LateTick();
    machine.FixedTick();
    machine.Push(&p);
    machine.Push(&q);
    trace.clear();
    machine.Tick();
    machine.LateTick();
    machine.FixedTick();
    EXPECT_EQ(trace, (Trace{"Q.update", "machine.tick", "Q.late", "machine.late", "Q.fixed", "machine.fixed"}));
}

// A plain machine may be used again after Dispose.
TEST_F(StackMachineTest, UsableAfterDispose) {
    machine.Push(&p);
    machine.Dispose();
    trace.clear();
    machine.Push(&q, std::string("again"));
    EXPECT_EQ(trace, (Trace{"Q.enter(-,Push,again)"}));
    EXPECT_EQ(machine.StateNum(), 1);
}

// A stack state given a change without a stack op (here by a flat machine)
// logs an error and ignores it instead of reading an op that is not there.
TEST_F(StackMachineTest, StackStateIgnoresAChangeWithoutAnOp) {
    StateMachine flat;
    ASSERT_TRUE(flat.RegisterState(&p));
    EXPECT_TRUE(flat.ChangeState(0, std::string("not an op")));
    flat.Stop();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "[BaseStackState]"), 2);
}

}  // namespace
