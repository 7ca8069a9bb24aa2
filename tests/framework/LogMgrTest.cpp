/*
 * Checks the log manager that turns engine log lines into files and error reports. Tests write
 * through EngineLog, sometimes from worker threads, then read the files back or look at the
 * reports that arrive on the channel dispatcher. Files are written at once, whereas reports wait
 * for the next frame on the main thread. A fixed wall clock and time zone make file names and time
 * stamps predictable, and Init and Dispose bound the span in which lines are taken.
 */
#include "framework/app/LogMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/log/Log.h"
#include "engine/log/UnhandledExceptions.h"
#include "framework/core/AppSetting.h"
#include "framework/core/PathConst.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "support/FrameworkTest.h"

namespace {

namespace fs = std::filesystem;
using engine::EngineLog;
using engine::LogType;
using ZendricCore::AppSetting;
using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::LogMgr;
using ZendricCore::PathConst;
using ZendricCore::Payload;

// Binary mode keeps line ends as they are on disk, so texts can be compared byte for byte. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Directory iteration has no specified order, hence the sort. Subfolders are listed as well, and a
// missing folder throws.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// 2024-03-05 10:20:30 local time.
constexpr int64_t kStartMillis = 1709634030000;

class LogMgrTest : public qxtest::FrameworkTest {
protected:
    LogMgrTest() {
        auto clock = std::make_unique<engine::ManualWallClock>(kStartMillis);
        // The host owns the clock after the move; this plain pointer is kept only so that a test
        // can advance the time, and is valid as long as the host keeps that clock.
        wallClock = clock.get();
        host->SetWallClock(std::move(clock));
        host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(0));
        reportKey = ChannelDispatcher::Callback([this](const Payload& p) {
            if (const auto* text = std::any_cast<std::string>(&p)) reports.push_back(*text);
        });
        ChannelDispatcher::Instance()->AddListener(ChannelRawMsg::ReportError, reportKey);
    }
    ~LogMgrTest() override {
        // Several tests end with the manager still running. This body runs before the base fixture
        // is torn down, so the host still exists while the manager is disposed.
        if (LogMgr::HasInstance()) LogMgr::Instance().Dispose();
    }
    std::string Received() { return ReadFile(LogMgr::Instance().ReceivedLogPath()); }

    engine::ManualWallClock* wallClock = nullptr;
    ChannelDispatcher::Callback reportKey;
    std::vector<std::string> reports;
};

TEST_F(LogMgrTest, WritesEachLineWithTimeLevelAndTypeIntoThisRunsFile) {
    const fs::path folder = PathConst::LogFolder();
    // The subfolder and the old file are both absent from the listing after Init, so the clean-up
    // covers more than plain files. The temporary stream closes at the end of its statement, which
    // puts the old file on disk before Init runs.
    fs::create_directories(folder / "old");
    std::ofstream(folder / "Received_2001-01-01_00.00.00.log") << "an earlier run";

    LogMgr& mgr = LogMgr::Instance();
    mgr.Init();
    EXPECT_TRUE(mgr.IsFileLog());
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"Received_2024-03-05_10.20.30.log",
                                                         "Unhandled_2024-03-05_10.20.30.log"}))
        << "earlier runs' files are deleted";

    EngineLog::Write(LogType::Info, "hello", "unused trace");
    EngineLog::Write(LogType::Warning, "w", "s");
    EngineLog::Write(LogType::Assert, "a", "t");
    EngineLog::Write(LogType::Error, "e", "s");
    // An info line drops its trace, while the other levels put it on a new line. For errors and
    // exceptions the end marker follows the trace directly: "s" gives "s|->EndReportError", and
    // "trace\n" leaves the marker on a line of its own.
    EngineLog::Write(LogType::Exception, "x", "trace\n");
    EXPECT_EQ(Received(),
              "[10:20:30] [INFO] (Log): hello\n"
              "[10:20:30] [WARN] (Warning): w\ns\n"
              "[10:20:30] [DEBUG] (Assert): a\nt\n"
              "[10:20:30] [ERROR] (Error): e\ns|->EndReportError\n"
              "[10:20:30] [ERROR] (Exception): x\ntrace\n|->EndReportError\n")
        << "each line is in the file as soon as it was logged";
}

