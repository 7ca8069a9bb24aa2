#pragma once
// OpenSSL helpers shared by the cipher and digest sources only (not a public
// header): owning handles for OpenSSL objects and the text of the last error.

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ZendricCore::crypto_detail {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const noexcept { EVP_CIPHER_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const noexcept { EVP_PKEY_free(k); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* c) const noexcept { EVP_PKEY_CTX_free(c); }
};
struct BnFree {
    void operator()(BIGNUM* b) const noexcept { BN_clear_free(b); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const noexcept { EVP_MD_CTX_free(c); }
};

using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// The reason of the most recent OpenSSL failure on this thread ("unknown" when
// none is queued); clears the thread's error queue.
inline std::string LastError() {
    const unsigned long code = ERR_peek_last_error();
    std::string text = "unknown";
    if (code != 0) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        text = buf;
    }
    ERR_clear_error();
    return text;
}

// The bytes as hexadecimal digits, lower or upper case.
std::string Hex(const unsigned char* data, unsigned size, bool upperCase);

// The digest of the file's bytes (read in chunks, so any size works) as
// hexadecimal digits; nothing, with the reason in `why`, when the file cannot
// be opened or read or the digest fails.
std::optional<std::string> DigestFile(const std::filesystem::path& path, const EVP_MD* md, bool upperCase,
                                      std::string& why);

}  // namespace ZendricCore::crypto_detail
