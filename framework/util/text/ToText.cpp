/*
 * Turns single values into strings. Numbers go through FormatArg::WriteText by way of TextOf, so
 * they read the same as in a plain "{N}" of StringFormat; texts, booleans and characters are built
 * directly.
 */
#include "framework/util/text/ToText.h"

#include "framework/util/text/FormatArg.h"

namespace ZendricCore {

namespace {
std::string TextOf(const FormatArg& arg) {
    std::string out;
    StringSink sink(out);
    arg.WriteText(sink);
    return out;
}
}  // namespace

std::string ToText(std::string_view s) { return std::string(s); }
std::string ToText(bool b) { return b ? "True" : "False"; }
std::string ToText(char c) { return std::string(1, c); }
std::string ToText(int64_t v) { return TextOf(FormatArg(v)); }
std::string ToText(uint64_t v) { return TextOf(FormatArg(v)); }
std::string ToText(double v) { return TextOf(FormatArg(v)); }
std::string ToText(float v) { return TextOf(FormatArg(v)); }

}  // namespace ZendricCore
