#include "framework/util/crypto/Md5Util.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

namespace {

const EVP_MD* Md5() {
    static EVP_MD* const md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}

std::string Hex(const unsigned char* digest, unsigned n, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (unsigned i = 0; i < n; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 15];
    }
    return out;
}

}  // namespace

std::optional<std::string> Md5Util::GetFileMD5(const std::filesystem::path& path) {
    auto fail = [&](const std::string& why) {
        LogUtil::LogError("[Md5Util]GetFileMD5 fail error: " + why);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path.string() + ": " + std::strerror(errno));
    crypto_detail::MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || !Md5() || EVP_DigestInit_ex2(ctx.get(), Md5(), nullptr) != 1) {
        return fail(crypto_detail::LastError());
    }
    std::vector<char> chunk(64 * 1024);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<size_t>(got)) != 1) {
            return fail(crypto_detail::LastError());
        }
    }
    if (in.bad()) return fail("cannot read " + path.string());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1) return fail(crypto_detail::LastError());
    return Hex(digest, n, false);
}

std::optional<std::string> Md5Util::GetMD5(std::string_view text) {
    if (text.empty()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    if (!Md5() || EVP_Digest(text.data(), text.size(), digest, &n, Md5(), nullptr) != 1) {
        LogUtil::LogError("[Md5Util]GetMD5 Fail: " + crypto_detail::LastError());
        return std::nullopt;
    }
    return Hex(digest, n, true);
}

}  // namespace ZendricCore
