/*
 * Tests the timer getters of TimerUtil and GPTimerUtil: three timer kinds on three clocks.
 * GettersOf wraps the getters of a holder in uniform Getter records, so one loop can drive timers
 * whose classes and AddTimer signatures differ. The tests check that a getter keeps returning one
 * instance under the right TimerMgr child, makes an empty replacement once that instance is
 * destroyed, and follows its own clock. The fixture must register the app roots and run TimerMgr's
 * Init before a getter is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/AppRoots.h"
#include "framework/time/TimerMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// One getter of a holder, seen through what every timer kind shares.
struct Getter {
    const char* name;
    const char* holder;  // the TimerMgr child the timer hangs on
    TimerTimeSource source;
    // Calls the holder's getter afresh, as the functions below do too. None of them keeps a timer
    // pointer, so a record stays usable after its timer is destroyed and then acts on the
    // replacement.
    std::function<engine::Component*()> get;
    // Schedules a one-shot 1 s action on the timer.
    std::function<void(std::function<void()>)> scheduleOneSecond;
    std::function<std::string()> timerName;
    std::function<bool()> empty;  // nothing is scheduled on it
};

// Holder needs static getters with the nine names listed below; that is all TimerUtil and
// GPTimerUtil have to share.
template <typename Holder>
std::vector<Getter> GettersOf() {
    auto simple = [](SimpleTimer* (*get)(), const char* name, TimerTimeSource source) {
        return Getter{name, "SimpleTimers", source, [get] { return get(); },
                      [get](std::function<void()> fn) { get()->AddTimer(1, Action<>(std::move(fn))); },
                      [get] { return get()->timerName(); }, [get] { return get()->dueTimes().empty(); }};
    };
    // This kind hands its callback a TimerTask, so the plain function is wrapped in a lambda that
    // ignores the argument.
    auto timer = [](Timer* (*get)(), const char* name, TimerTimeSource source) {
        return Getter{name, "Timers", source, [get] { return get(); },
                      [get](std::function<void()> fn) { get()->AddTimer(1, [fn](TimerTask&) { fn(); }); },
                      [get] { return get()->timerName(); }, [get] { return get()->taskList().empty(); }};
    };
    // A heavy timer takes a name with its entry and keeps added entries apart from running ones.
    // Both lists have to be empty before it counts as empty, or an entry just added could be
    // missed.
    auto heavy = [](HeavyTimer* (*get)(), const char* name, TimerTimeSource source) {
        return Getter{name, "HeavyTimers", source, [get] { return get(); },
                      [get](std::function<void()> fn) { get()->AddTimer("once", 1, Action<>(std::move(fn))); },
                      [get] { return get()->timerName(); },
                      [get] { return get()->timers().empty() && get()->pendingAdds().empty(); }};
    };
    using S = TimerTimeSource;
    return {
        simple(&Holder::GetSimpleTimer, "GetSimpleTimer", S::Time),
        timer(&Holder::GetTimer, "GetTimer", S::Time),
        heavy(&Holder::GetHeavyTimer, "GetHeavyTimer", S::Time),
        simple(&Holder::GetUnscaledSimpleTimer, "GetUnscaledSimpleTimer", S::UnscaledTime),
        timer(&Holder::GetUnscaledTimer, "GetUnscaledTimer", S::UnscaledTime),
        heavy(&Holder::GetUnscaledHeavyTimer, "GetUnscaledHeavyTimer", S::UnscaledTime),
        simple(&Holder::GetRealtimeSimpleTimer, "GetRealtimeSimpleTimer", S::RealtimeSinceStartup),
        timer(&Holder::GetRealtimeTimer, "GetRealtimeTimer", S::RealtimeSinceStartup),
        heavy(&Holder::GetRealtimeHeavyTimer, "GetRealtimeHeavyTimer", S::RealtimeSinceStartup),
    };
}

class TimerUtilTest : public qxtest::FrameworkTest {
protected:
    // The order matters: the singleton root is created under the frame, and both are registered
    // before TimerMgr is first used, so that its objects end up at the path HolderPath spells out.
    TimerUtilTest() {
        auto* frame = host->CreateObject(AppRoots::ZendricFrameName);
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
        AppRoots::Set(AppRoots::EngineSingletonName, host->CreateObject(AppRoots::EngineSingletonName, frame));
        TimerMgr::Instance()->Init();
    }
    static std::string HolderPath(const char* holder) {
        return std::string("[ZendricFrame]/[EngineSingleton]/[MonoManager]/TimerMgr/") + holder;
    }
};

TEST_F(TimerUtilTest, EachGetterKeepsOneTimerOfItsKindAndClock) {
    struct Set {
        const char* tag;
        std::vector<Getter> getters;
    };
    const std::vector<Set> sets = {{"TimerUtil", GettersOf<TimerUtil>()}, {"GPTimerUtil", GettersOf<GPTimerUtil>()}};
    // Shared by both holders, so a timer handed out by TimerUtil and again by GPTimerUtil would
    // fail the insert. Two holders with nine getters each give the 18 at the end.
    std::set<engine::Component*> seen;
    for (const auto& set : sets) {
        for (const auto& g : set.getters) {
            SCOPED_TRACE(std::string(set.tag) + "::" + g.name);
            engine::Component* timer = g.get();
            ASSERT_NE(timer, nullptr);
            EXPECT_EQ(g.get(), timer) << "the same instance on every call";
            EXPECT_TRUE(seen.insert(timer).second) << "no two slots share a timer";
            // The name carries holder and clock but not the kind, so a holder's three timers on
            // one clock have the same name and are told apart by their parent object.
            EXPECT_EQ(g.timerName(), std::string(set.tag) + "_" + TimerTimeSourceName(g.source));
            EXPECT_EQ(timer->owner(), host->Find(HolderPath(g.holder)));
        }
    }
    EXPECT_EQ(seen.size(), 18u);
}

TEST_F(TimerUtilTest, ADestroyedTimerIsReplacedByANewEmptyOne) {
    for (const auto& g : GettersOf<TimerUtil>()) {
        SCOPED_TRACE(g.name);
        engine::Component* first = g.get();
        // Read now, because the pointer may not be followed once the timer is freed. The Ref below
        // can still be tested then and turns false.
        const int firstId = first->instanceId();
        const engine::Ref<engine::Component> firstRef = first->ref();
        int fired = 0;
        g.scheduleOneSecond([&] { ++fired; });
        EXPECT_FALSE(g.empty());
        host->Destroy(first);
        Frame(0.5f);  // the destroyed timer is freed at the end of this frame
        EXPECT_FALSE(firstRef);
        engine::Component* second = g.get();
        ASSERT_NE(second, nullptr);
        // The allocator may hand the freed address to the new timer: the
        // instance id tells the two apart.
        EXPECT_NE(second->instanceId(), firstId);
        EXPECT_TRUE(g.empty());
        EXPECT_EQ(g.timerName(), std::string("TimerUtil_") + TimerTimeSourceName(g.source));
        // Four frames of 0.5 s make 2 s, well past the 1 s at which the lost action was due.
        host->StepFrames(4, 0.5f);
        EXPECT_EQ(fired, 0) << "work scheduled on the destroyed timer is gone";
    }
}

TEST_F(TimerUtilTest, ARestartDestroysEveryTimerAndTheNextUseMakesThemAfresh) {
    const auto getters = GettersOf<TimerUtil>();
    std::vector<engine::Ref<engine::Component>> before;
    int fired = 0;
    for (const auto& g : getters) {
        before.push_back(g.get()->ref());
        g.scheduleOneSecond([&] { ++fired; });
    }
    // Destroying the singleton root takes TimerMgr with its holders and every timer.
    host->Destroy(AppRoots::Get(AppRoots::EngineSingletonName));
    // A new root takes the place of the destroyed one in AppRoots before the next frame runs and
    // before Init is called again.
    AppRoots::Set(AppRoots::EngineSingletonName,
                  host->CreateObject(AppRoots::EngineSingletonName, AppRoots::Get(AppRoots::ZendricFrameName)));
    Frame(0.5f);
    for (const auto& ref : before) EXPECT_FALSE(ref);
    // Init is repeated once the old tree is gone, as in the fixture's constructor, so that the
    // holders exist again before the getters are used.
    TimerMgr::Instance()->Init();
    for (const auto& g : getters) {
        SCOPED_TRACE(g.name);
        engine::Component* timer = g.get();
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(g.empty());
        EXPECT_EQ(timer->owner(), host->Find(HolderPath(g.holder)));
    }
    host->StepFrames(4, 0.5f);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerUtilTest, OnlyTheScaledTimersStandStillAtTimeScaleZero) {
    const auto getters = GettersOf<TimerUtil>();
    std::vector<int> fired(getters.size(), 0);
    // i is captured by value because the loop variable is gone when the action runs. fired has its
    // full size from the start, so the captured reference stays good.
    for (size_t i = 0; i < getters.size(); ++i) getters[i].scheduleOneSecond([&fired, i] { ++fired[i]; });
    host->SetTimeScale(0);
    host->StepFrames(4, 0.5f);
    for (size_t i = 0; i < getters.size(); ++i) {
        SCOPED_TRACE(getters[i].name);
        // 2 s pass on the unscaled and realtime clocks, which fires their 1 s actions, while
        // scaled time has not moved.
        EXPECT_EQ(fired[i], getters[i].source == TimerTimeSource::Time ? 0 : 1);
    }
    host->SetTimeScale(1);
    // Two frames give the scaled clock exactly 1 s, so an action must fire when its due time is
    // reached and not just when it is passed. The other six stay at 1, as their actions were
    // one-shot.
    host->StepFrames(2, 0.5f);
    for (size_t i = 0; i < getters.size(); ++i) {
        SCOPED_TRACE(getters[i].name);
        EXPECT_EQ(fired[i], 1);
    }
}

}  // namespace
