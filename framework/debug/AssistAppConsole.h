#pragma once
// The on-device console: a small window that, collapsed, is only a frame-rate
// button coloured by what was logged (green, yellow after a warning, red after
// an error) and, expanded, lists the captured warnings, errors and assertions.
//
// At start, while debugging is allowed, it hooks the engine log for lines of
// every thread; the hook holds the shared capture, not the console, and is
// removed when the console is destroyed, so nothing calls into a console that
// is gone. Every list row names its level as a word ("[Error] [12:00:05] ..."),
// so the level reads the same wherever colour cannot be shown.
//
// The window is drawn by the engine's immediate-mode GUI every frame while
// debugging is allowed; drawing and pressing its buttons are the same
// operations as below, so a press on the screen and a call read alike.
//
// The fact tabs read the host and the machine each time they are shown; no
// line carries the device's unique id. The tab buttons act on the engine at
// once: unloading unused assets, a garbage collection, switching full screen,
// stepping the quality level and quitting the application.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/debug/ConsoleLogCapture.h"
#include "framework/debug/FrameRateMeter.h"

namespace ZendricCore {

enum class ConsoleTab { Log = 0, Memory = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };

const char* ConsoleTabName(ConsoleTab tab);
// The header over a fact tab ("Memory Information", ...); empty for the Log tab.
const char* ConsoleTabHeader(ConsoleTab tab);

enum class ConsoleButton { UnloadUnusedAssets, CollectGarbage, FullScreen, LowerQuality, RaiseQuality, Quit };

// The button's title as the tab shows it.
const char* ConsoleButtonTitle(ConsoleButton button);
// The buttons of a tab, in the order they are drawn.
std::vector<ConsoleButton> ConsoleTabButtons(ConsoleTab tab);

class AssistAppConsole : public engine::Component {
public:
    struct WindowRect {
        float x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const WindowRect&, const WindowRect&) = default;
    };
    static constexpr WindowRect CollapsedSize{0, 0, 80, 46};
    static constexpr float ExpandedWidth = 600;
    static constexpr float ExpandedHeight = 360;

    AssistAppConsole();
    ~AssistAppConsole() override;

    void Start() override;
    void Update() override;
    // Draws the window "Console" (id 0) with the engine's immediate-mode GUI:
    // collapsed, the frame-rate button in the state colour; expanded, that
    // button, the six tabs (the current one on) and the current tab.
    void OnGUI() override;
    void OnDestroy() override;

    // Removes the log hook (while debugging is allowed); a second call changes nothing.
    void Unhook();
    bool hooked() const { return hookId_ >= 0; }
    bool allowDebugging() const { return allowDebugging_; }

    std::string GetFpsText() const { return frameRate_.FpsText(); }
    ConsoleStateColor stateColor() const;

    // The frame-rate button: expands a collapsed window and collapses an expanded
    // one; only the size changes, the position stays.
    void PressFpsButton();
    bool expanded() const { return expanded_; }
    const WindowRect& windowRect() const { return windowRect_; }
    // Where dragging left the window.
    void MoveWindow(float x, float y);

    ConsoleTab currentTab() const { return currentTab_; }
    void SelectTab(ConsoleTab tab) { currentTab_ = tab; }

    // The list filters; hidden entries stay counted.
    void ShowLevel(ConsoleLevel level);
    void HideLevel(ConsoleLevel level);
    bool IsShown(ConsoleLevel level) const;
    // "Warning [2]", "Error [1]", "Fatal [0]".
    std::string FilterLabel(ConsoleLevel level) const;

    // Empties the list and the counts, drops the selection; the button turns green.
    void Clear();
    // The captured entries the filters show, oldest first.
    std::vector<ConsoleLogEntry> VisibleEntries() const;
    // One list row: "[" type "] [" time "] " message.
    static std::string EntryLine(const ConsoleLogEntry& entry);
    // Selects the entry with this serial number (switching its row on).
    void Select(uint64_t serial) { selectedSerial_ = serial; }
    // The selected entry's message, a blank line and its stack trace; empty when
    // nothing is selected or the entry has left the list.
    std::string DetailText() const;
    ConsoleLogCapture::Snapshot Captured() const { return capture_->Read(); }

    // The lines of a fact tab, read now; empty for the Log tab.
    std::vector<std::string> TabLines(ConsoleTab tab) const;
    // Does what the button says, on the host the console lives on.
    void Press(ConsoleButton button);

private:
    void DrawExpanded();
    void DrawLogTab(ConsoleLogCapture::Snapshot captured);
    // The same readings over one copy of the capture.
    static std::string FilterLabelOf(const ConsoleLogCapture::Snapshot& captured, ConsoleLevel level);
    std::vector<ConsoleLogEntry> VisibleOf(const ConsoleLogCapture::Snapshot& captured) const;
    std::string DetailOf(const ConsoleLogCapture::Snapshot& captured) const;
    void DrawFactTab(ConsoleTab tab);

    bool allowDebugging_ = true;
    std::shared_ptr<ConsoleLogCapture> capture_;
    int hookId_ = -1;
    FrameRateMeter frameRate_;
    ConsoleTab currentTab_ = ConsoleTab::Log;
    uint64_t selectedSerial_ = 0;  // 0: none
    bool showWarning_ = true;
    bool showError_ = true;
    bool showFatal_ = true;
    bool expanded_ = false;
    WindowRect windowRect_ = CollapsedSize;
};

}  // namespace ZendricCore
