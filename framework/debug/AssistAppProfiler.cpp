/*
 * Builds a text line of frame rate and memory figures on a timer in Update and draws the stored
 * line in every GUI pass. The colour is not stored with it: a log listener sets a shared atomic
 * flag, and OnGUI reads that flag each time, so red can appear before the next text refresh.
 */
#include "framework/debug/AssistAppProfiler.h"

#include "engine/gui/ImmediateGui.h"
#include "engine/runtime/EngineProfiler.h"
#include "engine/scene/Host.h"
#include "framework/ui/UIDefine.h"

namespace ZendricCore {

namespace {
constexpr uint64_t BytesPerMB = 1048576;
}  // namespace

std::string FormatMB(uint64_t bytes) { return std::to_string(bytes / BytesPerMB) + "M"; }

int AssistAppProfiler::FontSize() {
    // The cast comes before the multiplication: a scale of 1.9 gives 20, not 38, and a scale below
    // 1 gives 0.
    static const int size = static_cast<int>(ScreenConst::Get().HeightScale) * 20;
    return size;
}

AssistAppProfiler::~AssistAppProfiler() { Unhook(); }

void AssistAppProfiler::Start() {
    // The GUI's pass is what calls OnGUI; the line is drawn whether or not debugging is allowed.
    engine::ImmediateGui::Instance();
    // A second hook would overwrite the id of the first, which could then not be removed.
    if (!allowDebugging_ || hooked()) return;
    std::shared_ptr<std::atomic<bool>> sawError = sawError_;
    hookId_ = engine::EngineLog::AddThreadedListener([sawError](const engine::LogEntry& line) {
        // The flag is only ever set, never cleared. It is atomic because the listener may run on
        // another thread than the drawing code.
        if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception) sawError->store(true);
    });
}

void AssistAppProfiler::Update() {
    const float dt = owner()->host().time().deltaTime;
    frameRate_.AddFrame(dt);
    elapsed_ += dt;
    // The timer restarts from zero, so overshoot is dropped: a refresh at 1.25 seconds does not
    // bring the next one forward. Until the first refresh the text is empty.
    if (elapsed_ >= Interval) {
        Refresh();
        elapsed_ = 0;
    }
}

void AssistAppProfiler::OnDestroy() { Unhook(); }

void AssistAppProfiler::OnGUI() {
    engine::ImmediateGui& gui = engine::ImmediateGui::Instance();
    const engine::DeviceFacts& device = owner()->host().device();
    const LabelRect rect =
        LabelRectFor(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
    gui.SetContentColor(textColor() == TextColor::Red ? engine::ImmediateGui::Red() : engine::ImmediateGui::Green());
    gui.Label({rect.x, rect.y, rect.width, rect.height}, text_);
    gui.SetContentColor(engine::GuiColor::White());
}

void AssistAppProfiler::Unhook() {
    if (!allowDebugging_ || !hooked()) return;
    engine::EngineLog::RemoveListener(hookId_);
    hookId_ = -1;
}

AssistAppProfiler::LabelRect AssistAppProfiler::LabelRectFor(float screenWidth, float screenHeight) {
    // With a height of 1080 and a font size of 20, y is 1080 - (10 + 20) = 1050. The fixed height
    // of 100 then reaches past the screen's lower edge.
    return {offsetX, screenHeight - (offsetY + static_cast<float>(FontSize())), screenWidth, 100};
}

void AssistAppProfiler::Refresh() {
    const engine::MemoryFigures memory = engine::profiler::ReadMemoryFigures();
    text_ = frameRate_.FpsText() + " 总内存" + FormatMB(memory.totalReservedBytes) + "-占用" +
            FormatMB(memory.totalAllocatedBytes) + " 堆内存" + FormatMB(memory.heapSizeBytes) + "-占用" +
            FormatMB(memory.heapUsedBytes);
}

}  // namespace ZendricCore
