#include "framework/util/text/ConvertUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "framework/util/text/StringParseUtil.h"

namespace ZendricCore::ConvertUtil {

namespace {

constexpr std::array<std::string_view, 4> kTrueTexts = {"True", "true", "TRUE", "1"};

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberSpace(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of the whole text, or 0. from_chars does the reading in the "C"
// syntax on every device; the sign and the white space are taken here.
template <typename T>
T Parse(std::string_view text) {
    text = TrimNumberSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit (or a point starting a fraction) must follow: no second sign,
    // no "inf" or "nan".
    if (text.empty() || !(IsDigit(text.front()) || (std::is_floating_point_v<T> && text.front() == '.'))) return T{};
    const char* const first = text.data();
    const char* const last = text.data() + text.size();
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        const auto r = std::from_chars(first, last, value, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != last || !std::isfinite(value)) return T{};
        return negative ? -value : value;
    } else if constexpr (std::is_unsigned_v<T>) {
        const auto r = std::from_chars(first, last, value);
        if (r.ec != std::errc() || r.ptr != last) return T{};
        // "-0" is zero; any other negative number is out of range.
        return negative ? T{} : value;
    } else {
        // Read the magnitude unsigned so that the most negative value fits.
        using U = std::make_unsigned_t<T>;
        U magnitude{};
        const auto r = std::from_chars(first, last, magnitude);
        if (r.ec != std::errc() || r.ptr != last) return T{};
        const U limit = negative ? static_cast<U>(static_cast<U>(std::numeric_limits<T>::max()) + 1)
                                 : static_cast<U>(std::numeric_limits<T>::max());
        if (magnitude > limit) return T{};
        return negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    }
}

}  // namespace

float ToFloat(std::string_view text) { return Parse<float>(text); }
double ToDouble(std::string_view text) { return Parse<double>(text); }
uint8_t ToByte(std::string_view text) { return Parse<uint8_t>(text); }
int8_t ToSByte(std::string_view text) { return Parse<int8_t>(text); }
int16_t ToShort(std::string_view text) { return Parse<int16_t>(text); }
uint16_t ToUShort(std::string_view text) { return Parse<uint16_t>(text); }
int32_t ToInt(std::string_view text) { return Parse<int32_t>(text); }
uint32_t ToUInt(std::string_view text) { return Parse<uint32_t>(text); }
int64_t ToLong(std::string_view text) { return Parse<int64_t>(text); }
uint64_t ToULong(std::string_view text) { return Parse<uint64_t>(text); }

bool ToBool(std::string_view text) {
    for (const std::string_view t : kTrueTexts)
        if (text == t) return true;
    return false;
}

std::vector<std::string> ToList(std::string_view text) { return StringParseUtil::ParseList(text); }
std::vector<std::vector<std::string>> ToNestedList(std::string_view text) {
    return StringParseUtil::ParseNestedList(text);
}
std::optional<std::map<std::string, std::string>> ToDict(std::string_view text) {
    return StringParseUtil::ParseDict(text);
}

TypedValue ConvertByTypeName(std::string_view text, std::string_view typeName) {
    if (typeName == "string") return std::string(text);
    if (typeName == "bool") return ToBool(text);
    if (typeName == "byte") return ToByte(text);
    if (typeName == "sbyte") return ToSByte(text);
    if (typeName == "short") return ToShort(text);
    if (typeName == "ushort") return ToUShort(text);
    if (typeName == "int") return ToInt(text);
    if (typeName == "uint") return ToUInt(text);
    if (typeName == "long") return ToLong(text);
    if (typeName == "ulong") return ToULong(text);
    if (typeName == "float") return ToFloat(text);
    if (typeName == "double") return ToDouble(text);
    return std::monostate{};
}

}  // namespace ZendricCore::ConvertUtil
