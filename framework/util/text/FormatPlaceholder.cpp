/*
 * Reads the two small grammars found inside a format text, one for a whole placeholder and one for
 * an item format made of zeros. Both keep no state and answer nothing on a mismatch. The
 * itemFormat that Read returns is a view into the caller's format text.
 */
#include "framework/util/text/FormatPlaceholder.h"

namespace ZendricCore {

namespace {
// More digits than any argument list could need; keeps the index from overflowing.
constexpr size_t kMaxIndexDigits = 6;
}  // namespace

std::optional<FormatPlaceholder> FormatPlaceholder::Read(std::string_view format, size_t at) {
    if (at >= format.size() || format[at] != '{') return std::nullopt;
    size_t i = at + 1;
    FormatPlaceholder p;
    const size_t digitsStart = i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // Tested before a digit is taken, so six digits pass and a seventh refuses the
        // placeholder.
        if (i - digitsStart == kMaxIndexDigits) return std::nullopt;
        p.index = p.index * 10 + static_cast<size_t>(format[i] - '0');
        ++i;
    }
    if (i == digitsStart || i == format.size()) return std::nullopt;
    if (format[i] == ':') {
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        p.itemFormat = format.substr(i + 1, close - i - 1);
        i = close;
    }
    if (format[i] != '}') return std::nullopt;
    // For "{12:00}" at 0, i ends on 6 and the length is 7.
    p.length = i + 1 - at;
    return p;
}

std::optional<FormatPlaceholder::ZeroPattern> FormatPlaceholder::ReadZeroPattern(std::string_view itemFormat) {
    const size_t point = itemFormat.find('.');
    const std::string_view whole = itemFormat.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : itemFormat.substr(point + 1);
    // ".00" gives 0 and 2, "0." gives 1 and 0; "." alone is refused.
    if (whole.find_first_not_of('0') != std::string_view::npos ||
        fraction.find_first_not_of('0') != std::string_view::npos || (whole.empty() && fraction.empty()))
        return std::nullopt;
    return ZeroPattern{static_cast<int>(whole.size()), static_cast<int>(fraction.size())};
}

}  // namespace ZendricCore
