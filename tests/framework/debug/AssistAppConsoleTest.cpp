#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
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
    AssistAppConsoleTest() {
        host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(0));
        // 2026-03-14 13:05:09 UTC
        host->SetWallClock(std::make_unique<engine::ManualWallClock>(engine::FromCivil(2026, 3, 14, 13, 5, 9) * 1000));
        listenersBefore = engine::EngineLog::ListenerCount();
        console = host->CreateObject("AssistConsole")->AddComponent<AssistAppConsole>();
        Frame();
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& entry : console->VisibleEntries()) rows.push_back(AssistAppConsole::EntryLine(entry));
        return rows;
    }

    size_t listenersBefore = 0;
    AssistAppConsole* console = nullptr;
};

TEST_F(AssistAppConsoleTest, RowsNameTheirLevelAndTimeAndInformationLinesNeverArrive) {
    ASSERT_TRUE(console->hooked());
    engine::EngineLog::Info("[Test]plain line");
    engine::EngineLog::Warning("[Test]low disk");
    EXPECT_EQ(console->stateColor(), ConsoleStateColor::Yellow);
    engine::EngineLog::Error("[Test]save failed");
    engine::EngineLog::Assert("[Test]bad index");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[Warning] [13:05:09] [Test]low disk",
                                                "[Error] [13:05:09] [Test]save failed",
                                                "[Fatal] [13:05:09] [Test]bad index"}));
    EXPECT_EQ(console->stateColor(), ConsoleStateColor::Red);
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Warning), "Warning [1]");
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Error), "Error [1]");
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Fatal), "Fatal [1]");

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
    console->Select(entries[1].serial);

    console->HideLevel(ConsoleLevel::Error);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[Warning] [13:05:09] [Test]slow frame"}));
    EXPECT_EQ(console->FilterLabel(ConsoleLevel::Error), "Error [1]");
    EXPECT_EQ(console->DetailText(), "[Test]save failed\r\n\r\nSave()\nMain()");

    console->ShowLevel(ConsoleLevel::Error);
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(AssistAppConsoleTest, LinesFromAnotherThreadAreCapturedAndTheListStaysBounded) {
    const int capacity = static_cast<int>(ZendricCore::ConsoleLogCapture::DefaultCapacity);
    const int lines = capacity + 50;
    std::thread writer([lines] {
        for (int i = 0; i < lines; ++i) engine::EngineLog::Warning("[Worker]line " + std::to_string(i));
    });
    // The main thread reads while the worker writes.
    for (int i = 0; i < 1000 && console->Captured().warningCount < lines; ++i) console->VisibleEntries();
    writer.join();

    const auto captured = console->Captured();
    EXPECT_EQ(captured.warningCount, lines);
    ASSERT_EQ(static_cast<int>(captured.entries.size()), capacity);
    EXPECT_EQ(captured.entries.back().message, "[Worker]line " + std::to_string(lines - 1));
    EXPECT_EQ(captured.entries.front().message, "[Worker]line 50");
}

TEST_F(AssistAppConsoleTest, TheFrameRateButtonResizesTheWindowAndKeepsItsPlace) {
    for (int i = 0; i < 30; ++i) Frame(1.0f / 30.0f);
    EXPECT_EQ(console->GetFpsText(), "FPS:30");
    console->MoveWindow(120, 40);
    console->PressFpsButton();
    EXPECT_TRUE(console->expanded());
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
              (std::vector<std::string>{"DPI：440", "分辨率：1080x1920", "屏幕窗口分辨率: 1080x1920"}));
    const std::vector<std::string> memory = console->TabLines(ConsoleTab::Memory);
    ASSERT_EQ(memory.size(), 5u);
    EXPECT_TRUE(memory[0].starts_with("总内存：") && memory[0].ends_with("MB")) << memory[0];
    const std::vector<std::string> system = console->TabLines(ConsoleTab::System);
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(system.front(), "操作系统：LinuxPlayer");
    EXPECT_EQ(system.back(), "设备模式：Headless Host");
    EXPECT_TRUE(console->TabLines(ConsoleTab::Log).empty());
}

TEST_F(AssistAppConsoleTest, DestroyingTheConsoleRemovesItsHook) {
    EXPECT_EQ(engine::EngineLog::ListenerCount(), listenersBefore + 1);
    host->Destroy(console->owner());
    Frame();
    EXPECT_EQ(engine::EngineLog::ListenerCount(), listenersBefore);
    // A line after the console is gone reaches nothing of it.
    engine::EngineLog::Error("[Test]after the console");
}

}  // namespace
