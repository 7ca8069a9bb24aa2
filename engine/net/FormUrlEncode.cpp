/*
 * Encodes text byte by byte for a form body, so "a b&c" becomes "a+b%26c".
 */
#include "engine/net/FormUrlEncode.h"

namespace engine {

std::string FormUrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Without the unsigned cast, a byte above 0x7F could be negative and index outside kHex.
        // As unsigned, 0xE9 splits into 14 and 9 and gives "%E9".
        const auto byte = static_cast<unsigned char>(ch);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '*' || byte == '-' || byte == '.' ||
                          byte == '_';
        if (kept) {
            out += ch;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

}  // namespace engine
