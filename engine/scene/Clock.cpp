/*
 * Converts between Unix seconds and calendar fields, and tells a zone's offset from UTC at a given
 * moment. The date functions count whole days from 1970-01-01 and round down, so earlier times
 * fall on the correct day. PosixTimeZone::Parse reads a rule text through Reader into offsets and
 * two transitions; OffsetAt then places both transitions in the year asked about and picks the
 * standard or daylight offset. Offsets are seconds east of UTC, except in the rule text, which
 * counts west.
 */
#include "engine/scene/Clock.h"

#include <cctype>
#include <ctime>

namespace engine {

int64_t WallClock::UnixSeconds() const {
    const int64_t ms = UnixMillis();
    // Rounds down, where plain division would round towards 0: -1 ms gives -1 and -1001 ms gives
    // -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int64_t SystemWallClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemTimeZone::OffsetAt(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight time when it applies at that
    // moment.
    return static_cast<int>(tm.tm_gmtoff);
}

std::string SystemTimeZone::Name() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&t, &tm) || !tm.tm_zone) return "local";
    return tm.tm_zone;
}

FixedTimeZone::FixedTimeZone(int offsetSeconds, std::string name) : offset_(offsetSeconds), name_(std::move(name)) {
    if (name_.empty()) {
        const int a = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
        char buf[16];
        // The sign is printed apart from the magnitude: -12600 gives "UTC-03:30".
        std::snprintf(buf, sizeof buf, "UTC%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', a / 3600, (a / 60) % 60);
        name_ = buf;
    }
}

int64_t DaysFromCivil(int y, int m, int d) {
    // Howard Hinnant's days_from_civil.
    y -= m <= 2;
    // An era is 400 years; the shift by 399 makes the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Years are counted from March, so a leap day comes last and does not move other days: 1 March
    // is 0 and 1 January is 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 is the distance from 1 March of year 0 to 1970-01-01,
    // which therefore gives 0.
    return era * 146097 + doe - 719468;
}

int64_t FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

CivilTime ToCivil(int64_t unixSeconds, int offsetSeconds) {
    const int64_t local = unixSeconds + offsetSeconds;
    // Rounds down so that secs stays within 0 to 86399: local -1 gives day -1 and 86399, which is
    // 23:59:59.
    int64_t days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
    int64_t secs = local - days * 86400;
    CivilTime c;
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>((secs / 60) % 60);
    c.second = static_cast<int>(secs % 60);
    // The remainder can be as low as -6, so 11 (4 + 7) is added before the second one: day -1
    // gives 3, a Wednesday.
    c.weekday = static_cast<int>(((days % 7) + 11) % 7);  // day 0 was a Thursday (4)
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days gathered so far before dividing by 365, so the last day of a leap
    // year does not count as a new year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so 10 and 11 are January and February; the next line moves
    // those two into the following calendar year.
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
    c.year = static_cast<int>(y);
    c.month = static_cast<int>(m);
    c.day = static_cast<int>(d);
    // Counted from 0: 1 January is 0.
    c.yearDay = static_cast<int>(days - DaysFromCivil(c.year, 1, 1));
    return c;
}

namespace {

// A cursor over the rule text. Each method moves i past what it accepts; after a failure i may
// stand midway, so the caller must give up. It refers to the text, which must outlive it.
struct Reader {
    const std::string& s;
    size_t i = 0;
    bool done() const { return i >= s.size(); }
    char peek() const { return done() ? '\0' : s[i]; }

    bool Name(std::string& out) {
        out.clear();
        // The bracketed form allows digits and signs in a name, as in "<+03>-3"; the brackets are
        // not part of it.
        if (peek() == '<') {
            ++i;
            while (!done() && peek() != '>') out += s[i++];
            if (peek() != '>') return false;
            ++i;
        } else {
            while (!done() && std::isalpha(static_cast<unsigned char>(peek()))) out += s[i++];
        }
        return out.size() >= 3;
    }
    bool Number(int& out) {
        if (!std::isdigit(static_cast<unsigned char>(peek()))) return false;
        out = 0;
        while (std::isdigit(static_cast<unsigned char>(peek()))) out = out * 10 + (s[i++] - '0');
        return true;
    }
    // [+-]hh[:mm[:ss]] in seconds
    bool Time(int& out) {
        int sign = 1;
        if (peek() == '+' || peek() == '-') sign = s[i++] == '-' ? -1 : 1;
        int h = 0, m = 0, sec = 0;
        if (!Number(h)) return false;
        if (peek() == ':') {
            ++i;
            if (!Number(m)) return false;
            if (peek() == ':') {
                ++i;
                if (!Number(sec)) return false;
            }
        }
        out = sign * (h * 3600 + m * 60 + sec);
        return true;
    }
    bool Rule(PosixTimeZone::Transition& t) {
        if (peek() != 'M') return false;
        ++i;
        if (!Number(t.month) || peek() != '.') return false;
        ++i;
        if (!Number(t.week) || peek() != '.') return false;
        ++i;
        if (!Number(t.weekday)) return false;
        if (t.month < 1 || t.month > 12 || t.week < 1 || t.week > 5 || t.weekday > 6) return false;
        // The transition happens at 02:00 unless a time follows the slash.
        t.timeSeconds = 7200;
        if (peek() == '/') {
            ++i;
            if (!Time(t.timeSeconds)) return false;
        }
        return true;
    }
};

// Local (wall) seconds since 1970 of a transition in a given year.
int64_t TransitionLocal(const PosixTimeZone::Transition& t, int year) {
    const int64_t first = DaysFromCivil(year, t.month, 1);
    const int firstWeekday = static_cast<int>(((first % 7) + 11) % 7);
    // Moves from the 1st to the first wanted weekday, then on by whole weeks. For M3.2.0 in 2024,
    // 1 March is a Friday (5), so the day is 1 + 2 + 7 = 10.
    int day = 1 + (t.weekday - firstWeekday + 7) % 7 + (t.week - 1) * 7;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Week 5 means the last such weekday, so a day past the month's end goes back a week: M10.5.0
    // in 2024 gives 34, then 27.
    int monthDays = kDays[t.month - 1];
    if (t.month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) monthDays = 29;
    while (day > monthDays) day -= 7;
    return FromCivil(year, t.month, day) + t.timeSeconds;
}

}  // namespace

// Returns null for text that does not fit the whole rule, including anything left over after the
// second transition.
std::unique_ptr<PosixTimeZone> PosixTimeZone::Parse(const std::string& rule) {
    auto zone = std::unique_ptr<PosixTimeZone>(new PosixTimeZone());
    zone->rule_ = rule;
    Reader r{rule};
    std::string name;
    int west = 0;
    if (!r.Name(name) || !r.Time(west)) return nullptr;
    // The text counts hours west of UTC, so "EST5" is stored as -18000.
    zone->stdOffset_ = -west;
    if (r.done()) return zone;
    if (!r.Name(name)) return nullptr;
    zone->hasDst_ = true;
    // Daylight time is one hour ahead unless the text gives its own offset.
    zone->dstOffset_ = zone->stdOffset_ + 3600;
    if (r.peek() != ',' && !r.done()) {
        int dstWest = 0;
        if (!r.Time(dstWest)) return nullptr;
        zone->dstOffset_ = -dstWest;
    }
    if (r.done()) {
        // No rules given: the usual US rules, as POSIX systems assume.
        zone->start_ = {3, 2, 0, 7200};
        zone->end_ = {11, 1, 0, 7200};
        return zone;
    }
    if (r.peek() != ',') return nullptr;
    ++r.i;
    if (!r.Rule(zone->start_) || r.peek() != ',') return nullptr;
    ++r.i;
    if (!r.Rule(zone->end_) || !r.done()) return nullptr;
    return zone;
}

int PosixTimeZone::OffsetAt(int64_t unixSeconds) const {
    if (!hasDst_) return stdOffset_;
    const int year = ToCivil(unixSeconds, stdOffset_).year;
    // Start is given in standard local time, end in daylight local time.
    const int64_t startUtc = TransitionLocal(start_, year) - stdOffset_;
    // For "EST5EDT" in 2024, daylight time runs from 10 March 07:00 UTC to 3 November 06:00 UTC.
    const int64_t endUtc = TransitionLocal(end_, year) - dstOffset_;
    // The start second belongs to daylight time and the end second does not. When the start falls
    // later in the year than the end, daylight time covers both ends of the year.
    const bool inDst = startUtc < endUtc ? (unixSeconds >= startUtc && unixSeconds < endUtc)
                                         : (unixSeconds >= startUtc || unixSeconds < endUtc);  // southern zones
    return inDst ? dstOffset_ : stdOffset_;
}

}  // namespace engine
