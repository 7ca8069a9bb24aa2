/*
 * Follows a log line from the thread that writes it to the subscribers. A threaded listener runs
 * on the writer's own thread, while a main-thread listener gets a worker's line when the next
 * frame runs and a main-thread line at once. The other tests pin type and stack trace by level,
 * and show that parallel writers lose no lines.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

class LogTest : public qxtest::HostTest {};

TEST_F(LogTest, WorkerThreadLineReachesThreadedAndMainThreadSubscribers) {
    std::thread::id threadedSeenOn;
    std::vector<std::string> mainSeen;
    const int threaded = EngineLog::AddThreadedListener([&](const LogEntry& e) {
        if (e.message == "from worker") threadedSeenOn = std::this_thread::get_id();
    });
    const int main = EngineLog::AddMainThreadListener([&](const LogEntry& e) {
        EXPECT_TRUE(EngineLog::IsMainThread());
        mainSeen.push_back(e.message);
    });
    std::thread::id workerId;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        EngineLog::Warning("from worker");
    });
    // After the join the worker's writes to workerId and threadedSeenOn are visible here, so these
    // plain variables need no lock.
    worker.join();
    EXPECT_EQ(threadedSeenOn, workerId);
    EXPECT_TRUE(mainSeen.empty()) << "main-thread subscribers get other threads' lines with the next frame";
    Frame();
    EXPECT_EQ(mainSeen, std::vector<std::string>{"from worker"});

    EngineLog::Info("from main");
    EXPECT_EQ(mainSeen.back(), "from main");
    // Both listeners capture locals by reference, so they must be removed before the test returns
    // and those locals die.
    EngineLog::RemoveListener(threaded);
    EngineLog::RemoveListener(main);
}

TEST_F(LogTest, LevelsAndTraces) {
    EngineLog::Info("i");
    EngineLog::Warning("w");
    EngineLog::Error("e");
    EngineLog::Assert("a");
    EngineLog::Exception("x");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].type, LogType::Info);
    EXPECT_TRUE(lines[0].stackTrace.empty());
    EXPECT_EQ(lines[2].type, LogType::Error);
    EXPECT_FALSE(lines[2].stackTrace.empty()) << "errors carry the stack of the writer";
    EXPECT_EQ(lines[4].type, LogType::Exception);
    EXPECT_STREQ(LogTypeName(LogType::Assert), "Assert");
}

TEST_F(LogTest, ManyThreadsLogWithoutLosingLines) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) EngineLog::Info("t" + std::to_string(t) + " line");
        });
    }
    for (auto& th : threads) th.join();
    // 4 threads times 200 lines make 800. The filter " line" matches the text of each thread, such
    // as "t3 line".
    EXPECT_EQ(log.Count(LogType::Info, " line"), 800);
}

}  // namespace
