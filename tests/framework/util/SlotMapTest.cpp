/*
 * Pins down the order in which SlotMap walks its entries, which follows slots and not the time of
 * insertion. A removed entry leaves its slot free, and new keys fill free slots before the map
 * grows at its end. The first test runs short scripts of operations and compares the whole key
 * order; the second covers lookups and changes made during a walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/containers/SlotMap.h"

using namespace ZendricCore;

namespace {

using Map = SlotMap<std::string, int>;

std::vector<std::string> Keys(const Map& m) {
    std::vector<std::string> out;
    for (auto [key, value] : m) out.push_back(key);
    return out;
}

// Ops: "+k" sets k, "-k" removes k, "!" clears.
void ApplyOps(Map& m, const std::vector<std::string>& ops) {
    // Each set gets a new number, also when the key is present, so a repeated "+a" really
    // overwrites a value.
    int next = 0;
    for (const auto& op : ops) {
        if (op == "!") {
            m.Clear();
        } else if (op[0] == '+') {
            m.Set(op.substr(1), ++next);
        } else {
            m.Remove(op.substr(1));
        }
    }
}

TEST(SlotMapTest, NewKeysTakeTheMostRecentlyFreedSlot) {
    struct Case {
        const char* name;
        std::vector<std::string> ops;
        std::vector<std::string> order;
    };
    // In the reuse row a, b, c and d take slots 0 to 3. Removing b and then d frees 1 and 3, so e
    // takes 3, f takes 1 and g goes to the new slot 4, giving a, f, c, e, g.
    const std::vector<Case> cases = {
        {"insertion order", {"+a", "+b", "+c"}, {"a", "b", "c"}},
        {"setting a present key keeps its slot", {"+a", "+b", "+a"}, {"a", "b"}},
        {"the last freed slot is reused first", {"+a", "+b", "+c", "+d", "-b", "-d", "+e", "+f", "+g"},
         {"a", "f", "c", "e", "g"}},
        {"a removed key added again takes the freed slot", {"+a", "+b", "+c", "-a", "+a"}, {"a", "b", "c"}},
        {"removing an absent key frees nothing", {"+a", "-x", "+b"}, {"a", "b"}},
        {"emptied by removals, slots are still reused last freed first", {"+a", "+b", "-a", "-b", "+c", "+d"},
         {"d", "c"}},
        {"clear starts the order afresh", {"+a", "+b", "+c", "-a", "!", "+d", "+e"}, {"d", "e"}},
        {"growth keeps the order", {"+a", "+b", "+c", "+d", "+e", "+f", "+g", "+h", "+i", "-c", "+j"},
         {"a", "b", "j", "d", "e", "f", "g", "h", "i"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Map m;
        ApplyOps(m, c.ops);
        EXPECT_EQ(Keys(m), c.order);
        EXPECT_EQ(m.size(), c.order.size());
        for (const auto& k : c.order) EXPECT_TRUE(m.Contains(k)) << k;
    }
}

TEST(SlotMapTest, LookupsAndRemovalDuringAWalk) {
    Map m;
    for (int i = 0; i < 100; ++i) m.Set("k" + std::to_string(i), i);
    ASSERT_NE(m.Find("k42"), nullptr);
    EXPECT_EQ(*m.Find("k42"), 42);
    EXPECT_EQ(m.Find("k100"), nullptr);
    m["k42"] = 7;
    EXPECT_EQ(*m.Find("k42"), 7);
    EXPECT_EQ(m["new"], 0) << "operator[] adds a default value";

    // Removing entries, or clearing, while walking by slot skips what is gone.
    std::vector<std::string> walked;
    // SlotEnd is asked again on each pass, since Clear brings it to 0 and so ends the walk.
    for (size_t slot = 0; slot < m.SlotEnd(); ++slot) {
        // Skips k1, whose slot was freed while k0 was visited; KeyAt is used for occupied slots.
        if (!m.Used(slot)) continue;
        walked.push_back(m.KeyAt(slot));
        if (m.KeyAt(slot) == "k0") m.Remove("k1");
        if (m.KeyAt(slot) == "k2") m.Clear();
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"k0", "k2"}));
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(m.SlotEnd(), 0u);
}

}  // namespace
