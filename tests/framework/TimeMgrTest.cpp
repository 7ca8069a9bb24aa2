/*
 * Checks the conversions between Unix time, local date and text, as well as the server clock and
 * the countdown formats. Tests that depend on the zone or the present install a time zone and a
 * manual wall clock on the host first, then ask the time manager. Tables pair instants with their
 * expected local texts, and New York serves as the zone whose offset changes during the year.
 */
#include <gtest/gtest.h>

#include <array>
#include <locale>
#include <memory>
#include <string>

#include "engine/scene/Clock.h"
#include "framework/time/TimeMgr.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

enum class Zone { Minus5, Plus8, Plus0530, NewYork };

const char* ZoneName(Zone z) {
    switch (z) {
        case Zone::Minus5: return "-05:00";
        case Zone::Plus8: return "+08:00";
        case Zone::Plus0530: return "+05:30";
        case Zone::NewYork: return "America/New_York";
    }
    return "?";
}

// Fixed offsets are seconds east of UTC. The POSIX rule counts west as positive, so EST5EDT means
// UTC-5, with summer time from the second Sunday of March to the first Sunday of November, in 2024
// from 10 March to 3 November.
std::unique_ptr<engine::TimeZone> MakeZone(Zone z) {
    switch (z) {
        case Zone::Minus5: return std::make_unique<engine::FixedTimeZone>(-5 * 3600);
        case Zone::Plus8: return std::make_unique<engine::FixedTimeZone>(8 * 3600);
        case Zone::Plus0530: return std::make_unique<engine::FixedTimeZone>(5 * 3600 + 30 * 60);
        case Zone::NewYork: return engine::PosixTimeZone::Parse("EST5EDT,M3.2.0,M11.1.0");
    }
    return nullptr;
}

class TimeMgrTest : public qxtest::FrameworkTest {
protected:
    void UseZone(Zone z) { host->SetTimeZone(MakeZone(z)); }
    void UseZoneOffset(int seconds) { host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(seconds)); }
    void SetNowMillis(int64_t ms) { host->SetWallClock(std::make_unique<engine::ManualWallClock>(ms)); }
    void SetNow(int64_t unixSeconds) { SetNowMillis(unixSeconds * 1000); }
    // Asks for the instance on each call instead of keeping it, so it still works after a test has
    // disposed the manager.
    TimeMgr& clock() { return TimeMgr::Instance(); }
};

std::string WithoutSlashes(std::string s) {
    std::erase(s, '/');
    return s;
}

// Unix instants and their local texts; the New York rows straddle both change-overs of 2024.
struct DateCase {
    Zone zone;
    int64_t unix;
    const char* dateTime;  // "yyyy/MM/dd HH:mm:ss"
    const char* weekday;
    // Whole hours of the offset in force at that instant: -5 or -4 for New York by season, 5 for
    // +05:30.
    int zoneHours;
};

// The pairs one second apart sit on the change-overs: after 01:59:59 comes 03:00:00 at 1710054000
// in March, but 01:00:00 again at 1730613600 in November. In sums such as 1709960400 + 43200 the
// first number is local midnight and the second is 12 hours.
const DateCase kDateCases[] = {
    {Zone::Minus5, 0, "1969/12/31 19:00:00", "Wednesday", -5},
    {Zone::Minus5, 1720000000, "2024/07/03 04:46:40", "Wednesday", -5},
    {Zone::Plus8, 0, "1970/01/01 08:00:00", "Thursday", 8},
    {Zone::Plus8, 1700000000, "2023/11/15 06:13:20", "Wednesday", 8},
    {Zone::Plus0530, 0, "1970/01/01 05:30:00", "Thursday", 5},
    {Zone::Plus0530, 1700000000, "2023/11/15 03:43:20", "Wednesday", 5},
    {Zone::NewYork, 0, "1969/12/31 19:00:00", "Wednesday", -5},
    {Zone::NewYork, 1700000000, "2023/11/14 17:13:20", "Tuesday", -5},
    {Zone::NewYork, 1720000000, "2024/07/03 05:46:40", "Wednesday", -4},  // summer time
    {Zone::NewYork, 1709960400 + 43200, "2024/03/09 12:00:00", "Saturday", -5},  // day before spring forward
    {Zone::NewYork, 1710053999, "2024/03/10 01:59:59", "Sunday", -5},
    {Zone::NewYork, 1710054000, "2024/03/10 03:00:00", "Sunday", -4},
    {Zone::NewYork, 1710129600 + 43200, "2024/03/11 12:00:00", "Monday", -4},  // day after
    {Zone::NewYork, 1730613599, "2024/11/03 01:59:59", "Sunday", -4},
    {Zone::NewYork, 1730613600, "2024/11/03 01:00:00", "Sunday", -5},  // the repeated hour
    {Zone::NewYork, 1730696400 + 43200, "2024/11/04 12:00:00", "Monday", -5},
};

