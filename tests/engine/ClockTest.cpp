/*
 * Checks conversion between Unix seconds and civil dates, the offsets of parsed POSIX zones around
 * daylight saving changes, and the host's local time with an injected clock and zone. FromCivil
 * also builds the UTC instants of the zone and host tests, so a fault in it shows up there too.
 */
#include <gtest/gtest.h>

#include "engine/scene/Clock.h"
#include "engine/scene/Host.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

TEST(CivilTime, RoundTripsAndWeekdays) {
    // Offset is in seconds east of UTC, and weekday counts from Sunday as 0, so Thursday
    // 1970-01-01 is 4.
    struct Case {
        int64_t unix;
        int offset;
        int y, mo, d, h, mi, s, weekday;
    };
    const Case cases[] = {
        {0, 0, 1970, 1, 1, 0, 0, 0, 4},
        {0, -5 * 3600, 1969, 12, 31, 19, 0, 0, 3},
        {1709251200, 8 * 3600, 2024, 3, 1, 8, 0, 0, 5},         // 2024-03-01 00:00 UTC
        {1735689599, 5 * 3600 + 1800, 2025, 1, 1, 5, 29, 59, 3},  // 2024-12-31 23:59:59 UTC
        {951782400, 0, 2000, 2, 29, 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unix);
        const CivilTime t = ToCivil(c.unix, c.offset);
        EXPECT_EQ(t.year, c.y);
        EXPECT_EQ(t.month, c.mo);
        EXPECT_EQ(t.day, c.d);
        EXPECT_EQ(t.hour, c.h);
        EXPECT_EQ(t.minute, c.mi);
        EXPECT_EQ(t.second, c.s);
        EXPECT_EQ(t.weekday, c.weekday);
        // FromCivil reads the fields as UTC, so local fields give unix + offset. Row two:
        // 1969-12-31 19:00 gives -18000, and taking away the offset of -18000 gives 0.
        EXPECT_EQ(FromCivil(t.year, t.month, t.day, t.hour, t.minute, t.second) - c.offset, c.unix);
    }
}

TEST(PosixTimeZone, DaylightSavingChangeOvers) {
    // POSIX signs run westward: EST5 lies five hours behind UTC, hence -18000 below.
    auto ny = PosixTimeZone::Parse("EST5EDT,M3.2.0,M11.1.0");
    auto berlin = PosixTimeZone::Parse("CET-1CEST,M3.5.0,M10.5.0/3");
    // Summer time starts in October and ends in April, so it spans the new year.
    auto sydney = PosixTimeZone::Parse("AEST-10AEDT,M10.1.0,M4.1.0/3");
    auto india = PosixTimeZone::Parse("IST-5:30");
    // The table borrows these pointers and the loop dereferences them.
    ASSERT_TRUE(ny && berlin && sydney && india);
    struct Case {
        const TimeZone* zone;
        int64_t utc;
        int offset;
    };
    const Case cases[] = {
        {ny.get(), FromCivil(2024, 3, 10, 6, 59, 59), -5 * 3600},  // 01:59:59 EST
        {ny.get(), FromCivil(2024, 3, 10, 7, 0, 0), -4 * 3600},    // 03:00 EDT
        {ny.get(), FromCivil(2024, 11, 3, 5, 59, 59), -4 * 3600},
        {ny.get(), FromCivil(2024, 11, 3, 6, 0, 0), -5 * 3600},
        {ny.get(), FromCivil(2024, 7, 1), -4 * 3600},
        {berlin.get(), FromCivil(2024, 3, 31, 0, 59, 59), 3600},
        {berlin.get(), FromCivil(2024, 3, 31, 1, 0, 0), 7200},
        {berlin.get(), FromCivil(2024, 10, 27, 1, 0, 0), 3600},
        {sydney.get(), FromCivil(2024, 1, 15), 11 * 3600},
        {sydney.get(), FromCivil(2024, 6, 15), 10 * 3600},
        {india.get(), FromCivil(2024, 6, 15), 5 * 3600 + 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone->Name() + " @" + std::to_string(c.utc));
        EXPECT_EQ(c.zone->OffsetAt(c.utc), c.offset);
    }
    EXPECT_EQ(PosixTimeZone::Parse("nonsense"), nullptr);
    EXPECT_EQ(PosixTimeZone::Parse("EST5EDT,M13.1.0,M11.1.0"), nullptr);
}

class HostClockTest : public qxtest::HostTest {};

TEST_F(HostClockTest, InjectedWallClockAndZoneGiveLocalNow) {
    // The clock takes milliseconds. 20:30 UTC plus 5:30 is 02:00 on the next day, which is also
    // the next year.
    host->SetWallClock(std::make_unique<ManualWallClock>(FromCivil(2024, 12, 31, 20, 30, 0) * 1000));
    host->SetTimeZone(std::make_unique<FixedTimeZone>(5 * 3600 + 1800));
    const CivilTime t = host->LocalNow();
    EXPECT_EQ(t.year, 2025);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 2);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(FixedTimeZone(-5 * 3600).Name(), "UTC-05:00");
}

}  // namespace
