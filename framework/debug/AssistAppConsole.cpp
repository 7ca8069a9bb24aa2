/*
 * Captures warnings and worse from the engine log and shows them, with facts about the app and
 * machine, in one immediate-mode window. The listener writes into a shared capture; the drawing
 * code takes a snapshot of it and derives the colour, counts, rows and detail from that copy.
 * Presses are found while drawing and change the tab, filter, selection or size at once, so the
 * order of widgets in a pass decides what the rest of that pass shows. Start has to run before
 * anything is captured, and Unhook ends the capture.
 */
#include "framework/debug/AssistAppConsole.h"

#include <cstdio>
#include <utility>

#include "engine/gui/ImmediateGui.h"
#include "engine/io/Memory.h"
#include "engine/io/Resources.h"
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
    // The switch has no default, so this is reached only by a value outside the enumerators.
    return "Log";
}

const char* ConsoleTabHeader(ConsoleTab tab) {
    switch (tab) {
        case ConsoleTab::Log: return "";
        case ConsoleTab::Memory: return "Memory Information";
        case ConsoleTab::System: return "System Information";
        case ConsoleTab::Screen: return "Screen Information";
        case ConsoleTab::Quality: return "Quality Information";
        case ConsoleTab::Environment: return "Environment Information";
    }
    return "";
}

const char* ConsoleButtonTitle(ConsoleButton button) {
    switch (button) {
        case ConsoleButton::UnloadUnusedAssets: return "卸载未使用的资源";
        case ConsoleButton::CollectGarbage: return "使用GC垃圾回收";
        case ConsoleButton::FullScreen: return "全屏";
        case ConsoleButton::LowerQuality: return "降低一级图形质量";
        case ConsoleButton::RaiseQuality: return "提升一级图形质量";
        case ConsoleButton::Quit: return "退出程序";
    }
    return "";
}

std::vector<ConsoleButton> ConsoleTabButtons(ConsoleTab tab) {
    switch (tab) {
        case ConsoleTab::Memory: return {ConsoleButton::UnloadUnusedAssets, ConsoleButton::CollectGarbage};
        case ConsoleTab::Screen: return {ConsoleButton::FullScreen};
        case ConsoleTab::Quality: return {ConsoleButton::LowerQuality, ConsoleButton::RaiseQuality};
        case ConsoleTab::Environment: return {ConsoleButton::Quit};
        case ConsoleTab::Log:
        case ConsoleTab::System: return {};
    }
    return {};
}

AssistAppConsole::AssistAppConsole() : capture_(std::make_shared<ConsoleLogCapture>()) {}

// Covers a console destroyed without OnDestroy. After OnDestroy the hook id is already -1 and this
// does nothing.
AssistAppConsole::~AssistAppConsole() { Unhook(); }

void AssistAppConsole::Start() {
    // A second Start must not add another listener: it would overwrite hookId_, leaving the first
    // one impossible to remove, and each line would be captured twice.
    if (!allowDebugging_ || hooked()) return;
    // The GUI's pass is what calls OnGUI: the window needs it from its first frame.
    engine::ImmediateGui::Instance();
    // The listener keeps this raw pointer, so the host must outlive the hook. The capture needs no
    // such rule, because the listener shares its ownership.
    engine::Host* host = &owner()->host();
    std::shared_ptr<ConsoleLogCapture> capture = capture_;
    hookId_ = engine::EngineLog::AddThreadedListener([capture, host](const engine::LogEntry& line) {
        // Info lines leave before the clock is read or any text is formatted, which keeps ordinary
        // logging cheap.
        if (line.type == engine::LogType::Info) return;
        const engine::CivilTime now = host->LocalNow();
        // A time such as 9:05:03 becomes "09:05:03", eight characters and the terminator; snprintf
        // cuts off anything beyond the buffer.
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
        capture->Capture(line.type, time, line.message, line.stackTrace);
    });
}

// The meter is fed here rather than in OnGUI, so the number of GUI passes has no bearing on the
// frame rate.
void AssistAppConsole::Update() { frameRate_.AddFrame(owner()->host().time().deltaTime); }

