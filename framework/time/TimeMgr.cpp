/*
 * Reads the clock, converts between Unix seconds and local date fields, and formats or parses
 * dates and durations. Clock and zone come from the running host, or from the system without one.
 * ToDateTime turns an instant into fields; the way back goes through ResolveWall, which settles
 * wall times that a zone change repeats or skips. Server time is the local clock minus an offset
 * stored by SetServerTime. The text methods build on a few padding and joining helpers, and day
 * keys are checked before their digits are read.
 */
#include "framework/time/TimeMgr.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

namespace {

// A tick is 100 nanoseconds, the unit of the sub-second part of LocalDateTime.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int kTicksPerMillisecond = 10'000;

// The host's clock and zone; the system's own while no host runs.
const engine::WallClock& Wall() {
    // Looked up on every call, so readings follow the host as it starts and ends.
    if (auto* host = engine::Host::TryCurrent()) return host->wallClock();
    static const engine::SystemWallClock system;
    return system;
}

const engine::TimeZone& Zone() {
    if (auto* host = engine::Host::TryCurrent()) return host->timeZone();
    static const engine::SystemTimeZone system;
    return system;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    // Division truncates towards zero, so an inexact negative result is lowered by one: -1500 by
    // 1000 gives -1 and then -2.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 31;  // fields out of range are left to FromCivil
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when divisible by 400: February has 29 days in 2000 but 28
    // in 1900.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

// Unix seconds of a wall time (seconds since 1970 of the civil fields read as UTC).
// The hint is tried first, so a repeated hour keeps the reading it came from;
// otherwise the first occurrence wins, and a skipped wall time is read with the
// offset before the change, which moves it forward by the change.
int64_t ResolveWall(const engine::TimeZone& zone, int64_t wall, const int* hintOffset) {
    // An offset fits when the instant it yields really has that offset. In a repeated hour two
    // offsets fit, and the hint tells them apart.
    if (hintOffset && zone.OffsetAt(wall - *hintOffset) == *hintOffset) return wall - *hintOffset;
    // Zone offsets are shorter than a day, so probing a day to each side gives the offsets before
    // and after a nearby change.
    const int before = zone.OffsetAt(wall - TimeMgr::SecondsPerDay);
    if (zone.OffsetAt(wall - before) == before) return wall - before;
    const int after = zone.OffsetAt(wall + TimeMgr::SecondsPerDay);
    if (zone.OffsetAt(wall - after) == after) return wall - after;
    // Neither offset fits in a skipped hour. If 02:00 jumps to 03:00 as the offset goes from 3600
    // to 7200, then 02:30 is read with 3600 and shows as 03:30.
    return wall - before;
}

int64_t WallOf(const LocalDateTime& dt) {
    return engine::FromCivil(dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second);
}

// Appends v in decimal with at least `width` digits, zero-filled; a minus sign goes before the digits.
void AppendPadded(std::string& out, int64_t v, int width) {
    // Negating as unsigned also works for the smallest 64-bit value, whose positive counterpart
    // does not fit in int64_t.
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (v < 0) out += '-';
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    for (auto n = res.ptr - buf; n < width; ++n) out += '0';
    out.append(buf, res.ptr);
}

void AppendDate(std::string& out, const LocalDateTime& dt, char separator) {
    AppendPadded(out, dt.year, 4);
    // A zero character means no separator, which gives day keys such as 20240305.
    if (separator) out += separator;
    AppendPadded(out, dt.month, 2);
    if (separator) out += separator;
    AppendPadded(out, dt.day, 2);
}

void AppendTime(std::string& out, const LocalDateTime& dt) {
    AppendPadded(out, dt.hour, 2);
    out += ':';
    AppendPadded(out, dt.minute, 2);
    out += ':';
    AppendPadded(out, dt.second, 2);
}

std::string JoinTwo(int64_t a, int64_t b, std::string_view colon) {
    std::string out;
    AppendPadded(out, a, 2);
    out += colon;
    AppendPadded(out, b, 2);
    return out;
}

std::string JoinThree(int64_t a, int64_t b, int64_t c, std::string_view colon) {
    std::string out;
    AppendPadded(out, a, 2);
    out += colon;
    AppendPadded(out, b, 2);
    out += colon;
    AppendPadded(out, c, 2);
    return out;
}

constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";  // "："

const char* const kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Eight decimal digits, or a logged error.
bool CheckDayKey(std::string_view key) {
    bool ok = key.size() == 8;
    for (char c : key) ok = ok && c >= '0' && c <= '9';
    if (!ok) {
        // Limits the logged text to 32 characters, however long the rejected key is.
        const std::string shown(key.substr(0, 32));
        engine::EngineLog::Error("[TimeMgr] Day key is not eight digits (yyyyMMdd): \"" + shown + "\"");
    }
    return ok;
}

int Digits(std::string_view text, size_t from, size_t count) {
    int v = 0;
    // Does no checking of its own, so CheckDayKey must have passed. For "20240315", start 4 and
    // count 2 give 0 and then 3.
    for (size_t i = from; i < from + count; ++i) v = v * 10 + (text[i] - '0');
    return v;
}

}  // namespace

// --- Clock readings ---

int64_t TimeMgr::GetLocalTimestamp() const { return Wall().UnixMillis() / 1000; }

std::string TimeMgr::GetLocalTimestampText() const { return ToText(GetLocalTimestamp()); }

void TimeMgr::SetServerTime(int64_t serverUnixSeconds) {
    serverTime_ = serverUnixSeconds;
    // With the local clock at 1000 and the server at 970 the offset is 30, so at local 1010 the
    // server time reads 980.
    const int64_t difference = GetLocalTimestamp() - serverUnixSeconds;
    // The casts keep the low 32 bits, which hold any difference of up to about 68 years in either
    // direction.
    serverOffset_ = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(difference)));
}

