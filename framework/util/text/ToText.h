#pragma once
// The text of a single value, as every formatter of the client writes it:
// integers in decimal, floating-point numbers as the shortest text that reads
// back to the same value ("NaN", "Infinity", "-Infinity" for the others),
// booleans as "True" and "False", objects by their own ToString(). Every value
// prints the same whatever the device locale.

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

}  // namespace ZendricCore
