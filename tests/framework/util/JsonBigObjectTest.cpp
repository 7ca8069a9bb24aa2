// Objects with many members: JsonValue parses and builds them with every
// member findable by name, in document order, with the same rule for repeated
// names as small objects (a repeated name in a text keeps its first place and
// takes the last value; Add keeps both and finding by name gives the first).

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/json/JsonValue.h"

using namespace ZendricCore;

namespace {

constexpr int64_t kKeys = 100000;

// The name at document position i: a permutation of 0..kKeys-1, so that the
// order of the members is not the order of their names.
std::string NameAt(int64_t i) { return "k" + std::to_string((i * 7919) % kKeys); }

TEST(JsonBigObject, RepeatedNameInTextKeepsFirstPlaceAndLastValue) {
    const auto v = JsonValue::Parse(R"({"a":1,"b":2,"a":{"x":3},"c":4,"b":[5]})");
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 3u);
    EXPECT_EQ(v->KeyAt(0), "a");
    EXPECT_EQ(v->KeyAt(1), "b");
    EXPECT_EQ(v->KeyAt(2), "c");
    EXPECT_EQ(v->Dump(), R"({"a":{"x":3},"b":[5],"c":4})");
}

TEST(JsonBigObject, ObjectsCompareMembersInOrder) {
    EXPECT_EQ(JsonValue::Parse(R"({"a":1,"b":2})")->view(), JsonValue::Parse(R"({"a":1,"b":2})")->view());
    EXPECT_FALSE(JsonValue::Parse(R"({"a":1,"b":2})")->view() == JsonValue::Parse(R"({"b":2,"a":1})")->view());
}

TEST(JsonBigObject, ParsesEveryMemberInOrderWithRepeatedNames) {
    // Every name once, then every tenth name again with a new value.
    std::string text = "{";
    std::string expected = "{";
    for (int64_t i = 0; i < kKeys; ++i) {
        const std::string member = '"' + NameAt(i) + "\":";
        if (i > 0) {
            text += ',';
            expected += ',';
        }
        text += member + std::to_string(i);
        expected += member + std::to_string(i % 10 == 0 ? -i : i);
    }
    for (int64_t i = 0; i < kKeys; i += 10) text += ",\"" + NameAt(i) + "\":" + std::to_string(-i);
    text += '}';
    expected += '}';

    const auto v = JsonValue::Parse(text);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), static_cast<size_t>(kKeys));
    for (int64_t i = 0; i < kKeys; ++i) {
        const int64_t value = i % 10 == 0 ? -i : i;
        ASSERT_EQ(v->KeyAt(static_cast<size_t>(i)), NameAt(i)) << i;
        ASSERT_EQ((*v)[static_cast<size_t>(i)].GetInt64(), value) << i;
        ASSERT_EQ(v->Find(NameAt(i)).GetInt64(), value) << i;
    }
    // By name in an order unrelated to the document's, with and without a cursor.
    size_t cursor = 0;
    for (int64_t i = kKeys - 1; i >= 0; i -= 3) {
        const int64_t value = i % 10 == 0 ? -i : i;
        ASSERT_EQ(v->Find(NameAt(i), cursor).GetInt64(), value) << i;
        ASSERT_EQ(cursor, static_cast<size_t>(i) + 1);
    }
    EXPECT_FALSE(v->Find("k").exists());
    EXPECT_FALSE(v->Find("k" + std::to_string(kKeys)).exists());
    EXPECT_FALSE(v->Find("k" + std::to_string(kKeys), cursor).exists());
    EXPECT_EQ(v->Dump(), expected);
    EXPECT_EQ(JsonValue::Parse(expected)->view(), v->view());
}

