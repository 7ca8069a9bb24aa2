/*
 * Generates RSA keys as XML text, and enciphers or deciphers byte buffers with keys read back from
 * that text. Two field tables tie XML elements to OpenSSL parameter names and drive both
 * directions: AppendNumber writes a number out of a key, and ParseKey collects the numbers and
 * builds a key from them. Encrypt and Decrypt parse the key text anew on each call, so no key is
 * kept between calls.
 */
#include "framework/util/crypto/RsaUtil.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>

#include "framework/core/LogUtil.h"
#include "framework/util/bytes/Base64Util.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

namespace {

using crypto_detail::BnPtr;
using crypto_detail::PkeyCtxPtr;
using crypto_detail::PkeyPtr;

struct ParamBldFree {
    void operator()(OSSL_PARAM_BLD* b) const noexcept { OSSL_PARAM_BLD_free(b); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* p) const noexcept { OSSL_PARAM_free(p); }
};

// An XML element and the key parameter it holds.
struct KeyField {
    const char* element;
    const char* param;
};
// The table order is the order in which GenerateKeys writes the elements; reading finds them by
// name, in any order.
constexpr KeyField kPublicFields[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E},
};
constexpr KeyField kPrivateFields[] = {
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {"D", OSSL_PKEY_PARAM_RSA_D},
};

// The return value suits functions that return an optional; ParseKey ignores it and returns a null
// key instead.
std::nullopt_t Fail(const char* op, const std::string& why) {
    LogUtil::LogError(std::string("[RsaUtil]") + op + " Fail: " + why);
    return std::nullopt;
}

// Adds one element to the text. On false the OpenSSL error is still queued, for the caller to log.
bool AppendNumber(std::string& xml, const EVP_PKEY* key, const KeyField& field) {
    BIGNUM* raw = nullptr;
    // Because `raw` starts null, OpenSSL allocates the number, and the caller owns it; BnPtr takes
    // it over and wipes it when freed.
    if (EVP_PKEY_get_bn_param(key, field.param, &raw) != 1) return false;
    BnPtr bn(raw);
    // The byte count is the shortest that holds the number, so no leading zeros are written. The
    // exponent 65537 becomes the bytes 1, 0, 1 and the text "AQAB".
    std::vector<uint8_t> bytes(static_cast<size_t>(BN_num_bytes(bn.get())));
    BN_bn2bin(bn.get(), bytes.data());
    xml += std::string("<") + field.element + ">" + Base64Util::Encode(bytes) + "</" + field.element + ">";
    return true;
}

// The text between <name> and </name>, or nothing.
std::optional<std::string_view> Element(std::string_view xml, std::string_view name) {
    // The closing bracket belongs to the search text, so looking for "D" does not stop at <DP> or
    // <DQ>.
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    const size_t start = xml.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t from = start + open.size();
    const size_t end = xml.find(close, from);
    if (end == std::string_view::npos) return std::nullopt;
    // The result is a view into `xml`, valid only as long as that text. An empty element gives an
    // empty view, which ParseKey rejects.
    return xml.substr(from, end - from);
}

