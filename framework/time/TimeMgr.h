#pragma once
// The one clock of the client: the device's wall clock in Unix seconds, the
// server's clock kept as an offset from it, and the date, time and countdown
// texts shown on screens.
//
// Unix times are whole seconds since 1970-01-01 00:00 UTC in 64-bit integers.
// Local date-times are of the device's time zone (Host::timeZone()), converted
// with the zone rules in force at the instant converted, so daylight saving
// and half-hour zones come out right for every date. Every text is written the
// same whatever the device locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

namespace ZendricCore {

// A calendar date and wall-clock time in the device's time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
    int ticks = 0;  // fraction of the second in 100-nanosecond units, 0 to 9 999 999
    int weekday = 4;  // 0 Sunday
    // Seconds east of UTC in force at this date-time; tells the two readings of
    // a repeated hour apart when daylight saving ends.
    int utcOffset = 0;

    int millisecond() const { return ticks / 10000; }
    bool operator==(const LocalDateTime&) const = default;
};

class TimeMgr : public BaseMgr<TimeMgr> {
public:
    static constexpr int64_t SecondsPerDay = 86400;

    // --- Clock readings ---

    // The device clock in Unix seconds, truncated toward zero.
    int64_t GetLocalTimestamp() const;
    std::string GetLocalTimestampText() const;
    // Stores the server's Unix time and the offset local minus server (cut to 32 bits).
    void SetServerTime(int64_t serverUnixSeconds);
    // Local Unix seconds minus the stored offset; equals the local clock before any SetServerTime.
    int64_t GetServerTimestamp() const;
    LocalDateTime GetServerDateTime() const;
    // The last server time handed in (0 until then), as stored and as a local date-time.
    int64_t ServerTime() const { return serverTime_; }
    LocalDateTime ServerTimeAsDateTime() const { return ToDateTime(serverTime_); }
    // Local minus server, in seconds.
    int32_t ServerOffset() const { return serverOffset_; }
    void SetServerOffset(int32_t seconds) { serverOffset_ = seconds; }
    float ServerOffsetAsFloat() const { return static_cast<float>(serverOffset_); }

    // t minus the server clock (negative once t has passed).
    int64_t GetLeftSeconds(int64_t unixSeconds) const;
    // t minus the local clock.
    int64_t GetLocalLeftSeconds(int64_t unixSeconds) const;
    // Whole days left until t on the server clock, rounded up; 0 once t is reached or passed.
    int GetDaysLeft(int64_t unixSeconds) const;

    // Period of the heartbeat loop in seconds (6 until set).
    float heartBeatInterval() const { return heartBeatInterval_; }
    void SetHeartBeatInterval(int seconds) { heartBeatInterval_ = static_cast<float>(seconds); }

    // Local now, with milliseconds, and its parts (month 1 to 12, hour 0 to 23).
    static LocalDateTime GetNow();
    static int GetYear();
    static int GetMonth();
    static int GetDay();
    static int GetHour();
    static int GetMinute();
    static int GetSecond();
    static int GetMillisecond();
    // Whole hours of the UTC offset in force now, minutes dropped: 8 at +08:00, -5 at -05:00, 5 at +05:30.
    static int GetTimeZoneHours();

    // --- Conversions ---

    static LocalDateTime ToDateTime(int64_t unixSeconds);
    // A local date-time from its fields. A wall time skipped by a daylight-saving
    // change is moved forward by the size of the change (02:30 becomes 03:30).
    static LocalDateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int ticks = 0);
    // Unix seconds of a local date-time, with the fraction. A repeated wall time
    // (daylight saving ending) is read with the date-time's own offset when that
    // offset applies there, else as its first occurrence.
    static double ToTimestamp(const LocalDateTime& dateTime);
    static double ToTimestampMs(const LocalDateTime& dateTime);
    static float MsToSeconds(uint32_t milliseconds);

    // --- Texts ---

    // "yyyy/MM/dd"
    static std::string FormatDate(int64_t unixSeconds);
    static std::string FormatDate(const LocalDateTime& dateTime);
    // "yyyy/MM/dd HH:mm:ss"
    static std::string FormatDateTime(int64_t unixSeconds);
    static std::string FormatDateTime(const LocalDateTime& dateTime);
    // "yyyyMMdd"
    static std::string FormatDayKey(const LocalDateTime& dateTime);
    // "MM/dd"
    static std::string FormatMonthDay(const LocalDateTime& dateTime);
    // "yyyy/MM/dd HH:mm:ss:ffff dddd": four fraction digits and the English weekday name.
    static std::string FormatFullDateTime(const LocalDateTime& dateTime);
    // "HH:mm:ss" of a count of seconds with hoursAddend added to the hours; hours are not bounded.
    static std::string FormatHMS(int64_t seconds, int hoursAddend = 0);
    // As FormatHMS with full-width colons "：" and no addend.
    static std::string FormatHMSWide(int64_t seconds);
    // "mm:ss" with total minutes (not bounded to an hour).
    static std::string FormatMS(int64_t seconds);
    static std::string FormatMSWide(int64_t seconds);
    // Minute, second and millisecond of local now joined: 12:05:07.042 gives "5742".
    static std::string GetMinSecMsText();

    // --- Splitting and day keys ---

    static void SplitHMS(int64_t seconds, int& hours, int& minutes, int& secondsPart);
    static void SplitMS(int64_t seconds, int& totalMinutes, int& secondsPart);

    // Local midnight of a day key "yyyyMMdd"; nothing (and a logged error) for
    // any other text or a date that does not exist.
    static std::optional<LocalDateTime> ParseDayKey(std::string_view dayKey);
    // Characters 0-3, 4-5 and 6-7 of a day key; 0 (and a logged error) for a text
    // that is not eight decimal digits.
    static int GetYearOfDayKey(std::string_view dayKey);
    static int GetMonthOfDayKey(std::string_view dayKey);
    static int GetDayOfDayKey(std::string_view dayKey);
    // Calendar months from one month to another, days ignored; 0 for a bad day key.
    static int GetMonthsBetween(std::string_view fromDayKey, std::string_view toDayKey);
    static int GetMonthsBetween(const LocalDateTime& from, const LocalDateTime& to);
    // The same time of day on the first and on the last day of the month.
    static LocalDateTime GetFirstDayOfMonth(const LocalDateTime& dateTime);
    static LocalDateTime GetLastDayOfMonth(const LocalDateTime& dateTime);

private:
    int32_t serverOffset_ = 0;
    int64_t serverTime_ = 0;
    float heartBeatInterval_ = 6.0f;
};

}  // namespace ZendricCore
