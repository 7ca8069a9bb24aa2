/*
 * Pins down the rules of the immediate dispatchers: Dispatch runs the priority, normal, late and
 * once tiers in that order before it returns. Named listeners write into a shared journal, and the
 * tests compare that journal with the expected calls. Most edge cases are rows of one table, run
 * against a single AppDispatcher that is cleared between rows. Other tests cover callback
 * equality, the return of listener lists to their pool, field change announcements, payload type
 * checks and disposal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/dispatch/Dispatchers.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// A listener object whose member callbacks record into a journal.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void On(const Payload&) { journal->push_back(name); }
};

class DispatcherTest : public qxtest::FrameworkTest {
protected:
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"}, d{&journal, "d"};
    AppDispatcher& app = AppDispatcher::Instance();
    static constexpr uint32_t kKey = 7;
    using CB = AppDispatcher::Callback;
    // Makes a new callback on each call, yet all those for one listener compare equal. That lets a
    // test remove or look up a listener without keeping the object it registered.
    CB Cb(Listener& l) { return CB(&l, &Listener::On); }
    // Hands out the calls so far and empties the journal, so a following check sees only new ones.
    auto Journal() {
        auto out = journal;
        journal.clear();
        return out;
    }
};

TEST_F(DispatcherTest, CallbackIdentity) {
    Listener other{&journal, "x"};
    EXPECT_EQ(Cb(a), Cb(a)) << "same operation on the same object";
    EXPECT_NE(Cb(a), Cb(other)) << "another object";
    auto lambda = CB([](const Payload&) {});
    auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, CB([](const Payload&) {})) << "separately made lambdas differ";
    // Equality of bound callbacks rests on the owner and the number alone; the two lambdas are
    // different types and are not compared.
    auto bound1 = CB::Bind(&a, 1, [](const Payload&) {});
    auto bound2 = CB::Bind(&a, 1, [](const Payload&) {});
    EXPECT_EQ(bound1, bound2) << "explicit owner and identity";
    EXPECT_NE(bound1, CB::Bind(&a, 2, [](const Payload&) {}));
}

// The edge cases of the bus, one row each: arrange, act, and the calls seen.
TEST_F(DispatcherTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"tiers run in order and once only once",
         [&] {
             // Registration runs backwards through the tiers, so the order a, b, c, d can only
             // come from the tiers themselves. The second dispatch lacks d.
             app.AddOnceListener(kKey, Cb(d));
             app.AddLateListener(kKey, Cb(c));
             app.AddListener(kKey, Cb(b));
             app.AddPriorityListener(kKey, Cb(a));
             app.Dispatch(kKey, {});
             app.Dispatch(kKey, {});
         },
         {"a", "b", "c", "d", "a", "b", "c"}},
        {"a duplicate stands twice; one remove leaves one",
         [&] {
             app.AddListener(kKey, Cb(a));
             app.AddListener(kKey, Cb(a));
             app.Dispatch(kKey, {});
             // Removal takes out one matching entry: two calls before it and one after make three.
             app.RemoveListener(kKey, Cb(a));
             app.Dispatch(kKey, {});
         },
         {"a", "a", "a"}},
        {"removing itself during dispatch among three",
         [&] {
             app.AddListener(kKey, Cb(a));
             app.AddListener(kKey, CB::Bind(&b, 1, [&](const Payload&) {
                 journal.push_back("b");
                 // The callback removes itself through an equal one with an empty body. c stands
                 // after it and must not be skipped in the running dispatch; the second dispatch
                 // gives only a and c.
                 app.RemoveListener(kKey, CB::Bind(&b, 1, [](const Payload&) {}));
             }));
             app.AddListener(kKey, Cb(c));
             app.Dispatch(kKey, {});
             app.Dispatch(kKey, {});
         },
         {"a", "b", "c", "a", "c"}},
        {"added to the same tier waits; added to a later tier runs",
         [&] {
             app.AddPriorityListener(kKey, CB::Bind(&a, 1, [&](const Payload&) {
                 journal.push_back("a");
                 // b joins the normal tier before that tier starts, so it runs in this dispatch,
                 // behind c which was registered first.
                 if (!app.HasListener(kKey, Cb(b))) app.AddListener(kKey, Cb(b));
             }));
             app.AddListener(kKey, CB::Bind(&c, 1, [&](const Payload&) {
                 journal.push_back("c");
                 // d joins the tier that is already running and so must wait for a later dispatch,
                 // which this row does not make.
                 if (!app.HasListener(kKey, Cb(d))) app.AddListener(kKey, Cb(d));
             }));
             app.Dispatch(kKey, {});
         },
         {"a", "c", "b"}},
        {"once added by once is dropped",
         [&] {
             app.AddOnceListener(kKey, CB::Bind(&a, 1, [&](const Payload&) {
                 journal.push_back("a");
                 // b is added while the once tier runs and is discarded with that tier, so the
                 // second dispatch calls nobody.
                 app.AddOnceListener(kKey, Cb(b));
             }));
             app.Dispatch(kKey, {});
             app.Dispatch(kKey, {});
         },
         {"a"}},
        {"second of three throws: logged, the rest and later tiers run",
         [&] {
             app.AddListener(kKey, Cb(a));
             // With more than one callback in the tier an exception is logged and goes no further,
             // so c and the once listener d still run.
             app.AddListener(kKey, CB([](const Payload&) { throw std::runtime_error("listener failed"); }));
             app.AddListener(kKey, Cb(c));
             app.AddOnceListener(kKey, Cb(d));
             app.Dispatch(kKey, {});
         },
         {"a", "c", "d"}},
        {"the only callback throws: reaches the sender, later tiers skipped, once list kept",
         [&] {
             // Being alone in its tier decides the outcome here: the exception reaches the caller,
             // the late tier is skipped and d stays registered for a later dispatch.
             app.AddListener(kKey, CB([](const Payload&) { throw std::runtime_error("alone"); }));
             app.AddLateListener(kKey, Cb(c));
             app.AddOnceListener(kKey, Cb(d));
             EXPECT_THROW(app.Dispatch(kKey, {}), std::runtime_error);
             EXPECT_TRUE(app.HasOnceListener(kKey, Cb(d)));
         },
         {}},
        {"re-entrant dispatch runs whole before the outer goes on",
         [&] {
             // The callback stays registered after run returns, so the flag is static and cannot
             // dangle. It is reset by hand because a static keeps its value between runs.
             static bool inner;
             inner = false;
             app.AddListener(kKey, CB::Bind(&a, 1, [&](const Payload&) {
                 journal.push_back("a");
                 if (!inner) {
                     inner = true;
                     // The inner dispatch goes through all tiers and uses up d. The outer one then
                     // finds the once tier empty, which gives a, a, d and not a second d.
                     app.Dispatch(kKey, {});
                 }
             }));
             app.AddOnceListener(kKey, Cb(d));
             app.Dispatch(kKey, {});
         },
         {"a", "a", "d"}},
        {"clear then dispatch calls nothing; later adds work",
         [&] {
             app.AddListener(kKey, Cb(a));
             app.Clear();
             app.Dispatch(kKey, {});
             app.AddListener(kKey, Cb(b));
             app.Dispatch(kKey, {});
         },
         {"b"}},
        {"kinds do not share tables",
         [&] {
             CtrlDispatcher::Instance().AddListener(kKey, CtrlDispatcher::Callback(&a, &Listener::On));
             app.Dispatch(kKey, {});
             CtrlDispatcher::Instance().Dispatch(kKey, {});
             // The loop below clears only app, so this row must empty the other dispatcher itself.
             CtrlDispatcher::Instance().Clear();
         },
         {"a"}},
    };
    // The loop variable c hides the listener c from here on; the lambdas above were written before
    // it and still mean the listener.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.Clear();
        journal.clear();
        c.run();
        EXPECT_EQ(Journal(), c.expected);
    }
    // Counted over all rows: only the tier with three callbacks logs this text, as the lone
    // callback's exception went to its caller.
    EXPECT_EQ(log.Count(engine::LogType::Error, "listener failed"), 1);
}

TEST_F(DispatcherTest, LastRemovalGivesTheListBack) {
    using Pool = ListPool<AppDispatcher::Callback>;
    app.AddListener(kKey, Cb(a));
    // Read after the add, because the add itself may take a list from the pool and change the idle
    // count.
    const int idleBefore = Pool::Pool().CountInactive();
    app.RemoveListener(kKey, Cb(a));
    EXPECT_FALSE(app.HasListener(kKey, Cb(a)));
    EXPECT_FALSE(app.HasAnyListener(kKey));
    EXPECT_EQ(Pool::Pool().CountInactive(), idleBefore + 1);
    app.RemoveListener(kKey, Cb(a));  // not registered: nothing happens
    EXPECT_EQ(app.KeyCount(), 0u);
}

TEST_F(DispatcherTest, FieldChangesAnnounceInOrder) {
    std::vector<std::string> seen;
    int stored = 3;
    auto& ints = PreferencesDispatcher<int>::Instance();
    ints.AddListener("Preferences_lastLoginDays", PreferencesDispatcher<int>::Callback([&](const ValueChange<int>& c) {
        seen.push_back("int " + std::to_string(c.oldValue) + "->" + std::to_string(c.newValue) + " stored " +
                       std::to_string(stored));
    }));
    // Same key but another value type: each type has its own bus, so "long" must never turn up in
    // seen.
    PreferencesDispatcher<int64_t>::Instance().AddListener(
        "Preferences_lastLoginDays",
        PreferencesDispatcher<int64_t>::Callback([&](const ValueChange<int64_t>&) { seen.push_back("long"); }));
    DataFieldDispatcher::Instance().AddListener("Preferences_lastLoginDays",
                                                DataFieldDispatcher::Callback([&](const Payload& p) {
                                                    seen.push_back(p.has_value() ? "field with payload" : "field");
                                                }));
    auto store = [&](int v) { stored = v; };
    // Announcing the value already held returns false and calls no listener.
    EXPECT_FALSE(AnnounceFieldChange<PreferencesDispatcher<int>>("Preferences_lastLoginDays", stored, 3, store));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(AnnounceFieldChange<PreferencesDispatcher<int>>("Preferences_lastLoginDays", stored, 5, store));
    // "stored 5" shows that the store function ran before the listeners did. The typed bus comes
    // first, and the general field bus follows with an empty payload.
    EXPECT_EQ(seen, (std::vector<std::string>{"int 3->5 stored 5", "field"}));
    // The last change stays readable on the dispatcher after the dispatch has ended.
    EXPECT_EQ(ints.change.oldValue, 3);
    EXPECT_EQ(ints.change.newValue, 5);
}

TEST_F(DispatcherTest, WrongPayloadTypeIsLoggedNotUndefined) {
    app.AddListener(kKey, CB([&](const Payload& p) {
        // A wrong type and an empty payload both give null, so the listener has to test the
        // pointer before using it.
        const std::string* text = PayloadAs<std::string>(p, "TestListener");
        journal.push_back(text ? *text : "none");
    }));
    app.Dispatch(kKey, std::string("hi"));
    app.Dispatch(kKey, 42);
    app.Dispatch(kKey, {});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hi", "none", "none"}));
    // Only the payload of 42 produces this message; the empty one holds no int to name.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[TestListener]Error: the payload holds int"), 1);
}

TEST_F(DispatcherTest, DisposeMakesAFreshInstance) {
    AppDispatcher* first = &AppDispatcher::Instance();
    first->AddListener(kKey, Cb(a));
    first->Dispose();
    // Instance is asked again because first, and the fixture's app reference with it, belong to
    // the disposed dispatcher. The new one starts without listeners, so the journal stays empty.
    AppDispatcher& second = AppDispatcher::Instance();
    second.Dispatch(kKey, {});
    EXPECT_TRUE(journal.empty());
    Frame();
}

}  // namespace
