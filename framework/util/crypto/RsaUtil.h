#pragma once
// RSA with PKCS#1 v1.5 padding over keys held as XML texts whose elements carry
// the key's numbers in Base64 (big-endian, unsigned):
//   public:  <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>
//   private: the same followed by <P>, <Q>, <DP>, <DQ>, <InverseQ> and <D>.
// Failures (a key text that does not parse, data too long for the key, a
// ciphertext that does not decipher) are logged under "[RsaUtil]" and give
// nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZendricCore {

class RsaUtil {
public:
    RsaUtil() = delete;

    static constexpr int kKeyBits = 1024;

    struct KeyPair {
        std::string privateKey;  // XML with the private numbers
        std::string publicKey;   // XML with modulus and exponent
    };

    // A new 1024-bit key pair.
    static std::optional<KeyPair> GenerateKeys();
    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data,
                                                       std::string_view publicKey);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data,
                                                       std::string_view privateKey);
};

}  // namespace ZendricCore
