/*
 * Runs a timed profiler capture as a coroutine that Start launches. Record moves through the
 * stages and rewrites statusText_ at each step, while OnGUI draws whatever text is current, so the
 * two share only that string.
 */
#include "framework/debug/ProfilerRecorder.h"

#include <cstdio>

#include "engine/gui/ImmediateGui.h"
#include "engine/runtime/EngineProfiler.h"
#include "engine/scene/Host.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

std::string ProfilerCaptureFileName(const engine::CivilTime& localTime) {
    // The stamp takes 14 digits and a terminator for a four-digit year, well within the 32 bytes.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", localTime.year, localTime.month, localTime.day,
                  localTime.hour, localTime.minute, localTime.second);
    return std::string("ProfilerDostorer_") + stamp + ".log";
}

void ProfilerRecorder::Start() {
    engine::ImmediateGui::Instance();  // its pass draws the status line
    StartRoutine(Record());
}

std::string ProfilerRecorder::LabelText() const { return StringFormat("<size=50>{0}</size>", statusText_); }

void ProfilerRecorder::OnGUI() { engine::ImmediateGui::Instance().RichLabel(LabelText()); }

engine::Routine ProfilerRecorder::Record() {
    engine::Host& host = owner()->host();
    stage_ = Stage::CountingDown;
    // Shows 5, 4, 3, 2, 1 for a second each; 0 is never shown.
    for (int countdown = CountdownSeconds; countdown > 0; --countdown) {
        statusText_ = StringFormat("<color=blue>{0}s后开始保存Profiler日志</color>", countdown);
        co_yield engine::WaitSeconds{1};
    }

    // The name is taken when the capture begins, not when the recorder starts: at normal speed, a
    // start at 14:30:00 gives a stamp ending in 143005. The log file is set before the profiler is
    // enabled, so output has its destination from the beginning.
    captureFile_ = host.app().persistentDataPath / "Profiler" / ProfilerCaptureFileName(host.LocalNow());
    engine::profiler::SetLogFile(captureFile_);
    engine::profiler::SetEnabled(true);
    engine::profiler::SetRawCaptureEnabled(host, true);
    stage_ = Stage::Capturing;
    for (int countdown = CountdownSeconds; countdown > 0; --countdown) {
        statusText_ = StringFormat("<color=red>{0}s后结束保存Profiler日志</color>", countdown);
        co_yield engine::WaitSeconds{1};
    }

    engine::profiler::SetRawCaptureEnabled(host, false);
    stage_ = Stage::ShowingResult;
    statusText_ = StringFormat("保存完毕:{0}", captureFile_.string());
    co_yield engine::WaitSeconds{ResultSeconds};
    // Destroys only this component, not its owner, so the root object stays available for another
    // recording.
    host.Destroy(this);
}

}  // namespace ZendricCore
