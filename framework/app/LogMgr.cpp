/*
 * Turns each engine log entry into file text and, for errors and exceptions, into a report for the
 * main thread. Init builds one shared Sink that holds the files, the line buffer and the report
 * queue, and registers handlers that each keep a share of it. A log entry passes through OnLog to
 * the queue and then to Write, while PostReports empties the queue once a frame. Shutdown undoes
 * this in the order the handlers need: unsubscribe, stop the pump, close the files, let go of the
 * sink.
 */
#include "framework/app/LogMgr.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>

#include "engine/log/FileWrites.h"
#include "engine/scene/Host.h"
#include "engine/runtime/MainThreadPump.h"
#include "engine/log/UnhandledExceptions.h"
#include "framework/core/AppSetting.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/util/engineutil/PathUtil.h"

namespace ZendricCore {

namespace {

constexpr size_t kBuilderCapacity = 2048;
constexpr size_t kMaxQueuedReports = 1024;  // while no frame runs to take them

// Local time now. The host's clocks belong to the main thread; other threads
// read the system's local time (the same clock on a device).
engine::CivilTime NowLocal() {
    if (engine::EngineLog::IsMainThread()) {
        if (const engine::Host* host = engine::Host::TryCurrent()) return host->LocalNow();
    }
    // localtime_r fills the caller's own tm, so threads logging at once do not share a result
    // buffer. It counts years from 1900 and months from 0: tm_year 124 and tm_mon 0 become 2024
    // and 1.
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    engine::CivilTime c;
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec;
    return c;
}

// The long time text of a log line: "HH:mm:ss".
std::string LongTime(const engine::CivilTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

// The run's time stamp in file names: "yyyy-MM-dd_HH.mm.ss".
std::string FileStamp(const engine::CivilTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d.%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

// Created new (replacing a file of that name) for writing; other readers and
// writers may open it too.
int CreateLogFile(const std::string& path) {
    // O_APPEND puts each write at the current end of the file even if another writer has added to
    // it; O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) engine::EngineLog::Error("[LogMgr] cannot create " + path + ": " + std::strerror(errno));
    return fd;
}

}  // namespace

// Everything the handlers touch lives here and not in LogMgr, so a handler that runs late never
// needs the manager. The two mutexes are never held together: one guards the files, the other the
// queue.
struct LogMgr::Sink {
    std::mutex mutex;  // the builder and both files
    std::string builder;
    int receivedFd = -1;
    int unhandledFd = -1;
    std::string receivedPath;
    std::string unhandledPath;
    bool writeFailed = false;

    std::mutex reportMutex;
    std::deque<std::string> reports;
    // Atomic because logging threads read it without taking reportMutex.
    std::atomic<bool> reporting{false};
    engine::MainThreadPump pump;  // main thread only

    void Write(bool unhandled, std::string_view time, const char* level, const char* type,
               std::string_view message) {
        std::lock_guard lock(mutex);
        const int fd = unhandled ? unhandledFd : receivedFd;
        // A negative descriptor means the file was never opened or is closed already; the line is
        // dropped silently.
        if (fd < 0) return;
        // clear() keeps the capacity, so ordinary lines reuse one buffer. A finished line reads
        // "[14:05:09] [WARN] (Warning): text".
        builder.clear();
        builder.append("[").append(time).append("] [").append(level).append("] (").append(type).append("): ");
        builder.append(message).push_back('\n');
        if (!engine::FileWrites::WriteAll(fd, builder) && !writeFailed) {
            writeFailed = true;  // told once; this line reaches the engine's echo, not the listeners
            engine::EngineLog::Warning("[LogMgr] writing a log file failed: " +
                                       std::string(std::strerror(errno)));
        }
        // The limit is 16 * 2048 = 32768 bytes. A single huge stack trace would otherwise keep its
        // memory for the rest of the run.
        if (builder.capacity() > 16 * kBuilderCapacity) {
            builder.clear();
            builder.shrink_to_fit();
            builder.reserve(kBuilderCapacity);
        }
    }

    // When the queue is full the newest report is dropped: of 1030 errors logged before the next
    // frame, the first 1024 are delivered.
    void QueueReport(std::string text) {
        if (!reporting.load()) return;
        std::lock_guard lock(reportMutex);
        if (reports.size() < kMaxQueuedReports) reports.push_back(std::move(text));
    }

    // Main thread, at the start of a frame.
    void PostReports() {
        std::deque<std::string> batch;
        {
            // The lock covers only the swap. Dispatching under it would deadlock as soon as a
            // listener logged an error, because QueueReport takes the same non-recursive mutex.
            std::lock_guard lock(reportMutex);
            batch.swap(reports);
        }
        if (batch.empty()) return;
        ChannelDispatcher* dispatcher = ChannelDispatcher::Existing();
        if (!dispatcher) return;  // no listener can hold the key
        for (auto& text : batch) dispatcher->Dispatch(ChannelRawMsg::ReportError, Payload(std::move(text)));
    }

    void CloseFiles() {
        std::lock_guard lock(mutex);
        if (receivedFd >= 0) ::close(receivedFd);
        if (unhandledFd >= 0) ::close(unhandledFd);
        // With the descriptors reset, a late Write returns early and cannot write to an unrelated
        // file that was given the same number.
        receivedFd = unhandledFd = -1;
        receivedPath.clear();
        unhandledPath.clear();
        builder.clear();
        builder.shrink_to_fit();
    }

    void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
        std::string text;
        // Error "A" with stack "B" gives the text "A\nB|->EndReportError", and its report is the
        // same text behind "ERROR: ". One entry can therefore span several lines of the file.
        // Reports are queued before the file is looked at, so they flow with file logging off too.
        switch (type) {
            case engine::LogType::Error:
            case engine::LogType::Exception:
                text = message + "\n" + stackTrace + "|->EndReportError";
                QueueReport((type == engine::LogType::Error ? "ERROR: " : "EXCEPTION: ") + text);
                break;
            case engine::LogType::Assert:
            case engine::LogType::Warning:
                text = message + "\n" + stackTrace;
                break;
            case engine::LogType::Info:
                text = message;
                break;
        }
        {
            // Spares the clock and the formatting when there is no file. The lock is released
            // before Write takes it again, and Write repeats the check because the file may close
            // in between.
            std::lock_guard lock(mutex);
            if (receivedFd < 0) return;
        }
        Write(false, LongTime(NowLocal()), LevelText(type), TypeText(type), text);
    }

    void OnUnhandled(const std::string& text) {
        // Goes to the second file only and queues no report.
        if (text.empty()) return;
        Write(true, LongTime(NowLocal()), "ERROR", "UnresolvedException", text);
    }
};

LogMgr::~LogMgr() {
    Shutdown();
}

void LogMgr::Init() {
    BaseMgr<LogMgr>::Init();
    // A second Init must not go on: it would wipe the folder under the open files and register the
    // handlers twice.
    if (sink_) {
        engine::EngineLog::Warning("[LogMgr] Init called again; the files stay as they are");
        return;
    }
    auto sink = std::make_shared<Sink>();
    // The switch is read here once; changing it later neither opens nor closes files. If the
    // folder cannot be recreated, both descriptors stay at -1 and the manager still listens and
    // reports.
    if (AppSetting::IsFileLog) {
        const std::string folder = PathConst::LogFolder();
        if (PathUtil::RecreateDirectory(folder)) {
            const engine::Host* host = engine::Host::TryCurrent();
            // One stamp serves both names, so the two files of a run can be matched.
            const std::string stamp = FileStamp(host ? host->LocalNow() : NowLocal());
            sink->receivedPath = folder + PathConst::ReceivedLogPrefix + stamp + PathConst::LogExt;
            sink->unhandledPath = folder + PathConst::UnhandledLogPrefix + stamp + PathConst::LogExt;
            sink->receivedFd = CreateLogFile(sink->receivedPath);
            sink->unhandledFd = CreateLogFile(sink->unhandledPath);
            // A path is kept only for a file that opened, which lets the path getters answer empty
            // otherwise.
            if (sink->receivedFd < 0) sink->receivedPath.clear();
            if (sink->unhandledFd < 0) sink->unhandledPath.clear();
            sink->builder.reserve(kBuilderCapacity);
        }
    }
    // Reports need frames to reach the dispatcher; without a host they are not kept.
    sink->reporting = sink->pump.Start([s = sink.get()] { s->PostReports(); });
    sink_ = sink;
    // Subscribing comes last because another thread may call the handler at once and needs a
    // finished sink. Each lambda captures the shared pointer, not the manager.
    logListener_ = engine::EngineLog::AddThreadedListener(
        [sink](const engine::LogEntry& e) { sink->OnLog(e.message, e.stackTrace, e.type); });
    exceptionListener_ = engine::UnhandledExceptions::AddListener(
        [sink](const std::string& text) { sink->OnUnhandled(text); });
}

void LogMgr::Dispose() {
    BaseMgr<LogMgr>::Dispose();
    Shutdown();
}

void LogMgr::Shutdown() {
    // Makes repeated calls harmless, as when the destructor runs after Dispose.
    if (!sink_) return;
    engine::EngineLog::RemoveListener(logListener_);
    engine::UnhandledExceptions::RemoveListener(exceptionListener_);
    logListener_ = exceptionListener_ = 0;
    // A handler already running on another thread may still finish its line:
    // it holds the sink, and finds the files closed.
    sink_->reporting = false;
    sink_->pump.Stop();
    sink_->CloseFiles();
    {
        std::lock_guard lock(sink_->reportMutex);
        sink_->reports.clear();
    }
    sink_.reset();
}

// The current value of the switch, not whether files are open; the path getters tell that.
bool LogMgr::IsFileLog() const {
    return AppSetting::IsFileLog;
}

void LogMgr::OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    // Does nothing before Init and after Dispose. The registered listeners call the sink directly
    // and do not pass through here.
    if (sink_) sink_->OnLog(message, stackTrace, type);
}

void LogMgr::OnUnhandledException(const std::string& text) {
    if (sink_) sink_->OnUnhandled(text);
}

std::string LogMgr::ReceivedLogPath() const {
    if (!sink_) return {};
    // CloseFiles clears the path under this mutex, so the copy is made under it too.
    std::lock_guard lock(sink_->mutex);
    return sink_->receivedPath;
}

std::string LogMgr::UnhandledLogPath() const {
    if (!sink_) return {};
    std::lock_guard lock(sink_->mutex);
    return sink_->unhandledPath;
}

// Error and Exception share "ERROR", and Assert is written as "DEBUG"; the type text in
// parentheses tells them apart. A value outside the enum gives an empty text.
const char* LogMgr::LevelText(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "ERROR";
        case engine::LogType::Assert:
            return "DEBUG";
        case engine::LogType::Warning:
            return "WARN";
        case engine::LogType::Info:
            return "INFO";
        case engine::LogType::Exception:
            return "ERROR";
    }
    return "";
}

const char* LogMgr::TypeText(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "Error";
        case engine::LogType::Assert:
            return "Assert";
        case engine::LogType::Warning:
            return "Warning";
        case engine::LogType::Info:
            return "Log";
        case engine::LogType::Exception:
            return "Exception";
    }
    return "";
}

}  // namespace ZendricCore