void AssistAppConsole::OnDestroy() { Unhook(); }

namespace {

engine::GuiColor ColorOf(ConsoleStateColor color) {
    switch (color) {
        case ConsoleStateColor::Green: return engine::ImmediateGui::Green();
        case ConsoleStateColor::Yellow: return engine::ImmediateGui::Yellow();
        case ConsoleStateColor::Red: return engine::ImmediateGui::Red();
    }
    return engine::GuiColor::White();
}

// Error and Fatal share red, so colour alone does not tell them apart.
engine::GuiColor ColorOf(ConsoleLevel level) {
    return level == ConsoleLevel::Warning ? engine::ImmediateGui::Yellow() : engine::ImmediateGui::Red();
}

// The tabs are drawn in this order. One left out of the array could still be chosen through
// SelectTab but would have no tab on screen.
constexpr ConsoleTab kTabs[] = {ConsoleTab::Log,     ConsoleTab::Memory,  ConsoleTab::System,
                                ConsoleTab::Screen,  ConsoleTab::Quality, ConsoleTab::Environment};
constexpr ConsoleLevel kLevels[] = {ConsoleLevel::Warning, ConsoleLevel::Error, ConsoleLevel::Fatal};

}  // namespace

void AssistAppConsole::OnGUI() {
    if (!allowDebugging_) return;
    engine::ImmediateGui& gui = engine::ImmediateGui::Instance();
    // The rectangle is passed in before the body runs, so a press inside cannot change the size
    // used for this pass. Only x and y are taken from the result: the first press sets 600 by 360
    // while the result may still say 80 by 46, and copying that back would undo the expansion.
    const engine::GuiRect shown = gui.Window(
        0, {windowRect_.x, windowRect_.y, windowRect_.width, windowRect_.height}, "Console", [this, &gui] {
            // The layout is chosen before any widget is drawn, so expanding shows the tabs from
            // the next pass.
            if (expanded_) {
                DrawExpanded();
                return;
            }
            gui.SetContentColor(ColorOf(stateColor()));
            if (gui.Button(GetFpsText())) PressFpsButton();
            // The content colour belongs to the shared GUI, so it goes back to white to keep the
            // state colour off whatever is drawn next.
            gui.SetContentColor(engine::GuiColor::White());
        });
    // A press resized the window while it was drawn: the size is the console's own.
    MoveWindow(shown.x, shown.y);
}

// Draws the frame-rate button, then the tab row, then the current tab, all log readings coming
// from one snapshot. Lines logged meanwhile appear in the next pass, so colour, counts and rows
// agree with each other.
void AssistAppConsole::DrawExpanded() {
    engine::ImmediateGui& gui = engine::ImmediateGui::Instance();
    // One copy of the capture a pass: the list holds up to its capacity of entries.
    ConsoleLogCapture::Snapshot captured = capture_->Read();
    gui.SetContentColor(ColorOf(captured.stateColor));
    // The press is only remembered here; the tab row is still drawn, and the window collapses
    // after it without drawing the tab's content.
    const bool collapse = gui.Button(GetFpsText());
    gui.SetContentColor(engine::GuiColor::White());
    for (const ConsoleTab tab : kTabs) {
        gui.SetContentColor(tab == currentTab_ ? engine::GuiColor::White() : engine::ImmediateGui::Gray());
        // A press counts at once. Going from Screen to Memory, Screen is already drawn gray later
        // in this loop and the content below is Memory's.
        if (gui.Tab(tab == currentTab_, ConsoleTabName(tab))) SelectTab(tab);
    }
    gui.SetContentColor(engine::GuiColor::White());
    if (collapse) {
        PressFpsButton();
        return;
    }
    if (currentTab_ == ConsoleTab::Log) {
        // Nothing reads the snapshot after this, so it is moved and the entries are not copied
        // again.
        DrawLogTab(std::move(captured));
    } else {
        DrawFactTab(currentTab_);
    }
}