// The key from its XML text: the public numbers, and the private ones when asked.
PkeyPtr ParseKey(const char* op, std::string_view xml, bool withPrivate) {
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> bld(OSSL_PARAM_BLD_new());
    if (!bld) {
        Fail(op, crypto_detail::LastError());
        return nullptr;
    }
    if (xml.find("<RSAKeyValue>") == std::string_view::npos) {
        Fail(op, "the key text is not an RSAKeyValue element");
        return nullptr;
    }
    std::vector<BnPtr> numbers;  // alive until the parameters are built
    // Decodes one field and hands it to the builder; on failure it has already logged the reason,
    // so callers just return null.
    auto add = [&](const KeyField& f) {
        const std::optional<std::string_view> text = Element(xml, f.element);
        if (!text) {
            Fail(op, std::string("the key text has no ") + f.element);
            return false;
        }
        const std::optional<std::vector<uint8_t>> bytes = Base64Util::Decode(*text);
        if (!bytes || bytes->empty()) {
            Fail(op, std::string("the key's ") + f.element + " is not a Base64 number");
            return false;
        }
        numbers.emplace_back(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
        // The builder keeps a pointer to the number rather than a copy. Growth of `numbers` moves
        // only the owning handles, so the pointers stay valid.
        if (!numbers.back() || OSSL_PARAM_BLD_push_BN(bld.get(), f.param, numbers.back().get()) != 1) {
            Fail(op, crypto_detail::LastError());
            return false;
        }
        return true;
    };
    for (const KeyField& f : kPublicFields) {
        if (!add(f)) return nullptr;
    }
    if (withPrivate) {
        for (const KeyField& f : kPrivateFields) {
            if (!add(f)) return nullptr;
        }
    }
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld.get()));
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    // The selection must match the fields pushed above: a key pair with the private numbers,
    // otherwise the public half alone.
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, withPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                          params.get()) != 1) {
        Fail(op, "the key's numbers are not an RSA key: " + crypto_detail::LastError());
        return nullptr;
    }
    return PkeyPtr(key);
}

}  // namespace

std::optional<RsaUtil::KeyPair> RsaUtil::GenerateKeys() {
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), kKeyBits) != 1 ||
        EVP_PKEY_generate(ctx.get(), &raw) != 1) {
        return Fail("GenerateKeys", crypto_detail::LastError());
    }
    PkeyPtr key(raw);
    KeyPair pair;
    pair.publicKey = "<RSAKeyValue>";
    for (const KeyField& f : kPublicFields) {
        if (!AppendNumber(pair.publicKey, key.get(), f))
            return Fail("GenerateKeys", crypto_detail::LastError());
    }
    // The copy is taken before the closing tag is added, so the private text can go on with its
    // own elements after the shared modulus and exponent.
    pair.privateKey = pair.publicKey;
    pair.publicKey += "</RSAKeyValue>";
    for (const KeyField& f : kPrivateFields) {
        if (!AppendNumber(pair.privateKey, key.get(), f))
            return Fail("GenerateKeys", crypto_detail::LastError());
    }
    pair.privateKey += "</RSAKeyValue>";
    return pair;
}

std::optional<std::vector<uint8_t>> RsaUtil::Encrypt(std::span<const uint8_t> data,
                                                     std::string_view publicKey) {
    // Only modulus and exponent are read, so a private key text works here as well.
    PkeyPtr key = ParseKey("Encrypt", publicKey, false);
    if (!key) return std::nullopt;
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    size_t n = 0;
    // With a null output the call only reports the size needed, 128 bytes for a 1024-bit key.
    // PKCS#1 v1.5 padding takes at least 11 of them, which leaves room for at most 117 bytes of
    // data.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &n, data.data(), data.size()) != 1) {
        return Fail("Encrypt", crypto_detail::LastError());
    }
    std::vector<uint8_t> out(n);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &n, data.data(), data.size()) != 1) {
        return Fail("Encrypt", crypto_detail::LastError());
    }
    out.resize(n);
    return out;
}

std::optional<std::vector<uint8_t>> RsaUtil::Decrypt(std::span<const uint8_t> data,
                                                     std::string_view privateKey) {
    // The private numbers are required, so a public key text fails here with a log line naming the
    // first missing element.
    PkeyPtr key = ParseKey("Decrypt", privateKey, true);
    if (!key) return std::nullopt;
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    size_t n = 0;
    // The size reported by this first call is an upper bound, since the length of the plaintext is
    // known only after deciphering.
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &n, data.data(), data.size()) != 1) {
        return Fail("Decrypt", crypto_detail::LastError());
    }
    std::vector<uint8_t> out(n);
    if (EVP_PKEY_decrypt(ctx.get(), out.data(), &n, data.data(), data.size()) != 1) {
        return Fail("Decrypt", crypto_detail::LastError());
    }
    // The second call has set `n` to the real length. Without this cut, a 5-byte message would
    // come back followed by unused buffer bytes.
    out.resize(n);
    return out;
}

}  // namespace ZendricCore
