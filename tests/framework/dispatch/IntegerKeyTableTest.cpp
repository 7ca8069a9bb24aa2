#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/dispatch/IntegerKeyTable.h"

using namespace ZendricCore;

namespace {

// Keys on both sides of the flat part's edge, negative keys and the extremes;
// 0 and 1 sit in the flat part, where the hashed part's free and erased marks
// cannot be mistaken for them.
TEST(IntegerKeyTableTest, KeysInBothPartsKeepTheirValues) {
    IntegerKeyTable<int32_t, std::string, 64> table;
    const std::vector<int32_t> keys = {0, 1, 2, 63, 64, 65, 1000, -1, -64, INT32_MIN, INT32_MAX};
    for (const int32_t key : keys) table.Obtain(key) = "v" + std::to_string(key);
    for (const int32_t key : keys) {
        SCOPED_TRACE(key);
        ASSERT_NE(table.Find(key), nullptr);
        EXPECT_EQ(*table.Find(key), "v" + std::to_string(key));
    }
    EXPECT_EQ(table.Find(66), nullptr);
    EXPECT_EQ(table.Find(-2), nullptr);
    EXPECT_NE(table.Find(40), nullptr) << "a flat key within the array's reach has its default value";
    EXPECT_EQ(*table.Find(40), "");
    EXPECT_EQ(table.Find(64 * 1024), nullptr);

    table.Erase(1000);
    table.Erase(63);
    EXPECT_EQ(table.Find(1000), nullptr);
    EXPECT_EQ(*table.Find(63), "");
    EXPECT_EQ(*table.Find(-1), "v-1");
}

// Erased hashed keys leave marks that probing walks past, so that the keys
// placed behind them are still found; a full turnover of keys reuses the marks
// or rebuilds the part without losing any live key.
TEST(IntegerKeyTableTest, ErasedKeysDoNotHideOthers) {
    IntegerKeyTable<uint32_t, uint32_t, 16> table;
    // Multiples of a large power of two land close together in a small table.
    std::vector<uint32_t> live;
    for (uint32_t i = 1; i <= 40; ++i) {
        const uint32_t key = i << 20;
        table.Obtain(key) = i;
        live.push_back(key);
    }
    for (uint32_t round = 0; round < 20; ++round) {
        // Erase every other live key, then add as many new ones.
        std::vector<uint32_t> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0) {
                table.Erase(live[i]);
            } else {
                kept.push_back(live[i]);
            }
        }
        const size_t erased = live.size() - kept.size();
        for (size_t i = 0; i < erased; ++i) {
            const uint32_t key = (1000u + round * 100u + static_cast<uint32_t>(i)) << 12;
            table.Obtain(key) = key + 1;
            kept.push_back(key);
        }
        live = kept;
        for (const uint32_t key : live) {
            ASSERT_NE(table.Find(key), nullptr) << "round " << round << " key " << key;
        }
    }
    size_t seen = 0;
    table.EraseIf([&](uint32_t key, uint32_t&) {
        seen += key >= 16 ? 1 : 0;
        return false;
    });
    EXPECT_EQ(seen, live.size());
}

// Values move only when a part grows or the table is reset; setting, finding
// and erasing keep every other value where it is.
TEST(IntegerKeyTableTest, MovesCountRelocations) {
    IntegerKeyTable<uint32_t, int, 1024> table;
    table.Obtain(5) = 5;
    table.Obtain(100000) = 7;
    const uint32_t settled = table.Moves();
    int* flat = table.Find(5);
    int* hashed = table.Find(100000);
    table.Obtain(6) = 6;         // within the flat array's reach
    table.Obtain(100001) = 8;    // room left in the hashed part
    table.Erase(100001);
    table.Erase(6);
    EXPECT_EQ(table.Moves(), settled);
    EXPECT_EQ(table.Find(5), flat);
    EXPECT_EQ(table.Find(100000), hashed);

    table.Obtain(900) = 9;  // the flat array grows
    EXPECT_NE(table.Moves(), settled);
    const uint32_t afterFlat = table.Moves();
    for (uint32_t i = 0; i < 64; ++i) table.Obtain(200000 + i) = 1;  // the hashed part grows
    EXPECT_NE(table.Moves(), afterFlat);
    EXPECT_EQ(*table.Find(5), 5);
    EXPECT_EQ(*table.Find(100000), 7);
    EXPECT_EQ(*table.Find(900), 9);

    const uint32_t beforeReset = table.Moves();
    table.Reset();
    EXPECT_NE(table.Moves(), beforeReset);
    EXPECT_EQ(table.Find(5), nullptr);
    EXPECT_EQ(table.Find(100000), nullptr);
}

// The hashed part checked against a map after every change, over many small
// fillings where keys collide often: keys one slot from home, keys wrapped from
// the last slot to the first and keys behind erased ones are found, and no
// absent key is taken for a present one. Keys of 32 bits (read two slots at a
// time), signed ones and 64-bit ones.
TEST(IntegerKeyTableTest, HashedKeysAgreeWithAMap) {
    auto run = [](auto offset) {
        using Key = decltype(offset);
        std::mt19937 random(7);
        for (int round = 0; round < 100; ++round) {
            SCOPED_TRACE(round);
            IntegerKeyTable<Key, int, 16> table;
            std::map<Key, int> expected;
            std::vector<Key> keys;
            // 24 keys out of the flat part, half of them negative where the type allows.
            for (int i = 0; i < 24; ++i) {
                auto drawn = static_cast<Key>(16 + random() % 100000);
                if (std::is_signed_v<Key> && i % 2 == 1) drawn = static_cast<Key>(-drawn);
                keys.push_back(static_cast<Key>(drawn + offset));
            }
            for (int step = 0; step < 60; ++step) {
                const Key key = keys[random() % keys.size()];
                if (random() % 3 == 0) {
                    table.Erase(key);
                    expected.erase(key);
                } else {
                    table.Obtain(key) = step;
                    expected[key] = step;
                }
                for (const Key k : keys) {
                    const int* found = table.Find(k);
                    const auto it = expected.find(k);
                    ASSERT_EQ(found != nullptr, it != expected.end()) << "key " << k << " step " << step;
                    if (found) {
                        ASSERT_EQ(*found, it->second) << "key " << k;
                    }
                }
            }
        }
    };
    run(uint32_t{0});
    run(int32_t{0});
    run(uint64_t{1ull << 40});
}

// Enum keys with a signed underlying type.
TEST(IntegerKeyTableTest, EnumKeys) {
    enum class Screen : int16_t { Back = -3, Home = 1, Shop = 4000 };
    IntegerKeyTable<Screen, int, 32> table;
    table.Obtain(Screen::Back) = -3;
    table.Obtain(Screen::Home) = 1;
    table.Obtain(Screen::Shop) = 4000;
    EXPECT_EQ(*table.Find(Screen::Back), -3);
    EXPECT_EQ(*table.Find(Screen::Home), 1);
    EXPECT_EQ(*table.Find(Screen::Shop), 4000);
    table.Erase(Screen::Shop);
    EXPECT_EQ(table.Find(Screen::Shop), nullptr);
}

}  // namespace
