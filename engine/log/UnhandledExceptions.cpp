/*
 * Turns an escaped exception into text and passes it to listeners copied under a mutex, so they
 * run unlocked. Reports come from Run, which catches the exception and carries on, and from the
 * terminate handler, which afterwards gives control to the handler it replaced.
 */
#include "engine/log/UnhandledExceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Slot {
    int id;
    UnhandledExceptions::Listener fn;
};

struct State {
    std::mutex mutex;
    std::vector<Slot> listeners;
    int nextId = 1;
    std::terminate_handler previous = nullptr;
    bool installed = false;
};

State& GetState() {
    static State* state = new State();  // lives to the end of the process: terminate may come late
    return *state;
}

std::string TypeName(const std::type_info* type) {
    if (!type) return "unknown exception";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                std::free);
    // Falls back to the mangled name when demangling fails.
    return status == 0 && name ? name.get() : type->name();
}

[[noreturn]] void OnTerminate() {
    // terminate can also be called with no exception in flight, for example by destroying a
    // joinable thread; then there is nothing to report.
    if (auto error = std::current_exception()) UnhandledExceptions::Report(error);
    std::terminate_handler previous = GetState().previous;
    if (previous) previous();
    // A terminate handler must not return, so this covers a previous handler that is absent or
    // comes back.
    std::abort();
}

}  // namespace

int UnhandledExceptions::AddListener(Listener listener) {
    State& st = GetState();
    std::lock_guard lock(st.mutex);
    // Installing twice would make OnTerminate its own predecessor and have it call itself
    // endlessly.
    if (!st.installed) {
        st.installed = true;
        st.previous = std::set_terminate(&OnTerminate);
    }
    const int id = st.nextId++;
    st.listeners.push_back({id, std::move(listener)});
    return id;
}

void UnhandledExceptions::RemoveListener(int id) {
    State& st = GetState();
    std::lock_guard lock(st.mutex);
    std::erase_if(st.listeners, [id](const Slot& s) { return s.id == id; });
}

std::string UnhandledExceptions::Describe(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // typeid on the reference yields the thrown type, not the base: std::out_of_range("x")
        // gives "std::out_of_range: x".
        return TypeName(&typeid(e)) + ": " + e.what();
    } catch (...) {
        // Anything not derived from std::exception has only its type to show; `throw 42` gives
        // "int".
        return TypeName(abi::__cxa_current_exception_type());
    }
}

void UnhandledExceptions::Report(std::exception_ptr error) {
    if (!error) return;
    // Skips CaptureStackTrace and Report. Through Run, the frames that threw are already unwound,
    // so the trace shows where the exception was caught.
    const std::string text = Describe(error) + "\n" + EngineLog::CaptureStackTrace(2);
    std::vector<Listener> listeners;
    {
        State& st = GetState();
        std::lock_guard lock(st.mutex);
        for (const auto& s : st.listeners) listeners.push_back(s.fn);
    }
    for (auto& fn : listeners) {
        try {
            fn(text);
        } catch (...) {
        }
    }
}

bool UnhandledExceptions::Run(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        Report(std::current_exception());
        return false;
    }
}

}  // namespace engine