int64_t TimeMgr::GetServerTimestamp() const { return GetLocalTimestamp() - serverOffset_; }

LocalDateTime TimeMgr::GetServerDateTime() const { return ToDateTime(GetServerTimestamp()); }

int64_t TimeMgr::GetLeftSeconds(int64_t unixSeconds) const { return unixSeconds - GetServerTimestamp(); }

int64_t TimeMgr::GetLocalLeftSeconds(int64_t unixSeconds) const { return unixSeconds - GetLocalTimestamp(); }

int TimeMgr::GetDaysLeft(int64_t unixSeconds) const {
    const int64_t left = GetLeftSeconds(unixSeconds);
    if (left <= 0) return 0;
    // Started days count in full: 1 second and 86400 seconds both give 1, 86401 gives 2.
    const double days = std::ceil(static_cast<double>(left) / static_cast<double>(SecondsPerDay));
    // The cap comes before the cast, because converting a double beyond the range of int is
    // undefined.
    return days >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(days);
}

LocalDateTime TimeMgr::GetNow() {
    const int64_t ms = Wall().UnixMillis();
    // Rounding down keeps the rest within 0 to 999 even before 1970: -1 ms becomes second -1 plus
    // 999 ms.
    const int64_t seconds = FloorDiv(ms, 1000);
    LocalDateTime now = ToDateTime(seconds);
    now.ticks = static_cast<int>(ms - seconds * 1000) * kTicksPerMillisecond;
    return now;
}

// Each of these getters reads the clock anew, so fields that must belong together should come from
// one GetNow result.
int TimeMgr::GetYear() { return GetNow().year; }
int TimeMgr::GetMonth() { return GetNow().month; }
int TimeMgr::GetDay() { return GetNow().day; }
int TimeMgr::GetHour() { return GetNow().hour; }
int TimeMgr::GetMinute() { return GetNow().minute; }
int TimeMgr::GetSecond() { return GetNow().second; }
int TimeMgr::GetMillisecond() { return GetNow().millisecond(); }

// Whole hours only, cut towards zero: an offset of 19800 seconds gives 5.
int TimeMgr::GetTimeZoneHours() { return GetNow().utcOffset / 3600; }

// --- Conversions ---

