#pragma once
// States and machines that write each hook call into a shared trace, so that a
// test can compare the calls with a literal list. Lines look like
// "A.enter(B,Push,p)": the state, the hook, the other state ("-" for none) and
// the two values of the change ("-" for empty).

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/states/BaseComponentState.h"
#include "framework/states/BaseStackState.h"
#include "framework/states/BaseStackStateComponent.h"
#include "framework/states/IState.h"
#include "framework/states/StackMachine.h"
#include "framework/states/StackMachineComponeent.h"
#include "framework/states/StackStateOp.h"
#include "framework/states/StateMachine.h"

namespace statetest {

using ZendricCore::IState;
using ZendricCore::StackStateOp;
using Trace = std::vector<std::string>;

// Gives a test state a name for the trace.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};

inline std::string NameOf(const IState* state) {
    if (!state) return "-";
    const auto* named = dynamic_cast<const Named*>(state);
    return named ? named->Name() : "?";
}

inline std::string Show(const std::any& value) {
    if (!value.has_value()) return "-";
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* op = std::any_cast<StackStateOp>(&value)) {
        switch (*op) {
            case StackStateOp::Push: return "Push";
            case StackStateOp::Pop: return "Pop";
            case StackStateOp::Stop: return "Stop";
        }
    }
    return "?";
}

inline std::string Line(const std::string& who, const char* hook, const IState* other, const std::any& a,
                        const std::any& b) {
    return who + "." + hook + "(" + NameOf(other) + "," + Show(a) + "," + Show(b) + ")";
}

inline std::string SwitchLine(const IState* from, const IState* to, const std::any& a, const std::any& b) {
    return "switch(" + NameOf(from) + "," + NameOf(to) + "," + Show(a) + "," + Show(b) + ")";
}

inline ZendricCore::StateSwitchCallback RecordSwitches(Trace& trace) {
    return [&trace](IState* from, IState* to, const std::any& info, const std::any& extra) {
        trace.push_back(SwitchLine(from, to, info, extra));
    };
}

// Gives a state a name and traces its step hooks.
template <typename Base>
class TracedSteps : public Base, public Named {
public:
    TracedSteps(std::string name, Trace& trace) : name_(std::move(name)), trace_(&trace) {}

    std::string Name() const override { return name_; }
    void OnUpdate() override { trace_->push_back(name_ + ".update"); }
    void OnFixedUpdate() override { trace_->push_back(name_ + ".fixed"); }
    void OnLateUpdate() override { trace_->push_back(name_ + ".late"); }

protected:
    std::string name_;
    Trace* trace_;
};

// A plain flat-machine state.
class RecordingState : public TracedSteps<IState> {
public:
    RecordingState(std::string name, uint32_t id, Trace& trace) : TracedSteps(std::move(name), trace), id_(id) {}

    uint32_t StateId() const override { return id_; }
    void OnEnter(IState* previous, const std::any& info, const std::any& extra) override {
        trace_->push_back(Line(name_, "enter", previous, info, extra));
        if (onEnter) onEnter();
    }
    void OnLeave(IState* next, const std::any& info, const std::any& extra) override {
        trace_->push_back(Line(name_, "leave", next, info, extra));
        if (onLeave) onLeave();
    }

    // Extra behaviour after the hook is traced.
    std::function<void()> onEnter;
    std::function<void()> onLeave;

private:
    uint32_t id_;
};

// A flat state living as a component; its enter and leave go to the component's event lists.
class RecordingComponentState : public TracedSteps<ZendricCore::BaseComponentState> {
public:
    RecordingComponentState(std::string name, uint32_t id, Trace& trace)
        : TracedSteps(std::move(name), trace), id_(id) {}

    uint32_t StateId() const override { return id_; }

private:
    uint32_t id_;
};

// A flat machine tracing its own hooks.
class RecordingMachine : public ZendricCore::StateMachine {
public:
    explicit RecordingMachine(Trace& trace) : trace_(&trace) {}

    void OnTick() override { trace_->push_back("machine.tick"); }
    void OnFixedTick() override { trace_->push_back("machine.fixed"); }
    void OnLateTick() override { trace_->push_back("machine.late"); }

protected:
    void OnStateChanged(IState* newState, IState* previousState, const std::any& info,
                        const std::any& extra) override {
        trace_->push_back("machine.changed(" + NameOf(newState) + "," + NameOf(previousState) + ")");
        StateMachine::OnStateChanged(newState, previousState, info, extra);
    }

private:
    Trace* trace_;
};

// A stack state tracing its typed hooks.
template <typename Base>
class TracedStackState : public TracedSteps<Base> {
public:
    using TracedSteps<Base>::TracedSteps;

protected:
    void OnEnter(IState* previous, StackStateOp op, const std::any& param) override {
        this->trace_->push_back(Line(this->name_, "enter", previous, op, param));
    }
    void OnLeave(IState* next, StackStateOp op, const std::any& param) override {
        this->trace_->push_back(Line(this->name_, "leave", next, op, param));
    }
};

class RecordingStackState : public TracedStackState<ZendricCore::BaseStackState> {
public:
    using TracedStackState::TracedStackState;
};

class RecordingStackComponent : public TracedStackState<ZendricCore::BaseStackStateComponent> {
public:
    using TracedStackState::TracedStackState;
    bool HasEventLists() const { return _onEnter || _onLeave; }
};

// A stack machine of either kind, tracing its own hooks.
template <typename Base>
class TracedStackMachine : public Base {
public:
    explicit TracedStackMachine(Trace& trace) : trace_(&trace) {}

protected:
    void OnTick() override { trace_->push_back("machine.tick"); }
    void OnLateTick() override { trace_->push_back("machine.late"); }
    void OnFixedTick() override { trace_->push_back("machine.fixed"); }

private:
    Trace* trace_;
};

using RecordingStackMachine = TracedStackMachine<ZendricCore::StackMachine<RecordingStackState>>;
using RecordingStackMachineComponent =
    TracedStackMachine<ZendricCore::StackMachineComponeent<RecordingStackComponent>>;

}  // namespace statetest
