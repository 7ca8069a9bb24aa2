/*
 * Checks that actions posted to a hand-off object wait for the next frame, run in posting order,
 * survive a throwing neighbour and are dropped by a stop. The tests post lambdas that append to
 * one list, step the host with Frame() and compare the list before and after.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThreadHandOff.h"
#include "support/TestHost.h"

using ZendricPlugin::MainThreadHandOff;

namespace {

class MainThreadHandOffTest : public qxtest::HostTest {
protected:
    MainThreadHandOffTest() { EXPECT_TRUE(handOff.Start()); }

    MainThreadHandOff handOff;
    std::vector<std::string> ran;
};

TEST_F(MainThreadHandOffTest, ActionsRunNextFrameInOrderAndAFailureStopsNoOther) {
    std::thread([&] {
        handOff.Post([&] { ran.push_back("a"); });
        handOff.Post([] { throw std::runtime_error("broken action"); });
        handOff.Post([&] { ran.push_back("b"); });
    }).join();
    // The join above means all three posts have finished, so an empty list shows that posting by
    // itself runs nothing, on either thread.
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "broken action"), 1);
}

TEST_F(MainThreadHandOffTest, ActionQueuedByARunningActionWaitsForTheNextFrame) {
    handOff.Post([&] {
        ran.push_back("first");
        handOff.Post([&] { ran.push_back("second"); });
    });
    Frame();
    // One frame runs only what was queued when it began; otherwise an action that posts itself
    // again could keep a frame from ending.
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadHandOffTest, StopDropsQueuedActionsAndRefusesNewOnes) {
    EXPECT_TRUE(handOff.Post([&] { ran.push_back("queued"); }));
    handOff.Stop();
    EXPECT_FALSE(handOff.Post([&] { ran.push_back("late"); }));
    EXPECT_EQ(handOff.pendingCount(), 0u);
    Frame();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
