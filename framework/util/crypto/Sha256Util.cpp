/*
 * Computes SHA-256 digests as lowercase hexadecimal text. Texts are viewed as bytes and share the
 * in-memory path, while files are read in chunks by DigestFile.
 */
#include "framework/util/crypto/Sha256Util.h"

#include "framework/core/LogUtil.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

std::string Sha256Util::OfBytes(std::span<const unsigned char> data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    // Empty input is hashed like any other and gives 64 digits, so an empty result means that the
    // digest failed.
    if (EVP_Digest(data.data(), data.size(), digest, &n, EVP_sha256(), nullptr) != 1) {
        LogUtil::LogError("[Sha256Util]Digest failed: " + crypto_detail::LastError());
        return {};
    }
    return crypto_detail::Hex(digest, n, false);
}

std::string Sha256Util::OfText(std::string_view text) {
    return OfBytes(std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

std::optional<std::string> Sha256Util::OfFile(const std::filesystem::path& path) {
    std::string why;
    std::optional<std::string> digest = crypto_detail::DigestFile(path, EVP_sha256(), false, why);
    if (!digest) LogUtil::LogError("[Sha256Util]" + why);
    return digest;
}

}  // namespace ZendricCore
