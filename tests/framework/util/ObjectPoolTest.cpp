/*
 * Checks that pooled objects are reused, counted and passed to the right callbacks, and how a
 * repeated release is treated. ObjectPool is tested as an instance of its own, while the list,
 * dictionary and array-list pools are reached through static calls and so outlive a single test.
 */
#include <gtest/gtest.h>

#include "framework/util/containers/ObjectPool.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

struct Record {
    int value = 0;
};

class ObjectPoolTest : public qxtest::HostTest {};

TEST_F(ObjectPoolTest, CountsAndCallbacks) {
    // Declared before the pool, whose callbacks hold it by reference, so it is destroyed after the
    // pool.
    std::vector<std::string> calls;
    ObjectPool<Record> pool([&](Record&) { calls.push_back("create"); }, [&](Record&) { calls.push_back("get"); },
                            [&](Record&) { calls.push_back("release"); });
    auto a = pool.Get();
    // A new object passes through both callbacks, create and then get; a reused one gets just the
    // second, as the longer list below shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "get"}));
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    pool.Release(a);
    EXPECT_EQ(pool.CountActive(), 0);
    auto again = pool.Get();
    EXPECT_EQ(again, a) << "the same object comes back";
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "get", "release", "get"}));

    auto b = pool.Get();
    pool.Release(again);
    pool.Release(b);
    pool.Clear();
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountInactive(), 0);
    // The active count is the total minus the waiting objects. Clear empties the waiting ones but
    // keeps the total, so 2 - 0 = 2 even though both had been released.
    EXPECT_EQ(pool.CountActive(), 2);
}

TEST_F(ObjectPoolTest, RepeatedReleaseIsReportedAndNeverHandsOutTwice) {
    ObjectPool<Record> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "[ObjectPool]Error: Trying to destroy object that is already released to pool!"),
              1);
    // The repeated release was not stored, so the pool holds a once. The next Get takes it and the
    // one after has to make a new object, which is why x and y differ.
    EXPECT_EQ(pool.CountInactive(), 1);
    auto x = pool.Get();
    auto y = pool.Get();
    EXPECT_NE(x, y);

    log.Clear();
    pool.Release(x);
    pool.Release(b);
    pool.Release(x);  // not on top: not detected, as documented
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ObjectPool]"), 0);
}

TEST_F(ObjectPoolTest, CollectionPoolsReturnEmptyCollectionsWithTheirCapacity) {
    auto list = ListPool<int>::Get();
    list->assign(100, 7);
    const auto capacity = list->capacity();
    ListPool<int>::Release(list);
    auto back = ListPool<int>::Get();
    EXPECT_EQ(back, list);
    EXPECT_TRUE(back->empty());
    // Emptying a vector keeps its buffer, so a reused list can take 100 elements again without
    // allocating.
    EXPECT_EQ(back->capacity(), capacity);
    ListPool<int>::Release(back);

    auto map = DictionaryPool<std::string, int>::Get();
    (*map)["a"] = 1;
    DictionaryPool<std::string, int>::Release(map);
    using Names = DictionaryPool<std::string, int>;
    EXPECT_TRUE(Names::Get()->empty());

    auto any = ArrayListPool::Get();
    any->push_back(std::string("x"));
    ArrayListPool::Release(any);
    EXPECT_TRUE(ArrayListPool::Get()->empty());
}

}  // namespace
