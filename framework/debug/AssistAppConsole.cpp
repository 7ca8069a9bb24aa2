#include "framework/debug/AssistAppConsole.h"

#include <cstdio>

#include "engine/runtime/EngineProfiler.h"
#include "engine/runtime/MachineFacts.h"
#include "engine/scene/Host.h"
#include "framework/core/SystemInfoUtil.h"

namespace ZendricCore {

const char* ConsoleTabName(ConsoleTab tab) {
    switch (tab) {
        case ConsoleTab::Log: return "Log";
        case ConsoleTab::Memory: return "Memory";
        case ConsoleTab::System: return "System";
        case ConsoleTab::Screen: return "Screen";
        case ConsoleTab::Quality: return "Quality";
        case ConsoleTab::Environment: return "Environment";
    }
    return "Log";
}

AssistAppConsole::AssistAppConsole() : capture_(std::make_shared<ConsoleLogCapture>()) {}

AssistAppConsole::~AssistAppConsole() { Unhook(); }

void AssistAppConsole::Start() {
    if (!allowDebugging_ || hooked()) return;
    engine::Host* host = &owner()->host();
    std::shared_ptr<ConsoleLogCapture> capture = capture_;
    hookId_ = engine::EngineLog::AddThreadedListener([capture, host](const engine::LogEntry& line) {
        if (line.type == engine::LogType::Info) return;
        const engine::CivilTime now = host->LocalNow();
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
        capture->Capture(line.type, time, line.message, line.stackTrace);
    });
}

void AssistAppConsole::Update() { frameRate_.AddFrame(owner()->host().time().deltaTime); }

void AssistAppConsole::OnDestroy() { Unhook(); }

void AssistAppConsole::Unhook() {
    if (!allowDebugging_ || !hooked()) return;
    engine::EngineLog::RemoveListener(hookId_);
    hookId_ = -1;
}

ConsoleStateColor AssistAppConsole::stateColor() const { return capture_->Read().stateColor; }

void AssistAppConsole::PressFpsButton() {
    expanded_ = !expanded_;
    windowRect_.width = expanded_ ? ExpandedWidth : CollapsedSize.width;
    windowRect_.height = expanded_ ? ExpandedHeight : CollapsedSize.height;
}

void AssistAppConsole::MoveWindow(float x, float y) {
    windowRect_.x = x;
    windowRect_.y = y;
}

void AssistAppConsole::ShowLevel(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Warning: showWarning_ = true; break;
        case ConsoleLevel::Error: showError_ = true; break;
        case ConsoleLevel::Fatal: showFatal_ = true; break;
    }
}

void AssistAppConsole::HideLevel(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Warning: showWarning_ = false; break;
        case ConsoleLevel::Error: showError_ = false; break;
        case ConsoleLevel::Fatal: showFatal_ = false; break;
    }
}

bool AssistAppConsole::IsShown(ConsoleLevel level) const {
    switch (level) {
        case ConsoleLevel::Warning: return showWarning_;
        case ConsoleLevel::Error: return showError_;
        case ConsoleLevel::Fatal: return showFatal_;
    }
    return true;
}

std::string AssistAppConsole::FilterLabel(ConsoleLevel level) const {
    const ConsoleLogCapture::Snapshot captured = capture_->Read();
    int count = captured.warningCount;
    if (level == ConsoleLevel::Error) count = captured.errorCount;
    if (level == ConsoleLevel::Fatal) count = captured.fatalCount;
    return std::string(ConsoleLevelName(level)) + " [" + std::to_string(count) + "]";
}

void AssistAppConsole::Clear() {
    capture_->Clear();
    selectedSerial_ = 0;
}

std::vector<ConsoleLogEntry> AssistAppConsole::VisibleEntries() const {
    std::vector<ConsoleLogEntry> shown;
    for (ConsoleLogEntry& entry : capture_->Read().entries) {
        if (IsShown(entry.level)) shown.push_back(std::move(entry));
    }
    return shown;
}

std::string AssistAppConsole::EntryLine(const ConsoleLogEntry& entry) {
    return "[" + entry.type + "] [" + entry.time + "] " + entry.message;
}

std::string AssistAppConsole::DetailText() const {
    if (selectedSerial_ == 0) return {};
    for (const ConsoleLogEntry& entry : capture_->Read().entries) {
        if (entry.serial == selectedSerial_) return entry.message + "\r\n\r\n" + entry.stackTrace;
    }
    return {};
}

std::vector<std::string> AssistAppConsole::TabLines(ConsoleTab tab) const {
    constexpr uint64_t BytesPerMB = 1048576;
    const engine::Host& host = owner()->host();
    switch (tab) {
        case ConsoleTab::Memory: {
            const engine::MemoryFigures memory = engine::profiler::ReadMemoryFigures();
            auto mb = [&](uint64_t bytes) { return std::to_string(bytes / BytesPerMB) + "MB"; };
            return {"总内存：" + mb(memory.totalReservedBytes), "已占用内存：" + mb(memory.totalAllocatedBytes),
                    "空闲中内存：" + mb(memory.totalUnusedReservedBytes), "托管堆内存：" + mb(memory.heapSizeBytes),
                    "托管堆已占用内存：" + mb(memory.heapUsedBytes)};
        }
        case ConsoleTab::System: {
            const engine::MachineFacts machine = engine::ReadMachineFacts();
            return {std::string("操作系统：") + engine::PlatformName(host.app().platform),
                    "系统内存：" + std::to_string(machine.systemMemoryMB) + "MB",
                    "处理器：" + machine.processorType,
                    "处理器数量：" + std::to_string(machine.processorCount),
                    "显卡：" + SystemInfoUtil::GraphicsDeviceName(),
                    "显卡类型：" + SystemInfoUtil::GraphicsDeviceType(),
                    "设备模式：" + host.device().model};
        }
        case ConsoleTab::Screen: {
            const std::string size =
                std::to_string(host.device().screenWidth) + "x" + std::to_string(host.device().screenHeight);
            return {"DPI：" + std::to_string(static_cast<int>(host.device().dpi)), "分辨率：" + size,
                    "屏幕窗口分辨率: " + size};
        }
        case ConsoleTab::Log:
        case ConsoleTab::Quality:
        case ConsoleTab::Environment: return {};
    }
    return {};
}

}  // namespace ZendricCore
