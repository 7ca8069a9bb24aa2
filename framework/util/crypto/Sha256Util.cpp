#include "framework/util/crypto/Sha256Util.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/util/crypto/CryptoDetail.h"

namespace ZendricCore {

namespace {

std::string Hex(const unsigned char* digest, unsigned n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (unsigned i = 0; i < n; ++i) {
        out += kDigits[digest[i] >> 4];
        out += kDigits[digest[i] & 15];
    }
    return out;
}

}  // namespace

std::string Sha256Util::OfBytes(std::span<const unsigned char> data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &n, EVP_sha256(), nullptr) != 1) {
        LogUtil::LogError("[Sha256Util]Digest failed: " + crypto_detail::LastError());
        return {};
    }
    return Hex(digest, n);
}

std::string Sha256Util::OfText(std::string_view text) {
    return OfBytes(std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

std::optional<std::string> Sha256Util::OfFile(const std::filesystem::path& path) {
    auto fail = [&](const std::string& why) {
        LogUtil::LogError("[Sha256Util]" + why);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + path.string() + ": " + std::strerror(errno));
    crypto_detail::MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex2(ctx.get(), EVP_sha256(), nullptr) != 1) return fail(crypto_detail::LastError());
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
    return Hex(digest, n);
}

}  // namespace ZendricCore