// Takes the snapshot by value because Clear replaces it halfway through. Filters come first, so a
// filter switched in this pass already applies to the rows below.
void AssistAppConsole::DrawLogTab(ConsoleLogCapture::Snapshot captured) {
    engine::ImmediateGui& gui = engine::ImmediateGui::Instance();
    for (const ConsoleLevel level : kLevels) {
        gui.SetContentColor(IsShown(level) ? engine::GuiColor::White() : engine::ImmediateGui::Gray());
        const bool show = gui.Toggle(IsShown(level), FilterLabelOf(captured, level));
        // Toggle returns the state after any press, so only a difference from the stored filter is
        // a change: shown and returned false means HideLevel.
        if (show != IsShown(level)) show ? ShowLevel(level) : HideLevel(level);
    }
    gui.SetContentColor(engine::GuiColor::White());
    if (gui.Button("Clear")) {
        Clear();
        // Without a fresh copy the rest of this pass would still list the cleared entries. The
        // filter labels are already drawn and show their old counts until the next pass.
        captured = capture_->Read();
    }
    for (const ConsoleLogEntry& entry : VisibleOf(captured)) {
        // Rows are matched by serial number, not by position, so the selection stays on its entry
        // when a filter hides rows above it or new entries arrive.
        const bool selected = entry.serial == selectedSerial_;
        // Switching the selected row off leaves the selection as it is.
        if (gui.Toggle(selected, "") && !selected) Select(entry.serial);
        gui.SetContentColor(ColorOf(entry.level));
        gui.Label("[" + entry.type + "] ");
        gui.Label("[" + entry.time + "] ");
        gui.Label(entry.message);
        gui.SetContentColor(engine::GuiColor::White());
    }
    // The detail is looked up in the whole snapshot, so it stays visible when a filter hides the
    // selected row.
    if (const std::string detail = DetailOf(captured); !detail.empty()) gui.Label(detail);
}

void AssistAppConsole::DrawFactTab(ConsoleTab tab) {
    engine::ImmediateGui& gui = engine::ImmediateGui::Instance();
    gui.Label(ConsoleTabHeader(tab));
    // The lines are built before the buttons are handled, so the effect of a press can show in
    // them from the next pass at the earliest.
    for (const std::string& line : TabLines(tab)) gui.Label(line);
    for (const ConsoleButton button : ConsoleTabButtons(tab)) {
        if (gui.Button(ConsoleButtonTitle(button))) Press(button);
    }
}

// Resetting the id to -1 makes hooked() false, which is what turns a repeated call into a no-op
// and lets a later Start hook again. Zero counts as a valid id.
void AssistAppConsole::Unhook() {
    if (!allowDebugging_ || !hooked()) return;
    engine::EngineLog::RemoveListener(hookId_);
    hookId_ = -1;
}

// Takes a full snapshot for one field; code that already holds a snapshot reads the colour from it
// instead.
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
    // A level outside the three enumerators is listed rather than silently dropped.
    return true;
}

std::string AssistAppConsole::FilterLabel(ConsoleLevel level) const {
    return FilterLabelOf(capture_->Read(), level);
}

std::string AssistAppConsole::FilterLabelOf(const ConsoleLogCapture::Snapshot& captured, ConsoleLevel level) {
    // The warning count is the starting value, and the two tests below replace it for the other
    // levels.
    int count = captured.warningCount;
    if (level == ConsoleLevel::Error) count = captured.errorCount;
    if (level == ConsoleLevel::Fatal) count = captured.fatalCount;
    return std::string(ConsoleLevelName(level)) + " [" + std::to_string(count) + "]";
}

void AssistAppConsole::Clear() {
    capture_->Clear();
    // Zero is what DetailOf reads as no selection. Otherwise the old serial would stay selected
    // and match any later entry given the same number.
    selectedSerial_ = 0;
}

std::vector<ConsoleLogEntry> AssistAppConsole::VisibleEntries() const { return VisibleOf(capture_->Read()); }

// Copies the matching entries in capture order, so the result stays valid after the snapshot is
// gone.
std::vector<ConsoleLogEntry> AssistAppConsole::VisibleOf(const ConsoleLogCapture::Snapshot& captured) const {
    std::vector<ConsoleLogEntry> shown;
    for (const ConsoleLogEntry& entry : captured.entries) {
        if (IsShown(entry.level)) shown.push_back(entry);
    }
    return shown;
}