TEST_F(LogMgrTest, ErrorsAndExceptionsBecomeErrorReportsOnTheChannelDispatcher) {
    // Both passes expect the same reports, so reporting does not depend on the file log. The
    // second pass also shows that the manager can be initialised again after Dispose.
    for (const bool fileLog : {true, false}) {
        SCOPED_TRACE(fileLog ? "file log on" : "file log off");
        reports.clear();
        AppSetting::IsFileLog = fileLog;
        LogMgr& mgr = LogMgr::Instance();
        mgr.Init();
        EXPECT_EQ(mgr.ReceivedLogPath().empty(), !fileLog);

        EngineLog::Write(LogType::Error, "e", "s");
        EngineLog::Write(LogType::Warning, "only a warning", "s");
        // Joining at once fixes the order of the two reports. The worker's line must still wait
        // for the main thread's frame, just like the error logged on the main thread.
        std::thread([] { EngineLog::Write(LogType::Exception, "from a worker", "trace"); }).join();
        EXPECT_TRUE(reports.empty()) << "delivered on the main thread with the next frame";
        Frame();
        EXPECT_EQ(reports, (std::vector<std::string>{"ERROR: e\ns|->EndReportError",
                                                     "EXCEPTION: from a worker\ntrace|->EndReportError"}));
        if (fileLog) {
            EXPECT_NE(Received().find("] [ERROR] (Error): e\ns|->EndReportError\n"), std::string::npos);
        }
        mgr.Dispose();
        reports.clear();
        // The frame after this line gives a queued report the chance to arrive, so the empty list
        // proves that none was made.
        EngineLog::Error("after dispose");
        Frame();
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(LogMgrTest, FourLoggingThreadsGiveWholeLines) {
    LogMgr::Instance().Init();
    const bool echo = EngineLog::EchoToStderr();
    // Keeps 1200 lines off stderr; the former setting is put back once the threads have joined.
    EngineLog::SetEchoToStderr(false);
    constexpr int kThreads = 4, kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                // The message names its thread and index and ends in a run whose length follows
                // from the index: i = 7 gives 27 letters, i = 299 gives 319. A lost or foreign
                // piece therefore shows up in the length check.
                EngineLog::Info("t" + std::to_string(t) + "-" + std::to_string(i) + "-" +
                                std::string(20 + i % 400, 'x'));
            }
        });
    }
    for (auto& th : threads) th.join();
    EngineLog::SetEchoToStderr(echo);

    const std::string text = Received();
    // Group 1 is the whole message, used to find duplicates; group 3 is the index and group 4 the
    // run of letters, which are checked against each other.
    const std::regex line(R"(\[\d\d:\d\d:\d\d\] \[INFO\] \(Log\): (t(\d)-(\d+)-(x+)))");
    std::set<std::string> seen;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "the file ends with a whole line";
        // The match results point into this string, so it has to be a named variable that outlives
        // the checks below.
        const std::string l = text.substr(start, end - start);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << "mixed or broken line: " << l.substr(0, 120);
        EXPECT_EQ(m[4].length(), 20 + std::stoi(m[3].str()) % 400);
        EXPECT_TRUE(seen.insert(m[1].str()).second) << "twice: " << m[1].str().substr(0, 20);
        start = end + 1;
    }
    // Each line was well formed and seen once, so reaching 4 * 300 distinct messages means that
    // none was lost.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
}

TEST_F(LogMgrTest, UnhandledExceptionsGoToTheirOwnFile) {
    LogMgr& mgr = LogMgr::Instance();
    mgr.Init();
    // An exception that left the thread function would end the process, so Run has to catch it
    // inside the worker.
    std::thread([] { engine::UnhandledExceptions::Run([] { throw std::runtime_error("boom"); }); }).join();
    // A thrown value that is not a std::exception has no message, so the line carries just its
    // type name, int.
    engine::UnhandledExceptions::Run([] { throw 42; });
    const std::string text = ReadFile(mgr.UnhandledLogPath());
    EXPECT_NE(text.find("] [ERROR] (UnresolvedException): std::runtime_error: boom\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("[10:20:30] [ERROR] (UnresolvedException): int\n"), std::string::npos) << text;
    EXPECT_EQ(Received().find("boom"), std::string::npos);
}

TEST_F(LogMgrTest, ASecondRunLeavesOnlyItsOwnFiles) {
    LogMgr::Instance().Init();
    EngineLog::Info("first run");
    LogMgr::Instance().Dispose();
    EngineLog::Info("between runs");
    Frame();

    // Moves 10:20:30 to 10:21:31, so the second run gets new file names and its files can be told
    // from those of the first.
    wallClock->AdvanceMillis(61 * 1000);
    LogMgr::Instance().Init();
    EngineLog::Info("second run");
    EXPECT_EQ(
        Listing(PathConst::LogFolder()),
        (std::vector<std::string>{"Received_2024-03-05_10.21.31.log", "Unhandled_2024-03-05_10.21.31.log"}));
    EXPECT_EQ(Received(), "[10:21:31] [INFO] (Log): second run\n");
}

TEST_F(LogMgrTest, WithTheFileLogOffNoFolderOrFileIsTouched) {
    // Set before Init, which then neither clears the folder nor creates files in it: the existing
    // file is still the only entry.
    AppSetting::IsFileLog = false;
    const fs::path folder = PathConst::LogFolder();
    fs::create_directories(folder);
    std::ofstream(folder / "keep.log") << "x";
    LogMgr::Instance().Init();
    EXPECT_FALSE(LogMgr::Instance().IsFileLog());
    EngineLog::Info("not written");
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"keep.log"});
}

}  // namespace