LocalDateTime TimeMgr::ToDateTime(int64_t unixSeconds) {
    const int offset = Zone().OffsetAt(unixSeconds);
    const engine::CivilTime c = engine::ToCivil(unixSeconds, offset);
    LocalDateTime dt;
    dt.year = c.year;
    dt.month = c.month;
    dt.day = c.day;
    dt.hour = c.hour;
    dt.minute = c.minute;
    dt.second = c.second;
    dt.weekday = c.weekday;
    // Kept with the fields so that ToTimestamp can return to the same instant in a repeated hour.
    dt.utcOffset = offset;
    return dt;
}

LocalDateTime TimeMgr::MakeDateTime(int year, int month, int day, int hour, int minute, int second, int ticks) {
    const int64_t wall = engine::FromCivil(year, month, day, hour, minute, second);
    // Going through the instant and back fills in weekday and offset, and shows a skipped time in
    // its moved form. Without a hint, a repeated time takes its first occurrence.
    LocalDateTime dt = ToDateTime(ResolveWall(Zone(), wall, nullptr));
    dt.ticks = ticks;
    return dt;
}

double TimeMgr::ToTimestamp(const LocalDateTime& dateTime) {
    // Works on whole seconds; the ticks are added afterwards as a fraction, 5,000,000 of them
    // making 0.5.
    const int64_t unix = ResolveWall(Zone(), WallOf(dateTime), &dateTime.utcOffset);
    return static_cast<double>(unix) + static_cast<double>(dateTime.ticks) / static_cast<double>(kTicksPerSecond);
}

double TimeMgr::ToTimestampMs(const LocalDateTime& dateTime) { return ToTimestamp(dateTime) * 1000.0; }

float TimeMgr::MsToSeconds(uint32_t milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

// --- Texts ---

std::string TimeMgr::FormatDate(int64_t unixSeconds) { return FormatDate(ToDateTime(unixSeconds)); }

std::string TimeMgr::FormatDate(const LocalDateTime& dateTime) {
    std::string out;
    AppendDate(out, dateTime, '/');
    return out;
}

std::string TimeMgr::FormatDateTime(int64_t unixSeconds) { return FormatDateTime(ToDateTime(unixSeconds)); }

std::string TimeMgr::FormatDateTime(const LocalDateTime& dateTime) {
    std::string out;
    AppendDate(out, dateTime, '/');
    out += ' ';
    AppendTime(out, dateTime);
    return out;
}

std::string TimeMgr::FormatDayKey(const LocalDateTime& dateTime) {
    std::string out;
    AppendDate(out, dateTime, '\0');
    return out;
}

std::string TimeMgr::FormatMonthDay(const LocalDateTime& dateTime) { return JoinTwo(dateTime.month, dateTime.day, "/"); }

std::string TimeMgr::FormatFullDateTime(const LocalDateTime& dateTime) {
    std::string out = FormatDateTime(dateTime);
    out += ':';
    // A thousand ticks are a tenth of a millisecond, so 1,234,567 ticks print as 1234 and a full
    // second never needs a fifth digit.
    AppendPadded(out, dateTime.ticks / 1000, 4);
    out += ' ';
    // The second modulo brings a negative weekday into 0 to 6, so the index stays inside the
    // table.
    out += kWeekdayNames[((dateTime.weekday % 7) + 7) % 7];
    return out;
}

std::string TimeMgr::FormatHMS(int64_t seconds, int hoursAddend) {
    int hours = 0, minutes = 0, secs = 0;
    SplitHMS(seconds, hours, minutes, secs);
    // Hours are not wrapped at 24, so 90000 seconds give 25:00:00. The sum is made in 64 bits, so
    // the addend cannot overflow it.
    return JoinThree(static_cast<int64_t>(hours) + hoursAddend, minutes, secs, ":");
}

std::string TimeMgr::FormatHMSWide(int64_t seconds) {
    int hours = 0, minutes = 0, secs = 0;
    SplitHMS(seconds, hours, minutes, secs);
    return JoinThree(hours, minutes, secs, kFullWidthColon);
}

std::string TimeMgr::FormatMS(int64_t seconds) {
    int minutes = 0, secs = 0;
    SplitMS(seconds, minutes, secs);
    return JoinTwo(minutes, secs, ":");
}

std::string TimeMgr::FormatMSWide(int64_t seconds) {
    int minutes = 0, secs = 0;
    SplitMS(seconds, minutes, secs);
    return JoinTwo(minutes, secs, kFullWidthColon);
}

std::string TimeMgr::GetMinSecMsText() {
    // One reading supplies all three numbers, so they cannot straddle a change of second or
    // minute.
    const LocalDateTime now = GetNow();
    return ToText(now.minute) + ToText(now.second) + ToText(now.millisecond());
}

// --- Splitting and day keys ---

void TimeMgr::SplitMS(int64_t seconds, int& totalMinutes, int& secondsPart) {
    // Truncating division on the 64-bit value; the minutes continue in 32 bits.
    const int64_t minutes64 = seconds / 60;
    // Taken from the 64-bit values before the minutes are narrowed, so the seconds stay right for
    // very large inputs.
    secondsPart = static_cast<int>(seconds - minutes64 * 60);
    totalMinutes = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(minutes64)));
}

