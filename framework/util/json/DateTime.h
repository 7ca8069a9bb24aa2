#pragma once
// A calendar date and clock time without a time zone, as records carry it
// (login times, sign-in days, offer ends). Its text form is
// "yyyy-MM-dd HH:mm:ss" on a 24-hour clock; the clock value is kept as given.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace ZendricCore {

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss", e.g. "2021-03-05 14:07:09".
    std::string ToString() const;
    // Reads exactly the form ToString writes; nothing for any other text or
    // for a date or time that does not exist (month 13, 30 February, 24:00:00).
    static std::optional<DateTime> Parse(std::string_view text);
    // Whether the fields name a real date (years 1 to 9999) and time.
    bool IsValid() const;
};

}  // namespace ZendricCore
