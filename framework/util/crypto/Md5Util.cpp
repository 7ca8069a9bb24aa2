/*
 * Computes MD5 digests of files and texts with one algorithm object that both methods share. Files
 * go through the chunked DigestFile, texts are hashed in a single call, and failures are logged
 * here.
 */
#include "framework/util/crypto/Md5Util.h"

#include "framework/core/LogUtil.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

namespace {

// Fetched on first use and kept; a failed fetch stays null, which DigestFile and GetMD5 both check
// for.
const EVP_MD* Md5() {
    static EVP_MD* const md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}

}  // namespace

std::optional<std::string> Md5Util::GetFileMD5(const std::filesystem::path& path) {
    std::string why;
    std::optional<std::string> digest = crypto_detail::DigestFile(path, Md5(), false, why);
    if (!digest) LogUtil::LogError("[Md5Util]GetFileMD5 fail error: " + why);
    return digest;
}

std::optional<std::string> Md5Util::GetMD5(std::string_view text) {
    // Empty text is not treated as an error, so nothing is logged.
    if (text.empty()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    if (!Md5() || EVP_Digest(text.data(), text.size(), digest, &n, Md5(), nullptr) != 1) {
        LogUtil::LogError("[Md5Util]GetMD5 Fail: " + crypto_detail::LastError());
        return std::nullopt;
    }
    return crypto_detail::Hex(digest, n, true);
}

}  // namespace ZendricCore
