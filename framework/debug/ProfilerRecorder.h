#pragma once
// Records a short capture of the engine profiler into a file after an on-screen
// countdown: five seconds counting down in blue, five seconds of capture
// counting down in red, then the file's path for ten seconds; then the recorder
// removes itself. The seconds are the game's scaled seconds.
//
// The capture file is the persistent-data folder's "Profiler/ProfilerDostorer_"
// with the local time as year, month, day, 24-hour hour, minute and second, and
// ".log", so captures started twelve hours apart get different files.

#include <filesystem>
#include <string>

#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

// "ProfilerDostorer_20260131143005.log" for 2026-01-31 14:30:05.
std::string ProfilerCaptureFileName(const engine::CivilTime& localTime);

class ProfilerRecorder : public engine::Component {
public:
    static constexpr int CountdownSeconds = 5;
    static constexpr float ResultSeconds = 10;

    enum class Stage { CountingDown, Capturing, ShowingResult };

    void Start() override;
    // Draws LabelText with the engine's immediate-mode GUI.
    void OnGUI() override;

    // What the recorder shows now, as rich text.
    const std::string& statusText() const { return statusText_; }
    // The status at size 50, as the label draws it.
    std::string LabelText() const;
    Stage stage() const { return stage_; }
    const std::filesystem::path& captureFile() const { return captureFile_; }

private:
    engine::Routine Record();

    std::string statusText_;
    Stage stage_ = Stage::CountingDown;
    std::filesystem::path captureFile_;
};

}  // namespace ZendricCore
