#include "framework/util/text/StringFormat.h"

#include <charconv>
#include <cmath>

namespace ZendricCore {

std::string ToText(std::string_view s) { return std::string(s); }
std::string ToText(bool b) { return b ? "True" : "False"; }
std::string ToText(char c) { return std::string(1, c); }

std::string ToText(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string ToText(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {
template <typename F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string ToText(double v) { return FloatText(v); }
std::string ToText(float v) { return FloatText(v); }

namespace detail {

std::string FormatPieces(std::string_view format, const std::string* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16 * count);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < format.size() && format[j] == '}' && index < count) {
                out += args[index];
                i = j;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace detail
}  // namespace ZendricCore
