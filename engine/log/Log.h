#pragma once
// The engine log: every line the engine or the client writes, with its level and
// a stack-trace text. Any thread may log. Subscribers are called either on the
// writing thread, or on the main thread (lines from other threads are queued and
// handed over at the start of the next frame).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

enum class LogType { Error, Assert, Warning, Info, Exception };

const char* LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    std::string stackTrace;
    std::thread::id thread;
};

class EngineLog {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assert(std::string_view message);
    // An exception line; an empty trace is filled with the current stack.
    static void Exception(std::string_view message, std::string stackTrace = {});
    static void Write(LogType type, std::string_view message, std::string stackTrace = {});

    // Called on the writing thread, for every line from any thread.
    static int AddThreadedListener(Listener listener);
    // Called on the main thread; lines from other threads arrive with the next frame.
    static int AddMainThreadListener(Listener listener);
    static void RemoveListener(int id);
    static void RemoveAllListeners();
    // Listeners installed now, of both kinds.
    static size_t ListenerCount();

    // Lines to standard error (on by default).
    static void SetEchoToStderr(bool on);
    static bool EchoToStderr();

    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();

    // Hands queued lines of other threads to the main-thread listeners (the host
    // calls this once per frame).
    static void DeliverQueued();

    // A readable trace of the calling stack, one frame a line.
    static std::string CaptureStackTrace(int skipFrames = 1);
};

}  // namespace engine
