#pragma once
// Byte and text conversions shared by the ciphers and codecs: decoding bytes as
// UTF-8 the way the client's platform does (every ill-formed sequence becomes
// one U+FFFD replacement character, so a result is always valid UTF-8), and
// counting the characters of a text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class CodecText {
public:
    CodecText() = delete;

    // The bytes as UTF-8 text; ill-formed sequences are replaced by U+FFFD
    // (one per maximal ill-formed subpart, as the Unicode standard recommends).
    static std::string DecodeUtf8(std::span<const uint8_t> bytes);
    static std::string DecodeUtf8(std::string_view bytes);
    // Whether the bytes are well-formed UTF-8.
    static bool IsValidUtf8(std::string_view bytes);
    // The number of characters (code points) of a UTF-8 text.
    static size_t CharCount(std::string_view text);

    static std::span<const uint8_t> AsBytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
    static std::string_view AsText(std::span<const uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    static std::vector<uint8_t> ToBytes(std::string_view text) {
        const auto b = AsBytes(text);
        return {b.begin(), b.end()};
    }
};

}  // namespace ZendricCore
