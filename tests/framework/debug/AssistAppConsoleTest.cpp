/*
 * Exercises the debug console that captures engine log lines and shows facts about the device,
 * first through its methods and then through the controls it draws. Tests write to EngineLog,
 * whose listener hook feeds the console, and read back rows, counters, colours and tab lines. The
 * host supplies a fixed clock, scripted frames and editable device, quality and application data,
 * so most expected texts can be exact. Drawing tests look at the controls of the latest GUI pass,
 * so a change needs a Frame before it can be seen there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/io/Memory.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/media/Texture.h"
#include "engine/scene/Host.h"
#include "framework/debug/AssistAppConsole.h"
#include "support/FrameworkTest.h"

namespace {

using ZendricCore::AssistAppConsole;
using ZendricCore::ConsoleLevel;
using ZendricCore::ConsoleStateColor;
using ZendricCore::ConsoleTab;

class AssistAppConsoleTest : public qxtest::FrameworkTest {
protected:
    // The zone and clock are set before any test logs, which makes each row read 13:05:09. The
    // seconds from FromCivil are scaled to milliseconds. The listener count is taken before the
    // component exists, so its hook shows as a difference of one whatever else is listening.
    AssistAppConsoleTest() {
        host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(0));
        // 2026-03-14 13:05:09 UTC
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(engine::FromCivil(2026, 3, 14, 13, 5, 9) * 1000));
        listenersBefore = engine::EngineLog::ListenerCount();
        console = host->CreateObject("AssistConsole")->AddComponent<AssistAppConsole>();
        Frame();
    }

    // Built from the visible entries, so a hidden level is missing here even though it is still
    // captured.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& entry : console->VisibleEntries()) rows.push_back(AssistAppConsole::EntryLine(entry));
        return rows;
    }

    size_t listenersBefore = 0;
    // Borrowed: the component belongs to its host object and the pointer dangles once that object
    // is destroyed.
    AssistAppConsole* console = nullptr;
};

TEST_F(AssistAppConsoleTest, RowsNameTheirLevelAndTimeAndInformationLinesNeverArrive) {
    ASSERT_TRUE(console->hooked());
    engine::EngineLog::Info("[Test]plain line");
    engine::EngineLog::Warning("[Test]low disk");
    // The colour follows the gravest line captured: yellow after this warning, red once the error
    // and the assert have arrived.
    EXPECT_EQ(console->stateColor(), ConsoleStateColor::Yellow);
    engine::EngineLog::Error("[Test]save failed");
    engine::EngineLog::Assert("[Test]bad index");
    // Three rows for four writes, since the Info line is not captured. An assert is listed as
    // Fatal.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[Warning] [13:05:09] [Test]low disk",
                                                "[Error] [13:05:09] [Test]save failed",
                                                "[Fatal] [13:05:09] [Test]bad index"}));
    EXPECT_EQ(console->stateColor(), ConsoleStateColor::Red);
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Warning), "Warning [1]");
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Error), "Error [1]");
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Fatal), "Fatal [1]");

    // Clearing resets the rows, the counters and the state colour together.
    console->Clear();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(console->stateColor(), ConsoleStateColor::Green);
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Error), "Error [0]");
}

TEST_F(AssistAppConsoleTest, AHiddenLevelLeavesTheListButStaysCountedAndTheSelectionStaysReadable) {
    engine::EngineLog::Warning("[Test]slow frame");
    engine::EngineLog::Write(engine::LogType::Error, "[Test]save failed", "Save()\nMain()");
    const auto entries = console->VisibleEntries();
    ASSERT_EQ(entries.size(), 2u);
    // Selection goes by the entry's serial and not by its row, so it survives when filtering
    // shifts or removes rows.
    console->Select(entries[1].serial);

    console->HideLevel(ConsoleLevel::Error);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[Warning] [13:05:09] [Test]slow frame"}));
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Error), "Error [1]");
    // The detail is the message, a blank line made of two CRLF pairs, then the stack trace with
    // its own line breaks untouched. It stays available while the selected row is hidden.
    EXPECT_EQ(console->DetailText(), "[Test]save failed\r\n\r\nSave()\nMain()");

    console->ShowLevel(ConsoleLevel::Error);
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(AssistAppConsoleTest, LinesFromAnotherThreadAreCapturedAndTheListStaysBounded) {
    const int capacity = static_cast<int>(ZendricCore::ConsoleLogCapture::DefaultCapacity);
    // Fifty more than the list can hold, so the oldest entries have to be dropped.
    const int lines = capacity + 50;
    std::thread writer([lines] {
        for (int i = 0; i < lines; ++i) engine::EngineLog::Warning("[Worker]line " + std::to_string(i));
    });
    // The main thread reads while the worker writes.
    for (int i = 0; i < 1000 && console->Captured().warningCount < lines; ++i) console->VisibleEntries();
    // The reading loop gives up after 1000 passes, so a slow worker cannot hang the test but may
    // still be writing here. The exact checks below need it finished.
    writer.join();

    const auto captured = console->Captured();
    // The counter includes lines that have already been dropped from the list.
    EXPECT_EQ(captured.warningCount, lines);
    ASSERT_EQ(static_cast<int>(captured.entries.size()), capacity);
    EXPECT_EQ(captured.entries.back().message, "[Worker]line " + std::to_string(lines - 1));
    EXPECT_EQ(captured.entries.front().message, "[Worker]line 50");
}

TEST_F(AssistAppConsoleTest, TheFrameRateButtonResizesTheWindowAndKeepsItsPlace) {
    // Thirty frames of 1/30 s make up one simulated second, from which the rate is 30.
    for (int i = 0; i < 30; ++i) Frame(1.0f / 30.0f);
    EXPECT_EQ(console->GetFpsText(), "FPS:30");
    console->MoveWindow(120, 40);
    console->PressFpsButton();
    EXPECT_TRUE(console->expanded());
    // Expanding changes only the size, to 600 by 360; the moved corner at 120, 40 stays.
    // Collapsing below returns to 80 by 46 at the same corner, and the selected tab is remembered.
    EXPECT_EQ(console->windowRect(), (AssistAppConsole::WindowRect{120, 40, 600, 360}));
    console->SelectTab(ConsoleTab::Memory);
    console->PressFpsButton();
    EXPECT_FALSE(console->expanded());
    EXPECT_EQ(console->windowRect(), (AssistAppConsole::WindowRect{120, 40, 80, 46}));
    EXPECT_EQ(console->currentTab(), ConsoleTab::Memory);
}

TEST_F(AssistAppConsoleTest, TheFactTabsReadTheScreenAndTheDevice) {
    host->device().screenWidth = 1080;
    host->device().screenHeight = 1920;
    host->device().dpi = 440;
    EXPECT_EQ(console->TabLines(ConsoleTab::Screen),
              (std::vector<std::string>{"DPI：440", "分辨率：1080x1920 窗口", "屏幕窗口分辨率: 1080x1920"}));
    // Memory figures vary with the machine, so only the number of lines and the first line's label
    // and unit are checked.
    const std::vector<std::string> memory = console->TabLines(ConsoleTab::Memory);
    ASSERT_EQ(memory.size(), 5u);
    EXPECT_TRUE(memory[0].starts_with("总内存：") && memory[0].ends_with("MB")) << memory[0];
    const std::vector<std::string> system = console->TabLines(ConsoleTab::System);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.front(), "操作系统：LinuxPlayer");
    // The Log tab has captured rows in place of fact lines.
    EXPECT_TRUE(console->TabLines(ConsoleTab::Log).empty());
}

TEST_F(AssistAppConsoleTest, TheSystemTabReadsTheGraphicsDeviceAndKeepsTheDeviceIdOut) {
    engine::DeviceFacts& device = host->device();
    device.graphicsMemoryMB = 2048;
    device.graphicsDeviceId = 29987;
    device.graphicsDeviceVendor = "Plain Graphics";
    device.graphicsDeviceVendorId = 4318;
    device.model = "Tablet 7";
    device.name = "Workbench";
    device.type = engine::DeviceType::Handheld;
    // A distinctive value, so that finding it anywhere in a tab's text can only mean the
    // identifier was shown.
    device.uniqueIdentifier = "unique-4f1c2e";
    const std::vector<std::string> system = console->TabLines(ConsoleTab::System);
    ASSERT_EQ(system.size(), 13u);
    // The first four lines read the machine the test runs on.
    EXPECT_TRUE(system[1].starts_with("系统内存：") && system[1].ends_with("MB")) << system[1];
    EXPECT_TRUE(system[2].starts_with("处理器：")) << system[2];
    EXPECT_TRUE(system[3].starts_with("处理器数量：")) << system[3];
    EXPECT_EQ(std::vector<std::string>(system.begin() + 4, system.end()),
              (std::vector<std::string>{"显卡：Null Device", "显卡类型：Null", "显存：2048MB", "显卡标识：29987",
                                        "显卡供应商：Plain Graphics", "显卡供应商标识码：4318", "设备模式：Tablet 7",
                                        "设备名称：Workbench", "设备类型：Handheld"}));
    // Log is not in the list because TabLines returns nothing for it.
    for (ConsoleTab tab : {ConsoleTab::Memory, ConsoleTab::System, ConsoleTab::Screen, ConsoleTab::Quality,
                           ConsoleTab::Environment}) {
        for (const std::string& line : console->TabLines(tab)) {
            EXPECT_EQ(line.find("unique-4f1c2e"), std::string::npos) << line;
        }
    }
}

TEST_F(AssistAppConsoleTest, TheQualityLineMarksTheLowestAndTheHighestLevel) {
    struct Case {
        std::vector<std::string> names;
        int current;
        std::string line;
    };
    // The last case has a single level that is both lowest and highest; the lowest mark wins and
    // only one mark is shown.
    const std::vector<Case> cases = {
        {{"Fast", "Good", "Beautiful"}, 0, "图形质量：Fast [最低]"},
        {{"Fast", "Good", "Beautiful"}, 1, "图形质量：Good"},
        {{"Fast", "Good", "Beautiful"}, 2, "图形质量：Beautiful [最高]"},
        {{"Only"}, 0, "图形质量：Only [最低]"},
    };
    for (const Case& c : cases) {
        host->quality().SetNames(c.names);
        host->quality().SetCurrent(c.current);
        EXPECT_EQ(console->TabLines(ConsoleTab::Quality), std::vector<std::string>{c.line}) << c.current;
    }
}

TEST_F(AssistAppConsoleTest, TheQualityButtonsStepOneLevelAndStopAtTheEnds) {
    host->quality().SetNames({"Fast", "Good", "Beautiful"});
    console->Press(ZendricCore::ConsoleButton::RaiseQuality);
    // Index 2 is the last of the three names. The presses that follow go to 1, to 0, stay at 0,
    // then return to 1.
    EXPECT_EQ(host->quality().current(), 2);
    console->Press(ZendricCore::ConsoleButton::LowerQuality);
    EXPECT_EQ(console->TabLines(ConsoleTab::Quality), std::vector<std::string>{"图形质量：Good"});
    // The first of these two presses reaches 0 and the second must change nothing. Had it gone on
    // to -1, the later raise would end at 0 and not at 1.
    console->Press(ZendricCore::ConsoleButton::LowerQuality);
    console->Press(ZendricCore::ConsoleButton::LowerQuality);
    EXPECT_EQ(host->quality().current(), 0);
    console->Press(ZendricCore::ConsoleButton::RaiseQuality);
    EXPECT_EQ(host->quality().current(), 1);
}

TEST_F(AssistAppConsoleTest, TheEnvironmentTabReadsTheApplicationAndItsButtonQuits) {
    host->app().productName = "Merge Garden";
    host->app().version = "2.4.1";
    host->app().engineVersion = "3.0.2";
    host->app().companyName = "Garden Works";
    EXPECT_EQ(console->TabLines(ConsoleTab::Environment),
              (std::vector<std::string>{"项目名称：Merge Garden", "项目版本：2.4.1", "引擎版本：3.0.2",
                                        "公司名称：Garden Works"}));
    // Checked first, so that the request seen afterwards must come from the button. Quitting is
    // only recorded on the host, and the test process goes on.
    EXPECT_FALSE(host->quitRequested());
    console->Press(ZendricCore::ConsoleButton::Quit);
    EXPECT_TRUE(host->quitRequested());
}

TEST_F(AssistAppConsoleTest, TheFullScreenButtonSwitchesTheModeAndKeepsTheSize) {
    host->SetResolution(1280, 720, false);
    console->Press(ZendricCore::ConsoleButton::FullScreen);
    EXPECT_TRUE(host->fullScreen());
    EXPECT_EQ(host->device().screenWidth, 1280);
    EXPECT_EQ(host->device().screenHeight, 720);
    EXPECT_EQ(console->TabLines(ConsoleTab::Screen)[1], "分辨率：1280x720 全屏");
    console->Press(ZendricCore::ConsoleButton::FullScreen);
    EXPECT_FALSE(host->fullScreen());
    EXPECT_EQ(console->TabLines(ConsoleTab::Screen)[1], "分辨率：1280x720 窗口");
}

TEST_F(AssistAppConsoleTest, TheMemoryButtonsCollectGarbageAndUnloadWhatNobodyHolds) {
    const std::filesystem::path packaged = temp.path() / "packaged";
    std::filesystem::create_directories(packaged / "Tex");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(packaged / "Tex" / "Loose.asset") << R"({"type": "Texture"})";
    host->app().packagedDataPath = packaged;
    // Only the raw address is kept. The handle returned by Load ends with this statement, so the
    // test itself holds no reference that would stop the asset from being unloaded.
    const engine::Asset* loose = engine::Resources::Load<engine::Texture>("Tex/Loose").get();
    ASSERT_NE(loose, nullptr);
    // Compares addresses and never reads through `loose`, which may point to a freed asset by the
    // second call.
    auto kept = [&] {
        for (const engine::AssetPtr& asset : engine::Resources::FindAllObjects()) {
            if (asset.get() == loose) return true;
        }
        return false;
    };
    // Dropping the handle alone does not unload the asset; without this check the later one could
    // pass for the wrong reason.
    ASSERT_TRUE(kept());

    console->Press(ZendricCore::ConsoleButton::UnloadUnusedAssets);
    Frame();
    EXPECT_FALSE(kept());

    // The counter is shared by the whole process, so the test compares with its value before the
    // press.
    const int collections = engine::Memory::garbageCollections();
    console->Press(ZendricCore::ConsoleButton::CollectGarbage);
    EXPECT_EQ(engine::Memory::garbageCollections(), collections + 1);
}

// Needs no fixture, since the buttons, titles and headers depend on the tab value alone.
TEST(ConsoleTabButtonsTest, EachTabOffersItsButtonsUnderItsTitles) {
    struct Case {
        ConsoleTab tab;
        const char* header;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {ConsoleTab::Log, "", {}},
        {ConsoleTab::Memory, "Memory Information", {"卸载未使用的资源", "使用GC垃圾回收"}},
        {ConsoleTab::System, "System Information", {}},
        {ConsoleTab::Screen, "Screen Information", {"全屏"}},
        {ConsoleTab::Quality, "Quality Information", {"降低一级图形质量", "提升一级图形质量"}},
        {ConsoleTab::Environment, "Environment Information", {"退出程序"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> titles;
        for (ZendricCore::ConsoleButton button : ZendricCore::ConsoleTabButtons(c.tab)) {
            titles.push_back(ZendricCore::ConsoleButtonTitle(button));
        }
        EXPECT_EQ(titles, c.titles) << ZendricCore::ConsoleTabName(c.tab);
        EXPECT_STREQ(ZendricCore::ConsoleTabHeader(c.tab), c.header);
    }
}

// The console as the immediate-mode GUI draws it: what each control says and
// its colour, and presses made on the drawn buttons, as a finger makes them.
class AssistAppConsoleDrawingTest : public AssistAppConsoleTest {
protected:
    // Returns a copy, so an indexed control in a test does not change under later frames.
    std::vector<engine::DrawnControl> Drawn() const { return engine::ImmediateGui::Instance().Drawn(); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const engine::DrawnControl& control : Drawn()) texts.push_back(control.text);
        return texts;
    }
    // Finds the first control with exactly this text, or null if none is drawn. For text that
    // repeats, such as the time in each row, that is the topmost one.
    const engine::DrawnControl* Control(const std::string& text) const {
        for (const engine::DrawnControl& control : engine::ImmediateGui::Instance().Drawn()) {
            if (control.text == text) return &control;
        }
        return nullptr;
    }
    // Taps the nth drawn button of that title (or, with `prefix`, whose title
    // starts with it), then runs the frame that answers it.
    void Press(const std::string& text, int nth = 0, bool prefix = false) {
        std::vector<engine::GuiButton*> found;
        // A std::function because the lambda calls itself. It walks the layer depth first and
        // tests a button before looking inside it, so `nth` counts from 0 in child order.
        const std::function<void(engine::GuiComponent&)> collect = [&](engine::GuiComponent& holder) {
            for (engine::GuiObject* child : holder.children()) {
                if (auto* button = dynamic_cast<engine::GuiButton*>(child);
                    button && (prefix ? button->title().starts_with(text) : button->title() == text))
                    found.push_back(button);
                if (auto* inner = dynamic_cast<engine::GuiComponent*>(child)) collect(*inner);
            }
        };
        collect(*engine::ImmediateGui::Instance().layer());
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_GT(found.size(), static_cast<size_t>(nth)) << text;
        ASSERT_TRUE(engine::GuiStage::Instance().TapObject(found[static_cast<size_t>(nth)])) << text;
        Frame();
    }
};

TEST_F(AssistAppConsoleDrawingTest, CollapsedItIsTheFrameRateButtonInTheStateColourAndAPressExpandsIt) {
    Frame();
    // Collapsed, the window draws a single control, so index 0 is the frame rate button throughout
    // this test.
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].window, "Console");
    EXPECT_EQ(Drawn()[0].text, console->GetFpsText());
    EXPECT_EQ(Drawn()[0].color, engine::ImmediateGui::Green());
    engine::EngineLog::Warning("[Test]slow frame");
    Frame();
    EXPECT_EQ(Drawn()[0].color, engine::ImmediateGui::Yellow());
    engine::EngineLog::Error("[Test]save failed");
    Frame();
    EXPECT_EQ(Drawn()[0].color, engine::ImmediateGui::Red());

    // Matched by prefix because the number after "FPS:" changes with the frames run.
    Press("FPS:", 0, true);
    Frame();
    EXPECT_TRUE(console->expanded());
    EXPECT_EQ(console->windowRect(), (AssistAppConsole::WindowRect{0, 0, 600, 360}));
    const std::vector<std::string> texts = Texts();
    // Guards the iterator arithmetic below. Index 0 is the frame rate button, 1 to 6 are the tabs,
    // 7 to 9 the level filters and 10 is Clear; log rows start at 11 with four controls each.
    ASSERT_GE(texts.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 11),
              (std::vector<std::string>{"Log", "Memory", "System", "Screen", "Quality", "Environment", "Warning [1]",
                                        "Error [1]", "Fatal [0]", "Clear"}));
    EXPECT_TRUE(Control("Log")->on);
    EXPECT_FALSE(Control("Memory")->on);
    // Gray marks a tab that is not selected, and below also a filter that is switched off.
    EXPECT_EQ(Control("Memory")->color, engine::ImmediateGui::Gray());
    // Each row: its selection toggle, then its level, time and message in the level's colour.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 11, texts.end()),
              (std::vector<std::string>{"", "[Warning] ", "[13:05:09] ", "[Test]slow frame", "", "[Error] ",
                                        "[13:05:09] ", "[Test]save failed"}));
    EXPECT_EQ(Control("[Warning] ")->color, engine::ImmediateGui::Yellow());
    EXPECT_EQ(Control("[Test]save failed")->color, engine::ImmediateGui::Red());

    Press("FPS:", 0, true);
    Frame();
    EXPECT_FALSE(console->expanded());
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(AssistAppConsoleDrawingTest, TheDrawnFiltersRowsAndClearActOnTheList) {
    engine::EngineLog::Warning("[Test]slow frame");
    engine::EngineLog::Write(engine::LogType::Error, "[Test]save failed", "Save()");
    console->PressFpsButton();
    Frame();
    Press("Error [1]");
    Frame();  // the pass after the press draws what it changed
    EXPECT_FALSE(console->IsShown(ConsoleLevel::Error));
    EXPECT_EQ(Control("[Test]save failed"), nullptr);
    ASSERT_NE(Control("Error [1]"), nullptr) << "a hidden level stays counted";
    EXPECT_EQ(Control("Error [1]")->color, engine::ImmediateGui::Gray());
    // The Error row has to be back before a row is picked: with it hidden only the warning's
    // untitled toggle remains, and there is no index 1.
    Press("Error [1]");
    EXPECT_TRUE(console->IsShown(ConsoleLevel::Error));

    // The second row's selection toggle, which has no title.
    Press("", 1);
    ASSERT_FALSE(console->DetailText().empty());
    Frame();
    // The detail of the selected entry is drawn after all the rows, which makes it the last text.
    EXPECT_EQ(Texts().back(), "[Test]save failed\r\n\r\nSave()");

    Press("Clear");
    Frame();
    EXPECT_TRUE(console->VisibleEntries().empty());
    EXPECT_EQ(Control("Warning [0]")->text, "Warning [0]");
    EXPECT_EQ(Drawn()[0].color, engine::ImmediateGui::Green());
}

TEST_F(AssistAppConsoleDrawingTest, AFactTabShowsItsHeaderLinesAndButtonsAndItsButtonsAct) {
    console->PressFpsButton();
    Frame();
    Press("Quality");
    Frame();
    EXPECT_EQ(console->currentTab(), ConsoleTab::Quality);
    const std::vector<std::string> texts = Texts();
    // Skips the frame rate button and the six tabs. What remains is the header, the fact lines and
    // the buttons, in that order; the filters and Clear belong to the Log tab.
    const std::vector<std::string> tab(texts.begin() + 7, texts.end());
    const std::vector<std::string> lines = console->TabLines(ConsoleTab::Quality);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(tab, (std::vector<std::string>{"Quality Information", lines[0], "降低一级图形质量", "提升一级图形质量"}));
    const int level = host->quality().current();
    Press("降低一级图形质量");
    // Holds for any starting level: 2 becomes 1, while 0 stays 0.
    EXPECT_EQ(host->quality().current(), std::max(level - 1, 0));
}

TEST_F(AssistAppConsoleTest, DestroyingTheConsoleRemovesItsHook) {
    EXPECT_EQ(engine::EngineLog::ListenerCount(), listenersBefore + 1);
    host->Destroy(console->owner());
    Frame();
    // Back to the count taken before the console was created. The `console` pointer must not be
    // used from here on.
    EXPECT_EQ(engine::EngineLog::ListenerCount(), listenersBefore);
    // A line after the console is gone reaches nothing of it.
    engine::EngineLog::Error("[Test]after the console");
}

}  // namespace
