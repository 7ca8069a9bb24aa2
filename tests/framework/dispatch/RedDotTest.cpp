/*
 * Checks how red dot nodes switch on and off, notify listeners and save their ids, and how
 * clearing the dispatchers affects each kind. Every test works through the shared dispatcher
 * instances and reads results back from the host's key-value store or from counters that its
 * callbacks capture. A change starts at one node and climbs through its parents, stopping at the
 * first one whose state stays the same.
 */
#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "framework/dispatch/DispatcherMgr.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/RedDot.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/app/ZCApplication.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class RedDotTest : public qxtest::FrameworkTest {
protected:
    std::string Stored() { return host->store().GetString(RedDotDispatcher::RecordsKey, "<none>"); }
};

TEST_F(RedDotTest, ChangesClimbToTheRootAndAreSaved) {
    auto& dots = RedDotDispatcher::Instance();
    std::vector<uint32_t> calls;
    auto cb = RedDotDispatcher::Callback([&](const RedDotNode& n) { calls.push_back(n.id()); });
    auto r = dots.GetNode(1), a = dots.GetNode(2), b = dots.GetNode(3), d = dots.GetNode(4);
    a->SetParent(r);
    b->SetParent(a);
    d->SetParent(a);
    for (uint32_t id : {1u, 2u, 3u, 4u}) dots.AddListener(id, cb);

    b->SetOn(true);
    EXPECT_EQ(calls, (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(Stored(), "[1,2,3]");

    calls.clear();
    // Node 4 is on from here but missing from the saved list, because its parent 2 was already on
    // and the climb ended there.
    d->SetOn(true);
    EXPECT_EQ(calls, std::vector<uint32_t>{4}) << "A is already on: nothing above D changes";
    EXPECT_EQ(Stored(), "[1,2,3]") << "records saved only when a change reaches the root";

    calls.clear();
    a->SetOn(false);
    EXPECT_TRUE(calls.empty()) << "A stays on while B is on";

    b->SetOn(false);
    EXPECT_EQ(calls, std::vector<uint32_t>{3});
    EXPECT_TRUE(a->isOn() && r->isOn());
    calls.clear();
    // Node 4 was the last child keeping 2 on, so 2 and then 1 follow it off and the empty list is
    // saved.
    d->SetOn(false);
    EXPECT_EQ(calls, (std::vector<uint32_t>{4, 2, 1}));
    EXPECT_EQ(Stored(), "[]");
}

TEST_F(RedDotTest, SavedRecordsComeBackOnWithoutLinking) {
    // Written before the dispatcher is first used here, so the records are in place whenever it
    // reads them.
    host->store().SetString(RedDotDispatcher::RecordsKey, "[7,9]");
    auto& dots = RedDotDispatcher::Instance();
    EXPECT_TRUE(dots.GetNode(7)->isOn());
    EXPECT_TRUE(dots.GetNode(9)->isOn());
    auto parent = dots.GetNode(1);
    dots.GetNode(7)->SetParent(parent);
    EXPECT_FALSE(parent->isOn()) << "linking does not switch the parent on";
}

TEST_F(RedDotTest, UnreadableRecordsLeaveEverythingOff) {
    host->store().SetString(RedDotDispatcher::RecordsKey, "{not json");
    auto& dots = RedDotDispatcher::Instance();
    EXPECT_TRUE(dots.beforeRedDotRecords().empty());
    EXPECT_FALSE(dots.GetNode(7)->isOn());
}

TEST_F(RedDotTest, ClearAllEmptiesTheFrameworkDispatchers) {
    int app = 0, ws = 0, prefs = 0, dot = 0;
    AppDispatcher::Instance().AddListener(1, AppDispatcher::Callback([&](const Payload&) { ++app; }));
    WSNetDispatcher::Instance()->AddListener("S2C_x", WSNetDispatcher::Callback([&](const WSNetDispatcher::Message&) { ++ws; }));
    PreferencesDispatcher<double>::Instance().AddListener(
        "Preferences_coin", PreferencesDispatcher<double>::Callback([&](const ValueChange<double>&) { ++prefs; }));
    RedDotDispatcher::Instance().AddListener(5, RedDotDispatcher::Callback([&](const RedDotNode&) { ++dot; }));
    // FAIL() returns from the enclosing function, which is allowed here because the lambda returns
    // void.
    CtrlDispatcher::Instance().AddListener(1, CtrlDispatcher::Callback([](const Payload&) { FAIL(); }));

    DispatcherMgr::Instance().Dispose();  // the manager's dispose phase clears them all

    AppDispatcher::Instance().Dispatch(1, {});
    CtrlDispatcher::Instance().Dispatch(1, {});
    auto m = std::make_shared<BaseS2CJsonProto>();
    m->type = "S2C_x";
    WSNetDispatcher::Instance()->Dispatch(m);
    // Runs a frame before the counts are checked, so a delivery put off until then would show up
    // in ws too.
    Frame();
    PreferencesDispatcher<double>::Instance().Dispatch("Preferences_coin", {});
    RedDotDispatcher::Instance().GetNode(5)->SetOn(true);
    EXPECT_EQ(app, 0);
    EXPECT_EQ(ws, 0);
    EXPECT_EQ(dot, 0);
    EXPECT_EQ(prefs, 1) << "the typed record dispatchers keep their listeners";
    EXPECT_TRUE(RedDotDispatcher::Instance().GetNode(5)->isOn()) << "nodes stay";
}

TEST_F(RedDotTest, ClearAllAfterQuitSkipsSceneDispatchers) {
    // Creates the dispatcher first, so that quitting has one to take down and the null below means
    // something.
    MainThreadDispatcher::Instance();
    host->Quit();
    Frame();
    EXPECT_EQ(MainThreadDispatcher::Instance(), nullptr);
    DispatcherMgr::ClearAll();  // no crash, nothing created
    EXPECT_EQ(host->Find("MainThreadDispatcher"), nullptr);
}

}  // namespace
