#pragma once
// Listens to everything the engine logs: copies every line into the log file
// of the current run ("Received_<start time>.log" in the log folder), writes
// unhandled exceptions into a second file ("Unhandled_<start time>.log"), and
// posts every error and exception as an error report on ChannelDispatcher
// (ChannelRawMsg::ReportError) for the native layer.
//
// The handlers run on whichever thread wrote the line or let the exception
// escape. Lines are built and written under one lock, one write per line, so
// concurrent writers never mix their lines; each line reaches the file at once.
// Error reports are queued under their own lock and posted on the main thread
// at the start of the next frame.

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "framework/core/Singleton.h"

namespace ZendricCore {

class LogMgr : public BaseMgr<LogMgr> {
public:
    ~LogMgr() override;

    // Wipes the log folder and opens this run's two files (while the file-log
    // switch is on), then subscribes to the engine log and to unhandled exceptions.
    void Init() override;
    // Unsubscribes and closes the files.
    void Dispose() override;

    // The file-log switch of AppSetting.
    bool IsFileLog() const;

    // The engine log handler and the unhandled-exception handler (any thread).
    void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
    void OnUnhandledException(const std::string& text);

    // This run's files; empty while they are not open.
    std::string ReceivedLogPath() const;
    std::string UnhandledLogPath() const;

    // The level and type texts of a log line ("ERROR" and "Error", ...).
    static const char* LevelText(engine::LogType type);
    static const char* TypeText(engine::LogType type);

    struct Sink;  // shared with the handlers, which may outlive the manager briefly

private:
    void Shutdown();

    std::shared_ptr<Sink> sink_;
    int logListener_ = 0;
    int exceptionListener_ = 0;
};

}  // namespace ZendricCore
