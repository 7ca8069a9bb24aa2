/*
 * Tests a set of small containers and helpers, each in its own section and independent of the
 * others. Much of what is checked concerns timing and sharing: when a queued change takes effect,
 * when a callback runs, and whether two results are the same object or a copy. Edge cases such as
 * empty input, indexes outside the range and repeated items are checked next to the normal ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/containers/ArrayUtil.h"
#include "framework/util/containers/BitGrid.h"
#include "framework/util/containers/BoxCache.h"
#include "framework/util/containers/LazyCache.h"
#include "framework/util/containers/LongBitFlags.h"
#include "framework/util/containers/PriorityListUtil.h"
#include "framework/util/containers/RefCounter.h"
#include "framework/util/containers/SafeList.h"
#include "framework/util/containers/WeakRefUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class SmallContainersTest : public qxtest::FrameworkTest {};

// ---- LazyCache ----

TEST_F(SmallContainersTest, LazyCacheMakesEachValueOnceEvenAnEmptyOne) {
    int made = 0;
    LazyCache<int, std::shared_ptr<std::string>> cache([&](const int& key) {
        ++made;
        // Negative keys stand for rows that do not exist and yield a null pointer.
        return key < 0 ? nullptr : std::make_shared<std::string>("row" + std::to_string(key));
    });
    auto first = cache.Get(3);
    // Comparing shared pointers compares addresses, so this proves the same object came back, not
    // just an equal text.
    EXPECT_EQ(cache.Get(3), first);
    EXPECT_EQ(*first, "row3");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cache.Get(-1), nullptr);
    EXPECT_EQ(cache.Get(-1), nullptr);
    EXPECT_EQ(made, 2) << "an empty result is cached too";
    // One entry for key 3 and one for key -1, whose value is null.
    EXPECT_EQ(cache.Entries().size(), 2u);
    cache.Dispose();
    EXPECT_TRUE(cache.Entries().empty());
}

// ---- SafeList ----

struct Item : IRemovableItem {
    explicit Item(std::string n) : name(std::move(n)) {}
    bool IsRemoved() const override { return removed; }
    void SetIsRemoved(bool r) override { removed = r; }
    std::string name;
    // The flag lives on the item and not in the list, so it outlasts the item's stay there. The
    // steps below depend on that.
    bool removed = false;
};
using ItemPtr = std::shared_ptr<Item>;

std::vector<std::string> Names(const SafeList<ItemPtr>& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item->name);
    return out;
}

TEST_F(SmallContainersTest, SafeListAppliesRemovalsThenAdds) {
    auto a = std::make_shared<Item>("a"), b = std::make_shared<Item>("b"), c = std::make_shared<Item>("c"),
         d = std::make_shared<Item>("d");
    SafeList<ItemPtr> list;
    // Adding just queues the item; the list shows it after Apply.
    for (const auto& i : {a, b, c}) list.AddLater(i);
    list.Apply();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));

    // Walking the list while changing it: nothing moves until Apply.
    for (const auto& item : list) {
        if (item == b) {
            list.RemoveLater(b);
            list.AddLater(d);
        }
    }
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
    list.Apply();
    // Removals go first and additions follow at the end: a, b, c becomes a, c and then a, c, d.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_TRUE(b->IsRemoved()) << "a dropped item keeps its flag";

    // Removed and added again in one period: listed once, at the end, and still flagged.
    list.RemoveLater(a);
    list.AddLater(a);
    list.Apply();
    // From a, c, d the old place of a is dropped, leaving c, d, and then a is appended.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "d", "a"}));
    EXPECT_TRUE(a->IsRemoved());
    list.RemoveLater(c);
    list.Apply();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"d"})) << "the next removal drops a, still flagged";

    // Repeats are not filtered out, so Apply makes the list d, b, b.
    list.AddLater(b);
    list.AddLater(b);
    // b still carries the flag from its earlier removal; clearing it keeps a later sweep from
    // dropping it.
    b->SetIsRemoved(false);
    list.Apply();
    list.RemoveAt(2);  // the first element equal to b
    EXPECT_EQ(Names(list), (std::vector<std::string>{"d", "b"}));
    list.RemoveAt(9);  // outside: nothing
    EXPECT_EQ(list.size(), 2u);
}

// ---- BoxCache ----

TEST_F(SmallContainersTest, BoxCacheReusesOneBoxPerType) {
    BoxCache::Init();
    const std::any& one = BoxCache::BoxInt(1);
    // Both calls return a reference to one shared box, so a caller that needs the first value must
    // copy it out before boxing another integer.
    const std::any& two = BoxCache::BoxInt(2);
    EXPECT_EQ(&one, &two);
    EXPECT_EQ(std::any_cast<int32_t>(one), 2) << "the box is overwritten by the next call";
    // any_cast demands the exact type, so the unsigned box must really hold a uint32_t; a signed
    // value would throw.
    EXPECT_EQ(std::any_cast<uint32_t>(BoxCache::BoxUInt(7u)), 7u);
    EXPECT_FLOAT_EQ(std::any_cast<float>(BoxCache::BoxFloat(1.5f)), 1.5f);
    EXPECT_DOUBLE_EQ(std::any_cast<double>(BoxCache::BoxDouble(2.25)), 2.25);
    // The addresses are compared as plain pointers: float and double have separate boxes and
    // cannot overwrite each other.
    EXPECT_NE(static_cast<const void*>(&BoxCache::BoxFloat(0)), static_cast<const void*>(&BoxCache::BoxDouble(0)));
}

// ---- RefCounter ----

struct Counted : RefCounter {
    int zeroCalls = 0;
    void OnZeroRef() override { ++zeroCalls; }
};

// The call is tied to the step from 1 to 0. The count here runs 2, 1, 0 and then -1, and the last
// step calls nothing.
TEST_F(SmallContainersTest, RefCounterCallsOnZeroRefOnlyWhenTheLastHolderLetsGo) {
    Counted c;
    c.Retain();
    c.Retain();
    c.Release();
    EXPECT_EQ(c.zeroCalls, 0);
    c.Release();
    EXPECT_EQ(c.zeroCalls, 1);
    EXPECT_EQ(c.RefCount(), 0);
    c.Release();
    EXPECT_EQ(c.RefCount(), -1);
    EXPECT_EQ(c.zeroCalls, 1) << "a release at 0 does not call it";
    // Setting the count back to 1 arms the callback again, so an object can reach zero more than
    // once.
    c.SetRefCount(1);
    c.Release();
    EXPECT_EQ(c.zeroCalls, 2);
}

// ---- WeakRefUtil ----

struct Leaf {
    std::string text;
    ZC_JSON_RECORD(Leaf, text);
};
// Holds a number, a container and a nested pointer, the last being the part that a shallow copy
// would share.
struct Node {
    int id = 0;
    std::vector<int> values;
    std::shared_ptr<Leaf> leaf;
    ZC_JSON_RECORD(Node, id, values, leaf);
};

TEST_F(SmallContainersTest, WeakRefUtilWeakReferencesPairsAndDeepCopies) {
    auto obj = std::make_shared<int>(5);
    std::weak_ptr<int> weak = WeakRefUtil::MakeWeak(obj);
    EXPECT_EQ(*weak.lock(), 5);
    // obj was the sole owner, so the integer is destroyed here.
    obj.reset();
    EXPECT_TRUE(weak.expired()) << "the weak reference keeps nothing alive";
    EXPECT_EQ(WeakRefUtil::MakePair(3, -4), std::make_pair(3, -4));

    auto original = std::make_shared<Node>(Node{7, {1, 2}, std::make_shared<Leaf>(Leaf{"x"})});
    auto copy = WeakRefUtil::DeepClone(original);
    // Stops the test early, as the lines below go through both pointers.
    ASSERT_TRUE(copy && copy->leaf);
    EXPECT_NE(copy->leaf, original->leaf) << "nested objects are copied, not shared";
    // The original is changed after cloning; the copy must keep "x" and {1, 2}, which it would not
    // if anything were shared.
    original->leaf->text = "changed";
    original->values.push_back(3);
    EXPECT_EQ(copy->id, 7);
    EXPECT_EQ(copy->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy->leaf->text, "x");
    // A null original gives a null copy.
    EXPECT_EQ(WeakRefUtil::DeepClone(std::shared_ptr<Node>()), nullptr);
}

// ---- LongBitFlags and BitGrid ----

TEST_F(SmallContainersTest, LongBitFlagsSetClearAndTestMasks) {
    // 5 is binary 101, so masks 1 and 4 are set and 2 is not.
    LongBitFlags flags(5);
    EXPECT_FALSE(flags.HasAny(2));
    EXPECT_TRUE(flags.HasAny(4));
    // Passing true clears the mask and false sets it: 101 without 100 leaves 1, and then 1 with 10
    // gives 3.
    EXPECT_EQ(flags.Change(true, 4), 1);
    EXPECT_EQ(flags.Change(false, 2), 3);
    // The shift is done in 64 bits, because 1 << 62 would not fit a 32-bit int. Bit 62 is not in
    // 3, so the sum equals the combined bits.
    EXPECT_EQ(flags.Add(int64_t{1} << 62), 3 + (int64_t{1} << 62));
    EXPECT_TRUE(flags.HasAny(int64_t{1} << 62));
    EXPECT_EQ(LongBitFlags().Value, 0);
}

TEST_F(SmallContainersTest, BitGridAllSetAndAllClear) {
    struct Case {
        int length;
        bool initial;
        int lastCount;  // SetLast(lastCount, !initial); 0: none
        bool allSet, allClear;
    };
    // A count above the length covers the whole grid, as with 9 on a length of 4. A grid of length
    // 0 is all set and all clear at once. Lengths 64 and 70 lie on and past a 64-bit boundary,
    // where leftover bits could spoil either answer.
    const std::vector<Case> cases = {
        {4, true, 0, true, false},    {4, true, 1, false, false},  {4, true, 4, false, true},
        {4, false, 0, false, true},   {4, false, 9, true, false},  {0, true, 0, true, true},
        {70, true, 0, true, false},   {70, true, 7, false, false}, {70, false, 70, true, false},
        {64, true, 64, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + " initial " + std::to_string(c.initial) + " last " +
                     std::to_string(c.lastCount));
        BitGrid grid(c.length, c.initial);
        if (c.lastCount) grid.SetLast(c.lastCount, !c.initial);
        EXPECT_EQ(grid.AllSet(), c.allSet);
        EXPECT_EQ(grid.AllClear(), c.allClear);
    }
    BitGrid grid(70, false);
    grid.Set(65, true);
    grid.Set(70, true);  // outside: ignored
    EXPECT_TRUE(grid.Get(65));
    // The neighbour of the set bit is untouched.
    EXPECT_FALSE(grid.Get(64));
    // One bit near the end is enough to make this false, so the part past the first 64 bits is
    // looked at too.
    EXPECT_FALSE(grid.AllClear());
    grid.Set(65, false);
    EXPECT_TRUE(grid.AllClear());
}

// ---- PriorityListUtil ----

struct Job {
    std::string name;
    int priority;
};

TEST_F(SmallContainersTest, SortByKeyOrdersSmallestFirstInPlace) {
    auto key = [](const Job& j) { return j.priority; };
    auto names = [](const auto& jobs) {
        std::string out;
        for (const auto& j : jobs) out += j.name;
        return out;
    };
    std::vector<Job> empty;
    // An empty list is allowed and stays empty.
    PriorityListUtil::SortByKey(empty, key);
    EXPECT_TRUE(empty.empty());
    std::vector<Job> one = {{"a", 9}};
    PriorityListUtil::SortByKey(one, key);
    EXPECT_EQ(names(one), "a");

    std::vector<Job> jobs = {{"c", 3}, {"a", 1}, {"b", 2}, {"e", 5}, {"d", 4}};
    PriorityListUtil::SortByKey(jobs, key);
    EXPECT_EQ(names(jobs), "abcde");
    // A shorter list after a longer one reuses the scratch entries.
    std::vector<Job> shorter = {{"z", 3}, {"x", 1}, {"y", 2}};
    // The five entries of the sort before must not leak into this list of three.
    PriorityListUtil::SortByKey(shorter, key);
    EXPECT_EQ(names(shorter), "xyz");

    std::array<Job, 3> array = {Job{"b", 0}, Job{"c", 7}, Job{"a", -2}};
    // The span is a view, so the sort moves the elements of the array itself.
    PriorityListUtil::SortByKey(std::span<Job>(array), key);
    EXPECT_EQ(names(array), "abc");

    std::vector<int> ints = {2, 1, 2, 0};
    // Equal keys are all kept: both 2s are still there.
    PriorityListUtil::SortByKey(ints, [](int v) { return v; });
    EXPECT_EQ(ints, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(PriorityListUtil::Compare(2, 1), 1);
    EXPECT_EQ(PriorityListUtil::Compare(1, 2), -1);
    EXPECT_EQ(PriorityListUtil::Compare(2, 2), 0);
}

// ---- ArrayUtil ----

TEST_F(SmallContainersTest, ArrayUtilMakesNewArraysAndReadsIndexes) {
    using V = std::vector<int32_t>;
    const V values = {1, 2, 3, 2};
    // Just the first match goes; the second 2 stays at the end.
    EXPECT_EQ(ArrayUtil::Remove(values, 2), (V{1, 3, 2}));
    EXPECT_EQ(ArrayUtil::Remove(values, 9), values);
    EXPECT_EQ(ArrayUtil::Append(values, 5), (V{1, 2, 3, 2, 5}));
    EXPECT_EQ(ArrayUtil::Append({}, 5), (V{5}));
    EXPECT_EQ(values, (V{1, 2, 3, 2})) << "the input is left as it was";

    // The columns are separate checks, not steps: SetAt works on a copy, while the two lookups use
    // the unchanged values. So the row that writes 3 at index 3 still finds the value 3 at index
    // 2.
    struct Case {
        int32_t index, value;
        V afterSetAt;
        int32_t indexOfValue;
        bool valueAtEquals;
    };
    // In the last two rows the index is outside the array. SetAt then changes nothing and
    // ValueAtEquals is false, while IndexOf ignores the index and finds the 1 at 0.
    const std::vector<Case> cases = {
        {0, 9, {9, 2, 3, 2}, -1, false},
        {3, 3, {1, 2, 3, 3}, 2, false},
        {1, 2, {1, 2, 3, 2}, 1, true},
        {4, 1, {1, 2, 3, 2}, 0, false},   // past the end
        {-1, 1, {1, 2, 3, 2}, 0, false},  // before the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " value " + std::to_string(c.value));
        // A fresh copy for each row keeps one SetAt from affecting the next.
        V copy = values;
        ArrayUtil::SetAt(copy, c.index, c.value);
        EXPECT_EQ(copy, c.afterSetAt);
        EXPECT_EQ(ArrayUtil::IndexOf(values, c.value), c.indexOfValue);
        EXPECT_EQ(ArrayUtil::ValueAtEquals(values, c.index, c.value), c.valueAtEquals);
    }
}

}  // namespace
