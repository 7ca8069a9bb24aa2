/*
 * Runs the event buses while their listeners add, remove, clear, throw or dispatch again, and
 * compares the exact order of calls with what is expected. A dispatch runs the priority, normal,
 * late and once tiers in that order. A tier is walked as it stood when the walk reached it, while
 * later tiers are read only when their turn comes, and the once list is dropped after it has run.
 * Listeners write their names into a journal, and shared_ptr use counts show when the bus lets a
 * listener go. The main bus is a single instance that outlives each test's locals, so rows clear
 * it before they arrange their listeners.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/LocalDispatcher.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class ListenerTablesTest : public qxtest::FrameworkTest {
protected:
    using CB = AppDispatcher::Callback;
    // Declared in the order a dispatch runs them: priority, normal, late, once.
    enum Tier { P, N, L, O };
    // The expected log lines spell this key out as "Dispatch 7", so changing it means changing
    // those texts too.
    static constexpr uint32_t kKey = 7;

    AppDispatcher& app = AppDispatcher::Instance();
    std::vector<std::string> journal;

    // A listener that notes its name; every listener of one name compares equal, for removal.
    CB Named(const std::string& name, std::function<void()> action = {}) {
        // Equality rests on the owner and the hash of the name, not on the lambda, so a callback
        // built later with another action still matches.
        return CB::Bind(this, std::hash<std::string>{}(name), [this, name, action](const Payload&) {
            // The name is noted before the action runs, so in a re-entrant dispatch the outer call
            // appears ahead of the inner ones.
            journal.push_back(name);
            if (action) action();
        });
    }
    void Add(Tier tier, const std::string& name, std::function<void()> action = {}) {
        CB cb = Named(name, std::move(action));
        switch (tier) {
            case P: app.AddPriorityListener(kKey, cb); break;
            case N: app.AddListener(kKey, cb); break;
            case L: app.AddLateListener(kKey, cb); break;
            case O: app.AddOnceListener(kKey, cb); break;
        }
    }
    void Remove(Tier tier, const std::string& name) {
        // No action is needed here, as it plays no part in the comparison.
        const CB cb = Named(name);
        switch (tier) {
            case P: app.RemovePriorityListener(kKey, cb); break;
            case N: app.RemoveListener(kKey, cb); break;
            case L: app.RemoveLateListener(kKey, cb); break;
            case O: app.RemoveOnceListener(kKey, cb); break;
        }
    }
    // Runs `change` on the first call only.
    static std::function<void()> First(std::function<void()> change) {
        // The flag is shared because std::function copies its closure; a plain bool would give
        // every copy a first call of its own.
        auto done = std::make_shared<bool>(false);
        return [done, change] {
            // The flag is set before the change runs, so a change that dispatches the same key
            // again does not start itself over without end.
            if (*done) return;
            *done = true;
            change();
        };
    }
    std::vector<std::string> DispatchAndTake() {
        // Drops names left by a dispatch that threw or was made directly, so the result holds this
        // dispatch only.
        journal.clear();
        app.Dispatch(kKey, {});
        auto out = journal;
        journal.clear();
        return out;
    }
};

// Changes made while the key is being dispatched, one row each: the calls of
// that dispatch and of the next one.
TEST_F(ListenerTablesTest, ChangesDuringADispatch) {
    // An empty second list stands for more than silence: the loop then also requires the key to be
    // gone from the bus.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> first, second;
    };
    const std::vector<Case> cases = {
        {"a removed listener later in the same tier still runs this time",
         [&] {
             // The normal tier is already being walked when c is taken out, so c is called once
             // more; the next walk starts without it.
             Add(N, "a", First([&] { Remove(N, "c"); }));
             Add(N, "b");
             Add(N, "c");
         },
         {"a", "b", "c"},
         {"a", "b"}},
        {"an earlier tier removes from a later one: gone at once",
         [&] {
             // The priority tier runs first, so the normal tier has not been entered yet and is
             // read without c.
             Add(P, "a", First([&] { Remove(N, "c"); }));
             Add(N, "b");
             Add(N, "c");
         },
         {"a", "b"},
         {"a", "b"}},
        {"an earlier tier empties a later one and the key's once tier",
         [&] {
             // Both later tiers lose their only listener before they are reached, so nothing
             // follows a.
             Add(P, "a", First([&] {
                 Remove(L, "c");
                 Remove(O, "d");
             }));
             Add(L, "c");
             Add(O, "d");
         },
         {"a"},
         {"a"}},
        {"added to its own tier during the walk waits for the next dispatch",
         [&] {
             // The walk of the late tier started with a and b; z joins the list but not the walk.
             Add(L, "a", First([&] { Add(L, "z"); }));
             Add(L, "b");
         },
         {"a", "b"},
         {"a", "b", "z"}},
        {"added to an empty later tier runs in this dispatch",
         [&] { Add(P, "a", First([&] { Add(L, "z"); })); },
         {"a", "z"},
         {"a", "z"}},
        {"added to the once tier from the normal tier runs at the end, once",
         [&] {
             // The once tier is read after the normal walk has ended, so z stands behind d. Both
             // are then dropped, which leaves a alone for the second dispatch.
             Add(N, "a", First([&] { Add(O, "z"); }));
             Add(O, "d");
         },
         {"a", "d", "z"},
         {"a"}},
        {"the once tier removes a later once listener: it still runs, then all are dropped",
         [&] {
             // First is not needed, because a once listener gets only one call anyway.
             Add(O, "a", [&] { Remove(O, "b"); });
             Add(O, "b");
             Add(O, "c");
         },
         {"a", "b", "c"},
         {}},
        {"a lone listener removes itself and comes back: once per dispatch",
         [&] {
             // Without First, so the swap happens in both dispatches. If the walk picked up the
             // returned listener, b would be called again and again.
             Add(N, "b", [&] {
                 Remove(N, "b");
                 Add(N, "b");
             });
         },
         {"b"},
         {"b"}},
        {"a lone listener removes itself and the key's last other listener: the key goes",
         [&] {
             // The key loses its last listeners while it is being dispatched, so its entry can be
             // given up only in a way the running dispatch survives.
             Add(P, "a", [&] {
                 Remove(P, "a");
                 Remove(L, "c");
             });
             Add(L, "c");
         },
         {"a"},
         {}},
        {"clear from a tier of several: the rest of the tier runs, later tiers do not",
         [&] {
             // The walk already under way keeps its list and still reaches b, but the late and
             // once tiers are found empty.
             Add(N, "a", [&] { app.Clear(); });
             Add(N, "b");
             Add(L, "c");
             Add(O, "d");
         },
         {"a", "b"},
         {}},
        {"clear, then a later tier filled again in the same dispatch",
         [&] {
             // Clear takes a out as well, so the second dispatch finds only the z added after it.
             Add(N, "a", First([&] {
                 app.Clear();
                 Add(L, "z");
             }));
             Add(L, "c");
         },
         {"a", "z"},
         {"z"}},
        {"re-entrant dispatch after a removal: the inner one sees it, the outer walk does not",
         [&] {
             // The outer walk calls a, which removes c and dispatches again: the inner walk calls
             // a and b, then the outer one goes on with b and c.
             Add(N, "a", First([&] {
                 Remove(N, "c");
                 app.Dispatch(kKey, {});
             }));
             Add(N, "b");
             Add(N, "c");
         },
         {"a", "a", "b", "b", "c"},
         {"a", "b"}},
        {"re-entrant dispatch after an add to the walked tier: only the inner one calls it",
         [&] {
             // The inner dispatch calls a, b and z; the outer walk, begun before z was added, then
             // finishes with b.
             Add(N, "a", First([&] {
                 Add(N, "z");
                 app.Dispatch(kKey, {});
             }));
             Add(N, "b");
         },
         {"a", "a", "b", "z", "b"},
         {"a", "b", "z"}},
        {"re-entrant dispatch from the once tier drops the list the outer walk goes on with",
         [&] {
             // The outer dispatch calls c and a. The inner one calls c, a and b and drops the once
             // list, yet the outer walk still has its b to call.
             Add(O, "a", First([&] { app.Dispatch(kKey, {}); }));
             Add(O, "b");
             Add(L, "c");
         },
         {"c", "a", "c", "a", "b", "b"},
         {"c"}},
        {"re-entrant dispatch from a lone listener that removed itself",
         [&] {
             // The inner dispatch no longer finds a and calls b; the outer one then moves on to
             // the normal tier and calls b again.
             Add(P, "a", [&] {
                 Remove(P, "a");
                 app.Dispatch(kKey, {});
             });
             Add(N, "b");
         },
         {"a", "b", "b"},
         {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows leave listeners behind, so each one has to start from an empty bus.
        app.Clear();
        c.arrange();
        EXPECT_EQ(DispatchAndTake(), c.first);
        EXPECT_EQ(DispatchAndTake(), c.second);
        // The key count catches an entry that has no listeners left but still takes up a place in
        // the table.
        if (c.second.empty()) {
            EXPECT_FALSE(app.HasAnyListener(kKey));
            EXPECT_EQ(app.KeyCount(), 0u);
        }
    }
}

// A listener taken out during a dispatch, one row each: what it holds is let go
// by the time the dispatch returns.
TEST_F(ListenerTablesTest, ListenersTakenOutDuringADispatchAreReleasedByItsEnd) {
    struct Case {
        const char* name;
        Tier tier;  // of the listener holding the token
        std::function<void()> arrange;
    };
    // Each arrange runs before the held listener is added, so a listener it puts in the same tier
    // comes ahead of it. Where that one removes the held listener or clears the bus, the walk in
    // progress still calls it.
    const std::vector<Case> cases = {
        {"removed by an earlier listener of its tier", N, [&] { Add(N, "a", [&] { Remove(N, "held"); }); }},
        {"removes itself alone in its tier", L, [] {}},
        {"removed from a re-entrant dispatch",
         N,
         [&] {
             // The inner dispatch calls b, which removes the held listener, and then the held one
             // from its own walk. The outer walk starts after that and no longer finds it, so it
             // has run once in total.
             Add(P, "a", First([&] { app.Dispatch(kKey, {}); }));
             Add(N, "b", [&] { Remove(N, "held"); });
         }},
        {"dropped with the once list", O, [&] { Add(O, "d"); }},
        {"dropped by a clear", N, [&] { Add(N, "a", [&] { app.Clear(); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.Clear();
        // The listener's closure holds a copy of this pointer, so the use count shows whether some
        // copy of the listener is still alive.
        auto token = std::make_shared<int>(0);
        c.arrange();
        const Tier tier = c.tier;
        Add(tier, "held", [this, token, tier] {
            ++*token;
            Remove(tier, "held");
        });
        // Only a lower bound: how many copies the bus keeps is its own affair.
        EXPECT_GT(token.use_count(), 1);
        app.Dispatch(kKey, {});
        EXPECT_EQ(*token, 1);
        // Only the local pointer is left, so lists kept for the running walk have been released
        // too, not just the table's own.
        EXPECT_EQ(token.use_count(), 1);
    }
}

// A failing listener among several is logged with the key; a lone one that
// removed itself before failing still leaves the key's tables consistent.
TEST_F(ListenerTablesTest, FailuresDuringChanges) {
    // With two listeners in the tier the failure is caught and logged, and the walk goes on to b
    // although b has just been removed.
    Add(N, "a", [&] {
        Remove(N, "b");
        throw std::runtime_error("first of two failed");
    });
    Add(N, "b");
    EXPECT_EQ(DispatchAndTake(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[AppDispatcher]Dispatch 7 Exception: first of two failed"), 1);

    app.Clear();
    // Now a is alone in its tier, so its exception reaches the caller of Dispatch instead of the
    // log.
    Add(N, "a", [&] {
        Remove(N, "a");
        throw std::runtime_error("alone");
    });
    Add(O, "d");
    EXPECT_THROW(app.Dispatch(kKey, {}), std::runtime_error);
    EXPECT_FALSE(app.HasListener(kKey, Named("a")));
    EXPECT_TRUE(app.HasOnceListener(kKey, Named("d"))) << "the once list is kept when the dispatch fails";
    // The key count treats a key's once list separately from its other tiers; here only the once
    // list is left.
    EXPECT_EQ(app.KeyCount(), 1u);
    // The failed dispatch never reached the once tier, so d is still due and goes after this call.
    EXPECT_EQ(DispatchAndTake(), std::vector<std::string>{"d"});
    EXPECT_EQ(app.KeyCount(), 0u);
}

// Keys in and out of the flat table of integer ids, side by side in one bus.
TEST_F(ListenerTablesTest, DenseAndSparseIntegerKeys) {
    std::vector<std::string> seen;
    // Generic, so that the same steps run on a bus with unsigned keys and on one with signed keys.
    auto run = [&](auto& bus, const auto& keys) {
        using Cb = typename std::remove_reference_t<decltype(bus)>::Callback;
        bus.Clear();
        for (auto key : keys) {
            // Bound to an owner and a number so that a different lambda can remove it further
            // down.
            bus.AddListener(key, Cb::Bind(&bus, 1, [&seen, key](const Payload&) {
                seen.push_back("n" + std::to_string(key));
            }));
            // Has no number for a later removal and needs none: the first dispatch drops it.
            bus.AddOnceListener(key, Cb([&seen, key](const Payload&) { seen.push_back("o" + std::to_string(key)); }));
        }
        // Each key counts twice, once for its normal tier and once for its once list: seven keys
        // on the first bus give 14.
        EXPECT_EQ(bus.KeyCount(), 2 * keys.size());
        for (auto key : keys) {
            SCOPED_TRACE(std::to_string(key));
            seen.clear();
            bus.Dispatch(key, {});
            EXPECT_EQ(seen, (std::vector<std::string>{"n" + std::to_string(key), "o" + std::to_string(key)}));
            seen.clear();
            bus.Dispatch(key, {});
            EXPECT_EQ(seen, std::vector<std::string>{"n" + std::to_string(key)});
        }
        EXPECT_EQ(bus.KeyCount(), keys.size()) << "only the once lists went";
        for (auto key : keys) {
            // The empty lambda matches through the owner and the number 1 alone.
            bus.RemoveListener(key, Cb::Bind(&bus, 1, [](const Payload&) {}));
            EXPECT_FALSE(bus.HasAnyListener(key));
        }
        EXPECT_EQ(bus.KeyCount(), 0u);
    };
    // Values on both sides of 4096 and the largest key, so neighbouring keys kept in different
    // ways must not be mixed up.
    run(app, std::vector<uint32_t>{0, 1, 4095, 4096, 4097, 70000, UINT32_MAX});
    // Negative keys cannot serve as array positions directly, and INT32_MIN has no positive
    // counterpart in 32 bits.
    run(IntKeyDispatcher::Instance(), std::vector<int32_t>{INT32_MIN, -4096, -1, 0, 1, 4095, 4096, INT32_MAX});
}

// Non-integer and enum keys of a local bus.
TEST_F(ListenerTablesTest, LocalBusesOfOtherKeyTypes) {
    enum class Screen : uint16_t { Home = 1, Shop = 4000, Far = 60000 };
    // Declared before the two buses, whose listeners refer to it, so it is destroyed after them.
    std::vector<std::string> seen;
    LocalDispatcher<Screen> screens;
    LocalDispatcher<std::string> named;
    for (Screen s : {Screen::Home, Screen::Shop, Screen::Far}) {
        const auto tag = std::to_string(static_cast<int>(s));
        using ScreenCb = LocalDispatcher<Screen>::Callback;
        screens.AddListener(s, ScreenCb([&seen, tag](const Payload&) { seen.push_back(tag); }));
        screens.AddPriorityListener(s, ScreenCb([&seen, tag](const Payload&) { seen.push_back("p" + tag); }));
        named.AddOnceListener(tag, LocalDispatcher<std::string>::Callback([&seen, tag](const Payload&) {
            seen.push_back("once " + tag);
        }));
    }
    screens.Dispatch(Screen::Far, {});
    screens.Dispatch(Screen::Home, {});
    named.Dispatch("4000", {});
    // The first call used up the once listener, so this one adds nothing to the expected list.
    named.Dispatch("4000", {});
    named.Dispatch("1", {});
    // The priority listener comes first although it was added second. Shop was never dispatched on
    // the enum bus, so its listeners do not appear.
    EXPECT_EQ(seen, (std::vector<std::string>{"p60000", "60000", "p1", "1", "once 4000", "once 1"}));
}

// A listener bound as a member function, so that a tier holding it alone is
// called without marking its key; it notes its name, then runs its action.
struct MemberListener {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    std::function<void()> action;
    // The action may register more listeners and so grow the vector that owns this object, which
    // is why the tests own each one through a pointer.
    void On(const Payload&) {
        journal->push_back(name);
        if (action) action();
    }
};

// The table that holds the entries grows while one of them is being
// dispatched: a callback registers hundreds of new keys (the flat part grows
// and the hashed part rehashes), from tiers called with and without the key
// marked, and the walk goes on with the moved entry. One row per change, for a
// key in the flat part and one in the hashed part.
TEST_F(ListenerTablesTest, TheTableGrowsDuringADispatch) {
    // The bus keeps the raw addresses of these objects. With unique_ptr the vector can grow
    // without moving them.
    std::vector<std::unique_ptr<MemberListener>> members;
    auto member = [&](uint32_t key, Tier tier, const std::string& name, std::function<void()> action = {}) {
        members.push_back(std::make_unique<MemberListener>(MemberListener{&journal, name, std::move(action)}));
        const CB cb = CB::Member<&MemberListener::On>(members.back().get());
        switch (tier) {
            case P: app.AddPriorityListener(key, cb); break;
            case N: app.AddListener(key, cb); break;
            case L: app.AddLateListener(key, cb); break;
            case O: app.AddOnceListener(key, cb); break;
        }
    };
    std::vector<uint32_t> grown;
    auto grow = [&] {
        for (uint32_t i = 0; i < 300; ++i) {
            // Adds 600 keys: a dense run from 700 to 999, and a sparse one from 5000000 up to
            // 5000000 + 299 * 7919 = 7367781.
            for (const uint32_t key : {700u + i, 5000000u + i * 7919u}) {
                // An extra listener on the key under test would show up in the journal and spoil
                // the expected calls.
                if (key == kKey) continue;
                // Remembered so that the loop below can check that no key was lost while the table
                // moved.
                grown.push_back(key);
                app.AddListener(key, Named("grown"));
            }
        }
    };
    // Keeps the second dispatch from registering the same keys again.
    auto once = [](std::function<void()> change) { return First(std::move(change)); };

    struct Case {
        const char* name;
        std::function<void(uint32_t key)> arrange;
        std::vector<std::string> first, second;
    };
    const std::vector<Case> cases = {
        {"a lone member listener grows the table; the later tiers still run",
         [&](uint32_t key) {
             // The entry moves while its priority tier is running, so the dispatch must find it
             // again before it can go on to n and l.
             member(key, P, "p", once(grow));
             member(key, N, "n");
             member(key, L, "l");
         },
         {"p", "n", "l"},
         {"p", "n", "l"}},
        {"the first of several grows the table; its tier and the next run on",
         [&](uint32_t key) {
             member(key, N, "a", once(grow));
             member(key, N, "b");
             member(key, L, "l");
         },
         {"a", "b", "l"},
         {"a", "b", "l"}},
        {"a once listener grows the table; the once tier is still dropped",
         [&](uint32_t key) {
             // The drop has to reach the entry at its new place; otherwise o and q would run again
             // in the second dispatch.
             member(key, P, "p");
             member(key, O, "o", once(grow));
             member(key, O, "q");
         },
         {"p", "o", "q"},
         {"p"}},
        {"a lone member listener removes itself, then grows the table",
         [&](uint32_t key) {
             // The key is captured by value, because arrange has returned by the time the listener
             // runs.
             member(key, P, "a", [&, key] {
                 // The row adds this listener first and members is emptied between rows, so
                 // front() is the listener being called.
                 app.RemovePriorityListener(key, CB::Member<&MemberListener::On>(members.front().get()));
                 grow();
             });
             member(key, L, "l");
         },
         {"a", "l"},
         {"l"}},
        {"a lone member listener grows the table and dispatches the key again",
         [&](uint32_t key) {
             // The outer call grows the table and dispatches: the inner dispatch calls a, b and c,
             // then the outer one goes on with b and c.
             member(key, P, "a", once([&, key] {
                 grow();
                 app.Dispatch(key, {});
             }));
             member(key, N, "b");
             member(key, N, "c");
         },
         {"a", "a", "b", "c", "b", "c"},
         {"a", "b", "c"}},
        {"a lone member listener clears the bus: nothing later runs",
         [&](uint32_t key) {
             member(key, P, "a", [&] { app.Clear(); });
             member(key, N, "b");
         },
         {"a"},
         {}},
    };
    for (const uint32_t key : {kKey, 70001u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " / key " + std::to_string(key));
            // The bus has to be emptied before members, because its callbacks point to the objects
            // that members owns.
            app.Clear();
            members.clear();
            grown.clear();
            c.arrange(key);
            journal.clear();
            app.Dispatch(key, {});
            EXPECT_EQ(journal, c.first);
            journal.clear();
            app.Dispatch(key, {});
            EXPECT_EQ(journal, c.second);
            for (const uint32_t k : grown) {
                ASSERT_TRUE(app.HasAnyListener(k)) << k;
            }
            // Being present is not enough: the last key added must also still lead to its own
            // listener, and to that one only.
            if (!grown.empty()) {
                journal.clear();
                app.Dispatch(grown.back(), {});
                EXPECT_EQ(journal, std::vector<std::string>{"grown"});
            }
        }
    }
    // The bus outlives this test, while the listeners and the vectors they refer to do not.
    app.Clear();
}

// The key's only callback, when it calls straight through, is called from a
// copy kept in the key's entry: the callback may drop that copy or move it
// (the table grows) while it runs, and what it changes shows from the next
// tier on. One row per change, for either binding of the method, for a key in
// the flat part and one in the hashed part.
TEST_F(ListenerTablesTest, TheKeysOnlyListenerChangesTheTablesDuringItsCall) {
    enum class Binding { RunTime, CompileTime };
    std::vector<std::unique_ptr<MemberListener>> members;
    // The loop below sets this, and the lambdas read it by reference when called, so adding and
    // removing within a row use the same form.
    Binding binding = Binding::RunTime;
    auto bound = [&](MemberListener* m) {
        return binding == Binding::RunTime ? CB(m, &MemberListener::On) : CB::Member<&MemberListener::On>(m);
    };
    auto member = [&](uint32_t key, Tier tier, const std::string& name, std::function<void()> action = {}) {
        members.push_back(std::make_unique<MemberListener>(MemberListener{&journal, name, std::move(action)}));
        const CB cb = bound(members.back().get());
        switch (tier) {
            case P: app.AddPriorityListener(key, cb); break;
            case N: app.AddListener(key, cb); break;
            case L: app.AddLateListener(key, cb); break;
            case O: app.AddOnceListener(key, cb); break;
        }
    };
    // Builds a fresh callback equal to the registered one. It relies on the listener under test
    // being the first one a row adds.
    auto removeFirst = [&](uint32_t key) { app.RemoveListener(key, bound(members.front().get())); };
    auto grow = [&] {
        for (uint32_t i = 0; i < 300; ++i) {
            app.AddListener(800u + i, Named("grown"));
            app.AddListener(9000000u + i * 7919u, Named("grown"));
        }
    };

    struct Case {
        const char* name;
        std::function<void(uint32_t key)> arrange;
        std::vector<std::string> first, second;
    };
    const std::vector<Case> cases = {
        {"removes itself", [&](uint32_t key) { member(key, N, "a", [&, key] { removeFirst(key); }); }, {"a"}, {}},
        {"removes itself, then grows the table",
         [&](uint32_t key) {
             // The entry's copy of the callback is dropped first and the table moves afterwards,
             // both while the method called from that copy is still running.
             member(key, N, "a", [&, key] {
                 removeFirst(key);
                 grow();
             });
         },
         {"a"},
         {}},
        {"grows the table, then removes itself",
         [&](uint32_t key) {
             // The other way round: the entry moves with the listener still in it, and the removal
             // has to find it at its new place.
             member(key, N, "a", [&, key] {
                 grow();
                 removeFirst(key);
             });
         },
         {"a"},
         {}},
        {"removes itself and comes back",
         [&](uint32_t key) {
             // The fresh registration belongs to the next dispatch; calling it in this one would
             // repeat without end.
             member(key, N, "a", [&, key] {
                 removeFirst(key);
                 app.AddListener(key, bound(members.front().get()));
             });
         },
         {"a"},
         {"a"}},
        {"adds to a later tier and to the once tier: both run at once",
         [&](uint32_t key) {
             // The once listener is added first but runs last, because the order of the tiers
             // decides and not the order of adding.
             member(key, N, "a", First([&, key] {
                 member(key, O, "o");
                 member(key, L, "l");
             }));
         },
         {"a", "l", "o"},
         {"a", "l"}},
        {"adds to its own tier and an earlier one: they wait for the next dispatch",
         [&](uint32_t key) {
             // The normal tier is being walked and the priority tier has already passed, so
             // neither b nor p is reached until the next dispatch.
             member(key, N, "a", First([&, key] {
                 member(key, N, "b");
                 member(key, P, "p");
             }));
         },
         {"a"},
         {"p", "a", "b"}},
        {"grows the table and adds to a later tier",
         [&](uint32_t key) {
             // The late listener is added to the entry after it has moved, so the running dispatch
             // must not go by what it read before the call.
             member(key, N, "a", First([&, key] {
                 grow();
                 member(key, L, "l");
             }));
         },
         {"a", "l"},
         {"a", "l"}},
        {"clears the bus, which frees the entry it is called from",
         [&](uint32_t key) { member(key, N, "a", [&] { app.Clear(); }); },
         {"a"},
         {}},
        {"dispatches its key again after removing itself",
         [&](uint32_t key) {
             // The inner dispatch finds only the new late listener, and the outer one reaches the
             // same listener afterwards, hence l twice.
             member(key, N, "a", [&, key] {
                 removeFirst(key);
                 member(key, L, "l");
                 app.Dispatch(key, {});
             });
         },
         {"a", "l", "l"},
         {"l"}},
    };
    // Two bindings, two keys and nine rows make 36 runs.
    for (const Binding b : {Binding::RunTime, Binding::CompileTime}) {
        binding = b;
        for (const uint32_t key : {kKey, 70001u}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " / key " + std::to_string(key) +
                             (b == Binding::RunTime ? " / run time" : " / compile time"));
                app.Clear();
                members.clear();
                c.arrange(key);
                journal.clear();
                app.Dispatch(key, {});
                EXPECT_EQ(journal, c.first);
                journal.clear();
                app.Dispatch(key, {});
                EXPECT_EQ(journal, c.second);
                // An expected second call always comes from a listener that stays registered, so a
                // non-empty list means that the key is still in use.
                EXPECT_EQ(app.HasAnyListener(key), !c.second.empty());
            }
        }
    }
    app.Clear();
}

// Failures in a key's only tier, one row each: a lone listener's failure
// reaches the sender, one among several is logged and the others run; either
// way the key is not left marked as being dispatched, so a listener taken out
// afterwards is let go at once.
TEST_F(ListenerTablesTest, FailuresInTheKeysOnlyTier) {
    // When reachesSender is set, Dispatch itself must throw; otherwise failures tells how many
    // times the logged text must occur.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool reachesSender;
        std::vector<std::string> calls;
        const char* logged;  // the error line of each logged failure
        int failures;        // logged
    };
    auto fail = [] { throw std::runtime_error("listener failed"); };
    const std::vector<Case> cases = {
        {"a lone stored listener", [&] { Add(N, "a", fail); }, true, {"a"}, "Exception", 0},
        {"the first of three", [&] {
             Add(L, "a", fail);
             Add(L, "b");
             Add(L, "c");
         },
         false, {"a", "b", "c"}, "[AppDispatcher]Dispatch 7 Exception: listener failed", 1},
        {"the last of two, with no standard exception",
         [&] {
             Add(P, "a");
             // An int does not derive from std::exception, so there is no message to log. The 7 in
             // the expected line is the key, not this value.
             Add(P, "b", [] { throw 7; });
         },
         false, {"a", "b"}, "[AppDispatcher]Dispatch 7 Exception: unknown exception", 1},
        {"two of three, the first after taking the third out",
         [&] {
             // The walk still calls c after its removal. Both a and b fail with the same text, so
             // the line is expected twice.
             Add(N, "a", [&] {
                 Remove(N, "c");
                 throw std::runtime_error("listener failed");
             });
             Add(N, "b", fail);
             Add(N, "c");
         },
         false, {"a", "b", "c"}, "[AppDispatcher]Dispatch 7 Exception: listener failed", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.Clear();
        // The counts are per row, so lines logged by earlier rows must not add up.
        log.Clear();
        c.arrange();
        journal.clear();
        if (c.reachesSender) {
            EXPECT_THROW(app.Dispatch(kKey, {}), std::runtime_error);
        } else {
            EXPECT_NO_THROW(app.Dispatch(kKey, {}));
        }
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.logged), c.failures);

        auto token = std::make_shared<int>(0);
        // The number 99 gives this listener an identity of its own, so removing it leaves the
        // row's listeners alone.
        app.AddListener(kKey, CB::Bind(this, 99, [token](const Payload&) {}));
        app.RemoveListener(kKey, CB::Bind(this, 99, [](const Payload&) {}));
        // A key still marked as being dispatched would hold on to the removed listener, and with
        // it to the token.
        EXPECT_EQ(token.use_count(), 1) << "the key is still marked as being dispatched";
    }
    app.Clear();
}

// A member function bound at compile time is the same callback as the one
// bound at run time: either form finds, removes and hashes like the other,
// and the call reaches the final override and the right base subobject.
TEST_F(ListenerTablesTest, MembersBoundAtCompileTime) {
    struct Base {
        std::vector<std::string>* out;
        explicit Base(std::vector<std::string>* o) : out(o) {}
        virtual ~Base() = default;
        virtual void OnEvent(const Payload&) { out->push_back("base"); }
    };
    struct Second {
        std::vector<std::string>* out = nullptr;
        void OnSecond(const Payload&) { out->push_back("second"); }
        void OnConst(const Payload&) const { out->push_back("second const"); }
    };
    // Second comes after Base, so its part of the object starts at another address than the object
    // as a whole.
    struct Derived : Base, Second {
        // Both bases have a member called out, so each use has to name the base it means.
        explicit Derived(std::vector<std::string>* o) : Base(o) { Second::out = o; }
        void OnEvent(const Payload&) override { Base::out->push_back("derived"); }
    };
    Derived d(&journal);
    const Derived& constD = d;

    const CB virtualCall = CB::Member<&Base::OnEvent>(static_cast<Base*>(&d));
    // The object is given as a Derived, but the method belongs to Second. The call has to shift
    // the pointer, or the method would read its members from the wrong place.
    const CB secondBase = CB::Member<&Second::OnSecond>(&d);
    const CB constCall = CB::Member<&Second::OnConst>(&constD);
    EXPECT_TRUE(secondBase.CallsStraightThrough());
    EXPECT_FALSE(Named("lambda").CallsStraightThrough());

    EXPECT_EQ(secondBase, CB(&d, &Second::OnSecond));
    EXPECT_EQ(secondBase.IdentityHash(), CB(&d, &Second::OnSecond).IdentityHash());
    EXPECT_EQ(constCall, CB(&constD, &Second::OnConst));
    EXPECT_EQ(virtualCall, CB(static_cast<Base*>(&d), &Base::OnEvent));
    // Same object but another method, which is enough to make the callbacks differ.
    EXPECT_NE(secondBase, constCall);
    // The cast yields the address of the Second part, which is not the address of d. To remove a
    // listener, pass the pointer in the same form as when it was added.
    EXPECT_NE(secondBase, CB::Member<&Second::OnSecond>(static_cast<Second*>(&d)))
        << "the target is the object as given, as with the run-time form";

    app.AddPriorityListener(kKey, virtualCall);
    app.AddListener(kKey, secondBase);
    app.AddLateListener(kKey, constCall);
    EXPECT_EQ(DispatchAndTake(), (std::vector<std::string>{"derived", "second", "second const"}));
    EXPECT_TRUE(app.HasListener(kKey, CB(&d, &Second::OnSecond)));
    // Added in the compile-time form and removed in the run-time form.
    app.RemoveListener(kKey, CB(&d, &Second::OnSecond));
    app.RemoveLateListener(kKey, CB::Member<&Second::OnConst>(&constD));
    EXPECT_EQ(DispatchAndTake(), std::vector<std::string>{"derived"});
    app.RemovePriorityListener(kKey, CB(static_cast<Base*>(&d), &Base::OnEvent));
    EXPECT_FALSE(app.HasAnyListener(kKey));
}

// Member functions through the delegate: the override chosen when called, the
// right base subobject, const members, and identity across copies.
TEST_F(ListenerTablesTest, BoundMemberFunctions) {
    struct Recorder {
        std::vector<std::string>* out;
    };
    struct Base : Recorder {
        explicit Base(std::vector<std::string>* o, AppDispatcher& bus) : Recorder{o} {
            // Bound during construction; the call still reaches the final override.
            bus.AddListener(kKey, CB(this, &Base::OnEvent));
        }
        virtual ~Base() = default;
        virtual void OnEvent(const Payload&) { out->push_back("base"); }
    };
    struct Second {
        std::string name = "second";
        std::vector<std::string>* out = nullptr;
        void OnSecond(const Payload&) { out->push_back(name); }
        void OnConst(const Payload&) const { out->push_back(name + " const"); }
    };
    struct Derived : Base, Second {
        explicit Derived(std::vector<std::string>* o, AppDispatcher& bus) : Base(o, bus) { Second::out = o; }
        void OnEvent(const Payload&) override { Base::out->push_back("derived"); }
    };

    Derived d(&journal, app);
    const Derived& constD = d;
    // The constructor has already registered OnEvent, so the normal tier runs derived, second,
    // second const.
    app.AddListener(kKey, CB(&d, &Second::OnSecond));
    app.AddListener(kKey, CB(&constD, &Second::OnConst));
    // A method of the second base named through the derived class moves the object pointer itself.
    void (Derived::*viaDerived)(const Payload&) = &Second::OnSecond;
    // Converting the method pointer to the derived class builds the shift to Second into it, and
    // the call has to apply that shift.
    app.AddLateListener(kKey, CB(&d, viaDerived));
    EXPECT_EQ(DispatchAndTake(), (std::vector<std::string>{"derived", "second", "second const", "second"}));
    app.RemoveLateListener(kKey, CB(&d, viaDerived));

    const CB bound(&d, &Second::OnSecond);
    const CB copy = bound;
    EXPECT_EQ(copy, CB(&d, &Second::OnSecond));
    EXPECT_NE(copy, CB(&constD, &Second::OnConst));
    EXPECT_EQ(copy.IdentityHash(), CB(&d, &Second::OnSecond).IdentityHash());
    app.RemoveListener(kKey, copy);
    // Matches the registration made in the constructor, because this was the same Base address
    // there.
    app.RemoveListener(kKey, CB(static_cast<Base*>(&d), &Base::OnEvent));
    EXPECT_EQ(DispatchAndTake(), std::vector<std::string>{"second const"});
    // The const listener is still registered and points at d, which is destroyed on return, while
    // the bus lives on.
    app.Clear();
}

// Callables stored inline or shared, copied and destroyed: their state is
// shared by copies and released with the last one.
TEST_F(ListenerTablesTest, StoredCallablesKeepAndReleaseTheirState) {
    // Serves twice: its value adds up the calls, and its use count tells how many stored closures
    // are alive.
    auto counter = std::make_shared<int>(0);
    // Makes the callable that captures it too big to be copied along; its first byte is what each
    // call adds.
    std::array<char, 64> big{};
    big[0] = 2;
    {
        CB small([counter](const Payload&) { ++*counter; });
        CB large([counter, big](const Payload&) { *counter += big[0]; });
        CB byValue([n = 100, counter](const Payload&) { *counter += n; });
        // The local pointer and one capture in each of the three callables.
        EXPECT_EQ(counter.use_count(), 4);
        // Only the copies of small, byValue and small add an owner each, which takes the count
        // from 4 to 7.
        std::vector<CB> copies{small, large, byValue, small};
        EXPECT_EQ(counter.use_count(), 7) << "the large callable's copies share one stored callable";
        for (const auto& cb : copies) cb({});
        EXPECT_EQ(*counter, 1 + 2 + 100 + 1);
        app.AddListener(kKey, large);
        app.AddListener(kKey, small);
        // The bus has its own copies, so dropping these must not affect the dispatch that follows.
        copies.clear();
        app.Dispatch(kKey, {});
        // Continues from 104: the large callable adds 2 and the small one 1, which gives 107.
        EXPECT_EQ(*counter, 104 + 2 + 1);
        app.RemoveListener(kKey, small);
        app.RemoveListener(kKey, large);
    }
    // Both the bus and the block's callables have let go, so only the local pointer remains.
    EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
