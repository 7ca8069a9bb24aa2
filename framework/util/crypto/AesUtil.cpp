#include "framework/util/crypto/AesUtil.h"

#include <openssl/crypto.h>

#include <cstring>

#include "framework/core/LogUtil.h"
#include "framework/util/bytes/CodecText.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

namespace {

using crypto_detail::CipherCtxPtr;

// The CBC cipher for a key length; fetched once, shared read-only afterwards.
const EVP_CIPHER* CbcCipher(size_t keyLength) {
    static EVP_CIPHER* const aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    static EVP_CIPHER* const aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    static EVP_CIPHER* const aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    switch (keyLength) {
        case 16:
            return aes128;
        case 24:
            return aes192;
        case 32:
            return aes256;
        default:
            return nullptr;
    }
}

// One thread's cipher context for one direction, kept initialised under the
// last key used: a call under that key again only sets the IV, which keeps the
// key schedule; another key starts a fresh context. The key's bytes are kept
// to recognise it and wiped when the thread ends.
class KeptContext {
public:
    KeptContext() = default;
    KeptContext(const KeptContext&) = delete;
    KeptContext& operator=(const KeptContext&) = delete;
    ~KeptContext() { OPENSSL_cleanse(key_, sizeof key_); }

    // The context ready for `encrypt` (1) or decrypt (0) without padding under
    // key and IV, or null after a logged failure.
    EVP_CIPHER_CTX* Arm(std::string_view op, std::string_view key, std::string_view iv, int encrypt) {
        const EVP_CIPHER* cipher = CbcCipher(key.size());
        if (!cipher) {
            LogUtil::LogError(std::string("[AesUtil]") + std::string(op) + " Fail: the key has " +
                              std::to_string(key.size()) + " bytes; AES needs 16, 24 or 32");
            return nullptr;
        }
        if (iv.size() != AesUtil::kBlockSize) {
            LogUtil::LogError(std::string("[AesUtil]") + std::string(op) + " Fail: the IV has " +
                              std::to_string(iv.size()) + " bytes; AES needs 16");
            return nullptr;
        }
        const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
        if (Holds(key)) {
            if (EVP_CipherInit_ex(ctx_.get(), nullptr, nullptr, nullptr, ivBytes, encrypt) == 1) {
                return ctx_.get();
            }
        } else {
            Drop();
            ctx_.reset(EVP_CIPHER_CTX_new());
            if (ctx_ &&
                EVP_CipherInit_ex2(ctx_.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()),
                                   ivBytes, encrypt, nullptr) == 1 &&
                EVP_CIPHER_CTX_set_padding(ctx_.get(), 0) == 1) {
                std::memcpy(key_, key.data(), key.size());
                keyLength_ = key.size();
                return ctx_.get();
            }
        }
        Drop();
        LogUtil::LogError(std::string("[AesUtil]") + std::string(op) +
                          " Fail: " + crypto_detail::LastError());
        return nullptr;
    }

    // Forgets the context, after a failure that may have left it in any state.
    void Drop() {
        ctx_.reset();
        OPENSSL_cleanse(key_, sizeof key_);
        keyLength_ = 0;
    }

private:
    bool Holds(std::string_view key) const {
        return ctx_ && keyLength_ == key.size() && CRYPTO_memcmp(key_, key.data(), key.size()) == 0;
    }

    CipherCtxPtr ctx_;
    unsigned char key_[32] = {};
    size_t keyLength_ = 0;
};

// This thread's context for enciphering (1) or deciphering (0).
KeptContext& Kept(int encrypt) {
    thread_local KeptContext contexts[2];
    return contexts[encrypt];
}

bool Update(EVP_CIPHER_CTX* ctx, uint8_t* out, const uint8_t* in, size_t n) {
    // Whole blocks without padding: the output is exactly as long as the input.
    int written = 0;
    return n == 0 || (EVP_CipherUpdate(ctx, out, &written, in, static_cast<int>(n)) == 1 &&
                      static_cast<size_t>(written) == n);
}

}  // namespace

std::optional<std::vector<uint8_t>> AesUtil::Encrypt(std::string_view text, std::string_view key,
                                                     std::string_view iv) {
    KeptContext& kept = Kept(1);
    EVP_CIPHER_CTX* ctx = kept.Arm("Encrypt", key, iv, 1);
    if (!ctx) return std::nullopt;
    if (text.size() > static_cast<size_t>(INT32_MAX) - kBlockSize) {
        LogUtil::LogError("[AesUtil]Encrypt Fail: the text is too long");
        return std::nullopt;
    }
    std::vector<uint8_t> out(PaddedLength(text.size()));
    const size_t whole = text.size() / kBlockSize * kBlockSize;
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    bool ok = Update(ctx, out.data(), in, whole);
    if (ok && whole < text.size()) {
        uint8_t last[kBlockSize] = {};
        std::memcpy(last, in + whole, text.size() - whole);
        ok = Update(ctx, out.data() + whole, last, kBlockSize);
    }
    if (!ok) {
        kept.Drop();
        LogUtil::LogError("[AesUtil]Encrypt Fail: " + crypto_detail::LastError());
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> AesUtil::Decrypt(std::span<const uint8_t> data, std::string_view key,
                                            std::string_view iv) {
    if (data.size() % kBlockSize != 0) {
        LogUtil::LogError("[AesUtil]Decrypt Fail: the ciphertext has " + std::to_string(data.size()) +
                          " bytes, not a multiple of 16");
        return std::nullopt;
    }
    if (data.size() > static_cast<size_t>(INT32_MAX)) {
        LogUtil::LogError("[AesUtil]Decrypt Fail: the ciphertext is too long");
        return std::nullopt;
    }
    KeptContext& kept = Kept(0);
    EVP_CIPHER_CTX* ctx = kept.Arm("Decrypt", key, iv, 0);
    if (!ctx) return std::nullopt;
    std::string plain(data.size(), '\0');
    if (!Update(ctx, reinterpret_cast<uint8_t*>(plain.data()), data.data(), data.size())) {
        kept.Drop();
        LogUtil::LogError("[AesUtil]Decrypt Fail: " + crypto_detail::LastError());
        return std::nullopt;
    }
    // A NUL byte is a character of its own in UTF-8, so cutting the bytes before
    // decoding gives the same text as cutting the decoded text.
    const void* nul = plain.empty() ? nullptr : std::memchr(plain.data(), 0, plain.size());
    if (nul && nul != plain.data()) {
        plain.resize(static_cast<size_t>(static_cast<const char*>(nul) - plain.data()));
    }
    // Valid UTF-8 decodes to itself: the deciphered bytes are the text.
    if (CodecText::IsValidUtf8(plain)) return plain;
    return CodecText::DecodeUtf8(plain);
}

}  // namespace ZendricCore
