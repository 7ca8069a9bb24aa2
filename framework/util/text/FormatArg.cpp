#include "framework/util/text/FormatArg.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace ZendricCore {

namespace {

// Significant digits a value is taken to before it is rounded for a layout:
// as many as the type holds reliably, so that 1.005 counts as written.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

bool WriteNonFinite(TextSink& sink, double v) {
    if (std::isnan(v)) return sink.Append("NaN");
    return sink.Append(v > 0 ? "Infinity" : "-Infinity");
}

template <typename F>
bool WriteShortest(TextSink& sink, F v) {
    if (!std::isfinite(v)) return WriteNonFinite(sink, static_cast<double>(v));
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return sink.Append(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// Writes sign, integer digits zero-filled to `minDigits`, and the fraction.
bool WriteLayout(TextSink& sink, bool negative, std::string_view intDigits, std::string_view fraction,
                 int minDigits) {
    const bool allZero = intDigits.find_first_not_of('0') == std::string_view::npos &&
                         fraction.find_first_not_of('0') == std::string_view::npos;
    fmt::basic_memory_buffer<char, 128> out;
    if (negative && !allZero) out.push_back('-');
    const size_t width = static_cast<size_t>(minDigits);
    for (size_t i = intDigits.size(); i < width; ++i) out.push_back('0');
    // A layout without integer digits (".00") writes none for a value below 1.
    if (width > 0 || intDigits != "0" || fraction.empty()) out.append(intDigits);
    if (!fraction.empty()) {
        out.push_back('.');
        out.append(fraction);
    }
    return sink.Append(std::string_view(out.data(), out.size()));
}

bool WriteFixedInteger(TextSink& sink, bool negative, uint64_t magnitude, int minDigits, int decimals) {
    fmt::basic_memory_buffer<char, 32> digits;
    fmt::format_to(std::back_inserter(digits), "{}", magnitude);
    fmt::basic_memory_buffer<char, 128> fraction;
    fraction.resize(static_cast<size_t>(decimals));
    std::fill(fraction.begin(), fraction.end(), '0');
    return WriteLayout(sink, negative, std::string_view(digits.data(), digits.size()),
                       std::string_view(fraction.data(), fraction.size()), minDigits);
}

bool WriteFixedFloating(TextSink& sink, double v, int significant, int minDigits, int decimals) {
    if (!std::isfinite(v)) return WriteNonFinite(sink, v);
    const bool negative = std::signbit(v);
    // d.ddd...e±x: the significant digits and the power of ten of the first.
    fmt::basic_memory_buffer<char, 64> sci;
    fmt::format_to(std::back_inserter(sci), "{:.{}e}", std::fabs(v), significant - 1);
    const std::string_view text(sci.data(), sci.size());
    const size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    // The digits of the value times 10^decimals: the significant digits up to
    // the rounding point, zeros beyond them, and in front one spare zero for a
    // carry plus the zeros that give a value below 1 its integer digit.
    fmt::basic_memory_buffer<char, 64> significantDigits;
    for (const char c : mantissa)
        if (c != '.') significantDigits.push_back(c);
    const long count = static_cast<long>(significantDigits.size());
    const long kept = static_cast<long>(exponent) + 1 + decimals;  // digits before the rounding point
    const long leadingZeros = 1 + std::max(0L, static_cast<long>(decimals) + 1 - std::max(kept, 0L));
    fmt::basic_memory_buffer<char, 400> scaled;
    for (long i = 0; i < leadingZeros; ++i) scaled.push_back('0');
    for (long i = 0; i < kept; ++i) scaled.push_back(i < count ? significantDigits[static_cast<size_t>(i)] : '0');
    if (kept >= 0 && kept < count && significantDigits[static_cast<size_t>(kept)] >= '5') {
        size_t i = scaled.size();
        while (scaled[i - 1] == '9') scaled[--i] = '0';  // stops at the spare zero
        ++scaled[i - 1];
    }
    const size_t fractionLength = static_cast<size_t>(decimals);
    const std::string_view all(scaled.data(), scaled.size());
    std::string_view intDigits = all.substr(0, all.size() - fractionLength);
    // Leading zeros beyond the first go; minDigits puts back what it asks for.
    while (intDigits.size() > 1 && intDigits[0] == '0') intDigits.remove_prefix(1);
    return WriteLayout(sink, negative, intDigits, all.substr(all.size() - fractionLength), minDigits);
}

}  // namespace

bool FormatArg::WriteText(TextSink& sink) const {
    switch (kind_) {
        case Kind::Text:
            return sink.Append(Text());
        case Kind::Signed: {
            fmt::basic_memory_buffer<char, 32> out;
            fmt::format_to(std::back_inserter(out), "{}", number_.signedValue);
            return sink.Append(std::string_view(out.data(), out.size()));
        }
        case Kind::Unsigned: {
            fmt::basic_memory_buffer<char, 32> out;
            fmt::format_to(std::back_inserter(out), "{}", number_.unsignedValue);
            return sink.Append(std::string_view(out.data(), out.size()));
        }
        case Kind::Double:
            return WriteShortest(sink, number_.doubleValue);
        case Kind::Float:
            return WriteShortest(sink, number_.floatValue);
    }
    return true;
}

bool FormatArg::WriteFixed(TextSink& sink, int minDigits, int decimals) const {
    minDigits = std::clamp(minDigits, 0, kMaxLayoutDigits);
    decimals = std::clamp(decimals, 0, kMaxLayoutDigits);
    switch (kind_) {
        case Kind::Text:
            return sink.Append(Text());
        case Kind::Signed: {
            const int64_t v = number_.signedValue;
            // The magnitude of the most negative value does not fit an int64.
            const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            return WriteFixedInteger(sink, v < 0, magnitude, minDigits, decimals);
        }
        case Kind::Unsigned:
            return WriteFixedInteger(sink, false, number_.unsignedValue, minDigits, decimals);
        case Kind::Double:
            return WriteFixedFloating(sink, number_.doubleValue, kDoubleDigits, minDigits, decimals);
        case Kind::Float:
            return WriteFixedFloating(sink, static_cast<double>(number_.floatValue), kFloatDigits, minDigits, decimals);
    }
    return true;
}

}  // namespace ZendricCore
