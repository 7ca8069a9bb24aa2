#include "framework/util/text/StringFormat.h"

#include <optional>

#include "framework/util/text/FormatPlaceholder.h"

namespace ZendricCore {

namespace {

// The integer and fraction digits an item format asks for.
using Layout = FormatPlaceholder::ZeroPattern;

// Digits of an item format such as "D2" or "F3": a number from 0 to 99, or `fallback`
// when there is none.
std::optional<int> FormatDigits(std::string_view digits, int fallback) {
    if (digits.empty()) return fallback;
    if (digits.size() > 2) return std::nullopt;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Nothing for an item format that the value does not take.
std::optional<Layout> LayoutOf(std::string_view itemFormat, const FormatArg& arg) {
    const char kind = itemFormat[0];
    if (kind == 'D' || kind == 'd') {
        if (!arg.IsInteger()) return std::nullopt;
        const auto digits = FormatDigits(itemFormat.substr(1), 1);
        if (!digits) return std::nullopt;
        return Layout{*digits, 0};
    }
    if (kind == 'F' || kind == 'f') {
        const auto digits = FormatDigits(itemFormat.substr(1), 2);
        if (!digits) return std::nullopt;
        return Layout{1, *digits};
    }
    return FormatPlaceholder::ReadZeroPattern(itemFormat);
}

enum class Outcome { Written, Cut, Kept };

// Writes one placeholder, or nothing when it is to be kept as it stands.
Outcome WritePlaceholder(TextSink& sink, const FormatPlaceholder& p, std::span<const FormatArg> args) {
    if (p.index >= args.size()) return Outcome::Kept;
    const FormatArg& arg = args[p.index];
    bool whole = true;
    if (p.itemFormat.empty() || !arg.IsNumber()) {
        whole = arg.WriteText(sink);
    } else {
        const auto layout = LayoutOf(p.itemFormat, arg);
        if (!layout) return Outcome::Kept;
        whole = arg.WriteFixed(sink, layout->minDigits, layout->decimals);
    }
    return whole ? Outcome::Written : Outcome::Cut;
}

}  // namespace

namespace detail {

bool FormatComposite(TextSink& sink, std::string_view format, std::span<const FormatArg> args) {
    size_t literalStart = 0;
    auto flush = [&](size_t end) { return sink.Append(format.substr(literalStart, end - literalStart)); };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            if (!flush(i + 1)) return false;  // one brace of the pair
            literalStart = i + 2;
            ++i;
            continue;
        }
        if (c != '{') continue;
        const auto placeholder = FormatPlaceholder::Read(format, i);
        if (!placeholder) continue;
        if (!flush(i)) return false;
        literalStart = i;
        const Outcome outcome = WritePlaceholder(sink, *placeholder, args);
        if (outcome == Outcome::Cut) return false;
        if (outcome == Outcome::Written) {
            i += placeholder->length - 1;
            literalStart = i + 1;
        }
    }
    return flush(format.size());
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    StringSink sink(out);
    FormatComposite(sink, format, args);
    return out;
}

}  // namespace detail
}  // namespace ZendricCore
