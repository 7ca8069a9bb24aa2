/*
 * Turns raw bytes into hexadecimal text and streams a file through an OpenSSL digest chosen by the
 * caller. DigestFile does no logging: it puts the reason in `why`, and the MD5 and SHA-256 callers
 * log it under their own prefix. Its result goes through Hex.
 */
#include "framework/util/crypto/CryptoDetail.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace ZendricCore::crypto_detail {

std::string Hex(const unsigned char* data, unsigned size, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned i = 0; i < size; ++i) {
        // The high half of the byte comes first: 0xAF gives digits 10 and 15, "af" in lower case.
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::optional<std::string> DigestFile(const std::filesystem::path& path, const EVP_MD* md, bool upperCase,
                                      std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!ctx || !md || EVP_DigestInit_ex2(ctx.get(), md, nullptr) != 1) {
        why = LastError();
        return std::nullopt;
    }
    std::vector<char> chunk(64 * 1024);
    // The last read usually comes up short and puts the stream in a failed state, yet its bytes
    // still count, so gcount decides what is hashed. A file of 100000 bytes gives 65536, then
    // 34464, and the loop ends.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), chunk.data(), static_cast<size_t>(got)) != 1) {
            why = LastError();
            return std::nullopt;
        }
    }
    // Reaching the end also sets the fail bit; only the bad bit tells a real read error from it.
    if (in.bad()) {
        why = "cannot read " + path.string();
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1) {
        why = LastError();
        return std::nullopt;
    }
    return Hex(digest, n, upperCase);
}

}  // namespace ZendricCore::crypto_detail
