#pragma once
// A light scrambling of bytes: each byte at index i is combined by exclusive or
// with byte i modulo 12 of a fixed table built into the client. The operation
// is its own inverse. It hides text from a casual look, nothing more.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZendricCore {

class StringScrambleUtil {
public:
    StringScrambleUtil() = delete;

    static constexpr std::array<uint8_t, 12> kTable = {0x5A, 0x3C, 0x96, 0x21, 0xE7, 0x48,
                                                       0xB3, 0x0F, 0x6D, 0xC2, 0x19, 0x84};

    // Scrambles the bytes in place and returns the same array.
    static std::vector<uint8_t>& Encrypt(std::vector<uint8_t>& data);
    static std::vector<uint8_t>& Decrypt(std::vector<uint8_t>& data);
    // Encrypt or Decrypt in place, then the bytes as UTF-8 text.
    static std::string EncryptText(std::vector<uint8_t>& data);
    static std::string DecryptText(std::vector<uint8_t>& data);
};

}  // namespace ZendricCore
