/*
 * Enciphers and deciphers byte buffers with DES-CBC through one shared routine, whose direction
 * flag is the only difference apart from the name used in log lines. The cipher comes from a
 * process-wide provider object built on first use. After that, each call checks its inputs, makes
 * its own cipher context and returns a buffer trimmed to the bytes really written.
 */
#include "framework/util/crypto/DesUtil.h"

#include <openssl/provider.h>

#include <climits>
#include <string>

#include "framework/core/LogUtil.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

namespace {

// The library context with the legacy and default providers and the DES-CBC
// cipher fetched from it; created once and kept for the life of the process.
struct DesProvider {
    OSSL_LIB_CTX* libctx = nullptr;
    EVP_CIPHER* cipher = nullptr;
    std::string error;

    DesProvider() {
        libctx = OSSL_LIB_CTX_new();
        // Loading a provider explicitly stops OpenSSL from loading the default one by itself, so
        // both are named here.
        if (!libctx || !OSSL_PROVIDER_load(libctx, "legacy") || !OSSL_PROVIDER_load(libctx, "default")) {
            error = "the legacy provider cannot be loaded: " + crypto_detail::LastError();
            return;
        }
        cipher = EVP_CIPHER_fetch(libctx, "DES-CBC", nullptr);
        if (!cipher) error = "DES-CBC is not available: " + crypto_detail::LastError();
    }
};

// The static is initialised once even when threads race for it. A failed load is remembered too:
// later calls report the same stored error and do not try again.
const DesProvider& Provider() {
    static const DesProvider provider;
    return provider;
}

std::optional<std::vector<uint8_t>> Run(const char* op, std::span<const uint8_t> data,
                                        std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        int encrypt) {
    // The returned nullopt converts to the empty optional that Run gives back, so each check can
    // log and leave in one statement.
    auto fail = [op](const std::string& why) {
        LogUtil::LogError(std::string("[DesUtil]") + op + " Fail: " + why);
        return std::nullopt;
    };
    const DesProvider& p = Provider();
    if (!p.cipher) return fail(p.error);
    if (key.size() != 8) return fail("the key has " + std::to_string(key.size()) + " bytes; DES needs 8");
    if (iv.size() != 8) return fail("the IV has " + std::to_string(iv.size()) + " bytes; DES needs 8");
    // The lengths passed to OpenSSL are ints; the margin keeps the size plus a padding block
    // within range.
    if (data.size() > static_cast<size_t>(INT_MAX) - 16) return fail("the data is too long");
    crypto_detail::CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), p.cipher, key.data(), iv.data(), encrypt, nullptr) != 1) {
        return fail(crypto_detail::LastError());
    }
    // Padding adds 1 to 8 bytes, so one spare block is enough: 13 bytes become 16, and 16 become
    // 24.
    std::vector<uint8_t> out(data.size() + 8);
    int n = 0;
    int last = 0;
    // Final continues where Update stopped. When enciphering it writes the padded last block; when
    // deciphering it checks and strips the padding, and fails if that is malformed or the input is
    // not whole blocks. For 16 plain bytes, n is 16 and last is 8.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n, &last) != 1) {
        return fail(crypto_detail::LastError());
    }
    out.resize(static_cast<size_t>(n + last));
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> DesUtil::Encrypt(std::span<const uint8_t> data,
                                                     std::span<const uint8_t> key,
                                                     std::span<const uint8_t> iv) {
    return Run("Encrypt", data, key, iv, 1);
}

std::optional<std::vector<uint8_t>> DesUtil::Decrypt(std::span<const uint8_t> data,
                                                     std::span<const uint8_t> key,
                                                     std::span<const uint8_t> iv) {
    return Run("Decrypt", data, key, iv, 0);
}

}  // namespace ZendricCore
