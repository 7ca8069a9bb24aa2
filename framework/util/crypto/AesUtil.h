#pragma once
// The client's text cipher: AES in CBC mode with zero padding over the UTF-8
// bytes of a text. The plaintext is extended with zero bytes to the next
// multiple of 16 (nothing is added when it already is one; the empty text
// enciphers to zero bytes). Deciphering removes no padding: the text is cut
// before its first NUL character instead, which gives back the original text
// because JSON and the other enciphered texts hold no NUL.
//
// The key's length chooses AES-128, -192 or -256 (16, 24 or 32 bytes); the IV
// has 16 bytes; the forms under the application key and IV are in
// framework/util/codec/AppKeyCipher.h. Failures (a wrong key or IV length, a ciphertext that is not a
// whole number of blocks) are logged under "[AesUtil]" and give nothing; key
// and IV are never logged. Each thread keeps its own cipher contexts, one per
// direction under the last key it used (a call under that key again only sets
// the IV), so any thread may call.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

namespace AesUtil {

inline constexpr size_t kBlockSize = 16;

// The text's bytes, zero-padded to a multiple of 16, enciphered under key and IV.
std::optional<std::vector<uint8_t>> Encrypt(std::string_view text, std::string_view key, std::string_view iv);

// Deciphers, decodes the result as UTF-8 and cuts it before its first NUL
// character when that character is not the very first one.
std::optional<std::string> Decrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv);

// The ciphertext length for a plaintext of `n` bytes.
constexpr size_t PaddedLength(size_t n) { return (n + kBlockSize - 1) / kBlockSize * kBlockSize; }

}  // namespace AesUtil

}  // namespace ZendricCore
