#pragma once
// One value handed to a formatter, kept by its kind so that number layouts
// ("00", "0.00", "D2", "F3") can be applied to it: a text, a signed or
// unsigned integer, a double or a float. Booleans, characters and objects
// with a ToText form are carried as texts. A text argument is viewed, not
// copied: the value it was made from must outlive the FormatArg, as the
// arguments of a formatting call do.
//
// Numbers are written with ASCII digits and "." as the decimal point whatever
// the device locale.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/util/text/TextSink.h"
#include "framework/util/text/ToText.h"

namespace ZendricCore {

class FormatArg {
public:
    enum class Kind : uint8_t { Text, Signed, Unsigned, Double, Float };

    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? std::string_view(text) : std::string_view()) {}
    FormatArg(bool b) : kind_(Kind::Text), text_(b ? "True" : "False") {}
    FormatArg(char c) : kind_(Kind::Text), owned_(1, c), ownsText_(true) {}
    FormatArg(int64_t v) : kind_(Kind::Signed) { number_.signedValue = v; }
    FormatArg(uint64_t v) : kind_(Kind::Unsigned) { number_.unsignedValue = v; }
    FormatArg(double v) : kind_(Kind::Double) { number_.doubleValue = v; }
    FormatArg(float v) : kind_(Kind::Float) { number_.floatValue = v; }

    template <typename T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool> &&
                 !std::is_same_v<T, char> && !std::is_same_v<T, int64_t>)
    FormatArg(T v) : FormatArg(static_cast<int64_t>(v)) {}
    template <typename T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> &&
                 !std::is_same_v<T, uint64_t>)
    FormatArg(T v) : FormatArg(static_cast<uint64_t>(v)) {}
    template <typename T>
        requires std::is_enum_v<T>
    FormatArg(T v) : FormatArg(static_cast<int64_t>(v)) {}
    // Anything else with a ToText form (objects with ToString()).
    template <typename T>
        requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                 requires(const T& v) {
                     { ToText(v) } -> std::convertible_to<std::string>;
                 })
    FormatArg(const T& v) : kind_(Kind::Text), owned_(ToText(v)), ownsText_(true) {}

    Kind kind() const { return kind_; }
    bool IsNumber() const { return kind_ != Kind::Text; }
    bool IsInteger() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    std::string_view Text() const { return ownsText_ ? std::string_view(owned_) : text_; }

    // The value as ToText writes it. False when the sink cut it.
    bool WriteText(TextSink& sink) const;
    // A number with at least `minDigits` integer digits (zero-filled after the
    // sign) and exactly `decimals` fraction digits; a text as it is. A double
    // is first taken to 15 significant digits (a float to 7), then rounded half
    // away from zero, so 1.005 with 2 decimals gives "1.01" and 2.5 with none
    // gives "3". No sign when every written digit is 0; NaN and the infinities
    // as in WriteText. False when the sink cut it.
    bool WriteFixed(TextSink& sink, int minDigits, int decimals) const;

    // The limit of `minDigits` and `decimals`; larger requests are held to it.
    static constexpr int kMaxLayoutDigits = 340;

private:
    Kind kind_;
    union {
        int64_t signedValue;
        uint64_t unsignedValue;
        double doubleValue;
        float floatValue;
    } number_{};
    std::string_view text_;
    std::string owned_;
    bool ownsText_ = false;
};

// The arguments of one formatting call, as the span the formatters take:
// `Format(format, FormatArgs(args...))`. Lives as long as the call's full
// expression, like the values it views.
template <typename... Args>
class FormatArgs {
public:
    explicit FormatArgs(const Args&... args) : items_{FormatArg(args)...} {}
    operator std::span<const FormatArg>() const { return items_; }

private:
    std::array<FormatArg, sizeof...(Args)> items_;
};

}  // namespace ZendricCore
