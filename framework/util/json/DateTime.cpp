/*
 * Converts between DateTime and its fixed 19-character text. Parse checks the layout, then reads
 * the digits, then lets IsValid reject dates that do not exist.
 */
#include "framework/util/json/DateTime.h"

#include <cstdio>

namespace ZendricCore {

namespace {
// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table; IsValid tests it first.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Reads `count` decimal digits at text[pos]; false when any is not a digit.
bool Digits(std::string_view text, size_t pos, size_t count, int& out) {
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Written only once all digits are read, so a failure leaves `out` alone.
    out = v;
    return true;
}
}  // namespace

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::string DateTime::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

// The length test comes first because the separator tests and Digits index fixed positions
// unchecked. "0000-01-01 00:00:00" passes the digits but fails IsValid on its year.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    DateTime d;
    if (!Digits(text, 0, 4, d.year) || !Digits(text, 5, 2, d.month) || !Digits(text, 8, 2, d.day) ||
        !Digits(text, 11, 2, d.hour) || !Digits(text, 14, 2, d.minute) || !Digits(text, 17, 2, d.second)) {
        return std::nullopt;
    }
    if (!d.IsValid()) return std::nullopt;
    return d;
}

}  // namespace ZendricCore
