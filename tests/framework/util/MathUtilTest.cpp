/*
 * Checks the random draws, weighted picks, shuffles, rounding and vector helpers against fixed
 * expected values. The fixture seeds the one generator that the draws share, so the statistical
 * tests give the same counts on each run, and a test can plant a state that forces the largest
 * draw. Frequency tests repeat a draw thousands of times and compare the count with the expected
 * share, within a tolerance. The geometry and rounding tests use no random numbers and work from
 * small cases that can be checked by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/math/MathUtil.h"
#include "support/TestHost.h"

using namespace ZendricCore;
using engine::Vec2;
using engine::Vec3;

namespace {

// Seeds the shared generator for each case and gives its state back after.
class MathUtilTest : public qxtest::HostTest {
protected:
    // The member initialiser runs before the body, so saved_ holds the state from before Seed.
    // Reading it after Seed would make the destructor restore the test's own state.
    MathUtilTest() : saved_(engine::Random::Shared().state()) { engine::Random::Shared().Seed(12345); }
    ~MathUtilTest() override { engine::Random::Shared().SetState(saved_); }

    // A state whose next raw value has all bits set, so the next unit value is exactly 1.
    static void NextValueIsOne() { engine::Random::Shared().SetState({0, 1, 1, 0xFFFFE000u}); }

private:
    engine::Random::State saved_;
};

// The tolerance is absolute and applies to each component, which suits the small coordinates used
// here; large ones would need a wider bound.
void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(MathUtilTest, WholeNumberRangesExcludeTheirUpperBound) {
    const std::vector<int> pair = {3, 5};
    std::set<int> seen;
    // With the upper bound left out, {3, 5} can give 3 or 4. Collecting 500 draws in a set shows
    // both that the two values occur and that 5 does not.
    for (int i = 0; i < 500; ++i) seen.insert(MathUtil::RandomRange(pair));
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    const std::vector<int> one = {3};
    const std::vector<int> three = {3, 5, 9};
    // Two elements are read as a range, but a list of one or three is expected to give 3, its
    // first element, and an empty list gives 0.
    EXPECT_EQ(MathUtil::RandomRange(one), 3);
    EXPECT_EQ(MathUtil::RandomRange(three), 3);
    EXPECT_EQ(MathUtil::RandomRange(std::span<const int>()), 0);
    // Equal bounds leave no number below the upper one, and the result is then the bound itself.
    EXPECT_EQ(MathUtil::RandomRange(4, 4), 4);
    const std::vector<float> floats = {1.5f};
    EXPECT_EQ(MathUtil::RandomRange(floats), 1.5f);
    EXPECT_EQ(MathUtil::RandomRange(std::span<const float>()), 0.0f);
}

TEST_F(MathUtilTest, FloatRangesIncludeBothBounds) {
    // The planted state serves one draw, after which the generator has moved on, so it is set
    // again before each check.
    NextValueIsOne();
    EXPECT_EQ(MathUtil::RandomRange(0.0f, 1.0f), 1.0f);
    NextValueIsOne();
    const std::vector<float> pair = {2.0f, 4.0f};
    EXPECT_EQ(MathUtil::RandomRange(pair), 4.0f);
    NextValueIsOne();
    EXPECT_EQ(MathUtil::Random01(), 1.0f);
    NextValueIsOne();
    // A draw of exactly 1 still passes a chance of 1.0, so the comparison must include equality;
    // with a strict one, a certain event could fail. The same draw fails 0.999.
    EXPECT_TRUE(MathUtil::Chance(1.0f));
    NextValueIsOne();
    EXPECT_FALSE(MathUtil::Chance(0.999f));
    for (int i = 0; i < 500; ++i) {
        const float v = MathUtil::RandomRange(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST_F(MathUtilTest, IndexAndPercentRules) {
    // A count of zero or less has no valid index and gives -1, so a caller must test the result
    // before using it as a subscript.
    EXPECT_EQ(MathUtil::RandomIndex(0), -1);
    EXPECT_EQ(MathUtil::RandomIndex(-3), -1);
    EXPECT_EQ(MathUtil::RandomIndex(1), 0);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(MathUtil::RandomIndex(5));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));

    int zeroPercent = 0;
    int halfPercent = 0;
    bool hundredAlways = true;
    for (int i = 0; i < 20000; ++i) {
        // The whole-number overload takes a percentage, while the float one takes a fraction:
        // Chance(100) and Chance(1.0f) are both certain. Each bool adds 0 or 1 to the counter.
        zeroPercent += MathUtil::Chance(0);
        halfPercent += MathUtil::Chance(50);
        hundredAlways = hundredAlways && MathUtil::Chance(100);
    }
    EXPECT_TRUE(hundredAlways);
    // One passing draw out of 100 gives 20000 / 100 = 200 hits at zero percent, and 51 passing
    // draws give 20000 * 51 / 100 = 10200 at fifty.
    EXPECT_NEAR(zeroPercent, 200, 60);     // percent >= draw: the draw 0 passes
    EXPECT_NEAR(halfPercent, 10200, 300);  // draws 0..50 pass
}

TEST_F(MathUtilTest, WeightedPicksFollowTheWeights) {
    // The entry with weight 0 stands first on purpose: a pick that accepted a running total equal
    // to the draw could return 7 when the draw is 0.
    const std::vector<std::pair<int, int>> oneWeighted = {{7, 0}, {9, 5}};
    for (int i = 0; i < 300; ++i) ASSERT_EQ(MathUtil::WeightedKey(oneWeighted), 9);
    // When the weights add up to nothing, the result is a default-made key, 0 for int. A caller
    // whose real keys include 0 can't tell the two apart.
    EXPECT_EQ(MathUtil::WeightedKey(std::vector<std::pair<int, int>>{{7, 0}}), 0);
    EXPECT_EQ(MathUtil::WeightedKey(std::vector<std::pair<std::string, int>>{}), "");
    EXPECT_EQ(MathUtil::WeightedKey(std::vector<std::pair<std::string, float>>{{"a", 0.0f}}), "");

    std::map<std::string, int> counts;
    const std::vector<std::pair<std::string, int>> named = {{"a", 1}, {"b", 0}, {"c", 3}};
    for (int i = 0; i < 8000; ++i) ++counts[MathUtil::WeightedKey(named)];
    // Looks the key up with count, because counts["b"] would insert an entry. The share of "c" is
    // 3 of 4, so 8000 picks give about 6000.
    EXPECT_EQ(counts.count("b"), 0u);
    EXPECT_NEAR(counts["c"], 6000, 200);

    const std::vector<float> weights = {1.0f, 0.0f, 3.0f};
    int picks[3] = {0, 0, 0};
    for (int i = 0; i < 8000; ++i) {
        const int index = MathUtil::WeightedIndex(weights);
        // Has to be a fatal check: an index of -1 would otherwise go on to write in front of the
        // picks array.
        ASSERT_GE(index, 0);
        ++picks[index];
    }
    EXPECT_EQ(picks[1], 0);
    EXPECT_NEAR(picks[2], 6000, 200);
    EXPECT_EQ(MathUtil::WeightedIndex(std::vector<float>{0.0f, 0.0f}), -1);
    EXPECT_EQ(MathUtil::WeightedIndex(std::vector<float>{}), -1);
    NextValueIsOne();  // r equal to the sum matches no entry
    // The weights add up to 4 and the draw is then 4 as well, so no running total lies above it.
    // Callers must therefore handle -1 even when some weights are positive.
    EXPECT_EQ(MathUtil::WeightedIndex(weights), -1);
}

TEST_F(MathUtilTest, WeightSumsBeyondAWholeNumberDrawAreReported) {
    // The sum, 4294967294, does not fit an int. Such a list gives the default key 0 and one logged
    // error instead of a pick from an overflowed total.
    const std::vector<std::pair<int, int>> huge = {{1, INT_MAX}, {2, INT_MAX}};
    EXPECT_EQ(MathUtil::WeightedKey(huge), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[MathUtil]WeightedKey"), 1);
}

// Fisher-Yates gives each order of three elements equally often; a draw
// that left out k itself would give only the two cyclic orders.
TEST_F(MathUtilTest, ShuffleGivesEveryOrderEquallyOften) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {1, 2, 3};
        MathUtil::Shuffle(v);
        ++orders[v];
    }
    // Must be checked besides the counts: an order that never came up has no map entry, so the
    // loop below would not notice it. Six orders share 6000 runs, about 1000 each.
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

    std::vector<float> floats = {0.5f, 1.5f, 2.5f, 3.5f};
    MathUtil::Shuffle(floats);
    // Sorting afterwards undoes the shuffle, so equality with the sorted start shows that no
    // element was lost or doubled.
    std::sort(floats.begin(), floats.end());
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 1.5f, 2.5f, 3.5f}));
}

TEST_F(MathUtilTest, ShufflesKeepTheElementsAndFollowTheSeed) {
    std::vector<int> base(50);
    for (int i = 0; i < 50; ++i) base[static_cast<size_t>(i)] = i;

    engine::Random::Shared().Seed(99);
    std::vector<int> first = base;
    const std::span<int> same = MathUtil::SwapShuffle(first);
    // The shuffle works in place and returns a view of the same storage, so the span is valid just
    // as long as the vector keeps its buffer.
    EXPECT_EQ(same.data(), first.data());
    engine::Random::Shared().Seed(99);
    std::vector<int> second = base;
    MathUtil::SwapShuffle(second);
    EXPECT_EQ(first, second);  // the shared generator decides
    // Guards against a shuffle that does nothing, which the equality of the two seeded runs alone
    // would accept.
    EXPECT_NE(first, base);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, base);

    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // The copy draws from the same seeded generator: two copies made within
    // one clock tick differ, and a seeded run makes the same copy again.
    engine::Random::Shared().Seed(7);
    std::vector<std::string> copy = MathUtil::ShuffledCopy(names);
    // The second copy carries on from where the first left the generator, without a new seed, and
    // so comes out in another order.
    EXPECT_NE(MathUtil::ShuffledCopy(names), copy);
    engine::Random::Shared().Seed(7);
    EXPECT_EQ(MathUtil::ShuffledCopy(names), copy);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    bool reordered = copy != names;
    // A fair shuffle of eight names may return the starting order, once in 8! = 40320 tries, so up
    // to twenty more copies are made before the test gives up.
    for (int i = 0; i < 20 && !reordered; ++i) reordered = MathUtil::ShuffledCopy(names) != names;
    EXPECT_TRUE(reordered);
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, names);
}

enum class Suit { Hearts, Spades, Clubs };

TEST_F(MathUtilTest, RandomItemsAndPoints) {
    const std::vector<std::string> items = {"x", "y"};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(MathUtil::RandomItem(items));
    EXPECT_EQ(seen.size(), 2u);
    // Unlike RandomRange, which gives 0 for an empty list, an item pick has no neutral value to
    // return and throws.
    EXPECT_THROW(MathUtil::RandomItem(std::vector<int>{}), std::out_of_range);

    std::set<Suit> suits;
    for (int i = 0; i < 100; ++i)
        suits.insert(MathUtil::RandomEnumValue({Suit::Hearts, Suit::Spades, Suit::Clubs}));
    EXPECT_EQ(suits.size(), 3u);

    for (int i = 0; i < 200; ++i) {
        const Vec2 c = MathUtil::RandomInCircle();
        // Compares squares, so no root is needed for a limit of 1. Points drawn from the enclosing
        // square would fail: its corner (1, 1) gives 2.
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const Vec3 s = MathUtil::RandomInSphere();
        ASSERT_LE(engine::Dot(s, s), 1.0f);
    }
}

TEST_F(MathUtilTest, RoundingAndClamping) {
    // Halves go upward, not away from zero: 12.5 becomes 13, but -2.5 becomes -2. Negative digits
    // round left of the point, so 1234.5678 with -2 is 12.345678 hundreds, giving 1200.
    EXPECT_DOUBLE_EQ(MathUtil::RoundTo(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(MathUtil::RoundTo(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(MathUtil::RoundTo(1234.5678, -2), 1200.0);
    EXPECT_DOUBLE_EQ(MathUtil::RoundTo(3.14159, 3), 3.142);

    struct CeilCase {
        float value;
        int want;
    };
    // Values outside the int range stop at its ends and NaN gives 0. A plain cast of such floats
    // to int is undefined behaviour in C++, so the range has to be tested before converting.
    const CeilCase ceils[] = {{1.2f, 2},        {-1.2f, -1},       {3.0f, 3},         {-0.5f, 0},
                              {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::nanf(""), 0}};
    for (const auto& c : ceils) EXPECT_EQ(MathUtil::CeilToInt(c.value), c.want) << c.value;

    EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathUtil::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(MathUtil::Clamp(2, 0, 3), 2);
    // With the bounds swapped, just one of them is applied: 5 is above 1 and gives 1, while 0 is
    // below 4 and gives 4 without then being cut to 1. std::clamp allows no such call.
    EXPECT_EQ(MathUtil::Clamp(5, 4, 1), 1);
    EXPECT_EQ(MathUtil::Clamp(0, 4, 1), 4);

    EXPECT_TRUE(MathUtil::Approximately(0.1f + 0.2f, 0.3f));
    // The tolerance grows with the size of the values: a gap of 0.5 counts as equal at a million,
    // but 0.001 does not at 1. Next to zero even 1e-30 is a difference.
    EXPECT_TRUE(MathUtil::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(MathUtil::Approximately(0.0f, 1e-30f));

    EXPECT_EQ(MathUtil::ToOneDecimalText(2.0f), "2.0");
    // Here a half goes away from zero, so -0.25 gives -0.3, whereas RoundTo sends negative halves
    // upward.
    EXPECT_EQ(MathUtil::ToOneDecimalText(-0.25f), "-0.3");
    EXPECT_EQ(MathUtil::ToOneDecimalText(12.34f), "12.3");
    EXPECT_FLOAT_EQ(MathUtil::DegToRad(180.0f), MathUtil::Pi);
}

TEST_F(MathUtilTest, VectorGeometry) {
    // The control point comes third, after both ends. At 0.5 the weights are 0.25, 0.25 and 0.5,
    // so x is 0.25 * 4 + 0.5 * 2 = 2 and y is 0.5 * 4 = 2.
    ExpectNear(MathUtil::QuadraticBezier({0, 0, 0}, {4, 0, 0}, {2, 4, 0}, 0.5f), {2, 2, 0});
    ExpectNear(MathUtil::QuadraticBezier({1, 2, 3}, {4, 0, 0}, {2, 4, 0}, 0.0f), {1, 2, 3});
    EXPECT_FLOAT_EQ(MathUtil::Distance2D({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(MathUtil::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.0f);

    Vec3 v{3, 0, 4};
    // Changes the vector in place and returns the length it had before. A zero vector stays as it
    // is and returns 0, so no component is divided by zero.
    EXPECT_FLOAT_EQ(MathUtil::Normalize(v), 5.0f);
    ExpectNear(v, {0.6f, 0, 0.8f});
    Vec3 zero{};
    EXPECT_EQ(MathUtil::Normalize(zero), 0.0f);
    EXPECT_EQ(zero, Vec3{});

    // The limit is the product of the last two arguments, 2 * 1.5 = 3, measured from the centre
    // given second. A point within it is returned unchanged.
    ExpectNear(MathUtil::ClampToRadius({10, 0, 0}, {0, 0, 0}, 2, 1.5f), {3, 0, 0});
    ExpectNear(MathUtil::ClampToRadius({1, 1, 0}, {1, 0, 0}, 2, 1.5f), {1, 1, 0});
    ExpectNear(MathUtil::ClampToRadius({5, 5, 0}, {1, 1, 0}, 1, 1), {1 + 0.70710677f, 1 + 0.70710677f, 0});
    ExpectNear(MathUtil::LerpByDistance({0, 0, 0}, {10, 0, 0}, 0.25f), {2.5f, 0, 0});
    // Two equal points have no direction between them, and the result must still be the point
    // itself and not NaN.
    ExpectNear(MathUtil::LerpByDistance({1, 1, 1}, {1, 1, 1}, 0.5f), {1, 1, 1});

    struct SnapCase {
        Vec3 direction, want;
    };
    // Height is ignored and the larger of x and z by size decides. A tie such as (1, 0, 1) goes to
    // z, and a z that is not above zero gives -1, which is why the zero vector yields (0, 0, -1).
    const SnapCase snaps[] = {
        {{0.6f, 5, -0.8f}, {0, 0, -1}}, {{2, 0, 1}, {1, 0, 0}},  {{-2, 0, 1}, {-1, 0, 0}},
        {{1, 0, 1}, {0, 0, 1}},         {{0, 0, 0}, {0, 0, -1}}, {{0, 0, 0.5f}, {0, 0, 1}},
    };
    for (const auto& c : snaps) EXPECT_EQ(MathUtil::SnapToAxis(c.direction), c.want);

    // Takes the pivot, then the point, then degrees, with positive angles counterclockwise. The
    // cosine of 90 degrees is not exactly 0 in floating point, hence an absolute tolerance.
    const Vec2 r = MathUtil::RotateAround2D({0, 0}, {1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    const Vec2 half = MathUtil::RotateAround2D({1, 1}, {2, 1}, 180);
    EXPECT_NEAR(half.x, 0.0f, 1e-6f);
    EXPECT_NEAR(half.y, 1.0f, 1e-6f);

    EXPECT_FLOAT_EQ(MathUtil::TravelTime(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 2), 2.5f);
    // Travel time is distance over speed, and the one-dimensional form uses the size of the gap:
    // |1 - (-3)| / 2 = 2.
    EXPECT_FLOAT_EQ(MathUtil::TravelTime(1.0f, -3.0f, 2.0f), 2.0f);
}

TEST_F(MathUtilTest, VectorsFromNumberArrays) {
    struct Case {
        std::vector<float> values;
        Vec3 v3;
        Vec2 v2;
    };
    // ToVector3 accepts two or three numbers and fills a missing z with 0, while ToVector2 wants
    // exactly two. Other counts give zero vectors, so extra numbers are not simply cut off.
    const Case cases[] = {
        {{1, 2}, {1, 2, 0}, {1, 2}}, {{1, 2, 3}, {1, 2, 3}, {0, 0}}, {{1, 2, 3, 4}, {0, 0, 0}, {0, 0}},
        {{1}, {0, 0, 0}, {0, 0}},    {{}, {0, 0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VectorUtil::ToVector3(c.values), c.v3);
        EXPECT_EQ(VectorUtil::ToVector2(c.values), c.v2);
    }
    EXPECT_EQ(VectorUtil::Scale2D(2), (Vec3{2, 2, 1}));
    EXPECT_EQ(VectorUtil::Scale2D(2, 3), (Vec3{2, 2, 3}));
    EXPECT_EQ(VectorUtil::Square2(4), (Vec2{4, 4}));

    engine::SceneObject* object = host->CreateObject("Board");
    object->SetPosition({10, 0, 0});
    object->SetLocalScale({2, 2, 2});
    // Undoes the position first and then the scale: (14 - 10) / 2 = 2. Without an object the point
    // comes back unchanged.
    ExpectNear(VectorUtil::ToLocalPoint(object, {14, 0, 0}), {2, 0, 0});
    ExpectNear(VectorUtil::ToLocalPoint(nullptr, {14, 0, 0}), {14, 0, 0});
}

}  // namespace