void TimeMgr::SplitHMS(int64_t seconds, int& hours, int& minutes, int& secondsPart) {
    int totalMinutes = 0;
    SplitMS(seconds, totalMinutes, secondsPart);
    // 3725 seconds arrive as 62 minutes and 5 seconds, and 62 minutes split into 1 hour and 2
    // minutes.
    hours = totalMinutes / 60;
    minutes = totalMinutes % 60;
}

std::optional<LocalDateTime> TimeMgr::ParseDayKey(std::string_view dayKey) {
    if (!CheckDayKey(dayKey)) return std::nullopt;
    const int year = Digits(dayKey, 0, 4), month = Digits(dayKey, 4, 2), day = Digits(dayKey, 6, 2);
    // Eight digits may still name no day: 20230229 fails because that February has 28 days. Year 0
    // is refused as well.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        engine::EngineLog::Error("[TimeMgr] Day key names no date: \"" + std::string(dayKey) + "\"");
        return std::nullopt;
    }
    return MakeDateTime(year, month, day);
}

// The three getters check only the digits, not the calendar, so 20241301 gives month 13; 0 stands
// for a malformed key.
int TimeMgr::GetYearOfDayKey(std::string_view dayKey) { return CheckDayKey(dayKey) ? Digits(dayKey, 0, 4) : 0; }

int TimeMgr::GetMonthOfDayKey(std::string_view dayKey) { return CheckDayKey(dayKey) ? Digits(dayKey, 4, 2) : 0; }

int TimeMgr::GetDayOfDayKey(std::string_view dayKey) { return CheckDayKey(dayKey) ? Digits(dayKey, 6, 2) : 0; }

int TimeMgr::GetMonthsBetween(std::string_view fromDayKey, std::string_view toDayKey) {
    if (!CheckDayKey(fromDayKey) || !CheckDayKey(toDayKey)) return 0;
    // Days play no part: 20231115 to 20240210 gives 12 + 2 - 11 = 3, and 20240131 to 20240201
    // gives 1. Reversed keys give a negative count, while 0 means the same month or a malformed
    // key.
    return (Digits(toDayKey, 0, 4) - Digits(fromDayKey, 0, 4)) * 12 + Digits(toDayKey, 4, 2) -
           Digits(fromDayKey, 4, 2);
}

int TimeMgr::GetMonthsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return (to.year - from.year) * 12 + to.month - from.month;
}

LocalDateTime TimeMgr::GetFirstDayOfMonth(const LocalDateTime& dt) {
    // Keeps the time of day and the ticks, while weekday and offset are worked out anew for the
    // new date.
    return MakeDateTime(dt.year, dt.month, 1, dt.hour, dt.minute, dt.second, dt.ticks);
}

LocalDateTime TimeMgr::GetLastDayOfMonth(const LocalDateTime& dt) {
    // The day count takes the year too, so any date in February 2024 leads to the 29th.
    return MakeDateTime(dt.year, dt.month, DaysInMonth(dt.year, dt.month), dt.hour, dt.minute, dt.second, dt.ticks);
}

}  // namespace ZendricCore