TEST_F(TimeMgrTest, DateTextsFollowTheZoneRulesOfTheInstant) {
    for (const auto& c : kDateCases) {
        SCOPED_TRACE(std::string(ZoneName(c.zone)) + " at " + std::to_string(c.unix));
        UseZone(c.zone);
        const std::string date = std::string(c.dateTime).substr(0, 10);
        EXPECT_EQ(TimeMgr::FormatDateTime(c.unix), c.dateTime);
        EXPECT_EQ(TimeMgr::FormatDate(c.unix), date);
        const LocalDateTime dt = TimeMgr::ToDateTime(c.unix);
        EXPECT_EQ(TimeMgr::FormatDayKey(dt), WithoutSlashes(date));
        EXPECT_EQ(TimeMgr::FormatMonthDay(dt), date.substr(5));
        EXPECT_EQ(TimeMgr::FormatFullDateTime(dt), std::string(c.dateTime) + ":0000 " + c.weekday);
        // Back to the same instant, the second pass of a repeated hour included.
        EXPECT_EQ(TimeMgr::ToTimestamp(dt), static_cast<double>(c.unix));

        // The functions below take no instant and read the clock, so it is set to the same one.
        SetNow(c.unix);
        EXPECT_EQ(TimeMgr::GetTimeZoneHours(), c.zoneHours);
        EXPECT_EQ(TimeMgr::GetNow(), dt);
        EXPECT_EQ(clock().GetLocalTimestamp(), c.unix);
    }
}

TEST_F(TimeMgrTest, TimeZoneHoursDropTheMinutesTowardZero) {
    const struct {
        int offsetSeconds;
        // Truncated, not floored: an offset of -3:30 gives -3, where flooring would give -4.
        int hours;
    } cases[] = {{5 * 3600 + 30 * 60, 5}, {-(3 * 3600 + 30 * 60), -3}, {9 * 3600 + 45 * 60, 9}, {0, 0}};
    SetNow(1700000000);
    for (const auto& c : cases) {
        UseZoneOffset(c.offsetSeconds);
        EXPECT_EQ(TimeMgr::GetTimeZoneHours(), c.hours) << c.offsetSeconds;
    }
}

