/*
 * Pins down the random generator and the GUID texts. The generator tests seed their own object or
 * set its state directly, so a run is repeatable and expected values can be written out. The GUID
 * tests check the text form, the fixed version and variant digits, and that the GUID source is
 * separate from the shared generator and can be replaced for a scope.
 */
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <thread>

#include "engine/runtime/Random.h"

using namespace engine;

namespace {

TEST(RandomTest, FixedSeedGivesFixedSequence) {
    // Computed once from xorshift128 with the documented seeding; any change of
    // generator, seeding or range mapping shows here.
    Random r(12345);
    const uint32_t raw[] = {1940211899u, 2149415622u, 733474652u, 1882257883u};
    for (uint32_t expected : raw) EXPECT_EQ(r.NextUInt(), expected);
    // The expected lists form one running sequence: these values follow the four raw draws above,
    // so adding, removing or reordering a draw shifts everything after it.
    const int ints[] = {16, 25, 83, 13, 26, 30, 12, 96};
    for (int expected : ints) EXPECT_EQ(r.Range(0, 100), expected);
    const float units[] = {0.90620327f, 0.214703634f, 0.902395785f};
    for (float expected : units) EXPECT_EQ(r.Value(), expected);
    const float floats[] = {-2.28132606f, -2.30084062f, 2.73010206f};
    for (float expected : floats) EXPECT_FLOAT_EQ(r.Range(-5.0f, 5.0f), expected);

    // Seeding again restarts the sequence; the shared source seeds the same way.
    r.Seed(12345);
    EXPECT_EQ(r.NextUInt(), raw[0]);
    Random::Shared().Seed(12345);
    EXPECT_EQ(Random::Shared().NextUInt(), raw[0]);
    EXPECT_EQ(Random::Shared().NextUInt(), raw[1]);
}

TEST(RandomTest, IntegerRangeExcludesMax) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{3, 5}, {-2, 1}, {0, 1}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
    Random r(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // INT_MIN to INT_MAX spans 4294967295 values, which does not fit an int, so the
        // subtraction is done in 64 bits.
        const int64_t span = int64_t{c.max} - c.min;
        // Only narrow ranges can be checked for full coverage with 2000 draws; {-2, 1} must yield
        // exactly -2, -1 and 0.
        if (span <= 3) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), span) << "every value below max is drawn";
        }
    }
    // An empty or inverted range gives min and draws nothing.
    const auto before = r.state();
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(9, 3), 9);
    EXPECT_EQ(r.state(), before);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random r(99);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Range(-3.0f, 7.0f);
        ASSERT_GE(v, -3.0f);
        ASSERT_LE(v, 7.0f);
        // Unlike the integer form, which answers min for an inverted range, the float form draws
        // between the two bounds whichever way round they are.
        const float inverted = r.Range(1.0f, -1.0f);
        ASSERT_GE(inverted, -1.0f);
        ASSERT_LE(inverted, 1.0f);
        const float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // States whose next raw value is all zero bits or all one bits give the ends exactly.
    r.SetState({0, 1, 1, 0});
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.1f);
    r.SetState({0, 1, 1, 0xFFFFE000u});
    // The comparison is exact, so an interpolation that missed 0.7 by one rounding step would
    // fail.
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.7f);
    r.SetState({0, 1, 1, 0xFFFFE000u});
    EXPECT_EQ(r.Value(), 1.0f);
}

TEST(RandomTest, CircleAndSpherePoints) {
    Random r(3);
    float maxAbsX = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec2 c = r.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const Vec3 s = r.InsideUnitSphere();
        ASSERT_LE(Dot(s, s), 1.0f);
        const Vec3 on = r.OnUnitSphere();
        ASSERT_NEAR(on.Length(), 1.0f, 1e-5f);
        maxAbsX = std::max(maxAbsX, std::abs(s.x));
    }
    // Evenly spread points fall beyond 0.9 on the x axis about 1.45% of the time, roughly 29 in
    // 2000, so reaching it is expected.
    EXPECT_GT(maxAbsX, 0.9f) << "points fill the sphere, not only its middle";
}

TEST(RandomTest, GuidTexts) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string g = Guid::NewText();
        ASSERT_TRUE(std::regex_match(g, form)) << g;
        EXPECT_TRUE(Guid::IsValidText(g)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);

    // Seeding the engine's random source does not repeat GUIDs.
    Random::Shared().Seed(1);
    const std::string a = Guid::NewText();
    Random::Shared().Seed(1);
    EXPECT_NE(Guid::NewText(), a);

    EXPECT_EQ(Guid::Format(0, 0), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(Guid::Format(~uint64_t{0}, ~uint64_t{0}), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    // Format overwrites the version digit and the top two bits of the second number: cdef becomes
    // 4def, and the leading f of fedc (1111) becomes 1011, giving bedc.
    EXPECT_EQ(Guid::Format(0x0123456789abcdefull, 0xfedcba9876543210ull), "01234567-89ab-4def-bedc-ba9876543210");
    // In turn: upper-case digits, version 3, a variant digit outside 8 to b, and a missing dash.
    for (const char* bad : {"01234567-89AB-4def-bedc-ba9876543210", "01234567-89ab-3def-bedc-ba9876543210",
                            "01234567-89ab-4def-cedc-ba9876543210", "0123456789ab-4def-bedc-ba9876543210", ""}) {
        EXPECT_FALSE(Guid::IsValidText(bad)) << bad;
    }
}

TEST(RandomTest, GuidSourceCanBeInjected) {
    {
        int n = 0;
        ScopedGuidSource fixed([&n] { return Guid::Format(0, static_cast<uint64_t>(++n)); });
        EXPECT_EQ(Guid::NewText(), "00000000-0000-4000-8000-000000000001");
        std::string fromWorker;
        // The worker gets the second number of the same counter, so the replacement applies to
        // other threads too. Joining first makes its result readable here.
        std::thread worker([&] { fromWorker = Guid::NewText(); });
        worker.join();
        EXPECT_EQ(fromWorker, "00000000-0000-4000-8000-000000000002");
    }
    EXPECT_NE(Guid::NewText(), "00000000-0000-4000-8000-000000000003") << "the random source is back";
}

}  // namespace