TEST(JsonBigObject, BigObjectsNestedInArraysAndObjects) {
    std::string inner = "{";
    for (int64_t i = 0; i < 1000; ++i) inner += (i ? ",\"" : "\"") + NameAt(i) + "\":" + std::to_string(i);
    inner += '}';
    const auto v = JsonValue::Parse("[" + inner + ",{\"in\":" + inner + ",\"k7919\":true}]");
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 2u);
    const JsonView second = (*v)[1];
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second.Find("k7919").GetBool(), true);
    for (int64_t i = 0; i < 1000; ++i) {
        ASSERT_EQ((*v)[0].Find(NameAt(i)).GetInt64(), i);
        ASSERT_EQ(second.Find("in").Find(NameAt(i)).GetInt64(), i);
    }
}

TEST(JsonBigObject, SetFindsMembersAndAddKeepsRepeatedNames) {
    JsonValue v = JsonValue::Object();
    JsonSlot root = v.slot();
    for (int64_t i = 0; i < kKeys; ++i) root.Set(NameAt(i)).SetInt(i);
    ASSERT_EQ(v.size(), static_cast<size_t>(kKeys));
    // Set on a name already there changes that member in place.
    for (int64_t i = 0; i < kKeys; i += 2) root.Set(NameAt(i)).SetInt(-i);
    ASSERT_EQ(v.size(), static_cast<size_t>(kKeys));
    for (int64_t i = 0; i < kKeys; ++i) {
        ASSERT_EQ(v.KeyAt(static_cast<size_t>(i)), NameAt(i));
        ASSERT_EQ(v.Find(NameAt(i)).GetInt64(), i % 2 == 0 ? -i : i);
    }

    // Add appends without looking: the name is then there twice; Find and Set
    // without a cursor give the first, and a cursor past the first gives the second.
    root.Add(NameAt(5)).SetString("again");
    ASSERT_EQ(v.size(), static_cast<size_t>(kKeys) + 1);
    EXPECT_EQ(v.KeyAt(static_cast<size_t>(kKeys)), NameAt(5));
    EXPECT_EQ(v.Find(NameAt(5)).GetInt64(), 5);
    size_t cursor = 6;
    EXPECT_EQ(v.Find(NameAt(5), cursor).GetString(), "again");
    EXPECT_EQ(cursor, static_cast<size_t>(kKeys) + 1);
    EXPECT_EQ(v.Find(NameAt(5), cursor).GetInt64(), 5);
    EXPECT_EQ(cursor, 6u);
    root.Set(NameAt(5)).SetInt(55);
    EXPECT_EQ(v.Find(NameAt(5)).GetInt64(), 55);
    EXPECT_EQ(v.size(), static_cast<size_t>(kKeys) + 1);
    root.Set("new").SetBool(false);
    EXPECT_EQ(v.size(), static_cast<size_t>(kKeys) + 2);
    EXPECT_EQ(v.KeyAt(static_cast<size_t>(kKeys) + 1), "new");
}

TEST(JsonBigObject, CopiesAreIndependent) {
    JsonValue original = JsonValue::Object();
    for (int64_t i = 0; i < 1000; ++i) original.slot().Add(NameAt(i)).SetInt(i);
    JsonValue copy = original;
    for (int64_t i = 0; i < 1000; ++i) copy.slot().Set(NameAt(i)).SetInt(-i);
    copy.slot().Set("extra").SetNull();
    JsonValue moved = std::move(copy);
    EXPECT_EQ(original.size(), 1000u);
    EXPECT_EQ(moved.size(), 1001u);
    for (int64_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(original.Find(NameAt(i)).GetInt64(), i);
        ASSERT_EQ(moved.Find(NameAt(i)).GetInt64(), -i);
    }
    EXPECT_FALSE(original.Find("extra").exists());
    EXPECT_TRUE(moved.Find("extra").exists());

    // A member copied out of a big object, and a big object set over a node.
    JsonValue holder = JsonValue::Object();
    holder.slot().Set("big").SetValue(original.view());
    holder.slot().Set("big").SetValue(moved.view());
    EXPECT_EQ(holder.Find("big").size(), 1001u);
    EXPECT_EQ(holder.Find("big").Find(NameAt(999)).GetInt64(), -999);
    EXPECT_EQ(holder.Find("big").Find("extra").IsNull(), true);
}

}  // namespace
