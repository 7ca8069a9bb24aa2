#pragma once
// Routines: resumable procedures run on the main thread by the host's routine
// scheduler, written as C++20 coroutines returning engine::Routine. The first
// step runs inside the start call; each `co_yield` of a wait ends a step:
//
//   engine::Routine Blink(Lamp* lamp) {
//       while (true) {
//           lamp->Toggle();
//           co_yield engine::WaitSeconds{0.5f};
//       }
//   }
//   auto handle = component->StartRoutine(Blink(lamp));
//
// A routine belongs to the component that started it and stops when that
// component is destroyed or its object deactivated.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace engine {

class RoutineScheduler;
struct RoutineState;

struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitFixedStep {};
struct WaitSeconds {  // scaled time; stands still while the time scale is 0
    float seconds = 0;
};
struct WaitRealSeconds {  // real time since start-up, whatever the time scale
    float seconds = 0;
};

// A wait object asked once per frame, in the routine pass, whether to keep waiting.
class WaitObject {
public:
    virtual ~WaitObject() = default;
    virtual bool KeepWaiting() = 0;
};

// Keeps waiting until the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};
// Keeps waiting while the predicate holds.
struct WaitWhile {
    std::function<bool()> predicate;
};

inline constexpr WaitNextFrame kNextFrame{};
inline constexpr WaitEndOfFrame kEndOfFrame{};
inline constexpr WaitFixedStep kFixedStep{};

// A handle to a started routine; empty handles are harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Running() const;  // started and neither ended nor stopped
    void Stop() const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }
    explicit operator bool() const { return !state_.expired(); }

private:
    std::weak_ptr<RoutineState> state_;
};

class Routine;

using Wait = std::variant<WaitNextFrame, WaitEndOfFrame, WaitFixedStep, WaitSeconds, WaitRealSeconds,
                          std::shared_ptr<WaitObject>, WaitUntil, WaitWhile, RoutineHandle>;

class Routine {
public:
    struct promise_type {
        Wait wait = WaitNextFrame{};
        std::unique_ptr<Routine> child;  // a nested routine to start and wait for
        std::exception_ptr error;
        std::string errorTrace;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <typename W>
        std::suspend_always yield_value(W w)
            requires std::is_constructible_v<Wait, W>
        {
            wait = Wait(std::move(w));
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Empty() const { return !handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

}  // namespace engine
