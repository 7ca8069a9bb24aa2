/*
 * Builds one entry per line on the writing thread, echoes it to stderr, then copies the matching
 * listeners out under the state mutex and calls them with no lock held. When a line comes from
 * another thread and a main-thread listener exists, the entry also goes into a queue that
 * DeliverQueued empties. One process-wide state holds listeners, queue and main thread id, while a
 * per-thread depth counter keeps listeners from feeding themselves.
 */
#include "engine/log/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct ListenerSlot {
    int id;
    bool mainThread;
    EngineLog::Listener fn;
};

struct LogState {
    std::mutex mutex;
    std::vector<ListenerSlot> listeners;
    std::vector<LogEntry> queued;  // lines of other threads for the main-thread listeners
    int nextId = 1;
    // Defaults to whichever thread first reaches State(); SetMainThread has to correct it if that
    // is not the main one.
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> echo{true};
    // Separate from `mutex`, so a slow stderr does not hold up listener registration or delivery.
    std::mutex echoMutex;
};

LogState& State() {
    static LogState* state = new LogState();  // lives to the end of the process: threads may log late
    return *state;
}

thread_local int t_depth = 0;  // guards against a listener that logs from inside its call

// Swaps the mangled name for a readable one: "app(_Z3foov+0x12) [0x40]" becomes "foo() [0x40]". A
// frame without a symbol, such as "app(+0x12) [0x40]", has nothing between '(' and '+' and comes
// back unchanged.
std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0x12) [0x...]".
    std::string s(symbol);
    const auto open = s.find('(');
    const auto plus = s.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return s;
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                               std::free);
    if (status != 0 || !out) return s;
    return std::string(out.get()) + " " + s.substr(s.find(' ', plus) == std::string::npos ? s.size() : s.find(' ', plus) + 1);
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Info: return "Info";
        case LogType::Exception: return "Exception";
    }
    return "Info";
}

void EngineLog::Info(std::string_view m) { Write(LogType::Info, m); }
void EngineLog::Warning(std::string_view m) { Write(LogType::Warning, m); }
void EngineLog::Error(std::string_view m) { Write(LogType::Error, m); }
void EngineLog::Assert(std::string_view m) { Write(LogType::Assert, m); }
void EngineLog::Exception(std::string_view m, std::string trace) { Write(LogType::Exception, m, std::move(trace)); }

void EngineLog::Write(LogType type, std::string_view message, std::string stackTrace) {
    LogState& st = State();
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    if (stackTrace.empty() && type != LogType::Info && type != LogType::Warning) {
        // Three frames cover CaptureStackTrace, Write and a wrapper such as Error, so the trace
        // starts at the code that called the wrapper, provided none of them is inlined.
        stackTrace = CaptureStackTrace(3);
    }
    entry.stackTrace = std::move(stackTrace);
    entry.thread = std::this_thread::get_id();

    if (st.echo.load(std::memory_order_relaxed)) {
        // Held over both prints, so an exception's trace stays directly below its message when
        // several threads log.
        std::lock_guard lock(st.echoMutex);
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
        if (type == LogType::Exception && !entry.stackTrace.empty()) {
            std::fprintf(stderr, "%s", entry.stackTrace.c_str());
        }
    }

    if (t_depth > 0) return;  // a listener's own line is echoed but not fed back to listeners
    ++t_depth;
    // Listeners are copied so that they run unlocked: one may add or remove listeners without
    // deadlocking. In return, a listener removed by another thread meanwhile can still get this
    // line.
    std::vector<Listener> threaded;
    std::vector<Listener> mainNow;
    {
        std::lock_guard lock(st.mutex);
        const bool onMain = entry.thread == st.mainThread;
        bool anyMain = false;
        for (const auto& slot : st.listeners) {
            if (!slot.mainThread) {
                threaded.push_back(slot.fn);
            } else if (onMain) {
                mainNow.push_back(slot.fn);
            } else {
                anyMain = true;
            }
        }
        // Queued once however many main-thread listeners there are; DeliverQueued hands it to
        // those installed at that later time.
        if (anyMain) st.queued.push_back(entry);
    }
    for (auto& fn : threaded) {
        // A throwing listener must not stop the others, nor skip the decrement of t_depth below,
        // which would cut this thread off from the listeners for good.
        try {
            fn(entry);
        } catch (...) {
        }
    }
    for (auto& fn : mainNow) {
        try {
            fn(entry);
        } catch (...) {
        }
    }
    --t_depth;
}

int EngineLog::AddThreadedListener(Listener listener) {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    const int id = st.nextId++;
    st.listeners.push_back({id, false, std::move(listener)});
    return id;
}

int EngineLog::AddMainThreadListener(Listener listener) {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    const int id = st.nextId++;
    st.listeners.push_back({id, true, std::move(listener)});
    return id;
}

void EngineLog::RemoveListener(int id) {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    std::erase_if(st.listeners, [id](const ListenerSlot& s) { return s.id == id; });
}

size_t EngineLog::ListenerCount() {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    return st.listeners.size();
}

void EngineLog::RemoveAllListeners() {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    st.listeners.clear();
    // Dropped too, so that a listener added later does not receive lines from before the reset.
    st.queued.clear();
}

void EngineLog::SetEchoToStderr(bool on) { State().echo.store(on); }
bool EngineLog::EchoToStderr() { return State().echo.load(); }

void EngineLog::SetMainThread(std::thread::id id) {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    st.mainThread = id;
}

bool EngineLog::IsMainThread() {
    LogState& st = State();
    std::lock_guard lock(st.mutex);
    return std::this_thread::get_id() == st.mainThread;
}

// Does not check the thread: listeners run on whichever thread calls this, so the caller must be
// the main one.
void EngineLog::DeliverQueued() {
    LogState& st = State();
    std::vector<LogEntry> lines;
    std::vector<Listener> mainListeners;
    {
        std::lock_guard lock(st.mutex);
        if (st.queued.empty()) return;
        // Swapping empties the queue under a short lock; lines that other threads log during
        // delivery wait for the next call.
        lines.swap(st.queued);
        for (const auto& slot : st.listeners) {
            if (slot.mainThread) mainListeners.push_back(slot.fn);
        }
    }
    // Lines logged by a listener during delivery are echoed only, as in Write.
    ++t_depth;
    for (const auto& line : lines) {
        for (auto& fn : mainListeners) {
            try {
                fn(line);
            } catch (...) {
            }
        }
    }
    --t_depth;
}

std::string EngineLog::CaptureStackTrace(int skipFrames) {
    void* frames[48];
    const int n = ::backtrace(frames, 48);
    // backtrace_symbols returns one malloc block holding the array and its strings, so a single
    // free releases it all. If it is null, each frame prints as "?".
    std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, n), std::free);
    std::string out;
    for (int i = skipFrames; i < n; ++i) {
        out += "  at ";
        out += symbols ? Demangle(symbols.get()[i]) : std::string("?");
        out += '\n';
    }
    return out;
}

}  // namespace engine