// Local wall times to Unix seconds: midnights of day keys (23- and 25-hour days in
// New York), a wall time skipped by spring forward and one repeated in the autumn.
TEST_F(TimeMgrTest, LocalDateTimesResolveToInstants) {
    // The gap between neighbouring midnights shows the change-over: 20240310 to 20240311 is 82800
    // s, or 23 hours, and 20241103 to 20241104 is 90000 s, or 25 hours. At +08:00 the first
    // midnight of 1970 lies before instant 0, so its value is negative.
    const struct {
        Zone zone;
        const char* dayKey;
        int64_t unix;
    } midnights[] = {
        {Zone::Minus5, "19700101", 5 * 3600},
        {Zone::Plus8, "19700101", -8 * 3600},
        {Zone::Plus0530, "20231115", 1700006400 - 19800},
        {Zone::NewYork, "20240309", 1709960400},
        {Zone::NewYork, "20240310", 1710046800},
        {Zone::NewYork, "20240311", 1710129600},
        {Zone::NewYork, "20241103", 1730606400},
        {Zone::NewYork, "20241104", 1730696400},
    };
    for (const auto& c : midnights) {
        SCOPED_TRACE(std::string(ZoneName(c.zone)) + " " + c.dayKey);
        UseZone(c.zone);
        const auto dt = TimeMgr::ParseDayKey(c.dayKey);
        ASSERT_TRUE(dt.has_value());
        EXPECT_EQ(TimeMgr::ToTimestamp(*dt), static_cast<double>(c.unix));
        EXPECT_EQ(TimeMgr::ToTimestampMs(*dt), static_cast<double>(c.unix) * 1000.0);
        EXPECT_EQ(TimeMgr::FormatDayKey(*dt), c.dayKey);
    }

    UseZone(Zone::NewYork);
    // 02:30 does not exist on that day and moves on by the skipped hour to 03:30, which is 1800 s
    // after the change at 1710054000.
    const LocalDateTime skipped = TimeMgr::MakeDateTime(2024, 3, 10, 2, 30);
    EXPECT_EQ(TimeMgr::FormatDateTime(skipped), "2024/03/10 03:30:00");
    EXPECT_EQ(TimeMgr::ToTimestamp(skipped), 1710055800.0);
    // 01:30 happens twice. A wall time alone resolves to the earlier one, 1800 s before the change
    // at 1730613600. A value made from an instant keeps its pass, so the later one, 3600 s on,
    // survives the round trip.
    const LocalDateTime repeated = TimeMgr::MakeDateTime(2024, 11, 3, 1, 30);
    EXPECT_EQ(TimeMgr::ToTimestamp(repeated), 1730611800.0);  // the first of the two 01:30s
    EXPECT_EQ(TimeMgr::ToTimestamp(TimeMgr::ToDateTime(1730615400)), 1730615400.0);  // the second
    // The last argument counts ten-millionths of a second, so 2,500,000 of them are 0.25 s. A
    // double holds that sum exactly, so equality can be tested.
    EXPECT_EQ(TimeMgr::ToTimestamp(TimeMgr::MakeDateTime(2024, 7, 3, 5, 46, 40, 2'500'000)), 1720000000.25);
}

TEST_F(TimeMgrTest, NowCarriesMillisecondsIntoItsTexts) {
    UseZone(Zone::Plus8);
    SetNowMillis((engine::FromCivil(2024, 1, 1, 12, 5, 7) - 8 * 3600) * 1000 + 42);
    // Minute 5, second 7 and millisecond 42 are joined without padding. The full text below shows
    // the fraction as four digits, so 42 ms appears there as 0420.
    EXPECT_EQ(TimeMgr::GetMinSecMsText(), "5742");
    EXPECT_EQ(TimeMgr::FormatFullDateTime(TimeMgr::GetNow()), "2024/01/01 12:05:07:0420 Monday");
    EXPECT_EQ(TimeMgr::GetYear(), 2024);
    EXPECT_EQ(TimeMgr::GetMonth(), 1);
    EXPECT_EQ(TimeMgr::GetDay(), 1);
    EXPECT_EQ(TimeMgr::GetHour(), 12);
    EXPECT_EQ(TimeMgr::GetMinute(), 5);
    EXPECT_EQ(TimeMgr::GetSecond(), 7);
    EXPECT_EQ(TimeMgr::GetMillisecond(), 42);
}

