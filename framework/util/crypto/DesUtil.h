#pragma once
// DES in CBC mode with PKCS#7 padding, with key and IV given by the caller
// (8 bytes each; no key is built in). DES lives in OpenSSL's legacy provider,
// which is loaded into a library context of its own so that the rest of the
// process keeps OpenSSL's default algorithms. Failures (wrong key or IV
// length, a ciphertext that does not unpad, no legacy provider) are logged
// under "[DesUtil]" and give nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ZendricCore {

class DesUtil {
public:
    DesUtil() = delete;

    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> data,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv);
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> data,
                                                       std::span<const uint8_t> key,
                                                       std::span<const uint8_t> iv);
};

}  // namespace ZendricCore
