#include "engine/net/ServiceThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/runtime/MainThreadPump.h"
#include "support/LoopbackServer.h"
#include "support/TestHost.h"

namespace {

using namespace std::chrono_literals;
using engine::MainThreadPump;
using engine::ServiceThread;
using qxtest::PumpUntil;

std::vector<int> Range(int from, int to) {
    std::vector<int> v(static_cast<size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

// A transport in miniature: jobs queued by the main thread, each handed back
// as its number. A round waits up to ten seconds for new jobs, so a thread
// that ends promptly was woken by the idle hook.
class Worker {
public:
    struct Job {
        int value = 0;
        ServiceThread::KeepAlive keepAlive;  // empty: the test holds the thread alive itself
    };

    // Every keep-alive is taken before the round can see any of the jobs.
    void Add(const std::vector<int>& values, bool keepAlive) {
        std::vector<Job> jobs;
        for (int v : values) jobs.push_back({v, keepAlive ? thread.Acquire() : ServiceThread::KeepAlive{}});
        std::lock_guard lock(mutex_);
        for (Job& job : jobs) queue_.push_back(std::move(job));
        woken_.notify_all();
    }

    std::atomic<int> rounds{0};
    std::atomic<int> busyCalls{0};
    std::atomic<int> idleCalls{0};
    std::atomic<bool> throwNext{false};
    std::atomic<std::thread::id> roundThread{};
    ServiceThread::HandOff<std::vector<int>> results;

private:
    void Round() {
        ++rounds;
        roundThread = std::this_thread::get_id();
        if (throwNext.exchange(false)) throw std::runtime_error("boom");
        std::vector<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            jobs.swap(queue_);
        }
        for (Job& job : jobs) {
            results.Post([&](std::vector<int>& mail) { mail.push_back(job.value); });
            job.keepAlive.Reset();  // after the result, as a transport does
        }
        std::unique_lock lock(mutex_);
        woken_.wait_for(lock, 10s, [this] { return !queue_.empty() || idleSignal_; });
        idleSignal_ = false;
    }

    void Idle() {
        ++idleCalls;
        std::lock_guard lock(mutex_);
        idleSignal_ = true;
        woken_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::vector<Job> queue_;
    bool idleSignal_ = false;

public:
    // Last: its thread uses everything above.
    ServiceThread thread{
        "TestService",
        {.round = [this] { Round(); }, .busy = [this] { ++busyCalls; }, .idle = [this] { Idle(); }}};
};

// Takes the worker's results on the main thread, frame by frame.
struct Delivery {
    explicit Delivery(Worker& worker) {
        EXPECT_TRUE(pump.Start([this, &worker] {
            for (int v : worker.results.Take()) values.push_back(v);
            if (std::this_thread::get_id() != mainThread) offMainThread = true;
        }));
    }
    std::vector<int> values;
    bool offMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    MainThreadPump pump;
};

using ServiceThreadTest = qxtest::HostTest;

TEST_F(ServiceThreadTest, StartsWithTheFirstKeepAliveEndsWhenIdleAndStartsAgain) {
    struct Case {
        const char* name;
        bool jobsKeepAlive;  // else the test holds one keep-alive and gives it back
    };
    for (const Case& c :
         {Case{"given back by the thread", true}, Case{"given back by the main thread", false}}) {
        SCOPED_TRACE(c.name);
        Worker worker;
        Delivery delivery(worker);
        Frame();
        EXPECT_FALSE(worker.thread.running());
        EXPECT_EQ(worker.rounds, 0);
        EXPECT_TRUE(worker.thread.WaitForEnd(0ms)) << "nothing ran, so nothing to wait for";

        for (int cycle = 1; cycle <= 2; ++cycle) {
            ServiceThread::KeepAlive held;
            if (!c.jobsKeepAlive) held = worker.thread.Acquire();
            const auto delivered = [&](size_t n) {
                return PumpUntil(*host, [&] { return delivery.values.size() == n; });
            };
            if (held) {
                // The second job comes after the first round that had work has
                // returned: a kept-alive thread must run another.
                worker.Add({cycle * 10 + 1}, false);
                ASSERT_TRUE(delivered(size_t(cycle) * 2 - 1));
                worker.Add({cycle * 10 + 2}, false);
            } else {
                worker.Add({cycle * 10 + 1, cycle * 10 + 2}, true);
            }
            EXPECT_TRUE(worker.thread.running());
            ASSERT_TRUE(delivered(size_t(cycle) * 2));
            if (held) {
                EXPECT_FALSE(worker.thread.WaitForEnd(50ms)) << "ended while kept alive";
                EXPECT_TRUE(worker.thread.running());
                held.Reset();
            }
            EXPECT_TRUE(worker.thread.WaitForEnd(2s)) << "cycle " << cycle;
            EXPECT_FALSE(worker.thread.running());
            EXPECT_EQ(worker.busyCalls, cycle);
            EXPECT_EQ(worker.idleCalls, cycle);
        }
        EXPECT_EQ(delivery.values, (std::vector<int>{11, 12, 21, 22}));
        EXPECT_NE(worker.roundThread.load(), std::this_thread::get_id());
        EXPECT_FALSE(delivery.offMainThread);
    }
}

TEST_F(ServiceThreadTest, HandsResultsToTheMainThreadInOrder) {
    Worker worker;
    Delivery delivery(worker);
    // Batches come between frames: they land in different rounds and frames,
    // and the thread may end and start again in between.
    for (int batch = 0; batch < 5; ++batch) {
        worker.Add(Range(batch * 40 + 1, batch * 40 + 40), true);
        Frame();
    }
    ASSERT_TRUE(PumpUntil(*host, [&] { return delivery.values.size() >= 200; }));
    EXPECT_EQ(delivery.values, Range(1, 200));
    EXPECT_FALSE(delivery.offMainThread);
    EXPECT_TRUE(worker.results.Take().empty()) << "taken mail starts again empty";
    EXPECT_TRUE(worker.thread.WaitForEnd(2s));
}

TEST_F(ServiceThreadTest, EndsAndJoinsWithoutHangingWhenTheHostGoesAway) {
    auto worker = std::make_unique<Worker>();
    auto delivery = std::make_unique<Delivery>(*worker);
    ServiceThread::KeepAlive held = worker->thread.Acquire();
    worker->Add({1, 2, 3}, true);
    host.reset();  // the results are never taken
    EXPECT_FALSE(engine::MainThreadPump().Start([] {})) << "no host is left to deliver";
    delivery.reset();

    // The round's wait lasts ten seconds unless the idle hook ends it.
    const auto start = std::chrono::steady_clock::now();
    held.Reset();
    worker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(ServiceThreadTest, ARoundThatThrowsIsLoggedAndTheThreadGoesOn) {
    Worker worker;
    Delivery delivery(worker);
    worker.throwNext = true;
    worker.Add({7}, true);
    ASSERT_TRUE(PumpUntil(*host, [&] { return delivery.values.size() == 1; }));
    EXPECT_EQ(delivery.values, std::vector<int>{7});
    EXPECT_TRUE(worker.thread.WaitForEnd(2s));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[TestService] the network thread's round failed: boom"), 1);
}

}  // namespace