TEST_F(TimeMgrTest, ServerClockFollowsTheLocalClockAtTheStoredOffset) {
    // The 900 ms are cut off, not rounded up to 1700000101.
    SetNowMillis(1700000100'900);
    EXPECT_EQ(clock().GetLocalTimestamp(), 1700000100);
    EXPECT_EQ(clock().GetLocalTimestampText(), "1700000100");
    EXPECT_EQ(clock().GetServerTimestamp(), clock().GetLocalTimestamp());
    EXPECT_EQ(clock().ServerTime(), 0);

    // The offset is local minus server, 1700000100 - 1700000000 = 100. The two countdowns to
    // 1700000060 differ by the same 100 s: 60 by the server clock and -40 by the local one, where
    // a passed target goes negative.
    clock().SetServerTime(1700000000);
    EXPECT_EQ(clock().ServerTime(), 1700000000);
    EXPECT_EQ(clock().ServerOffset(), 100);
    EXPECT_EQ(clock().ServerOffsetAsFloat(), 100.0f);
    EXPECT_EQ(clock().GetServerTimestamp(), 1700000000);
    EXPECT_EQ(clock().GetLeftSeconds(1700000060), 60);
    EXPECT_EQ(clock().GetLocalLeftSeconds(1700000060), -40);

    // The server clock then moves at the pace of the local one.
    SetNow(1700000130);
    EXPECT_EQ(clock().GetServerTimestamp(), 1700000030);
    EXPECT_EQ(clock().GetServerDateTime(), TimeMgr::ToDateTime(1700000030));
    EXPECT_EQ(clock().ServerTimeAsDateTime(), TimeMgr::ToDateTime(1700000000));

    // The offset keeps the low 32 bits of the difference.
    clock().SetServerTime(1700000130 - (int64_t{1} << 32) - 7);
    EXPECT_EQ(clock().ServerOffset(), 7);
    clock().SetServerOffset(-20);
    EXPECT_EQ(clock().GetServerTimestamp(), 1700000150);
}

TEST_F(TimeMgrTest, DaysLeftRoundUpToWholeDays) {
    SetNow(1700000000);
    // The server runs 500 s behind, which shows the clock in use: by the local clock, a target 1 s
    // ahead of the server would already be past and could not give 1.
    clock().SetServerTime(1700000000 - 500);
    const int64_t server = clock().GetServerTimestamp();
    const struct {
        int64_t ahead;
        // A started day counts whole, so 86400 s give 1 and 86401 s give 2; a target in the past
        // gives 0.
        int days;
    } cases[] = {{0, 0}, {1, 1}, {86400, 1}, {86401, 2}, {1000 * 86400 + 1, 1001}, {-100, 0}};
    for (const auto& c : cases) EXPECT_EQ(clock().GetDaysLeft(server + c.ahead), c.days) << c.ahead;
}

TEST_F(TimeMgrTest, CountdownTexts) {
    const struct {
        int64_t seconds;
        // Goes into the hours of FormatHMS only: 3725 s with 24 gives 25:02:05. Hours, and minutes
        // in the MS forms, run past their usual limits, so 90000 s is 25 hours or 1500 minutes.
        // Below zero, minutes and seconds carry their own signs: -65 s is -01 and -05.
        int addend;
        const char* hms;
        const char* hmsWide;
        const char* ms;
        const char* msWide;
    } cases[] = {
        {0, 0, "00:00:00", "00：00：00", "00:00", "00：00"},
        {59, 0, "00:00:59", "00：00：59", "00:59", "00：59"},
        {3725, 0, "01:02:05", "01：02：05", "62:05", "62：05"},
        {3725, 24, "25:02:05", "01：02：05", "62:05", "62：05"},
        {90000, 0, "25:00:00", "25：00：00", "1500:00", "1500：00"},
        {123 * 3600 + 61, 0, "123:01:01", "123：01：01", "7381:01", "7381：01"},
        {-65, 0, "00:-01:-05", "00：-01：-05", "-01:-05", "-01：-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeMgr::FormatHMS(c.seconds, c.addend), c.hms);
        EXPECT_EQ(TimeMgr::FormatHMSWide(c.seconds), c.hmsWide);
        EXPECT_EQ(TimeMgr::FormatMS(c.seconds), c.ms);
        EXPECT_EQ(TimeMgr::FormatMSWide(c.seconds), c.msWide);
    }
    int h = 0, m = 0, s = 0;
    TimeMgr::SplitHMS(3725, h, m, s);
    EXPECT_EQ((std::array{h, m, s}), (std::array{1, 2, 5}));
    TimeMgr::SplitMS(3725, m, s);
    EXPECT_EQ((std::array{m, s}), (std::array{62, 5}));
}

TEST_F(TimeMgrTest, DayKeysAndMonths) {
    EXPECT_EQ(TimeMgr::GetYearOfDayKey("20231215"), 2023);
    EXPECT_EQ(TimeMgr::GetMonthOfDayKey("20231215"), 12);
    EXPECT_EQ(TimeMgr::GetDayOfDayKey("20231215"), 15);
    // Only year and month count: 31 December to 1 March is 3 months, and 20240131 to 20230201 is
    // -12 + 1 = -11.
    EXPECT_EQ(TimeMgr::GetMonthsBetween("20231215", "20240101"), 1);
    EXPECT_EQ(TimeMgr::GetMonthsBetween("20240131", "20230201"), -11);
    EXPECT_EQ(TimeMgr::GetMonthsBetween(TimeMgr::MakeDateTime(2023, 12, 31), TimeMgr::MakeDateTime(2024, 3, 1)), 3);

    const LocalDateTime leap = TimeMgr::GetLastDayOfMonth(TimeMgr::MakeDateTime(2024, 2, 10, 14, 0));
    // The time of day stays at 14:00; only the day moves to the end of the month.
    EXPECT_EQ(TimeMgr::FormatDateTime(leap), "2024/02/29 14:00:00");
    EXPECT_EQ(TimeMgr::FormatDate(TimeMgr::GetLastDayOfMonth(TimeMgr::MakeDateTime(2023, 2, 10))), "2023/02/28");
    EXPECT_EQ(TimeMgr::FormatDate(TimeMgr::GetLastDayOfMonth(TimeMgr::MakeDateTime(2023, 12, 5))), "2023/12/31");
    EXPECT_EQ(TimeMgr::FormatDateTime(TimeMgr::GetFirstDayOfMonth(TimeMgr::MakeDateTime(2024, 2, 10, 14, 7, 9))),
              "2024/02/01 14:07:09");
    // The weekday has to be worked out anew for the first, as the 10th is a Saturday and would
    // give 6.
    EXPECT_EQ(TimeMgr::GetFirstDayOfMonth(TimeMgr::MakeDateTime(2024, 2, 10)).weekday, 4);  // a Thursday
}

TEST_F(TimeMgrTest, BadDayKeysAreLoggedAndGiveNeutralValues) {
    for (const char* key : {"2023121", "2023-12-15", "", "2023121x"}) {
        SCOPED_TRACE(key);
        log.Clear();
        EXPECT_FALSE(TimeMgr::ParseDayKey(key).has_value());
        EXPECT_EQ(TimeMgr::GetYearOfDayKey(key), 0);
        EXPECT_EQ(TimeMgr::GetMonthsBetween(key, "20240101"), 0);
        // At least one, because several calls ran for this key; in the next loop a single call
        // must log exactly once.
        EXPECT_GE(log.Count(engine::LogType::Error, "[TimeMgr]"), 1);
    }
    // Eight digits, but no real dates: 30 February, month 13 and day 0.
    for (const char* key : {"20230230", "20231301", "20230100"}) {
        log.Clear();
        EXPECT_FALSE(TimeMgr::ParseDayKey(key).has_value()) << key;
        EXPECT_EQ(log.Count(engine::LogType::Error, "[TimeMgr]"), 1) << key;
    }
}

// A device locale with digit grouping must not reach any text.
struct GroupingPunct : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // One group size of three, which repeats, so a stream using this locale would write 1234 as
    // 1,234.
    std::string do_grouping() const override { return "\3"; }
    char do_decimal_point() const override { return ','; }
};

TEST_F(TimeMgrTest, TextsIgnoreTheDeviceLocale) {
    // The locale takes ownership of the facet, so there is no delete. New streams start with the
    // global locale, so it is swapped while the texts are made and put back before the checks.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    UseZone(Zone::Plus8);
    SetNow(1700000000);
    const std::string stamp = clock().GetLocalTimestampText();
    const std::string hms = TimeMgr::FormatHMS(3600 * 1234);
    const std::string date = TimeMgr::FormatDateTime(1700000000);
    std::locale::global(previous);
    EXPECT_EQ(stamp, "1700000000");
    EXPECT_EQ(hms, "1234:00:00");
    EXPECT_EQ(date, "2023/11/15 06:13:20");
}

TEST_F(TimeMgrTest, ManagerDefaults) {
    EXPECT_EQ(clock().heartBeatInterval(), 6.0f);
    clock().SetHeartBeatInterval(10);
    EXPECT_EQ(clock().heartBeatInterval(), 10.0f);
    EXPECT_EQ(clock().ServerOffset(), 0);
    // The fraction is kept; integer division would give 1.
    EXPECT_EQ(TimeMgr::MsToSeconds(1500), 1.5f);
    // A fresh manager after disposal starts over.
    clock().Dispose();
    EXPECT_EQ(TimeMgr::Instance().heartBeatInterval(), 6.0f);
    Frame();
}

}  // namespace
