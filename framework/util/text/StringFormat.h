#pragma once
// Text formatting with numbered placeholders, as in "[Loader]Load {0} in {1} s".
// Every value prints the same whatever the device locale.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace ZendricCore {

std::string ToText(std::string_view s);
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
std::string ToText(bool b);  // "True" / "False"
std::string ToText(char c);
std::string ToText(int64_t v);
std::string ToText(uint64_t v);
std::string ToText(double v);  // shortest text that reads back to the same double
std::string ToText(float v);   // shortest text that reads back to the same float

template <typename T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, int64_t>)
std::string ToText(T v) {
    return ToText(static_cast<int64_t>(v));
}
template <typename T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, uint64_t>)
std::string ToText(T v) {
    return ToText(static_cast<uint64_t>(v));
}
template <typename T>
    requires std::is_enum_v<T>
std::string ToText(T v) {
    return ToText(static_cast<int64_t>(v));
}
// Objects with their own text form.
template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
std::string ToText(const T& v) {
    return v.ToString();
}

namespace detail {
std::string FormatPieces(std::string_view format, const std::string* args, size_t count);
}

// Replaces {0}, {1}, ... with the texts of the arguments; "{{" and "}}" give braces.
// A placeholder without an argument is kept as it is.
template <typename... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatPieces(format, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return detail::FormatPieces(format, texts, sizeof...(Args));
    }
}

}  // namespace ZendricCore