std::string AssistAppConsole::EntryLine(const ConsoleLogEntry& entry) {
    return "[" + entry.type + "] [" + entry.time + "] " + entry.message;
}

std::string AssistAppConsole::DetailText() const { return DetailOf(capture_->Read()); }

std::string AssistAppConsole::DetailOf(const ConsoleLogCapture::Snapshot& captured) const {
    if (selectedSerial_ == 0) return {};
    // The filters are not consulted here. An entry no longer in the snapshot matches nothing and
    // gives the empty text below, while selectedSerial_ keeps its value.
    for (const ConsoleLogEntry& entry : captured.entries) {
        if (entry.serial == selectedSerial_) return entry.message + "\r\n\r\n" + entry.stackTrace;
    }
    return {};
}

// Builds the text anew on each call and stores nothing. It needs an owner, since the host and
// device facts come through it.
std::vector<std::string> AssistAppConsole::TabLines(ConsoleTab tab) const {
    constexpr uint64_t BytesPerMB = 1048576;
    const engine::Host& host = owner()->host();
    const engine::DeviceFacts& device = host.device();
    switch (tab) {
        case ConsoleTab::Memory: {
            // One reading supplies all five lines, so the figures belong to the same moment.
            const engine::MemoryFigures memory = engine::profiler::ReadMemoryFigures();
            // Integer division drops the remainder: 1572864 bytes give "1MB", and anything below
            // 1048576 gives "0MB".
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
                    "显存：" + std::to_string(device.graphicsMemoryMB) + "MB",
                    "显卡标识：" + std::to_string(device.graphicsDeviceId),
                    "显卡供应商：" + device.graphicsDeviceVendor,
                    "显卡供应商标识码：" + std::to_string(device.graphicsDeviceVendorId),
                    "设备模式：" + device.model,
                    "设备名称：" + device.name,
                    std::string("设备类型：") + engine::DeviceTypeName(device.type)};
        }
        case ConsoleTab::Screen: {
            const std::string size = std::to_string(device.screenWidth) + "x" + std::to_string(device.screenHeight);
            // The cast cuts off the fraction, so 96.7 is shown as 96.
            return {"DPI：" + std::to_string(static_cast<int>(device.dpi)),
                    "分辨率：" + size + (host.fullScreen() ? " 全屏" : " 窗口"), "屏幕窗口分辨率: " + size};
        }
        case ConsoleTab::Quality: {
            const engine::QualityLevels& quality = host.quality();
            std::string line = "图形质量：" + quality.currentName();
            // The lowest level is tested first, so if both tests hold, the line carries only the
            // lowest mark.
            if (quality.atLowest()) {
                line += " [最低]";
            } else if (quality.atHighest()) {
                line += " [最高]";
            }
            return {line};
        }
        case ConsoleTab::Environment: {
            const engine::ApplicationFacts& app = host.app();
            return {"项目名称：" + app.productName, "项目版本：" + app.version, "引擎版本：" + app.engineVersion,
                    "公司名称：" + app.companyName};
        }
        case ConsoleTab::Log: return {};
    }
    return {};
}

void AssistAppConsole::Press(ConsoleButton button) {
    engine::Host& host = owner()->host();
    switch (button) {
        case ConsoleButton::UnloadUnusedAssets: engine::Resources::UnloadUnusedAssets(); break;
        case ConsoleButton::CollectGarbage: engine::Memory::CollectGarbage(); break;
        case ConsoleButton::FullScreen:
            // Passes the present screen size back unchanged and flips only the mode, so a second
            // press returns to the first mode.
            host.SetResolution(host.device().screenWidth, host.device().screenHeight, !host.fullScreen());
            break;
        case ConsoleButton::LowerQuality: host.quality().StepDown(); break;
        case ConsoleButton::RaiseQuality: host.quality().StepUp(); break;
        case ConsoleButton::Quit: host.Quit(); break;
    }
}

}  // namespace ZendricCore
