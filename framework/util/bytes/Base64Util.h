#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks), used to
// carry ciphertexts and compressed data as texts. Texts are UTF-8; decoding
// into text replaces ill-formed UTF-8 with U+FFFD. Decoding skips ASCII
// whitespace and reports any other character outside the alphabet, a missing
// or misplaced padding and a dangling final character as a logged failure
// ("[Base64Util]") with nothing as the result.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class Base64Util {
public:
    Base64Util() = delete;

    static std::string Encode(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);

    // Base64 of the text's UTF-8 bytes (no byte-order mark is ever written).
    static std::string EncodeText(std::string_view text);
    // The decoded bytes as UTF-8 text.
    static std::optional<std::string> DecodeText(std::string_view base64);
};

}  // namespace ZendricCore
